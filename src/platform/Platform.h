#pragma once
// The few things the program asks of the outside world, each behind a small
// interface so that tests can replace it: message boxes and the input
// dialog, today's date, the random generator, the screen's size and the
// part of it that windows may use, and the clipboard.
// The real implementations are installed by default; tests swap them with
// the Set... functions.

#include <QDate>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QObject;
#include <QString>
#include <QStringList>
#include <optional>
#include <random>

namespace platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information box: one OK button, caption the application title.
    virtual void Information(const QString& text) = 0;
    // Question box: caption "Lijst", warning icon, OK and Cancel; true on OK.
    // With a window (a widget), the box blocks only that window while it is
    // shown: the rest of the program keeps working meanwhile.
    virtual bool Question(const QString& text, QObject* window) = 0;
    // Modal one-line input; std::nullopt on Cancel. The text starts selected.
    virtual std::optional<QString> Input(const QString& caption, const QString& prompt,
                                         const QString& text, int maxLength) = 0;
    // Error box for file errors and unconvertible numbers.
    virtual void Error(const QString& text) = 0;
    // Save dialog: the path the user chose, std::nullopt on Cancel. It opens
    // at `suggestedPath`; `filters` are its file types, the first one chosen.
    // Where no dialog can be shown the answer is Cancel.
    virtual std::optional<QString> SaveFileName(const QString& caption,
                                                const QString& suggestedPath,
                                                const QStringList& filters);
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void ReseedFromClock() = 0;
    // Uniform integer in [low, high], both included.
    virtual int Uniform(int low, int high) = 0;
};

// The default generator: std::mt19937 seeded from the clock.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    void ReseedFromClock() override;
    int Uniform(int low, int high) override;

protected:
    std::mt19937 engine_;
};

// A generator whose "clock" always gives the same seed: draws repeat.
class FixedSeedRandom : public ClockSeededRandom {
public:
    explicit FixedSeedRandom(unsigned seed) : seed_(seed) { engine_.seed(seed); }
    void ReseedFromClock() override { engine_.seed(seed_); }

private:
    unsigned seed_;
};

// The system clipboard, for a text or a picture. Text() and Image() read back
// what it holds, so that a copy can be checked: a clipboard held by another
// program may refuse.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
    virtual void SetImage(const QImage& image) = 0;
    virtual QImage Image() const = 0;
};

Dialogs& dialogs();
Clipboard& clipboard();
RandomSource& random();
QDate Today();
QSize PrimaryScreenSize();
// The part of the screen holding this point that windows may cover: the
// screen without its task bars and panels.
QRect AvailableScreenArea(const QPoint& near);

// Replacements for tests; nullptr / an invalid value restores the default.
void SetDialogs(Dialogs* dialogs);
void SetRandom(RandomSource* random);
void SetToday(const QDate& date);
// Also makes the whole of a screen of that size available, unless an area
// is set as well.
void SetPrimaryScreenSize(const QSize& size);
void SetAvailableScreenArea(const QRect& area);
void SetClipboard(Clipboard* clipboard);

// Installed by the window layer: the Qt message boxes, the real screen and
// the system clipboard.
void SetDefaultDialogs(Dialogs* dialogs);
using ScreenSizeProvider = QSize (*)();
void SetScreenSizeProvider(ScreenSizeProvider provider);
using AvailableAreaProvider = QRect (*)(const QPoint& near);
void SetAvailableAreaProvider(AvailableAreaProvider provider);
void SetDefaultClipboard(Clipboard* clipboard);

}  // namespace platform
