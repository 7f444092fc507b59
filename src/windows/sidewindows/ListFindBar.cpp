#include "windows/sidewindows/ListFindBar.h"

#include "catalogue/CardNumber.h"
#include "platform/Platform.h"
#include "windows/look/DrawnIcons.h"
#include "windows/look/WheelNeedsFocus.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace windows {

ListFindBar::ListFindBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ListFindBar"));
    setAccessibleName(QStringLiteral("Zoeken in de lijst"));

    auto* prompt = new QLabel(QStringLiteral("&Zoek:"), this);
    prompt->setGeometry(0, 4, 40, 22);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("edZoek"));
    field_->setGeometry(42, 2, 272, 24);
    AddClearButton(*field_);
    field_->setPlaceholderText(QStringLiteral("woord, datum of kaart"));
    field_->setAccessibleName(QStringLiteral("Zoek"));
    field_->setAccessibleDescription(
        QStringLiteral("Woorden uit de opmerking of de datum, of kaartnamen zoals Harten Vrouw"));
    prompt->setBuddy(field_);

    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("lbGevonden"));
    found_->setGeometry(318, 4, 84, 22);
    found_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("btZoekSluit"));
    close_->setGeometry(408, 2, 24, 24);
    close_->setText(QStringLiteral("\u00d7"));
    close_->setToolTip(QStringLiteral("Zoekbalk sluiten (Esc)"));
    close_->setAccessibleName(QStringLiteral("Zoekbalk sluiten"));
    close_->setCursor(Qt::PointingHandCursor);
    close_->setFocusPolicy(Qt::NoFocus);

    auto* deckPrompt = new QLabel(QStringLiteral("&Deck:"), this);
    deckPrompt->setGeometry(0, 34, 40, 22);
    deck_ = new QComboBox(this);
    deck_->setObjectName(QStringLiteral("cbZoekDeck"));
    deck_->setGeometry(42, 32, 170, 24);
    deck_->addItem(QStringLiteral("Alle decks"), journal::AllDecks);
    for (int deck = 0; deck < catalogue::DeckCount; ++deck)
        deck_->addItem(catalogue::DeckName(deck), deck);
    deck_->setAccessibleName(QStringLiteral("Deck"));
    TurnWithWheelOnlyWhenFocused(*deck_);
    deckPrompt->setBuddy(deck_);

    auto* periodPrompt = new QLabel(QStringLiteral("&Periode:"), this);
    periodPrompt->setGeometry(224, 34, 54, 22);
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("cbZoekPeriode"));
    period_->setGeometry(280, 32, 152, 24);
    period_->addItem(QStringLiteral("Altijd"), int(journal::Period::Always));
    period_->addItem(QStringLiteral("Deze maand"), int(journal::Period::ThisMonth));
    period_->addItem(QStringLiteral("Dit jaar"), int(journal::Period::ThisYear));
    period_->setAccessibleName(QStringLiteral("Periode"));
    TurnWithWheelOnlyWhenFocused(*period_);
    periodPrompt->setBuddy(period_);

    connect(field_, &QLineEdit::textChanged, this, &ListFindBar::queryChanged);
    connect(deck_, &QComboBox::currentIndexChanged, this, &ListFindBar::queryChanged);
    connect(period_, &QComboBox::currentIndexChanged, this, &ListFindBar::queryChanged);
    connect(close_, &QToolButton::clicked, this, &ListFindBar::closeRequested);
    for (QWidget* control : {static_cast<QWidget*>(field_), static_cast<QWidget*>(deck_),
                             static_cast<QWidget*>(period_)})
        control->installEventFilter(this);
    setTabOrder(field_, deck_);
    setTabOrder(deck_, period_);
}

journal::FindQuery ListFindBar::Query() const
{
    return journal::MakeFindQuery(field_->text(), deck_->currentData().toInt(),
                                  journal::Period(period_->currentData().toInt()),
                                  platform::Today());
}

void ListFindBar::ShowFound(qsizetype shown, qsizetype total)
{
    found_->setText(QStringLiteral("%1 van %2").arg(shown).arg(total));
}

void ListFindBar::FocusField()
{
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

bool ListFindBar::eventFilter(QObject* watched, QEvent* event)
{
    // Esc closes the bar, not the window: the bar's controls claim the key
    // before the window's own Esc (which closes the list) sees it. An open
    // drop-down list keeps Esc for itself.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                emit closeRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace windows
