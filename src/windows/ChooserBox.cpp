#include "windows/ChooserBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace windows {

ChooserBox::ChooserBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // completion is done below, moving the index too
    connect(this, &QComboBox::activated, this, [this] { emit userChanged(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, &ChooserBox::completeTypedText);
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
            // next keystroke types over it.
            lineEdit()->setText(itemText(match));
            lineEdit()->setSelection(typed.size(), itemText(match).size() - typed.size());
        } else {
            lineEdit()->setText(typed);
        }
    }
    emit userChanged();
}

}  // namespace windows
