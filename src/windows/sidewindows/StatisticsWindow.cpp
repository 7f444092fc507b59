#include "windows/sidewindows/StatisticsWindow.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "journal/CardStatistics.h"
#include "journal/FindQuery.h"
#include "journal/StatisticsChart.h"
#include "platform/Platform.h"
#include "texts/DateText.h"
#include "windows/look/WheelNeedsFocus.h"
#include "windows/platformglue/ClipboardCopy.h"
#include "windows/platformglue/PictureSaveDialog.h"
#include "windows/sidewindows/StatisticsChartView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace windows {
namespace {

// Sorts by a number kept beside the text: the card column in card order,
// the counts as numbers.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, int number) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, number);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    static NumberItem* Count(int count)
    {
        auto* item = new NumberItem(QString::number(count), count);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toInt() < other.data(Qt::UserRole).toInt();
    }
};

enum Column { CardColumn, ChosenColumn, InTheTenColumn, MagicColumn };

// "2000 leggingen (gevonden) met uitkomst, van 03-01-2025 tot 02-01-2027"
QString ExtentText(int readings, bool found, bool withOutcome, const QDate& first,
                   const QDate& last)
{
    QString extent =
        readings == 1 ? QStringLiteral("1 legging") : QStringLiteral("%1 leggingen").arg(readings);
    if (found)
        extent += QStringLiteral(" (gevonden)");
    if (withOutcome)
        extent += QStringLiteral(" met uitkomst");
    if (first.isValid())
        extent += first == last ? QStringLiteral(", op %1").arg(texts::DateText(first))
                                : QStringLiteral(", van %1 tot %2")
                                      .arg(texts::DateText(first), texts::DateText(last));
    return extent;
}

