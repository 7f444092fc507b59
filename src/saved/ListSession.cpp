#include "saved/ListSession.h"

#include "journal/FoldedText.h"
#include "platform/Platform.h"
#include "saved/SeenLines.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace saved {

const char ChangedMeanwhileText[] =
    "De lijst is intussen buiten dit venster gewijzigd; er is niets veranderd. Het venster "
    "toont nu de lijst zoals die in het bestand staat.";

namespace {

const QString NoBackup = QStringLiteral("Niets Hersteld. MorvelinLijst.bak niet gevonden!");

}  // namespace

ListSession::ListSession(SharedSpreadList& file)
    : file_(file), outcomes_(OutcomePathBeside(file.listPath()), file.listPath())
{
    file_.SetLinesChangedHook([this](const QStringList& before, const QStringList& after,
                                     const std::vector<qsizetype>& rowMap) {
        return outcomes_.FollowChangedLinesLocked(before, after, rowMap);
    });
}

ListSession::~ListSession()
{
    file_.SetLinesChangedHook(nullptr);
}

// --- opening ---------------------------------------------------------------

SessionReply ListSession::Open()
{
    SessionReply reply;
    // The stamp before the reading: a change while it reads is seen again.
    const FileStamp stamp = StampOf(file_.listPath());
    SpreadLines read;
    if (stamp.exists) {
        const FileResult result = LoadSpreadLines(file_.listPath(), read);
        if (!result) {
            reply.error = result.error;
            return reply;
        }
    }
    entries_.Clear();
    lines_ = std::move(read);
    stamp_ = stamp;
    open_ = true;
    query_ = journal::FindQuery();
    shownRows_.clear();
    selected_.clear();
    current_ = lines_.lines.isEmpty() ? -1 : lines_.lines.size() - 1;
    ++shownVersion_;
    reply.done = reply.shownChanged = true;
    return reply;
}

void ListSession::Close()
{
    open_ = false;
    entries_.Clear();
    lines_ = SpreadLines();
    outcomes_.ForgetLinks();
    foldedOutcomes_ = journal::LineTexts();
    query_ = journal::FindQuery();
    shownRows_ = journal::Rows();
    selected_ = std::vector<qsizetype>();
    current_ = -1;
    ++shownVersion_;
}

// --- finding ----------------------------------------------------------------

void ListSession::PrepareSearch()
{
    entries_.Prepare(lines_.lines);
}

void ListSession::SetQuery(const journal::FindQuery& query)
{
    query_ = query;
    Refilter();
}

void ListSession::Refilter()
{
    // Let go before the new rows are made, not after: on a long list both
    // at once are the highest the memory goes while typing.
    shownRows_ = journal::Rows();
    if (filtering())
        shownRows_ = entries_.Matching(lines_.lines, query_, &FoldedOutcomes());
    ++shownVersion_;
    // What the search leaves out is neither selected nor current: an
    // action never reaches a line the user does not see.
    selected_.erase(std::remove_if(selected_.begin(), selected_.end(),
                                   [this](qsizetype line) { return RowOfLine(line) < 0; }),
                    selected_.end());
    if (current_ >= 0 && RowOfLine(current_) < 0)
        MakeLastRowCurrent();
}

qsizetype ListSession::shownCount() const
{
    return filtering() ? qsizetype(shownRows_.size()) : lines_.lines.size();
}

qsizetype ListSession::LineOfRow(qsizetype row) const
{
    if (row < 0 || row >= shownCount())
        return -1;
    return filtering() ? qsizetype(shownRows_[size_t(row)]) : row;
}

qsizetype ListSession::RowOfLine(qsizetype line) const
{
    if (line < 0 || line >= lines_.lines.size())
        return -1;
    if (!filtering())
        return line;
    const auto it = std::lower_bound(shownRows_.cbegin(), shownRows_.cend(), quint32(line));
    return it != shownRows_.cend() && *it == quint32(line) ? it - shownRows_.cbegin() : -1;
}

const QString& ListSession::ShownLine(qsizetype row) const
{
    return lines_.lines.at(LineOfRow(row));
}

