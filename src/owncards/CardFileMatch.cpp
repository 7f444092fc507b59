#include "owncards/CardFileMatch.h"

#include "catalogue/CardNumber.h"
#include "saved/FileErrorReason.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

namespace owncards {
namespace {

using catalogue::CardCount;

QString NameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// "1, 2, 5 en 7".
QString Enumeration(const QStringList& items)
{
    if (items.size() <= 1)
        return items.join(QString());
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
           QStringLiteral(" en ") + items.last();
}

// A long list of names or numbers is cut after a few, with how many more.
QString ShortEnumeration(const QStringList& items, int shown = 8)
{
    if (items.size() <= shown)
        return Enumeration(items);
    return QStringList(items.mid(0, shown)).join(QStringLiteral(", ")) +
           QStringLiteral(" en nog %1").arg(items.size() - shown);
}

QString Quoted(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(NameOf(path));
}

}  // namespace

FolderPhotos PhotosInFolder(const QString& folder)
{
    FolderPhotos photos;
    const QDir dir(folder);
    const QString shown = QDir::toNativeSeparators(dir.absolutePath());
    if (!dir.exists()) {
        photos.error = QStringLiteral("De map \"%1\" bestaat niet.").arg(shown);
        return photos;
    }
    if (!dir.isReadable()) {
        photos.error =
            QStringLiteral("De map \"%1\" kan niet gelezen worden: %2")
                .arg(shown, saved::FileErrorReason(EACCES, QStringLiteral("geen toegang.")));
        return photos;
    }
    // Any case of the ending: "IMG_0001.JPG" from a camera.
    const QStringList all = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : all) {
        const QString lower = name.toLower();
        if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")) ||
            lower.endsWith(QLatin1String(".png")))
            photos.files << dir.filePath(name);
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(photos.files.begin(), photos.files.end(),
              [&collator](const QString& a, const QString& b) {
                  return collator.compare(NameOf(a), NameOf(b)) < 0;
              });
    if (photos.files.isEmpty())
        photos.error = QStringLiteral(
                           "In de map \"%1\" staan geen foto's: er zijn JPEG- of PNG-bestanden "
                           "nodig, een voor elke kaart.")
                           .arg(shown);
    return photos;
}

int CardNumberInName(const QString& fileName)
{
    static const QRegularExpression number(QStringLiteral("(?<!\\d)(\\d{1,2})(?!\\d)"));
    const QString base = QFileInfo(fileName).completeBaseName();
    const QRegularExpressionMatch match = number.match(base);
    if (!match.hasMatch())
        return 0;
    const int card = match.captured(1).toInt();
    return card >= 1 && card <= CardCount ? card : 0;
}

void CardAssignment::Assign(int card, const QString& file)
{
    if (card < 1 || card > CardCount)
        return;
    files[size_t(card)] = file;
    claims[size_t(card)].clear();
}

void CardAssignment::Swap(int first, int second)
{
    if (first < 1 || first > CardCount || second < 1 || second > CardCount || first == second)
        return;
    std::swap(files[size_t(first)], files[size_t(second)]);
    claims[size_t(first)].clear();
    claims[size_t(second)].clear();
}

CardAssignment MatchCardFiles(const QStringList& photos)
{
    CardAssignment assignment;
    assignment.photos = photos;
    assignment.byName =
        !photos.isEmpty() && std::all_of(photos.begin(), photos.end(), [](const QString& path) {
            return CardNumberInName(NameOf(path)) != 0;
        });
    if (assignment.byName) {
        for (const QString& path : photos) {
            const auto card = size_t(CardNumberInName(NameOf(path)));
            if (assignment.files[card].isEmpty())
                assignment.files[card] = path;
            assignment.claims[card] << path;
        }
        for (QStringList& claim : assignment.claims)
            if (claim.size() < 2)
                claim.clear();
    } else {
        for (int i = 0; i < photos.size() && i < CardCount; ++i)
            assignment.files[size_t(i + 1)] = photos[i];
    }
    return assignment;
}

QStringList AssignmentProblems(const CardAssignment& assignment)
{
    QStringList problems;
    QStringList missing;
    for (int card = 1; card <= CardCount; ++card)
        if (assignment.files[size_t(card)].isEmpty())
            missing << QString::number(card);
    if (!missing.isEmpty())
        problems << (missing.size() == 1
                         ? QStringLiteral("Kaart %1 heeft nog geen foto.").arg(missing.first())
                         : QStringLiteral("%1 kaarten hebben nog geen foto: %2.")
                               .arg(missing.size())
                               .arg(ShortEnumeration(missing, 12)));

    for (int card = 1; card <= CardCount; ++card) {
        const QStringList& claim = assignment.claims[size_t(card)];
        if (claim.size() < 2)
            continue;
        QStringList names;
        for (const QString& path : claim)
            names << Quoted(path);
        problems << QStringLiteral("%1 foto's dragen nummer %2: %3. Kies er een voor kaart %2.")
                        .arg(claim.size())
                        .arg(card)
                        .arg(ShortEnumeration(names));
    }

    // One photo on two cards, after a change by hand.
    for (int card = 1; card <= CardCount; ++card) {
        const QString& file = assignment.files[size_t(card)];
        if (file.isEmpty())
            continue;
        QStringList cards;
        bool firstOfThem = true;
        for (int other = 1; other <= CardCount; ++other) {
            if (assignment.files[size_t(other)] != file)
                continue;
            if (other < card)
                firstOfThem = false;
            cards << QString::number(other);
        }
        if (cards.size() > 1 && firstOfThem)
            problems << QStringLiteral("De foto %1 staat bij de kaarten %2.")
                            .arg(Quoted(file), Enumeration(cards));
    }

    // More photos than cards, in sorted order: which belong to no card
    // cannot be told, however the cards are changed by hand.
    if (!assignment.byName && assignment.photos.size() > CardCount) {
        QStringList unused;
        for (const QString& path : assignment.photos)
            if (std::find(assignment.files.begin(), assignment.files.end(), path) ==
                assignment.files.end())
                unused << Quoted(path);
        if (!unused.isEmpty())
            problems << QStringLiteral(
                            "Er staan %1 foto's in de map, %2 te veel voor %3 kaarten: %4. Haal "
                            "ze uit de map, of geef elke foto het nummer van haar kaart (01 "
                            "tot 52) in haar naam.")
                            .arg(assignment.photos.size())
                            .arg(unused.size())
                            .arg(CardCount)
                            .arg(ShortEnumeration(unused, 4));
    }
    if (!assignment.byName && !missing.isEmpty() && assignment.photos.size() < CardCount)
        problems.prepend(
            QStringLiteral("Er staan %1 foto's in de map; er zijn er %2 nodig, een voor elke "
                           "kaart.")
                .arg(assignment.photos.size())
                .arg(CardCount));
    return problems;
}

}  // namespace owncards
