#include "windows/QtPlatform.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

namespace windows {
namespace {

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
        }
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    void Error(const QString& text) override
    {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), text);
    }
};

QSize RealScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

}  // namespace

void InstallQtPlatform()
{
    static QtDialogs dialogs;
    platform::SetDefaultDialogs(&dialogs);
    platform::SetScreenSizeProvider(&RealScreenSize);
}

void RegisterDesignFonts()
{
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

}  // namespace windows
