#include "windows/platformglue/QtDialogs.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

namespace windows {
namespace {

constexpr int CommentCharactersInView = 60;
// The line edit's frame and its text margins, both sides.
constexpr int FieldFrameWidth = 12;
// The dialog's margins and the window manager's frame, both sides.
constexpr int DialogMarginsWidth = 48;

class QtDialogs : public platform::Dialogs {
public:
    void Information(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                        QMessageBox::Ok);
        box.exec();
    }

    bool Question(const QString& text, QObject* window) override
    {
        auto* owner = qobject_cast<QWidget*>(window);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lijst"), text,
                        QMessageBox::Ok | QMessageBox::Cancel, owner);
        if (owner)
            box.setWindowModality(Qt::WindowModal);
        return box.exec() == QMessageBox::Ok;
    }

    std::optional<QString> Input(const QString& caption, const QString& prompt, const QString& text,
                                 int maxLength) override
    {
        QInputDialog dialog;
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(text);
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            edit->setMaxLength(maxLength);
            edit->selectAll();
            // Qt's own width shows a third of a usual comment, and the
            // window manager cuts the caption: about 60 characters are in
            // view, the rest scrolls. Fewer where the screen is narrower.
            const int wanted = edit->fontMetrics().horizontalAdvance(
                                   QString(CommentCharactersInView, QLatin1Char('n'))) +
                               FieldFrameWidth;
            const QWidget* active = QApplication::activeWindow();
            const QRect area =
                platform::AvailableScreenArea(active ? active->frameGeometry().center() : QPoint());
            edit->setMinimumWidth(std::min(wanted, area.width() - DialogMarginsWidth));
        }
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    void Error(const QString& text) override
    {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
    }

    std::optional<QString> SaveFileName(const QString& caption, const QString& suggestedPath,
                                        const QStringList& filters) override
    {
        QFileDialog dialog(QApplication::activeWindow(), caption, suggestedPath);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
        // A name typed without an ending gets the one of the chosen type.
        dialog.setDefaultSuffix(FirstSuffixOf(filters.value(0)));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(FirstSuffixOf(filter)); });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

private:
    // "JPEG-afbeelding (*.jpg *.jpeg)" gives "jpg".
    static QString FirstSuffixOf(const QString& filter)
    {
        const int start = filter.indexOf(QLatin1String("*."));
        if (start < 0)
            return {};
        QString suffix = filter.mid(start + 2);
        const int end = suffix.indexOf(QRegularExpression(QStringLiteral("[ )]")));
        return end < 0 ? suffix : suffix.left(end);
    }
};

}  // namespace

void InstallQtDialogs()
{
    static QtDialogs dialogs;
    platform::SetDefaultDialogs(&dialogs);
}

}  // namespace windows
