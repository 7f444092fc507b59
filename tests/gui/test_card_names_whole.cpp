// Every card's name shows whole under its picture in the card book's grid,
// for all 52 cards of every deck: laid out as the view draws it, in the
// view's own font and text rectangle, it needs no more lines than fit and
// no line wider than the cell, so nothing is cut or ends in "…". Run at
// scale 1, 1.5 and 2.

#include "MainWindowFixture.h"
#include "WorkingDirectory.h"
#include "catalogue/CardTables.h"
#include "windows/sidewindows/CardBookGrid.h"
#include "windows/sidewindows/CardBookWindow.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

using namespace testing;

namespace {

struct ShownName {
    bool whole;
    QString why;
};

// The name as the style draws it: wrapped at blanks where the view wraps,
// inside the text rectangle less its margins; the last line that does not
// fit is elided, a line wider than the rectangle is cut.
ShownName AsDrawn(const windows::CardBookGrid& grid, const QModelIndex& index)
{
    const QStyleOptionViewItem filled = grid.cellOption(index);
    QStyle* style = grid.style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &filled, &grid);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const qreal width = textRect.width() - 2 * margin;
    QTextOption textOption;
    textOption.setWrapMode((filled.features & QStyleOptionViewItem::WrapText)
                               ? QTextOption::WordWrap
                               : QTextOption::ManualWrap);
    QTextLayout layout(filled.text, filled.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    if (widest > width)
        return {false, QStringLiteral("a line %1 wide in %2").arg(widest).arg(width)};
    if (height > textRect.height())
        return {
            false,
            QStringLiteral("%1 lines %2 high in %3").arg(lines).arg(height).arg(textRect.height())};
    return {true, {}};
}

}  // namespace

class CardNamesWholeTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameShowsWhole_data()
    {
        QTest::addColumn<int>("deck");
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            QTest::addRow("%s", qPrintable(catalogue::DeckName(deck))) << deck;
    }
    void everyNameShowsWhole()
    {
        QFETCH(int, deck);
        WorkingDirectory dir;
        MainWindowFixture fx;
        windows::CardBookWindow& book = Windows().cardBookWindow();
        book.ShowBook();
        book.SelectDeck(deck);
        windows::CardBookGrid* grid = book.grid();
        QVERIFY(grid->isVisible());
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            const QModelIndex index = grid->model()->index(card - 1, 0);
            QCOMPARE(index.data().toString(), catalogue::CardNameIn(deck, card));
            const ShownName shown = AsDrawn(*grid, index);
            QVERIFY2(shown.whole, qPrintable(QStringLiteral("%1: %2").arg(
                                      catalogue::CardNameIn(deck, card), shown.why)));
        }
        // Whole names still leave a row of thirteen, one suit to a row, and
        // four rows in the window.
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        const QRect thirteenth = grid->visualRect(grid->model()->index(12, 0));
        const QRect last = grid->visualRect(grid->model()->index(51, 0));
        QCOMPARE(thirteenth.top(), first.top());
        QVERIFY2(
            grid->viewport()->rect().contains(last),
            qPrintable(QStringLiteral("%1,%2").arg(last.bottom()).arg(grid->viewport()->height())));
    }
};

QTEST_MAIN(CardNamesWholeTest)
#include "test_card_names_whole.moc"
