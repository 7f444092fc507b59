#include "windows/owncards/OwnCardsWindow.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "catalogue/DeckPictures.h"
#include "owncards/CardFit.h"
#include "owncards/OwnDeckStore.h"
#include "owncards/PhotoDecode.h"
#include "platform/Platform.h"
#include "windows/look/BusyCursor.h"
#include "windows/look/WheelNeedsFocus.h"
#include "windows/look/WindowLook.h"
#include "windows/owncards/OwnCardsGrid.h"
#include "windows/platformglue/WindowsOnScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <set>

namespace windows {
namespace {

using catalogue::CardCount;

QString SystemFolderChooser(QWidget* parent)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Map met uw foto's kiezen"));
}

QString SystemPhotoChooser(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Foto kiezen"), QString(),
                                        QStringLiteral("Foto's (*.jpg *.jpeg *.png *.JPG *.JPEG "
                                                       "*.PNG)"));
}

OwnCardsWindow::PathChooser& FolderChooser()
{
    static OwnCardsWindow::PathChooser chooser = &SystemFolderChooser;
    return chooser;
}

OwnCardsWindow::PathChooser& PhotoChooser()
{
    static OwnCardsWindow::PathChooser chooser = &SystemPhotoChooser;
    return chooser;
}

// The card as the small picture shows it, fitted on its ground.
QSize ThumbnailBox(int deck)
{
    return catalogue::CardBox(deck).scaled(OwnCardsGrid::ThumbnailSize, Qt::KeepAspectRatio);
}

}  // namespace

void OwnCardsWindow::SetFolderChooser(PathChooser chooser)
{
    FolderChooser() = chooser ? std::move(chooser) : PathChooser(&SystemFolderChooser);
}

void OwnCardsWindow::SetPhotoChooser(PathChooser chooser)
{
    PhotoChooser() = chooser ? std::move(chooser) : PathChooser(&SystemPhotoChooser);
}

OwnCardsWindow::OwnCardsWindow(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("EigenKaarten"));
    setWindowTitle(QStringLiteral("Eigen kaarten"));
    setFont(SideWindowFont());

    auto* deckCaption = new QLabel(QStringLiteral("&Deck:"), this);
    deckChooser_ = new QComboBox(this);
    deckChooser_->setObjectName(QStringLiteral("OwnCardsDeck"));
    deckChooser_->setAccessibleName(QStringLiteral("Deck"));
    TurnWithWheelOnlyWhenFocused(*deckChooser_);
    for (int d = 0; d < catalogue::DeckCount; ++d)
        deckChooser_->addItem(catalogue::DeckName(d));
    deckCaption->setBuddy(deckChooser_);
    chooseFolder_ = new QPushButton(QStringLiteral("&Map kiezen\u2026"), this);
    chooseFolder_->setObjectName(QStringLiteral("OwnCardsChooseFolder"));
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("OwnCardsFolder"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderLabel_->setMinimumWidth(100);
    folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("OwnCardsStatus"));
    status_->setWordWrap(true);

    grid_ = new OwnCardsGrid(this);
    grid_->setObjectName(QStringLiteral("OwnCardsGrid"));
    grid_->setAccessibleName(QStringLiteral("Kaarten en hun foto's"));

    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("OwnCardsProblems"));
    problems_->setWordWrap(true);
    problems_->setTextFormat(Qt::PlainText);
    problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    choosePhoto_ = new QPushButton(QStringLiteral("&Kies foto\u2026"), this);
    choosePhoto_->setObjectName(QStringLiteral("OwnCardsChoosePhoto"));
    choosePhoto_->setToolTip(QStringLiteral("Een andere foto voor de gekozen kaart"));
    backToPainted_ = new QPushButton(QStringLiteral("Terug naar de &getekende kaarten"), this);
    backToPainted_->setObjectName(QStringLiteral("OwnCardsBackToPainted"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("OwnCardsProgress"));
    progress_->setRange(0, CardCount);
    progress_->setAccessibleName(QStringLiteral("Opslaan"));
    progress_->hide();
    stop_ = new QPushButton(QStringLiteral("&Stoppen"), this);
    stop_->setObjectName(QStringLiteral("OwnCardsStop"));
    stop_->hide();
    store_ = new QPushButton(QStringLiteral("&Opslaan"), this);
    store_->setObjectName(QStringLiteral("OwnCardsStore"));
    store_->setDefault(true);
    close_ = new QPushButton(QStringLiteral("Sl&uiten"), this);
    close_->setObjectName(QStringLiteral("OwnCardsClose"));

    auto* top = new QHBoxLayout;
    top->addWidget(deckCaption);
    top->addWidget(deckChooser_);
    top->addSpacing(12);
    top->addWidget(chooseFolder_);
    top->addWidget(folderLabel_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choosePhoto_);
    buttons->addWidget(backToPainted_);
    buttons->addStretch(1);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(stop_);
    buttons->addWidget(store_);
    buttons->addWidget(close_);
    // On a screen too small for its controls (800 x 600 at scale 2) the
    // window keeps them on a page that scrolls; larger, the page fills it
    // and only the grid scrolls.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OwnCardsPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(status_);
    layout->addWidget(grid_, 1);
    layout->addWidget(problems_);
    layout->addLayout(buttons);
    grid_->setMinimumHeight(OwnCardsGrid::CellSize.height() + 8);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("OwnCardsScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(page);
    KeepFocusInView(*scroller);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    resize(DesignedWidth, DesignedHeight);
    setMinimumSize(200, 150);

    setTabOrder(deckChooser_, chooseFolder_);
    setTabOrder(chooseFolder_, grid_);
    setTabOrder(grid_, choosePhoto_);
    setTabOrder(choosePhoto_, backToPainted_);
    setTabOrder(backToPainted_, stop_);
    setTabOrder(stop_, store_);
    setTabOrder(store_, close_);

    connect(deckChooser_, &QComboBox::currentIndexChanged, this, [this] {
        FillGrid();
        StartThumbnails(true);  // another deck's card box and ground
        UpdateStatus();
    });
    connect(chooseFolder_, &QPushButton::clicked, this, &OwnCardsWindow::ChooseFolder);
    connect(choosePhoto_, &QPushButton::clicked, this,
            [this] { ChoosePhotoForCard(grid_->currentCard()); });
    connect(backToPainted_, &QPushButton::clicked, this, &OwnCardsWindow::BackToPaintedPictures);
    connect(store_, &QPushButton::clicked, this, &OwnCardsWindow::Store);
    connect(stop_, &QPushButton::clicked, this, &OwnCardsWindow::StopStoring);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(grid_, &OwnCardsGrid::cardsSwapped, this, &OwnCardsWindow::SwapCards);
    connect(grid_, &OwnCardsGrid::photoDropped, this, &OwnCardsWindow::AssignPhoto);
    connect(grid_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        ChoosePhotoForCard(item->data(Qt::UserRole).toInt());
    });
    connect(grid_, &QListWidget::currentItemChanged, this, &OwnCardsWindow::UpdateButtons);
    connect(&catalogue::PictureSources(), &catalogue::PictureSourceNotifier::changed, this,
            &OwnCardsWindow::UpdateStatus);

    FillGrid();
    UpdateProblems();
    UpdateStatus();
}

