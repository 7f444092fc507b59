// Every caption of every window fits the control that shows it, in the
// fonts this machine resolves: the room the style leaves for the text
// against the text's width in the control's own font. The packaging test
// runs this program again with only the fonts the package brings along,
// as on a system installed without Recommends.

#include "MainWindowFixture.h"
#include "windows/platformglue/QtFonts.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/TrashWindow.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

using testing::MainWindowFixture;

namespace {

// What the user reads: "&" marks a mnemonic, "&&" is a real ampersand.
QString ShownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString Describe(const QWidget* widget, const QString& text)
{
    QString name = widget->objectName();
    for (const QWidget* up = widget->parentWidget(); up && name.isEmpty(); up = up->parentWidget())
        name = up->objectName().isEmpty() ? QString() : up->objectName() + QStringLiteral("/?");
    return QStringLiteral("%1 %2 \"%3\" (%4 %5px)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), name, text,
             QFontInfo(widget->font()).family())
        .arg(widget->font().pixelSize());
}

// What a text's pixels span: a glyph's side bearings may lie outside the
// control without cutting anything off.
int InkWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(text).width();
}

// The width a button's text may take. Buttons draw their caption centred
// and let it run over their own frame, which still shows it whole, so the
// caption may take the whole width; a radio button's starts after its
// indicator. An icon takes its share first.
int ButtonTextRoom(const QAbstractButton* button)
{
    int room = button->width();
    if (auto* radio = qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        room = radio->width() - contents.left();
    }
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// Lines of a label that stick out of it, or do not all fit under each other.
QStringList LabelFaults(const QLabel* label)
{
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return {};
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QString text = ShownText(label->text());
    QStringList faults;
    if (label->wordWrap()) {
        const QRect needed =
            metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.height() > room.height())
            faults << QStringLiteral("%1: needs %2px height, has %3")
                          .arg(Describe(label, text))
                          .arg(needed.height())
                          .arg(room.height());
        return faults;
    }
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        const int width = InkWidth(metrics, line);
        if (width > room.width())
            faults << QStringLiteral("%1: needs %2px, has %3")
                          .arg(Describe(label, line))
                          .arg(width)
                          .arg(room.width());
    }
    if (lines.size() * metrics.height() > room.height() + metrics.descent())
        faults << QStringLiteral("%1: %2 lines need %3px height, has %4")
                      .arg(Describe(label, text))
                      .arg(lines.size())
                      .arg(lines.size() * metrics.height())
                      .arg(room.height());
    return faults;
}

QStringList Faults(const QWidget* window)
{
    QStringList faults;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const QFontMetrics metrics(widget->font());
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QString text = ShownText(button->text());
            if (text.isEmpty())
                continue;
            const int width = InkWidth(metrics, text);
            const int room = ButtonTextRoom(button);
            if (width > room)
                faults << QStringLiteral("%1: needs %2px, has %3")
                              .arg(Describe(button, text))
                              .arg(width)
                              .arg(room);
        } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
            faults << LabelFaults(label);
        } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxFrame, group);
            const int width = InkWidth(metrics, ShownText(group->title()));
            if (width > frame.width() - 8)
                faults << QStringLiteral("%1: needs %2px, has %3")
                              .arg(Describe(group, group->title()))
                              .arg(width)
                              .arg(frame.width() - 8);
        }
    }
    return faults;
}

}  // namespace

class CaptionsFit : public QObject {
    Q_OBJECT

private slots:
    // The fonts the program itself adds at start; then, for the log, which
    // fonts stand in for the designed ones here.
    void initTestCase()
    {
        windows::RegisterDesignFonts();
        for (const char* family : {"Tahoma", "Arial", "Times New Roman", "MS Sans Serif"})
            qInfo("%s -> %s", family,
                  qPrintable(QFontInfo(QFont(QString::fromLatin1(family))).family()));
    }

    // The windows are laid out for Fusion, on every system: Windows' own
    // style would take more room for the radio buttons' indicators.
    void windowsAreDrawnInFusion()
    {
        MainWindowFixture fixture;
        const auto* style = qobject_cast<const QProxyStyle*>(fixture.form->style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("fourCards");
        QTest::addColumn<int>("labelItem");
        QTest::newRow("playing cards, ten, names") << 0 << false << 1;
        QTest::newRow("playing cards, ten, keywords") << 0 << false << 2;
        QTest::newRow("tarot, ten, names") << 1 << false << 1;
        QTest::newRow("tarot, four, keywords") << 1 << true << 2;
        QTest::newRow("lenormand, four, names") << 3 << true << 1;
    }

    void everyCaptionFitsItsControl()
    {
        QFETCH(int, deck);
        QFETCH(bool, fourCards);
        QFETCH(int, labelItem);
        MainWindowFixture fixture;
        // Short and long names and keywords side by side.
        fixture.chooseCards(38, 20, 1);
        fixture.chooseDeck(deck);
        testing::Control<QButtonGroup>("radioButtons")->button(labelItem)->click();
        if (fourCards)
            fixture.form->ToggleSpreadMode();
        testing::listWindow()->show();
        testing::listWindow()->btPrullenbakClick();
        testing::oracleWindow()->show();
        testing::magicCardWindow()->show();
        testing::helpWindow()->show();
        QCoreApplication::processEvents();

        QStringList faults;
        for (const QWidget* window :
             QList<const QWidget*>{fixture.form, testing::magicCardWindow(), testing::helpWindow(),
                                   testing::listWindow(), testing::oracleWindow(),
                                   testing::listWindow()->trashWindow()})
            faults << Faults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CaptionsFit)
#include "test_captions_fit.moc"