// The room of the summary: that of the longest it can say (a list holds at
// most a million lines), so that the window keeps its width whatever it
// counts and is not made anew at another size each time it opens.
int WidestExtent(const QFontMetrics& metrics)
{
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QDate day(2000, month, 28);
        widest = std::max(widest, metrics.horizontalAdvance(
                                      ExtentText(1000000, true, true, day, day.addDays(1))));
    }
    return widest + metrics.averageCharWidth();
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Statistiek"));
    setWindowTitle(QStringLiteral("Statistiek"));
    auto* page = new QWidget;
    page_ = page;

    deck_ = new QComboBox(this);
    deck_->setObjectName(QStringLiteral("cbStatDeck"));
    deck_->addItem(QStringLiteral("Alle decks"), journal::AllDecks);
    for (int deck = 0; deck < catalogue::DeckCount; ++deck)
        deck_->addItem(catalogue::DeckName(deck), deck);
    deck_->setAccessibleName(QStringLiteral("Deck"));
    TurnWithWheelOnlyWhenFocused(*deck_);
    measure_ = new QComboBox(this);
    measure_->setObjectName(QStringLiteral("cbStatToon"));
    for (journal::CardMeasure measure : {journal::CardMeasure::InTheTen,
                                         journal::CardMeasure::Chosen, journal::CardMeasure::Magic})
        measure_->addItem(journal::MeasureName(measure), int(measure));
    measure_->setAccessibleName(QStringLiteral("Diagram"));
    TurnWithWheelOnlyWhenFocused(*measure_);
    auto* deckLabel = new QLabel(QStringLiteral("&Deck:"), this);
    deckLabel->setBuddy(deck_);
    auto* measureLabel = new QLabel(QStringLiteral("&Diagram:"), this);
    measureLabel->setBuddy(measure_);
    withOutcome_ = new QCheckBox(QStringLiteral("Alleen met &uitkomst"), this);
    withOutcome_->setObjectName(QStringLiteral("cbStatUitkomst"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lbStatOmvang"));
    summary_->setMinimumWidth(WidestExtent(summary_->fontMetrics()));
    summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    chart_ = new StatisticsChartView(this);

    table_ = new QTableWidget(catalogue::CardCount, 4, this);
    table_->setObjectName(QStringLiteral("tbStatistiek"));
    table_->setAccessibleName(QStringLiteral("Statistiek per kaart"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Kaart"), QStringLiteral("Gekozen"),
                                       QStringLiteral("In de tien"), QStringLiteral("Magic Card")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Low enough that on a 1280 by 720 screen (1920 by 1080 at scale 1.5)
    // the buttons stay in view: the table scrolls its rows itself.
    table_->setMinimumHeight(120);
    // Card order until the user sorts by another column.
    table_->horizontalHeader()->setSortIndicator(CardColumn, Qt::AscendingOrder);

    copy_ = new QPushButton(QStringLiteral("&Kopieer als afbeelding"), this);
    copy_->setObjectName(QStringLiteral("btStatKopie"));
    save_ = new QPushButton(QStringLiteral("&Bewaar als afbeelding\u2026"), this);
    save_->setObjectName(QStringLiteral("btStatBewaar"));
    close_ = new QPushButton(QStringLiteral("&Sluit"), this);
    close_->setObjectName(QStringLiteral("btStatSluit"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(deckLabel);
    choices->addWidget(deck_);
    choices->addSpacing(12);
    choices->addWidget(measureLabel);
    choices->addWidget(measure_);
    choices->addSpacing(12);
    choices->addWidget(withOutcome_);
    choices->addSpacing(12);
    choices->addWidget(summary_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(chart_, 0, Qt::AlignHCenter);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    // On a screen lower or narrower than the window, the window takes the
    // room there is and the rest scrolls, buttons included.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("StatistiekScroller"));
    // The keyboard starts on "Deck", not on the area around everything.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroller);
    resize(page->sizeHint());

    connect(deck_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Recount);
    connect(measure_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Recount);
    connect(withOutcome_, &QCheckBox::toggled, this, &StatisticsWindow::onlyWithOutcomeChanged);
    connect(copy_, &QPushButton::clicked, this, &StatisticsWindow::CopyChart);
    connect(save_, &QPushButton::clicked, this, &StatisticsWindow::SaveChart);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void StatisticsWindow::ShowCounts(const journal::StatisticsPerDeck& statistics, bool found)
{
    statistics_ = statistics;
    found_ = found;
    Recount();
}

void StatisticsWindow::ShowWindow()
{
    // Opens at its own size again, whatever the user made of it last time;
    // the watcher then fits it into the room on screen.
    if (!isVisible()) {
        page_->layout()->activate();
        resize(page_->sizeHint());
    }
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::Recount()
{
    const int deck = deck_->currentData().toInt();
    const auto measure = journal::CardMeasure(measure_->currentData().toInt());
    journal::StatisticsChartContent content;
    content.statistics = journal::OfDeck(statistics_, deck);
    content.measure = measure;
    content.deck = deck;
    const journal::CardStatistics& statistics = content.statistics;

    const QString extent = ExtentText(statistics.readings, found_, onlyWithOutcome(),
                                      statistics.first, statistics.last);
    content.heading = QStringLiteral("%1 \u2014 %2 \u2014 %3")
                          .arg(journal::MeasureName(measure), deck_->currentText(), extent);
    // A keystroke that leaves the counts as they were paints nothing.
    const bool tableSame = shownOnce_ && tableDeck_ == deck && shown_.statistics == statistics;
    const bool chartSame =
        tableSame && shown_.measure == measure && shown_.heading == content.heading;
    if (chartSame)
        return;
    summary_->setText(extent);
    chart_->SetContent(content);
    shown_ = content;
    shownOnce_ = true;
    if (tableSame)
        return;
    tableDeck_ = deck;

    const int textDeck = journal::DeckShownFor(deck);
    table_->setSortingEnabled(false);
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const journal::CardCounts& counts = statistics.cards[size_t(card)];
        const int row = card - 1;
        table_->setItem(row, CardColumn,
                        new NumberItem(catalogue::CardNameIn(textDeck, card), card));
        table_->setItem(row, ChosenColumn, NumberItem::Count(counts.chosen));
        table_->setItem(row, InTheTenColumn, NumberItem::Count(counts.inTheTen));
        table_->setItem(row, MagicColumn, NumberItem::Count(counts.magic));
    }
    table_->setSortingEnabled(true);
}

bool StatisticsWindow::onlyWithOutcome() const
{
    return withOutcome_->isChecked();
}

QImage StatisticsWindow::ChartImage() const
{
    // Twice the size, as the spread's picture: sharp where it is pasted.
    return journal::RenderStatisticsChart(chart_->content(), 2.0);
}

void StatisticsWindow::CopyChart()
{
    CopyImage(ChartImage());
}

void StatisticsWindow::SaveChart()
{
    SavePictureWithDialog(
        QStringLiteral("Bewaar statistiek als afbeelding"),
        QStringLiteral("Statistiek %1.png").arg(texts::DateText(platform::Today())),
        {QStringLiteral("PNG-afbeelding (*.png)")}, [this] { return ChartImage(); });
}

}  // namespace windows