QString ListSession::ShownText() const
{
    const qsizetype shown = shownCount();
    qsizetype total = 0;
    for (qsizetype row = 0; row < shown; ++row)
        total += ShownLine(row).size() + 2;
    QString text;
    text.reserve(total);
    for (qsizetype row = 0; row < shown; ++row) {
        text += ShownLine(row);
        text += QLatin1String("\r\n");
    }
    return text;
}

QStringList ListSession::ShownLines() const
{
    if (!filtering())
        return lines_.lines;
    QStringList shown;
    shown.reserve(qsizetype(shownRows_.size()));
    for (const quint32 line : shownRows_)
        shown << lines_.lines.at(line);
    return shown;
}

journal::StatisticsPerDeck ListSession::CountShown()
{
    return entries_.Count(lines_.lines, filtering() ? &shownRows_ : nullptr);
}

journal::StatisticsPerDeck ListSession::CountShownWithOutcome()
{
    const OutcomeLinks& links = OutcomeLinksNow();
    journal::Rows rows;
    const qsizetype shown = shownCount();
    for (qsizetype row = 0; row < shown; ++row) {
        const qsizetype line = LineOfRow(row);
        if (links.NoteAt(line) >= 0)
            rows.push_back(quint32(line));
    }
    return entries_.Count(lines_.lines, &rows);
}

// --- outcome notes ----------------------------------------------------------------

const OutcomeLinks& ListSession::OutcomeLinksNow()
{
    outcomes_.Refresh();
    return outcomes_.LinksFor(lines_.lines);
}

const journal::LineTexts& ListSession::FoldedOutcomes()
{
    const OutcomeLinks& links = OutcomeLinksNow();
    if (foldedFrom_ != &links || foldedVersion_ != outcomes_.linksVersion()) {
        foldedOutcomes_.clear();
        for (size_t i = 0; i < links.rowOfNote.size(); ++i)
            if (links.rowOfNote[i] >= 0)
                foldedOutcomes_.push_back(
                    {quint32(links.rowOfNote[i]), journal::FoldForFind(outcomes_.notes()[i].text)});
        foldedFrom_ = &links;
        foldedVersion_ = outcomes_.linksVersion();
    }
    return foldedOutcomes_;
}

const OutcomeNote* ListSession::OutcomeOfLine(qsizetype line)
{
    if (line < 0 || line >= lines_.lines.size())
        return nullptr;
    const qsizetype note = OutcomeLinksNow().NoteAt(line);
    return note >= 0 ? &outcomes_.notes()[size_t(note)] : nullptr;
}

SessionReply ListSession::SaveOutcome(const SpreadLines& seen, qsizetype line, const QString& text)
{
    SessionReply reply;
    const OutcomeSaved saved = outcomes_.Save(seen.lines, line, text, platform::Today());
    if (saved.changedMeanwhile) {
        Follow();
        reply.shownChanged = true;
        reply.information = QString::fromUtf8(ChangedMeanwhileText);
        return reply;
    }
    if (!saved.result) {
        reply.error = saved.result.error;
        return reply;
    }
    reply.done = true;
    reply.written = saved.written;
    // A word of the note is found from now on.
    if (saved.written && filtering()) {
        Refilter();
        reply.shownChanged = true;
    }
    return reply;
}

// --- selection ----------------------------------------------------------------

void ListSession::Select(std::vector<qsizetype> lines, qsizetype current)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    selected_ = std::move(lines);
    current_ = current;
}

qsizetype ListSession::LineToReopen(int offset) const
{
    if (!ExactlyOneSelected())
        return -1;
    const qsizetype row = RowOfLine(current_);
    if (row < 0)
        return -1;
    return LineOfRow(row + offset);
}

void ListSession::MakeLastRowCurrent()
{
    current_ = LineOfRow(shownCount() - 1);
}

bool ListSession::CurrentIsLastLine() const
{
    return current_ >= 0 && current_ == lines_.lines.size() - 1;
}

// --- following the file ---------------------------------------------------------