OwnCardsWindow::~OwnCardsWindow()
{
    stopWork_ = true;
    JoinWorker();
}

int OwnCardsWindow::deck() const
{
    return std::max(0, deckChooser_->currentIndex());
}

void OwnCardsWindow::ShowForDeck(int deck)
{
    if (!storing())
        deckChooser_->setCurrentIndex(catalogue::DeckOfTexts(deck));
    show();
    raise();
    activateWindow();
    if (!folderOpen_)
        chooseFolder_->setFocus();
}

void OwnCardsWindow::ChooseFolder()
{
    const QString folder = FolderChooser()(this);
    if (!folder.isEmpty())
        OpenFolder(folder);
}

void OwnCardsWindow::OpenFolder(const QString& folder)
{
    const owncards::FolderPhotos photos = owncards::PhotosInFolder(folder);
    if (!photos.error.isEmpty()) {
        platform::dialogs().Information(photos.error);
        return;
    }
    folder_ = folder;
    folderLabel_->setText(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    folderLabel_->setToolTip(folderLabel_->text());
    assignment_ = owncards::MatchCardFiles(photos.files);
    folderOpen_ = true;
    FillGrid();
    StartThumbnails(true);  // a photo put right since is read again
    UpdateProblems();
    grid_->setCurrentRow(0);
    grid_->setFocus();
}

void OwnCardsWindow::ChoosePhotoForCard(int card)
{
    if (card < 1 || card > CardCount || storing())
        return;
    const QString path = PhotoChooser()(this);
    if (!path.isEmpty())
        AssignPhoto(card, path);
}

void OwnCardsWindow::AssignPhoto(int card, const QString& path)
{
    if (card < 1 || card > CardCount || storing())
        return;
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!folderOpen_) {
        folderOpen_ = true;
        assignment_ = owncards::CardAssignment();
        assignment_.byName = true;
    }
    assignment_.Assign(card, file);
    ShowCardItem(card);
    if (!thumbnails_.contains(file) && !photoErrors_.contains(file))
        StartThumbnails(false);
    UpdateProblems();
}

void OwnCardsWindow::SwapCards(int from, int to)
{
    if (storing() || !folderOpen_)
        return;
    assignment_.Swap(from, to);
    ShowCardItem(from);
    ShowCardItem(to);
    UpdateProblems();
}

