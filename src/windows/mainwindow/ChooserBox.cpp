#include "windows/mainwindow/ChooserBox.h"

#include "windows/look/WheelNeedsFocus.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace windows {

ChooserBox::ChooserBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // completion is done below, moving the index too
    // Without the focus the wheel scrolls the ten-card view on a low screen.
    TurnWithWheelOnlyWhenFocused(*this);
    connect(this, &QComboBox::activated, this, [this] { emit userChanged(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, &ChooserBox::completeTypedText);
    lineEdit()->installEventFilter(this);
}

bool ChooserBox::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the text selects all of it, as the Tab key does, so that
    // two digits typed next choose a card. A drag still selects a part.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        !lineEdit()->hasSelectedText())
        lineEdit()->selectAll();
    return QComboBox::eventFilter(watched, event);
}

void ChooserBox::keyPressEvent(QKeyEvent* event)
{
    // After a completion the completed tail is selected. Deleting only that
    // tail would leave the typed text, which completes again at once; so
    // Backspace takes back the last typed character with it.
    QLineEdit* edit = lineEdit();
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier &&
        edit->hasSelectedText() && edit->selectionStart() > 0 &&
        edit->selectionEnd() == edit->text().size()) {
        const QString typed = edit->text().left(edit->selectionStart() - 1);
        if (typed.isEmpty())
            edit->selectAll();  // nothing typed is left: ready for new digits
        else
            completeTypedText(typed);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ChooserBox::replaceItems(const QStringList& items)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

void ChooserBox::selectSilently(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    lineEdit()->setCursorPosition(0);  // show an item's number, not its tail
}

void ChooserBox::completeTypedText(const QString& typed)
{
    int match = -1;
    if (!typed.isEmpty()) {
        for (int i = 0; i < count() && match < 0; ++i)
            if (itemText(i).startsWith(typed, Qt::CaseInsensitive))
                match = i;
    }
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(match);
        if (match >= 0) {
            // Show the whole item with the completed part selected, so the
            // next keystroke types over it. The selection runs back from the
            // end, leaving the cursor after the typed part: the item is seen
            // from its start, never as its tail ("8) Schopp Negen").
            const QString item = itemText(match);
            lineEdit()->setText(item);
            lineEdit()->setSelection(item.size(), typed.size() - item.size());
        } else {
            lineEdit()->setText(typed);
        }
    }
    emit userChanged();
}

}  // namespace windows
