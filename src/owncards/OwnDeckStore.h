#pragma once
// Where the user's own card pictures are kept: in the user's data folder
// (QStandardPaths::AppDataLocation, not beside the list), in "eigen-kaarten".
// Each stored deck is a folder of its own ("deck2-<time>", 52 pictures at
// the card box's size and 52 at twice that), named by a small file per deck
// ("deck2.txt"). A new set is written whole into a new folder and only then
// named in that file, which is replaced in one step: a set stopped or failed
// half-way, or a copy killed while storing, leaves the deck as it was. The
// user's own photos are only read.
//
// Two running copies do not store at once: a lock file in the folder is
// held for the whole storing, and a second copy is told so and changes
// nothing. A data folder that is another user's, through a link, is refused.

#include "owncards/CardFileMatch.h"

#include <QString>

#include <atomic>
#include <functional>

namespace owncards {

// "<AppDataLocation>/eigen-kaarten".
QString OwnCardsFolder();
// Tests give each run a data folder of its own (AppDataLocation knows no
// such thing on Windows); an empty folder gives the user's back.
void SetDataFolderForTests(const QString& folder);

// Why pictures may not be stored there (a link to another user's folder),
// or empty.
QString DataFolderRefusal();

// The folder of the set a deck shows now, as named in its file; empty when
// the deck shows the painted pictures (or its set is not whole).
QString StoredSetOf(int deck);

// Reads which decks have their own pictures and hands them to the
// catalogue's picture source, which from then on also follows a set that
// another running copy replaced. At the start.
void LoadOwnDecks();

struct StoreResult {
    enum Outcome { Stored, Stopped, Failed };
    Outcome outcome = Failed;
    QString error;   // with Failed: why, in Dutch
    QString folder;  // with Stored: the new set
};

// Stores the photos of a complete assignment as the deck's own pictures
// and, when that worked, shows them (the catalogue is told on the calling
// thread only through ShowStoredSet). `stop` is looked at between cards;
// `progress` is told each card stored (1..52). Meant for a worker thread.
StoreResult StoreOwnDeck(int deck, const CardAssignment& assignment, const std::atomic<bool>& stop,
                         const std::function<void(int cardsDone)>& progress);

// Hands a stored set to the catalogue (on the window thread).
void ShowStoredSet(int deck, const QString& folder);

// "Terug naar de getekende kaarten": the deck's own pictures are removed
// and it shows the painted ones. Empty on success, else why not.
QString BackToPaintedPictures(int deck);

}  // namespace owncards