void OwnCardsWindow::FillGrid()
{
    if (grid_->count() != CardCount) {
        grid_->clear();
        for (int card = 1; card <= CardCount; ++card) {
            auto* item = new QListWidgetItem(grid_);
            item->setData(Qt::UserRole, card);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                           Qt::ItemIsDropEnabled);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // The same cell for every card, whether its photo is decoded yet
            // or not.
            item->setSizeHint(OwnCardsGrid::CellSize);
        }
    }
    for (int card = 1; card <= CardCount; ++card)
        ShowCardItem(card);
}

void OwnCardsWindow::ShowCardItem(int card)
{
    QListWidgetItem* item = grid_->itemOfCard(card);
    if (!item)
        return;
    const QString name = catalogue::CardNameIn(deck(), card);
    item->setText(QStringLiteral("%1 %2").arg(card, 2, 10, QLatin1Char('0')).arg(name));
    const QString& file = assignment_.files[size_t(card)];
    if (file.isEmpty()) {
        item->setIcon(QIcon());
        item->setToolTip(QStringLiteral("Nog geen foto"));
        item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("nog geen foto"));
        return;
    }
    const QString fileName = QFileInfo(file).fileName();
    const QString error = photoErrors_.value(file);
    item->setToolTip(error.isEmpty() ? fileName : error);
    item->setData(Qt::AccessibleDescriptionRole, fileName);
    const QImage thumbnail = thumbnails_.value(file);
    item->setIcon(thumbnail.isNull() ? QIcon() : QIcon(QPixmap::fromImage(thumbnail)));
}

void OwnCardsWindow::StartThumbnails(bool again)
{
    if (storing() || !folderOpen_)
        return;
    stopWork_ = true;
    JoinWorker();
    stopWork_ = false;
    if (again) {
        thumbnails_.clear();
        photoErrors_.clear();
    }
    const int run = ++thumbnailRun_;
    // The photos not decoded yet (a run stopped for this one left some).
    std::set<QString> unique;
    for (int card = 1; card <= CardCount; ++card) {
        const QString& file = assignment_.files[size_t(card)];
        if (!file.isEmpty() && !thumbnails_.contains(file) && !photoErrors_.contains(file))
            unique.insert(file);
    }
    const QStringList paths(unique.begin(), unique.end());
    const qreal ratio = devicePixelRatioF();
    const QSize box = ThumbnailBox(deck()) * ratio;
    const QColor ground = QColor::fromRgb(catalogue::DeckAttributesOf(deck()).background);
    worker_ = std::make_unique<std::thread>([this, run, paths, box, ground, ratio] {
        for (const QString& path : paths) {
            if (stopWork_)
                return;
            const owncards::DecodedPhoto photo = owncards::DecodePhoto(path, box);
            QImage thumbnail;
            if (!photo.image.isNull()) {
                thumbnail = owncards::FitOnCard(photo.image, box, ground);
                thumbnail.setDevicePixelRatio(ratio);
            }
            QMetaObject::invokeMethod(
                this,
                [this, run, path, thumbnail, error = photo.error] {
                    if (run != thumbnailRun_)
                        return;
                    if (thumbnail.isNull())
                        photoErrors_.insert(path, error);
                    else {
                        photoErrors_.remove(path);
                        thumbnails_.insert(path, thumbnail);
                    }
                    for (int card = 1; card <= CardCount; ++card)
                        if (assignment_.files[size_t(card)] == path)
                            ShowCardItem(card);
                    if (!error.isEmpty())
                        UpdateProblems();
                },
                Qt::QueuedConnection);
        }
    });
}

void OwnCardsWindow::JoinWorker()
{
    if (worker_ && worker_->joinable())
        worker_->join();
    worker_.reset();
}

QStringList OwnCardsWindow::PhotoProblems() const
{
    QStringList problems;
    for (int card = 1; card <= CardCount; ++card) {
        const QString error = photoErrors_.value(assignment_.files[size_t(card)]);
        if (!error.isEmpty())
            problems << QStringLiteral("Kaart %1: %2").arg(card).arg(error);
    }
    return problems;
}

QString OwnCardsWindow::problemsText() const
{
    return problems_->text();
}

QString OwnCardsWindow::statusText() const
{
    return status_->text();
}

