#pragma once
// Beside the list: what came of the reading on the current line ("Uitkomst"),
// shown as the user walks through the lines and editable there. What the
// user types is written when the field is left (another line, another
// control, the window closed) or with "Bewaar Uitkomst", dated that day, so
// a note typed is never lost to a key press.

#include "saved/ListSession.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace windows {

class OutcomeField : public QWidget {
    Q_OBJECT
public:
    // answer shows what a save replied (error and information boxes, the
    // list on show anew).
    OutcomeField(saved::ListSession& session,
                 std::function<void(const saved::SessionReply&)> answer, QWidget* parent);

    static constexpr int PanelWidth = 250;

    // Shows the note of the session's current line. A note typed for
    // another line is written first; one typed for this line stays.
    void ShowCurrent();
    // Writes what was typed and not yet written; false when that failed.
    bool SaveTyped();
    // The window around it is going: what was typed is written, without a
    // word to the window, and leaving the field later writes nothing.
    void Detach();
    // Tells, once per fault, that the notes file does not read whole.
    void TellFault();
    // Lays the controls out for the panel's height.
    void Arrange(int height);

    QPlainTextEdit* field() const { return text_; }
    QPushButton* saveButton() const { return save_; }
    // The line whose note is on show (-1 none).
    qsizetype shownLine() const { return line_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Typed() const;
    void ShowHeading(const saved::OutcomeNote* note);
    void KeepWithinLength();

    saved::ListSession& session_;
    std::function<void(const saved::SessionReply&)> answer_;
    QLabel* heading_;
    QPlainTextEdit* text_;
    QPushButton* save_;
    // The note on show: of line_ of the lines seen_, as shownText_.
    saved::SpreadLines seen_;
    qsizetype line_ = -1;
    QString shownText_;
    std::optional<QString> failedText_;  // not written again until it changes
    QString faultTold_;
    bool saving_ = false;
};

}  // namespace windows
