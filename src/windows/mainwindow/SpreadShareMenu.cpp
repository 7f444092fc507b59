#include "windows/mainwindow/SpreadShareMenu.h"

#include "platform/Platform.h"
#include "sharing/PictureFile.h"
#include "sharing/ReadingPage.h"
#include "sharing/SpreadPicture.h"
#include "sharing/WholeFile.h"
#include "sharing/WholePdf.h"
#include "spread/SpreadModel.h"
#include "texts/DateText.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/platformglue/ClipboardCopy.h"
#include "windows/platformglue/PictureSaveDialog.h"
#include "windows/platformglue/QtPrinting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

namespace windows {
namespace {

bool RunPlatformPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Afdrukken"));
    // The reading is one page; printing to a PDF file stays on offer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

SpreadShareMenu::PrintDialogRunner printDialogRunner = &RunPlatformPrintDialog;

QAction* AddItem(QMenu* menu, QWidget* window, const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, menu);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(action);
    window->addAction(action);  // the keys work while the menu is closed
    return action;
}

sharing::SpreadPictureContent ContentOn(const MainWindow& form)
{
    return sharing::ContentOf(form.model().state(), platform::Today());
}

}  // namespace

SpreadShareMenu::SpreadShareMenu(MainWindow* form) : QObject(form), form_(form)
{
    setObjectName(QStringLiteral("SpreadShareMenu"));
    menu_ = new QMenu(form);
    menu_->setObjectName(QStringLiteral("SpreadShareMenuPopup"));
    menu_->setAccessibleName(QStringLiteral("Legging"));
    copy_ = AddItem(menu_, form, QStringLiteral("&Kopieer legging als afbeelding"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    save_ = AddItem(menu_, form, QStringLiteral("&Bewaar legging als afbeelding\u2026"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    print_ = AddItem(menu_, form, QStringLiteral("&Afdrukken\u2026"),
                     QKeySequence(Qt::CTRL | Qt::Key_P));
    menu_->addSeparator();
    QAction* statistics = AddItem(menu_, form, QStringLiteral("S&tatistiek\u2026"),
                                  QKeySequence(Qt::CTRL | Qt::Key_T));
    statistics->setObjectName(QStringLiteral("statisticsAction"));
    connect(statistics, &QAction::triggered, form, &MainWindow::statisticsRequested);
    connect(copy_, &QAction::triggered, this, &SpreadShareMenu::CopyPicture);
    connect(save_, &QAction::triggered, this, &SpreadShareMenu::SavePicture);
    connect(print_, &QAction::triggered, this, &SpreadShareMenu::PrintReading);

    // The right button on the background, a card or its label: none of
    // them has a menu of its own, so the request reaches the client area.
    QWidget* client = form->widget();
    client->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(client, &QWidget::customContextMenuRequested, this,
            [this, client](const QPoint& pos) { ShowMenuAt(client->mapToGlobal(pos)); });

    // From the keyboard the focus is mostly in a chooser, whose edit field
    // would show its own menu; the spread's menu comes first. Some systems
    // (X11, Windows) turn the Menu key into a request for a context menu
    // at the focus, others pass the key on.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, form);
        connect(shortcut, &QShortcut::activated, this, &SpreadShareMenu::ShowMenuByKey);
    }
    // The system's request goes to the control with the focus, and on up to
    // the window: the filter is on the controls, before their own menus.
    form->FilterControlEvents(this);
}

bool SpreadShareMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType() &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
        form_->isAncestorOf(static_cast<QWidget*>(watched))) {
        ShowMenuByKey();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SpreadShareMenu::ShowMenuAt(const QPoint& globalPos)
{
    menu_->popup(globalPos);
}

void SpreadShareMenu::ShowMenuByKey()
{
    if (menu_->isVisible())
        return;  // the key and the system's request for it both came
    // At the control with the focus, as the system's own menus open.
    QWidget* focus = QApplication::focusWidget();
    QWidget* anchor = focus && form_->isAncestorOf(focus) ? focus : form_->widget();
    ShowMenuAt(anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() / 2)));
    menu_->setActiveAction(copy_);
}

void SpreadShareMenu::CopyPicture()
{
    CopyImage(sharing::RenderSpreadPicture(ContentOn(*form_)));
}

void SpreadShareMenu::SavePicture()
{
    SavePictureWithDialog(QStringLiteral("Bewaar legging als afbeelding"),
                          sharing::DefaultPictureFileName(platform::Today()),
                          {QStringLiteral("PNG-afbeelding (*.png)"),
                           QStringLiteral("JPEG-afbeelding (*.jpg *.jpeg)")},
                          [this] { return sharing::RenderSpreadPicture(ContentOn(*form_)); });
}

void SpreadShareMenu::PrintReading()
{
    const sharing::SpreadPictureContent content = ContentOn(*form_);
    QPrinter printer(QPrinter::HighResolution);
    sharing::SetUpReadingPage(printer);
    printer.setDocName(QStringLiteral("Legging %1").arg(texts::DateText(content.date)));
    if (!printDialogRunner(printer, form_))
        return;
    const QString text =
        sharing::ReadingTextOfView(form_->model().readingTexts(), content.deck, content.tenCards);
    const QString target = printer.outputFileName();
    if (target.isEmpty() || PrinterDriverWritesTheFile(printer)) {
        if (!sharing::PrintReadingPage(printer, content, text))
            platform::dialogs().Error(
                QStringLiteral("Afdrukken op \"%1\" is niet gelukt.").arg(printer.printerName()));
        return;
    }
    // Printed to a file: into a new file beside it, which replaces the
    // chosen one only when whole. The printer ignores its own write errors
    // (on a full disk the painting "succeeds" and the file ends early), so
    // the file is checked before it counts as written.
    sharing::WholeFile file(target);
    if (file.Begin()) {
        printer.setOutputFileName(file.TemporaryPath());
        const bool painted = sharing::PrintReadingPage(printer, content, text);
        printer.setOutputFileName(target);
        if (painted && sharing::IsWholePdfFile(file.TemporaryPath()))
            file.Commit();
        else
            file.FailIncomplete();
    }
    if (!file.Error().isEmpty())
        platform::dialogs().Error(file.Error());
}

void SpreadShareMenu::SetPrintDialogRunner(PrintDialogRunner runner)
{
    printDialogRunner = runner ? runner : &RunPlatformPrintDialog;
}

}  // namespace windows
