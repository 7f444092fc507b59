#include "windows/QtPlatform.h"

#include "platform/Platform.h"
#include "windows/FirstFrame.h"
#include "windows/WindowLook.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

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

class SystemClipboard : public platform::Clipboard {
public:
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString Text() const override { return QGuiApplication::clipboard()->text(); }
    void SetImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
    QImage Image() const override { return QGuiApplication::clipboard()->image(); }
};

QRect RealAvailableArea(const QPoint& near)
{
    const QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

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
    platform::SetAvailableAreaProvider(&RealAvailableArea);
    InstallSystemClipboard();
}

void InstallSystemClipboard()
{
    static SystemClipboard clipboard;
    platform::SetDefaultClipboard(&clipboard);
}

void RegisterDesignFonts()
{
    // Not Wine's Tahoma bold (tahomabd.ttf): it carries the regular face's
    // outlines under bold metrics, so bold captions would come out regular.
    // Without it, Qt draws the regular face bold itself.
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    for (const char* file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        const QString path = folder + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

QIcon InstalledProgramIcon()
{
    // The sizes of the hicolor folders that programs install into.
    static const int sizes[] = {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};
    const QString name = QString::fromLatin1(ProgramIconName);
    const QStringList dataFolders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : dataFolders) {
        const QString hicolor = folder + QStringLiteral("/icons/hicolor/");
        QIcon icon;
        for (int size : sizes) {
            const QString file =
                hicolor + QStringLiteral("%1x%1/apps/").arg(size) + name + QStringLiteral(".png");
            if (!QFileInfo::exists(file))
                continue;
            // Not QIcon::addFile, which would load every image plugin.
            const QImage picture = ReadPng(file);
            if (!picture.isNull())
                icon.addPixmap(QPixmap::fromImage(picture));
        }
        if (!icon.isNull())
            return icon;
        const QString scalable =
            hicolor + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg");
        if (QFileInfo::exists(scalable))
            return QIcon(scalable);
    }
    return QIcon();
}

void SetProgramIconAfterFirstFrame(QWidget& mainWindow)
{
    AfterFirstFrame(mainWindow, [] { QApplication::setWindowIcon(InstalledProgramIcon()); });
}

}  // namespace windows
