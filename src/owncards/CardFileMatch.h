#pragma once
// Which of the user's photos shows which card. The photos of a folder are
// matched to the 52 cards by a number in their name ("07 Ruiten Zeven.jpg",
// "kaart-7.png") when every photo carries one, otherwise by their sorted
// order. What is missing or doubled is said plainly; storing is allowed
// only when every card has its own photo.

#include <QString>
#include <QStringList>

#include <array>

namespace owncards {

// The JPEG and PNG files of a folder (by their ending), in the order a
// person sorts them ("2" before "10"), with their full paths; or why the
// folder cannot be read, or that it holds none.
struct FolderPhotos {
    QStringList files;
    QString error;
};
FolderPhotos PhotosInFolder(const QString& folder);

// The card number 1..52 a file's name carries: the first number of one or
// two digits that stands alone ("07", "7"; not the 12 in "IMG_0012"), or
// 0 when it carries none.
int CardNumberInName(const QString& fileName);

struct CardAssignment {
    // The photo of each card 1..52 (index 0 unused); empty when it has none.
    std::array<QString, 53> files;
    // Matched by the numbers in the names, or by sorted order.
    bool byName = false;
    // Every photo of the folder (not one picked from elsewhere for a card).
    QStringList photos;
    // By name: for each card the photos that carry its number, when more
    // than one does (the first of them is taken). A card assigned by hand
    // forgets them.
    std::array<QStringList, 53> claims;

    // Gives card its photo by hand (or another photo of the user's choice).
    void Assign(int card, const QString& file);
    // Exchanges the photos of two cards (a photo dragged onto another card).
    void Swap(int first, int second);
};

CardAssignment MatchCardFiles(const QStringList& photos);

// What keeps the assignment from being stored, one Dutch sentence each;
// empty when it may be stored.
QStringList AssignmentProblems(const CardAssignment& assignment);

}  // namespace owncards