void ListSession::Adopt(const SpreadLines& now, const FileStamp& stamp)
{
    std::vector<qsizetype> rows = selected_;
    rows.push_back(current_);
    const std::vector<qsizetype> found = FindSeenRows(lines_.lines, now.lines, rows);
    entries_.Follow(lines_.lines, now.lines);
    lines_ = now;
    stamp_ = stamp;
    std::vector<qsizetype> selected;
    for (size_t i = 0; i + 1 < found.size(); ++i)
        if (found[i] >= 0)
            selected.push_back(found[i]);
    std::sort(selected.begin(), selected.end());
    selected_ = std::move(selected);
    current_ = found.back();
    Refilter();
}

SessionReply ListSession::Follow()
{
    SessionReply reply;
    if (!open_)
        return reply;
    const FileStamp stamp = StampOf(file_.listPath());
    if (stamp == stamp_)
        return reply;
    SpreadLines now;
    if (stamp.exists && !LoadSpreadLines(file_.listPath(), now))
        return reply;  // unreadable for now (half written, or too large): the lines stay
    FileStamp adopted = stamp;
    if (!LinesLeaving(lines_.lines, now.lines).isEmpty()) {
        // Under the lock, on a reading that held still: an editor caught
        // between cutting the file and writing it took nothing away.
        const ListChange change = file_.TrashVanished(lines_.lines, stamp_.size);
        if (change.hasList) {
            now = change.list;
            adopted = change.stamp;
        }
    }
    Adopt(now, adopted);
    reply.done = reply.shownChanged = true;
    return reply;
}

// --- changes ----------------------------------------------------------------------

ListChange ListSession::Save(const QString& line)
{
    const ListChange change = file_.Append(line, stamp_);
    if (change.listWritten) {
        if (open_) {
            // The list as the save left it, the new line last; nothing
            // stays selected.
            entries_.Follow(lines_.lines, change.list.lines);
            lines_ = change.list;
            selected_.clear();
            current_ = -1;
            Refilter();
        }
        stamp_ = change.stamp;
    }
    return change;
}

SessionReply ListSession::Outcome(const ListChange& change)
{
    SessionReply reply;
    if (change.changedMeanwhile) {
        if (change.hasList)
            Adopt(change.list, change.stamp);
        reply.shownChanged = true;
        reply.information = QString::fromUtf8(ChangedMeanwhileText);
        return reply;
    }
    if (!change.result) {
        reply.error = change.result.error;
        return reply;
    }
    reply.done = true;
    // The list changed; the notes beside it could not follow.
    reply.error = change.besideError;
    reply.keptBackupQuestion = KeptBackupQuestion(change, file_.backupPath());
    if (change.backupKept)
        reply.keptBackupWanted = change.backupWanted;
    return reply;
}

SessionReply ListSession::ReplaceBackup(const SpreadLines& backupWanted)
{
    return Outcome(file_.ReplaceBackup(backupWanted));
}

QString KeptBackupQuestion(const ListChange& change, const QString& backupPath)
{
    if (!change.backupKept)
        return {};
    return QStringLiteral(
               "De reservekopie %1 heeft meer regels (%2) dan de lijst nu (%3): een ander "
               "programma heeft regels uit de lijst gehaald. De reservekopie vervangen door de "
               "lijst zoals die nu is?\nBij Annuleren blijft de reservekopie staan en zet "
               "\"Herstel\" die regels terug.")
        .arg(QFileInfo(backupPath).fileName())
        .arg(change.backupLines)
        .arg(change.list.lines.size());
}

AskedChange ListSession::AskRemoveShown() const
{
    AskedChange asked;
    asked.seen = lines_;
    if (filtering()) {
        asked.lines.assign(shownRows_.cbegin(), shownRows_.cend());
    } else {
        asked.lines.resize(size_t(lines_.lines.size()));
        std::iota(asked.lines.begin(), asked.lines.end(), 0);
    }
    const qsizetype shown = qsizetype(asked.lines.size());
    if (!filtering()) {
        asked.question = QStringLiteral("Hele Lijst Wissen?!");
        return asked;
    }
    const qsizetype others = lines_.lines.size() - shown;
    const QString found = shown == 1 ? QStringLiteral("De gevonden legging wissen?!")
                                     : QStringLiteral("De %1 gevonden regels wissen?!").arg(shown);
    const QString rest = others == 1 ? QStringLiteral("De andere 1 blijft staan.")
                                     : QStringLiteral("De andere %1 blijven staan.").arg(others);
    asked.question = found + QLatin1Char(' ') + rest;
    return asked;
}

