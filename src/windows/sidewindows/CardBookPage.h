#pragma once
// One page of the card book: everything the program knows of a card in a
// deck. The picture at double size, the name, the basic keyword, the eight
// random keywords, the long hint where the deck has one, the four Orakel
// 1915 entries of the card (one in each old table; a click enlarges one),
// the lines that say how the card was counted when it came from the spread
// on show, and the user's own note.

#include "catalogue/OracleNumbering.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QPlainTextEdit;

namespace windows {

class OraclePictureBox;

class CardBookPage : public QWidget {
    Q_OBJECT
public:
    explicit CardBookPage(QWidget* parent = nullptr);

    static constexpr int TableCount = catalogue::OracleTableCount;

    // Shows card 1..52 of deck; countingLines are shown under the texts
    // (none when the card was not opened from the spread).
    void showCard(int deck, int card, const QStringList& countingLines);
    int deck() const { return deck_; }
    int card() const { return card_; }

    // The note field and the line under it that says why a note was not
    // saved (empty: hidden).
    QPlainTextEdit* notesField() const { return notes_; }
    void setNote(const QString& note);
    QString note() const;
    void setNoteProblem(const QString& reason);
    QString noteProblem() const;

    // The Orakel 1915 entry of the card in table t (0..3).
    OraclePictureBox* oracleEntry(int table) const { return oracle_[size_t(table)]; }
    // What the entry of table t is read for: "Als kaart 1 Ruiten is" ...
    static QString OracleTableCaption(int table);

signals:
    // An Orakel 1915 entry was clicked: its picture number.
    void oracleEntryClicked(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCardPicture();

    int deck_ = 0;
    int card_ = 0;
    QLabel* picture_;
    QLabel* name_;
    QLabel* keyword_;
    QLabel* poolWords_;
    QLabel* hint_;
    QLabel* counting_;
    QPlainTextEdit* notes_;
    QLabel* noteProblem_;
    std::array<OraclePictureBox*, TableCount> oracle_{};
};

}  // namespace windows
