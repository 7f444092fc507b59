#include "windows/platformglue/ScreenReaderNames.h"

#include "spread/SpreadModel.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace windows {
namespace {

// Copies a widget's hint into its description whenever the hint is set.
// Qt would read the hint as the description on its own, but it tells a
// screen reader nothing when the hint changes, and a reader that keeps
// what it heard would go on with the old text.
class HintDescriber : public QObject {
public:
    using QObject::QObject;

    static void Describe(QWidget* widget)
    {
        QString hint = widget->toolTip();
        hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (widget->accessibleDescription() != hint)
            widget->setAccessibleDescription(hint);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange && watched->isWidgetType())
            Describe(static_cast<QWidget*>(watched));
        return false;
    }
};

// A chooser as a screen reader meets it: named by its accessible name
// ("Kaart 1"), with the chosen item as its value and as the text of its
// edit field. Qt's own combo box on Linux reads the chosen item as the name
// and leaves a name to a label beside it, which the choosers do not have.
// Otherwise it behaves as Qt's: the list and the edit field as children,
// and the actions that drop the list down and up.
class ChooserAccessible : public QAccessibleWidget {
public:
    explicit ChooserAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ChooserAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ChooserBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new ChooserAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace

void NameMainWindowControls(MainWindow& form)
{
    for (int k = 1; k < spread::DeckChooser; ++k)
        form.chooser(k)->setAccessibleName(QStringLiteral("Kaart %1").arg(k));
    form.chooser(spread::DeckChooser)->setAccessibleName(QStringLiteral("Deck"));
    for (QToolButton* help : form.helpButtons())
        help->setAccessibleName(QStringLiteral("Help"));
    form.labelSwitchButton()->setAccessibleName(QStringLiteral("Wissel labels"));
    // The caption has blanks around it to keep it off the frame's line.
    QGroupBox* group = form.labelModeGroup();
    group->setAccessibleName(group->title().trimmed());
}

void NameListWindowControls(SpreadListWindow& window)
{
    window.savedList()->setAccessibleName(QStringLiteral("Bewaarde leggingen"));
    // A button with a picture is read by its caption, not by the picture.
    QAbstractButton* copy = window.copyListButton();
    copy->setAccessibleName(copy->text());
}

void InstallScreenReaderSupport()
{
    static QPointer<HintDescriber> describer;
    if (describer)
        return;
    QAccessible::installFactory(&ChooserAccessibleFactory);
    describer = new HintDescriber(qApp);
    // On the application: every control of every window, also those made
    // later (a side window first opened, a dialog), has its hint described.
    qApp->installEventFilter(describer);
    // The hints set before now.
    for (QWidget* widget : QApplication::allWidgets())
        if (!widget->toolTip().isEmpty())
            HintDescriber::Describe(widget);
}

}  // namespace windows