void OwnCardsWindow::UpdateProblems()
{
    if (!folderOpen_) {
        problems_->setText(QStringLiteral(
            "Kies een map met een foto van elke kaart (JPEG of PNG, elke grootte). Een foto met "
            "een nummer in haar naam (01 tot 52) komt bij die kaart; anders gaan de foto's op "
            "volgorde."));
    } else {
        const QStringList problems = owncards::AssignmentProblems(assignment_) + PhotoProblems();
        if (problems.isEmpty())
            problems_->setText(
                QStringLiteral("Alle 52 kaarten hebben een eigen foto (%1). Sleep een foto naar "
                               "een andere kaart om ze te ruilen, of kies \"Opslaan\".")
                    .arg(assignment_.byName ? QStringLiteral("op het nummer in hun naam")
                                            : QStringLiteral("op volgorde van hun naam")));
        else
            problems_->setText(problems.join(QLatin1Char('\n')));
    }
    UpdateButtons();
}

void OwnCardsWindow::UpdateStatus()
{
    const int d = deck();
    const bool own = catalogue::PictureSourceOf(d) == catalogue::PictureSource::Own;
    status_->setText(
        QStringLiteral("Het deck \"%1\" toont nu %2.")
            .arg(catalogue::DeckName(d), own ? QStringLiteral("uw eigen kaarten")
                                             : QStringLiteral("de getekende kaarten")));
    UpdateButtons();
}

void OwnCardsWindow::UpdateButtons()
{
    const bool busy = storing();
    const bool ready = folderOpen_ && owncards::AssignmentProblems(assignment_).isEmpty() &&
                       PhotoProblems().isEmpty();
    store_->setEnabled(!busy && ready);
    choosePhoto_->setEnabled(!busy && grid_->currentCard() != 0);
    chooseFolder_->setEnabled(!busy);
    deckChooser_->setEnabled(!busy);
    backToPainted_->setEnabled(!busy &&
                               catalogue::PictureSourceOf(deck()) == catalogue::PictureSource::Own);
    grid_->setDragEnabled(!busy);
    progress_->setVisible(busy);
    stop_->setVisible(busy);
}

void OwnCardsWindow::Store()
{
    if (storing() || !folderOpen_)
        return;
    stopWork_ = true;
    JoinWorker();
    stopWork_ = false;
    ++thumbnailRun_;  // a thumbnail still on its way is not wanted now
    storing_ = true;
    storingDeck_ = deck();
    progress_->setValue(0);
    const owncards::CardAssignment assignment = assignment_;
    const int storedDeck = storingDeck_;
    const int run = ++storeRun_;
    worker_ = std::make_unique<std::thread>([this, assignment, storedDeck, run] {
        // Read on this window's thread after the thread ended (joined, or
        // posted after it: the posting orders the two).
        storeResult_ = owncards::StoreOwnDeck(storedDeck, assignment, stopWork_, [this](int done) {
            QMetaObject::invokeMethod(
                this, [this, done] { progress_->setValue(done); }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this, [this, run] { StoringEnded(run); }, Qt::QueuedConnection);
    });
    UpdateButtons();
    stop_->setFocus();
}

void OwnCardsWindow::StopStoring()
{
    if (storing())
        stopWork_ = true;
}

void OwnCardsWindow::StoringEnded(int run)
{
    // A storing whose end was handled already, when the window closed.
    if (!storing_ || run != storeRun_)
        return;
    JoinWorker();
    FinishStoring();
}

void OwnCardsWindow::FinishStoring()
{
    storing_ = false;
    stopWork_ = false;
    UpdateButtons();
    const owncards::StoreResult result = storeResult_;
    switch (result.outcome) {
        case owncards::StoreResult::Stored:
            owncards::ShowStoredSet(storingDeck_, result.folder);
            UpdateStatus();
            status_->setText(status_->text() + QStringLiteral(" De foto's zijn opgeslagen; de "
                                                              "originelen zijn niet veranderd."));
            break;
        case owncards::StoreResult::Stopped:
            UpdateStatus();
            status_->setText(QStringLiteral("Gestopt: er is niets opgeslagen. ") + status_->text());
            break;
        case owncards::StoreResult::Failed:
            UpdateStatus();
            platform::dialogs().Error(result.error);
            break;
    }
    if (isVisible()) {
        store_->isEnabled() ? store_->setFocus() : close_->setFocus();
        StartThumbnails(false);  // those the storing stopped
    }
    emit storingEnded();
}

void OwnCardsWindow::BackToPaintedPictures()
{
    if (storing())
        return;
    const QString error = owncards::BackToPaintedPictures(deck());
    if (!error.isEmpty())
        platform::dialogs().Error(error);
    UpdateStatus();
    close_->setFocus();
}

void OwnCardsWindow::closeEvent(QCloseEvent* event)
{
    // Closed while storing: the storing stops, and the deck stays as it was
    // (or, had it just ended, shows the new set).
    if (storing()) {
        BusyCursor busy;
        stopWork_ = true;
        JoinWorker();
        busy.end();
        FinishStoring();
    }
    QWidget::closeEvent(event);
}

}  // namespace windows
