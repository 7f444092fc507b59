#pragma once
// Test doubles for the platform seams: dialogs that record what they were
// asked and answer from a script, installed for the lifetime of the object.
// A question, input or save dialog that the test did not script an answer
// for fails the test: a default answer would let a test pass on a dialog it
// never expected. The boxes that only report (information, error) have no
// answer; they are recorded for the test to check.

#include "platform/Platform.h"

#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing {

class FakeDialogs : public platform::Dialogs {
public:
    FakeDialogs() { platform::SetDialogs(this); }
    ~FakeDialogs() override { platform::SetDialogs(nullptr); }

    struct InputCall {
        QString caption, prompt, text;
        int maxLength;
    };

    QStringList informations;
    // Every information box of the test, kept when a test clears the list
    // above to look at one step.
    QStringList everyInformation;
    QStringList questions;
    QStringList errors;
    std::vector<InputCall> inputs;

    // Dialogs that came without a scripted answer; each also failed the test.
    QStringList unscripted;

    // Scripted answers, taken front first (std::nullopt cancels an input).
    std::deque<bool> questionAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    // When set, input dialogs are confirmed as offered, with the text the
    // field holds: at most maxLength characters of it, as a line edit keeps.
    bool confirmOfferedInput = false;
    // Runs while a question is shown, e.g. to look at the window meanwhile.
    std::function<void()> duringQuestion;

    void Information(const QString& text) override
    {
        informations << text;
        everyInformation << text;
    }
    bool Question(const QString& text, QObject*) override
    {
        questions << text;
        if (duringQuestion)
            duringQuestion();
        if (questionAnswers.empty()) {
            Unscripted(QStringLiteral("question"), text);
            return false;
        }
        const bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }
    std::optional<QString> Input(const QString& caption, const QString& prompt, const QString& text,
                                 int maxLength) override
    {
        inputs.push_back({caption, prompt, text, maxLength});
        if (confirmOfferedInput)
            return text.left(maxLength);
        if (inputAnswers.empty()) {
            Unscripted(QStringLiteral("input"), prompt);
            return std::nullopt;
        }
        if (!inputAnswers.front()) {
            inputAnswers.pop_front();
            return std::nullopt;
        }
        const QString answer = *inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }
    void Error(const QString& text) override { errors << text; }

    struct SaveCall {
        QString caption, suggestedPath;
        QStringList filters;
    };
    std::vector<SaveCall> saves;
    // Scripted paths for save dialogs; std::nullopt cancels.
    std::deque<std::optional<QString>> saveAnswers;
    std::optional<QString> SaveFileName(const QString& caption, const QString& suggestedPath,
                                        const QStringList& filters) override
    {
        saves.push_back({caption, suggestedPath, filters});
        if (saveAnswers.empty()) {
            Unscripted(QStringLiteral("save dialog"), caption);
            return std::nullopt;
        }
        const std::optional<QString> answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

private:
    // Fails the running test; the dialog then answers Cancel, the answer
    // that changes nothing.
    void Unscripted(const QString& kind, const QString& text)
    {
        const QString what = QStringLiteral("unscripted %1: \"%2\"").arg(kind, text);
        unscripted << what;
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    }
};

// Installs a fixed seed, date and screen for one test and restores the
// defaults afterwards.
class FixedWorld {
public:
    explicit FixedWorld(unsigned seed = 7, QDate today = QDate(2024, 12, 14),
                        QSize screen = QSize(1920, 1080))
        : random_(seed)
    {
        platform::SetRandom(&random_);
        platform::SetToday(today);
        platform::SetPrimaryScreenSize(screen);
    }
    ~FixedWorld()
    {
        platform::SetRandom(nullptr);
        platform::SetToday(QDate());
        platform::SetPrimaryScreenSize(QSize());
    }

private:
    platform::FixedSeedRandom random_;
};

}  // namespace testing
