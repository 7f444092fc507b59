#pragma once
// The program's colours, each named for what it paints. The pictures of a
// spread and the statistics chart are painted without a window but take
// their colours from here too, so that a picture looks like the window it
// comes from. Only QColor is needed: the painting code without widgets
// includes this as well.

#include <QColor>

#include <array>

namespace palette {

// The main window's background, also behind the cards in a picture of the
// spread.
inline const QColor MainWindowBackground(219, 171, 149);

// The program's purple: the marked buttons of the main window, the Magic
// Card's name, and the headings and the chance line of the pictures.
inline const QColor AccentPurple(128, 0, 128);

// The sky of the side windows: the Magic Card window's background and the
// top of the Orakel 1915 window's gradient.
inline const QColor SideWindowSky(166, 202, 240);
// The bottom of the Orakel 1915 window's gradient.
inline const QColor OracleGradientBottom(0, 0, 255);

// The two short bars of the main window's four-card column.
inline const QColor FourCardBar(Qt::blue);

// The labels under the cards: card names and fixed keywords in black,
// keywords drawn at random in blue.
inline const QColor CardLabelText(Qt::black);
inline const QColor RandomKeywordText(Qt::blue);

// Plain text painted into a picture (names, keywords, the chart's scale).
inline const QColor PictureText(Qt::black);

// The card book's line that says a note could not be read or kept.
inline const QColor NoteProblemText(176, 0, 0);

// The statistics chart: its paper, the lines of its scale, and its bars by
// suit (Ruiten/Munten warm orange, Klaver/Staven green, Harten/Bekers red,
// Schoppen/Zwaard slate: apart for the colour-blind by lightness too).
inline const QColor ChartPaper(255, 250, 240);
inline const QColor ChartGrid(220, 210, 200);
inline const std::array<QColor, 4> ChartSuitBars = {QColor(230, 140, 30), QColor(40, 130, 70),
                                                    QColor(200, 40, 50), QColor(50, 60, 90)};

}  // namespace palette
