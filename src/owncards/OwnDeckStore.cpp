#include "owncards/OwnDeckStore.h"

#include "catalogue/CardNumber.h"
#include "catalogue/DeckPictures.h"
#include "owncards/CardFit.h"
#include "owncards/PhotoDecode.h"
#include "platform/SystemFiles.h"
#include "saved/FileErrorReason.h"
#include "sharing/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <mutex>

namespace owncards {
namespace {

using catalogue::CardCount;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// "deck1" .. "deck4", as the painted decks' folders inside the program.
QString DeckPart(int deck)
{
    return QStringLiteral("deck%1").arg(deck + 1);
}

QString SetNamePath(int deck)
{
    return QDir(OwnCardsFolder()).filePath(DeckPart(deck) + QStringLiteral(".txt"));
}

QRegularExpression SetFolderPattern(int deck)
{
    return QRegularExpression(QStringLiteral("^%1-[0-9a-z]+$").arg(DeckPart(deck)));
}

// Every set folder of the deck in the folder, the one in use included.
QStringList SetFoldersOf(int deck)
{
    const QRegularExpression pattern = SetFolderPattern(deck);
    QStringList folders;
    const QDir dir(OwnCardsFolder());
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (pattern.match(name).hasMatch())
            folders << dir.filePath(name);
    return folders;
}

// Sets left behind by a stopped or killed storing, and the set just
// replaced; only while the lock is held, so no other copy is writing one.
void RemoveSetsBut(int deck, const QString& kept)
{
    for (const QString& folder : SetFoldersOf(deck))
        if (QFileInfo(folder).fileName() != QFileInfo(kept).fileName())
            QDir(folder).removeRecursively();
}

QString BusyMessage()
{
    return QStringLiteral(
        "Een ander venster van het programma slaat nu eigen kaarten op. Probeer het straks "
        "opnieuw; er is niets veranderd.");
}

// The storing's lock, taken without waiting: a second copy storing at the
// same moment is told so at once instead of waiting seconds for nothing.
class StoreLock {
public:
    StoreLock() : file_(QDir(OwnCardsFolder()).filePath(QStringLiteral("opslaan.lock")))
    {
        // Storing takes seconds; a lock this old belongs to no live copy
        // (a crashed copy's lock is taken over at once by its process id).
        file_.setStaleLockTime(10 * 60 * 1000);
        if (file_.tryLock(0))
            return;
        if (file_.error() == QLockFile::LockFailedError)
            error_ = BusyMessage();
        else
            error_ = saved::LockFailedMessage(
                Native(QDir(OwnCardsFolder()).filePath(QStringLiteral("opslaan.lock"))),
                saved::FileErrorReason(errno, QStringLiteral("De vergrendeling mislukte.")));
    }
    const QString& error() const { return error_; }

private:
    QLockFile file_;
    QString error_;
};

QString MakeFolder(const QString& path)
{
    // Another copy making the same folders at the same moment can make one
    // on the way between this copy's look and its making (Windows then
    // refuses that step): made by either, the folder is there.
    for (int attempt = 0; attempt < 3; ++attempt) {
        platform::ClearLastError();
        errno = 0;
        if (QDir().mkpath(path) || QFileInfo(path).isDir())
            return {};
    }
    const QString reason = QFileInfo(path).exists()
                               ? QStringLiteral("Er staat al een bestand met die naam.")
                               : saved::FileErrorReason(errno, QStringLiteral("Het lukte niet."));
    return QStringLiteral("Kan map \"%1\" niet aanmaken. %2").arg(Native(path), reason);
}

QString WriteWhole(const QString& path, const QByteArray& bytes)
{
    sharing::WholeFile file(path);
    if (file.Begin() && file.Write(bytes) && file.Commit())
        return {};
    return file.Error();
}

StoreResult Failure(const QString& error)
{
    StoreResult result;
    result.outcome = StoreResult::Failed;
    result.error = error;
    return result;
}

QString NewSetName(int deck)
{
    return QStringLiteral("%1-%2%3")
        .arg(DeckPart(deck),
             QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmsszzz")))
        .arg(QRandomGenerator::global()->generate() & 0xFFFFF, 5, 16, QLatin1Char('0'));
}

}  // namespace

namespace {

std::mutex& DataFolderInUse()
{
    static std::mutex inUse;
    return inUse;
}

QString& DataFolderForTests()
{
    static QString folder;
    return folder;
}

}  // namespace

void SetDataFolderForTests(const QString& folder)
{
    const std::lock_guard<std::mutex> lock(DataFolderInUse());
    DataFolderForTests() = folder;
}

QString OwnCardsFolder()
{
    QString data;
    {
        const std::lock_guard<std::mutex> lock(DataFolderInUse());
        data = DataFolderForTests();
    }
    if (data.isEmpty())
        data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        return {};
    return QDir(data).filePath(QStringLiteral("eigen-kaarten"));
}

QString DataFolderRefusal()
{
    const QString own = OwnCardsFolder();
    if (own.isEmpty())
        return QStringLiteral("Er is geen map voor de gegevens van het programma.");
    // Only a link is looked at: a plain folder of the data folder's name is
    // the user's, made by the system or the program (and where an owner
    // cannot be told, as on some file systems, it would be refused).
    for (const QString& path : {QFileInfo(own).path(), own}) {
        platform::EntryFacts facts;
        if (!platform::LookAtEntry(path, facts) || !facts.link)
            continue;
        const QString target = QFileInfo(path).canonicalFilePath();
        platform::EntryFacts targetFacts;
        const bool foreign = !facts.ownedByThisUser ||
                             (!target.isEmpty() && platform::LookAtEntry(target, targetFacts) &&
                              !targetFacts.ownedByThisUser);
        if (foreign)
            return QStringLiteral(
                       "De map \"%1\" voor de eigen kaarten is een koppeling naar een map van "
                       "een andere gebruiker (\"%2\"). Daar slaat het programma niets op; er is "
                       "niets veranderd.")
                .arg(Native(path), Native(target.isEmpty() ? path : target));
    }
    return {};
}

QString StoredSetOf(int deck)
{
    if (!catalogue::IsDeck(deck) || OwnCardsFolder().isEmpty() || !DataFolderRefusal().isEmpty())
        return {};
    QFile file(SetNamePath(deck));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 200)
        return {};
    const QString name = QString::fromUtf8(file.readAll()).trimmed();
    if (!SetFolderPattern(deck).match(name).hasMatch())
        return {};
    const QString folder = QDir(OwnCardsFolder()).filePath(name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

void LoadOwnDecks()
{
    catalogue::SetOwnFolderFinder(&StoredSetOf);
    for (int deck = 0; deck < catalogue::DeckCount; ++deck)
        catalogue::SetOwnPicturesFolder(deck, StoredSetOf(deck));
}

StoreResult StoreOwnDeck(int deck, const CardAssignment& assignment, const std::atomic<bool>& stop,
                         const std::function<void(int cardsDone)>& progress)
{
    if (!catalogue::IsDeck(deck))
        return Failure(QStringLiteral("Dat deck bestaat niet."));
    const QStringList problems = AssignmentProblems(assignment);
    if (!problems.isEmpty())
        return Failure(problems.join(QLatin1Char(' ')));
    const QString refusal = DataFolderRefusal();
    if (!refusal.isEmpty())
        return Failure(refusal);
    const QString own = OwnCardsFolder();
    if (const QString error = MakeFolder(own); !error.isEmpty())
        return Failure(error);
    const StoreLock lock;
    if (!lock.error().isEmpty())
        return Failure(lock.error());

    const QString set = QDir(own).filePath(NewSetName(deck));
    if (const QString error = MakeFolder(set); !error.isEmpty())
        return Failure(error);
    // Until the deck's file names it, the new set is only a leftover.
    struct Discard {
        QString folder;
        bool keep = false;
        ~Discard()
        {
            if (!keep)
                QDir(folder).removeRecursively();
        }
    } discard{set};

    const QSize box = catalogue::CardBox(deck);
    const QSize doubleBox = box * 2;
    const QColor ground = QColor::fromRgb(catalogue::DeckAttributesOf(deck).background);
    const QDir setDir(set);
    for (int card = 1; card <= CardCount; ++card) {
        if (stop) {
            StoreResult stopped;
            stopped.outcome = StoreResult::Stopped;
            return stopped;
        }
        const QString& photoPath = assignment.files[size_t(card)];
        const DecodedPhoto photo = DecodePhoto(photoPath, doubleBox);
        if (photo.image.isNull())
            return Failure(
                QStringLiteral("Kaart %1: %2 Er is niets veranderd.").arg(card).arg(photo.error));
        for (const bool doubleSize : {false, true}) {
            const QImage picture = FitOnCard(photo.image, doubleSize ? doubleBox : box, ground);
            const QByteArray jpeg = EncodeCardJpeg(picture);
            if (jpeg.isEmpty())
                return Failure(QStringLiteral("Kaart %1: de foto \"%2\" kan niet worden omgezet. "
                                              "Er is niets veranderd.")
                                   .arg(card)
                                   .arg(QFileInfo(photoPath).fileName()));
            const QString error =
                WriteWhole(setDir.filePath(catalogue::OwnPictureFileName(card, doubleSize)), jpeg);
            if (!error.isEmpty())
                return Failure(error + QStringLiteral(" Er is niets veranderd."));
        }
        if (progress)
            progress(card);
    }
    if (stop) {
        StoreResult stopped;
        stopped.outcome = StoreResult::Stopped;
        return stopped;
    }
    // The one step that makes the new set the deck's.
    const QString error = WriteWhole(SetNamePath(deck), QFileInfo(set).fileName().toUtf8() + "\n");
    if (!error.isEmpty())
        return Failure(error + QStringLiteral(" Er is niets veranderd."));
    discard.keep = true;
    RemoveSetsBut(deck, set);
    StoreResult stored;
    stored.outcome = StoreResult::Stored;
    stored.folder = set;
    return stored;
}

void ShowStoredSet(int deck, const QString& folder)
{
    catalogue::SetOwnPicturesFolder(deck, folder);
}

QString BackToPaintedPictures(int deck)
{
    if (!catalogue::IsDeck(deck))
        return QStringLiteral("Dat deck bestaat niet.");
    const QString refusal = DataFolderRefusal();
    if (!refusal.isEmpty())
        return refusal;
    if (QFileInfo::exists(SetNamePath(deck))) {
        const StoreLock lock;
        if (!lock.error().isEmpty())
            return lock.error();
        platform::ClearLastError();
        if (!platform::RemoveFile(SetNamePath(deck)) && QFileInfo::exists(SetNamePath(deck)))
            return QStringLiteral("Kan bestand \"%1\" niet verwijderen. %2")
                .arg(Native(SetNamePath(deck)), platform::LastErrorReason());
        RemoveSetsBut(deck, QString());
    }
    catalogue::SetOwnPicturesFolder(deck, QString());
    return {};
}

}  // namespace owncards
