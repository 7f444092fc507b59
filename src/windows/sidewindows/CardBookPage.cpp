#include "windows/sidewindows/CardBookPage.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/CardTables.h"
#include "catalogue/DeckPictures.h"
#include "catalogue/OracleNumbering.h"
#include "palette/ProgramColours.h"
#include "windows/look/OraclePictureBox.h"
#include "windows/look/WindowLook.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace windows {

namespace {

constexpr QSize PictureSize{192, 294};  // twice the main window's card
constexpr QSize OracleThumbnail{162, 116};
constexpr int TextLeft = 216;
constexpr int TextWidth = 1000 - TextLeft - 12;

QLabel* TextLabel(QWidget* parent, const char* name, const QFont& font, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable, so a keyboard user reaches it and may copy a keyword.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

}  // namespace

QString CardBookPage::OracleTableCaption(int table)
{
    // The tables are chosen by the playing cards' suits, whatever the deck.
    return QStringLiteral("Als kaart 1 %1 is")
        .arg(catalogue::SuitWord(catalogue::Speelkaarten, table));
}

CardBookPage::CardBookPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CardBookPage"));
    // The user's own pictures for the deck on show, or the painted ones back.
    connect(&catalogue::PictureSources(), &catalogue::PictureSourceNotifier::changed, this,
            [this](int deck) {
                if (deck == deck_ && card_ != 0)
                    ShowCardPicture();
            });
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("CardBookPicture"));
    picture_->setGeometry(QRect(QPoint(12, 8), PictureSize));
    picture_->setAlignment(Qt::AlignCenter);

    name_ = TextLabel(this, "CardBookName", PixelFont("Arial", 20, true),
                      QRect(TextLeft, 6, TextWidth, 26));
    keyword_ = TextLabel(this, "CardBookKeyword", PixelFont("Arial", 14),
                         QRect(TextLeft, 34, TextWidth, 20));
    poolWords_ =
        TextLabel(this, "CardBookPoolWords", CardTextFont(), QRect(TextLeft, 56, TextWidth, 18));
    hint_ = TextLabel(this, "CardBookHint", CardTextFont(), QRect(TextLeft, 78, TextWidth, 76));
    counting_ = TextLabel(this, "CardBookCounting", CardTextFont(true),
                          QRect(TextLeft, 156, TextWidth, 34));

    auto* notesCaption = new QLabel(QStringLiteral("&Mijn notities"), this);
    notesCaption->setObjectName(QStringLiteral("CardBookNotesCaption"));
    notesCaption->setFont(CardTextFont(true));
    notesCaption->setGeometry(TextLeft, 192, TextWidth, 16);
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("CardBookNotes"));
    notes_->setAccessibleName(QStringLiteral("Mijn notities"));
    notes_->setFont(CardTextFont());
    notes_->setGeometry(TextLeft, 210, TextWidth, 90);
    notes_->setTabChangesFocus(true);
    notesCaption->setBuddy(notes_);
    noteProblem_ = TextLabel(this, "CardBookNoteProblem", PixelFont("Arial", 11),
                             QRect(TextLeft, 302, TextWidth, 32));
    QPalette red = noteProblem_->palette();
    red.setColor(QPalette::WindowText, palette::NoteProblemText);
    noteProblem_->setPalette(red);

    auto* oracleCaption = new QLabel(QStringLiteral("Orakel 1915"), this);
    oracleCaption->setObjectName(QStringLiteral("CardBookOracleCaption"));
    oracleCaption->setFont(CardTextFont(true));
    oracleCaption->setGeometry(12, 342, 300, 16);
    for (int t = 0; t < TableCount; ++t) {
        auto* entry = new OraclePictureBox(this);
        entry->setObjectName(QStringLiteral("CardBookOracle%1").arg(t + 1));
        entry->setGeometry(
            QRect(QPoint(12 + t * (OracleThumbnail.width() + 8), 360), OracleThumbnail));
        entry->setCursor(Qt::PointingHandCursor);
        entry->setToolTip(QStringLiteral("Klik om te vergroten"));
        entry->setFocusPolicy(Qt::StrongFocus);
        entry->installEventFilter(this);
        oracle_[size_t(t)] = entry;
        // Which table the entry comes from: the suit of card 1 chooses it
        // in a three-card draw.
        auto* caption = new QLabel(OracleTableCaption(t), this);
        caption->setObjectName(QStringLiteral("CardBookOracleTable%1").arg(t + 1));
        caption->setFont(CardTextFont());
        caption->setGeometry(entry->x(), entry->geometry().bottom() + 3, OracleThumbnail.width(),
                             16);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

void CardBookPage::ShowCardPicture()
{
    // The double-size picture, drawn one to one: twice the card of the main
    // window.
    QImage picture = catalogue::CardPicture(deck_, card_, 2.0);
    picture.setDevicePixelRatio(1.0);
    ShowPictureInBox(*picture_, picture);
}

void CardBookPage::showCard(int deck, int card, const QStringList& countingLines)
{
    deck_ = deck;
    card_ = card;
    ShowCardPicture();
    const QString name = catalogue::CardNameIn(deck, card);
    const QString keyword = catalogue::CardKeywordIn(deck, card);
    picture_->setAccessibleName(name);
    picture_->setAccessibleDescription(keyword);
    name_->setText(name);
    keyword_->setText(keyword);
    QStringList words;
    for (int w = 1; w <= catalogue::PoolWordCount; ++w)
        words << catalogue::PoolWordIn(deck, card, w);
    poolWords_->setText(QStringLiteral("Trefwoorden: ") + words.join(QStringLiteral(", ")));
    QString hint = catalogue::TextFamilyOf(deck) == catalogue::TextFamily::Lenormand
                       ? catalogue::LenormandHint(card)
                       : QString();
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    hint_->setText(hint);
    hint_->setVisible(!hint.isEmpty());
    counting_->setText(countingLines.join(QLatin1Char('\n')));
    counting_->setVisible(!countingLines.isEmpty());
    for (int t = 0; t < TableCount; ++t) {
        const int entry = catalogue::OraclePictureOf(t, card);
        QImage page = catalogue::LoadPictureForRatio(entry, devicePixelRatioF());
        oracle_[size_t(t)]->resize(OracleThumbnail);
        oracle_[size_t(t)]->setPicture(page, entry);
    }
}

void CardBookPage::setNote(const QString& note)
{
    notes_->setPlainText(note);
}

QString CardBookPage::note() const
{
    return notes_->toPlainText();
}

void CardBookPage::setNoteProblem(const QString& reason)
{
    noteProblem_->setText(reason);
    noteProblem_->setVisible(!reason.isEmpty());
}

QString CardBookPage::noteProblem() const
{
    return noteProblem_->isVisible() ? noteProblem_->text() : QString();
}

bool CardBookPage::eventFilter(QObject* watched, QEvent* event)
{
    for (OraclePictureBox* entry : oracle_) {
        if (watched != entry)
            continue;
        const bool clicked = event->type() == QEvent::MouseButtonRelease &&
                             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool pressed = event->type() == QEvent::KeyPress &&
                             (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter ||
                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        if ((clicked || pressed) && entry->pictureNumber()) {
            emit oracleEntryClicked(entry->pictureNumber());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace windows