AskedChange ListSession::AskRemoveSelection() const
{
    AskedChange asked;
    asked.seen = lines_;
    asked.lines = selected_;
    asked.question = QStringLiteral("Selectie wordt verwijderd!");
    return asked;
}

void ListSession::ShowWritten(const ListChange& change)
{
    entries_.Follow(lines_.lines, change.list.lines);
    lines_ = change.list;
    stamp_ = change.stamp;
    selected_.clear();
    current_ = -1;
    Refilter();
}

SessionReply ListSession::Remove(const AskedChange& asked)
{
    if (asked.empty())
        return SessionReply{true, false, {}, {}, false, {}, {}};
    const ListChange change = file_.RemoveLines(asked.seen, asked.lines);
    SessionReply reply = Outcome(change);
    if (!reply.done)
        return reply;
    // The lines asked about went; lines that others added meanwhile stay.
    ShowWritten(change);
    reply.shownChanged = true;
    return reply;
}

SessionReply ListSession::BeginEdit(AskedChange& edit)
{
    if (!ExactlyOneSelected() || current_ < 0)
        return SessionReply{};
    edit.seen = lines_;
    edit.lines = {current_};
    // The backup comes first, so that even a cancelled edit can be undone
    // to the list as it stood.
    const ListChange change = file_.BackupBeforeEdit(edit.seen, current_);
    SessionReply reply = Outcome(change);
    if (reply.done)
        edit.split = SplitSpreadLine(edit.seen.lines.at(current_));
    return reply;
}

SessionReply ListSession::FinishEdit(const AskedChange& edit, const QString& comment)
{
    if (comment == edit.split.comment) {
        SessionReply unchanged;
        unchanged.done = true;
        return unchanged;
    }
    const QString text = edit.split.head +
                         (comment.isEmpty() ? QString::fromLatin1(EmptyComment) : comment) +
                         edit.split.tail;
    const ListChange change = file_.ReplaceLine(edit.seen, edit.lines.front(), text);
    SessionReply reply = Outcome(change);
    if (!reply.done)
        return reply;
    reply.written = true;
    const bool onlyThisLine = change.list.lines.size() == lines_.lines.size() &&
                              change.changedRow == edit.lines.front() &&
                              lines_.lines == edit.seen.lines;
    if (onlyThisLine) {
        // The list stays where it is, with its current line.
        lines_ = change.list;
        stamp_ = change.stamp;
        entries_.SetLine(change.changedRow, text);
    } else {
        Adopt(change.list, change.stamp);
        reply.shownChanged = true;
    }
    current_ = change.changedRow;
    if (current_ >= 0 &&
        std::find(selected_.cbegin(), selected_.cend(), current_) == selected_.cend()) {
        selected_.push_back(current_);
        std::sort(selected_.begin(), selected_.end());
    }
    if (filtering()) {
        Refilter();  // the edited line may no longer match
        reply.shownChanged = true;
    }
    return reply;
}

SessionReply ListSession::PutBack(const QStringList& entries, TrashChange& change)
{
    change = file_.PutBack(entries);
    SessionReply reply = Outcome(change.list);
    if (!change.list.listWritten)
        return reply;
    if (open_) {
        ShowWritten(change.list);
        MakeLastRowCurrent();
        reply.shownChanged = true;
    } else {
        stamp_ = change.list.stamp;
    }
    return reply;
}

SessionReply ListSession::Restore()
{
    const ListChange change = file_.Restore(lines_);
    SessionReply reply;
    if (change.backupMissing) {
        reply.information = NoBackup;
        return reply;
    }
    reply = Outcome(change);
    if (!reply.done)
        return reply;
    // The backup itself stays as it is, so "Herstel" can be repeated.
    ShowWritten(change);
    MakeLastRowCurrent();
    reply.shownChanged = true;
    return reply;
}

}  // namespace saved
