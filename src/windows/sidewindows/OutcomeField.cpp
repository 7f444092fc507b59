#include "windows/sidewindows/OutcomeField.h"

#include "platform/Platform.h"
#include "saved/OutcomeFile.h"
#include "texts/DateText.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/WindowLook.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace windows {

namespace {

// The panel's controls leave this much room on the right, as the list does.
constexpr int Margin = 8;

}  // namespace

OutcomeField::OutcomeField(saved::ListSession& session,
                           std::function<void(const saved::SessionReply&)> answer, QWidget* parent)
    : QWidget(parent), session_(session), answer_(std::move(answer))
{
    setObjectName(QStringLiteral("Uitkomst"));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbUitkomst"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("edUitkomst"));
    text_->setFont(MainWindowFont());
    // Tab goes on to the next control; a note has no use for tabs.
    text_->setTabChangesFocus(true);
    text_->setPlaceholderText(QStringLiteral("Wat kwam er van deze legging?"));
    text_->setAccessibleName(QStringLiteral("Uitkomst"));
    text_->installEventFilter(this);
    heading_->setBuddy(text_);
    save_ = new QPushButton(QStringLiteral("Bewaar Uitkomst"), this);
    save_->setObjectName(QStringLiteral("btUitkomst"));
    save_->setCursor(Qt::PointingHandCursor);
    save_->setAutoDefault(true);
    save_->setToolTip(QStringLiteral("Ook bewaard bij een andere regel of het sluiten"));
    save_->setToolTipDuration(HintDurationMs);
    connect(save_, &QPushButton::clicked, this, [this] {
        failedText_.reset();
        SaveTyped();
    });
    connect(text_, &QPlainTextEdit::textChanged, this, &OutcomeField::KeepWithinLength);
    Arrange(height());
    ShowCurrent();
}

void OutcomeField::Arrange(int height)
{
    const int width = PanelWidth - Margin;
    heading_->setGeometry(0, 12, width, 17);
    text_->setGeometry(0, 40, width, height - 40 - 44);
    save_->setGeometry(width - 130, height - 34, 130, 25);
}

bool OutcomeField::Typed() const
{
    return line_ >= 0 && text_->toPlainText() != shownText_;
}

void OutcomeField::ShowHeading(const saved::OutcomeNote* note)
{
    if (note && note->written.isValid())
        heading_->setText(QStringLiteral("&Uitkomst van %1:").arg(texts::DateText(note->written)));
    else
        heading_->setText(QStringLiteral("&Uitkomst:"));
    const QString& fault = session_.outcomes().fault();
    heading_->setToolTip(fault);
}

void OutcomeField::ShowCurrent()
{
    const auto current = [this] { return session_.isOpen() ? session_.currentLine() : -1; };
    qsizetype line = current();
    const QStringList& lines = session_.lines().lines;
    const bool sameLine = line >= 0 && line == line_ && seen_.lines.size() > line &&
                          lines.at(line) == seen_.lines.at(line);
    if (sameLine && Typed())
        return;  // the user is typing this line's note
    if (!sameLine && Typed()) {
        SaveTyped();
        // Written, a note may change what the find bar lets through.
        line = current();
    }
    const saved::OutcomeNote* note = line >= 0 ? session_.OutcomeOfLine(line) : nullptr;
    seen_ = session_.lines();
    line_ = line;
    shownText_ = note ? note->text : QString();
    failedText_.reset();
    if (text_->toPlainText() != shownText_) {
        const QSignalBlocker quiet(text_);
        text_->setPlainText(shownText_);
    }
    text_->setEnabled(line >= 0);
    save_->setEnabled(line >= 0);
    ShowHeading(note);
}

bool OutcomeField::SaveTyped()
{
    if (saving_ || !Typed())
        return true;
    const QString typed = text_->toPlainText();
    if (failedText_ && typed == *failedText_)
        return false;
    saving_ = true;
    const saved::SessionReply reply = session_.SaveOutcome(seen_, line_, typed);
    if (reply.done) {
        shownText_ = typed;
        failedText_.reset();
        ShowHeading(session_.OutcomeOfLine(line_));
    } else {
        failedText_ = typed;
    }
    saving_ = false;
    answer_(reply);
    return reply.done;
}

void OutcomeField::Detach()
{
    answer_ = [](const saved::SessionReply&) {};
    SaveTyped();
    text_->removeEventFilter(this);
}

void OutcomeField::TellFault()
{
    session_.outcomes().Refresh();
    const QString& fault = session_.outcomes().fault();
    if (fault.isEmpty() || fault == faultTold_)
        return;
    faultTold_ = fault;
    platform::dialogs().Error(fault);
}

void OutcomeField::KeepWithinLength()
{
    const int length = text_->document()->characterCount() - 1;
    if (length <= saved::MaxOutcomeLength)
        return;
    // The part beyond goes, as one step the user can undo.
    QTextCursor cursor(text_->document());
    cursor.setPosition(saved::MaxOutcomeLength);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

bool OutcomeField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_ && event->type() == QEvent::FocusOut)
        SaveTyped();
    return QWidget::eventFilter(watched, event);
}

}  // namespace windows
