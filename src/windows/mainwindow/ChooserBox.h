#pragma once
// An editable chooser that completes typed text to the first item that
// begins with it ("27" picks "27) Harten Aas"). Text that matches no item
// leaves it without a current item (index -1). Only the user's changes are
// reported (userChanged); setting the index or the items from code is silent.
// The wheel turns the items only while the chooser has the keyboard focus:
// a wheel turned over it on the way elsewhere scrolls the window instead.

#include <QComboBox>

namespace windows {

class ChooserBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChooserBox(QWidget* parent = nullptr);

    // Replaces the items without reporting a change; afterwards no item is
    // selected.
    void replaceItems(const QStringList& items);
    // Selects an item from code without reporting a change; an index outside
    // the items leaves no item selected.
    void selectSilently(int index);

signals:
    void userChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void completeTypedText(const QString& typed);
};

}  // namespace windows
