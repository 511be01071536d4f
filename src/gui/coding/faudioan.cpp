#include "gui/coding/faudioan.h"

#include "core/app/config.h"
#include "core/app/strings_coding.h"
#include "core/app/strings_workspace.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/memo.h"
#include "core/retrieval/catalogue.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "gui/app/widgets.h"
#include "gui/coding/f_memos.h"
#include "gui/coding/f_timeline.h"
#include "gui/coding/track_bar.h"
#include "gui/coding/transcript_view.h"
#include "gui/coding/video_area.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace torva::gui {
namespace {

QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(fromUtf8(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Tenths of a second as h:mm:ss.t or mm:ss.t.
QString clockText(long long tenths) {
    tenths = std::max(0LL, tenths);
    const long long s = tenths / 10;
    const QString frac = QString::number(tenths % 10);
    const QString mmss = QStringLiteral("%1:%2.%3")
                             .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(s % 60, 2, 10, QLatin1Char('0'))
                             .arg(frac);
    return s >= 3600 ? QString::number(s / 3600) + ":" + mmss : mmss;
}

QString withShortcut(std::string_view tip, const QKeySequence& key) {
    return qs(tip) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
           QStringLiteral(")");
}

} // namespace

faudioan::faudioan(GuiContext& ctx, PlayerFactory playerFactory, QWidget* parent)
    : QDialog(parent), ctx_(ctx), playerFactory_(std::move(playerFactory)) {
    setObjectName("faudioan");
    setWindowTitle(qs(str::WorkspaceTitle));
    buildLayout();
    FormShow();
}

faudioan::~faudioan() = default;

void faudioan::buildLayout() {
    // ---- File list
    SG1 = new QTableWidget(0, 2, this);
    SG1->setObjectName("SG1");
    SG1->verticalHeader()->hide();
    SG1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG1->setSelectionMode(QAbstractItemView::SingleSelection);
    SG1->horizontalHeader()->setStretchLastSection(true);
    SG1->setColumnWidth(0, 70);
    connect(SG1, &QTableWidget::cellClicked, this, [this](int row, int) { SG1Click(row); });

    // ---- Player panel
    WorkArea = new QWidget(this);
    WorkArea->setObjectName("WorkArea");
    PlayerPanel = new QWidget(WorkArea);
    PlayerPanel->setObjectName("PlayerPanel");
    PlayerStack = new QStackedWidget(PlayerPanel);
    PlayerStack->setObjectName("PlayerStack");
    MediaPlayer = new VideoArea(PlayerStack);
    MediaPlayer->setObjectName("MediaPlayer");
    Transcript = new TranscriptView(PlayerStack);
    Transcript->setObjectName("Transcript");
    PlayerStack->addWidget(MediaPlayer);
    PlayerStack->addWidget(Transcript);
    PlaybackNote = new QLabel(PlayerPanel);
    PlaybackNote->setObjectName("PlaybackNote");
    PlaybackNote->setWordWrap(true);
    PlaybackNote->setStyleSheet("color: #8a4b00;");
    PlaybackNote->hide();
    ProgBar = new TrackBar(PlayerPanel);
    ProgBar->setObjectName("ProgBar");
    ProgLabel1 = new QLabel(QStringLiteral("0"), PlayerPanel);
    ProgLabel1->setObjectName("ProgLabel1");
    ProgLabel1->setMinimumWidth(60);
    ProgLabel2 = new QLabel(QStringLiteral("0"), PlayerPanel);
    ProgLabel2->setObjectName("ProgLabel2");
    ProgLabel2->setMinimumWidth(60);
    ProgLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TimeLabel = new QLabel(clockText(0) + " / " + clockText(0), PlayerPanel);
    TimeLabel->setObjectName("TimeLabel");
    TimeLabel->setAlignment(Qt::AlignCenter);
    TimeLabel->setStyleSheet("color: #555;");
    PlayBtn = makeButton(PlayerPanel, "PlayBtn", str::Play);
    PauseBtn = makeButton(PlayerPanel, "PauseBtn", str::Pause);
    ResumeBtn = makeButton(PlayerPanel, "ResumeBtn", str::Resume);
    StopBtn = makeButton(PlayerPanel, "StopBtn", str::Stop);
    Pos1Btn = makeButton(PlayerPanel, "Pos1Btn", str::Pos1);
    Pos2Btn = makeButton(PlayerPanel, "Pos2Btn", str::Pos2);
    CodeBtn = makeButton(PlayerPanel, "CodeBtn", str::CodeButton);
    LoopBtn = makeButton(PlayerPanel, "LoopBtn", str::Loop);

    // ---- Coded segments
    CG = new QTableWidget(0, 4, WorkArea);
    CG->setObjectName("CG");
    CG->setHorizontalHeaderLabels(
        {qs(str::GridMemo), qs(str::GridFrom), qs(str::GridTo), qs(str::GridCode)});
    CG->verticalHeader()->hide();
    CG->verticalHeader()->setDefaultSectionSize(22);
    CG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CG->setSelectionBehavior(QAbstractItemView::SelectRows);
    CG->setSelectionMode(QAbstractItemView::SingleSelection);
    CG->horizontalHeader()->setStretchLastSection(true);
    CG->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CG->setColumnWidth(0, 28);
    CG->setColumnWidth(1, 62);
    CG->setColumnWidth(2, 62);
    CG->setContextMenuPolicy(Qt::CustomContextMenu);
    CG->setMinimumWidth(300);
    connect(CG, &QTableWidget::cellClicked, this, &faudioan::CGClick);
    connect(CG, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = CG->indexAt(pos);
        if (index.isValid())
            CGRightClick(index.row(), index.column());
    });

    // ---- Coding entry
    Codieren = new QGroupBox(qs(str::CodingEntry), WorkArea);
    Codieren->setObjectName("Codieren");
    lvon = makeLabel(Codieren, "lvon", str::LabelFrom);
    evon = makeEdit(Codieren, "evon", 10);
    evon->setMaximumWidth(110);
    lbis = makeLabel(Codieren, "lbis", str::LabelTo);
    ebis = makeEdit(Codieren, "ebis", 10);
    ebis->setMaximumWidth(110);
    mcbox = new QListWidget(Codieren);
    mcbox->setObjectName("mcbox");
    mcbox->setContextMenuPolicy(Qt::CustomContextMenu);
    mcbox->setToolTip(qs(str::RegisterCodes));
    ecod1 = makeEdit(Codieren, "ecod1", 60);
    ecod2 = makeEdit(Codieren, "ecod2", 60);
    ecod3 = makeEdit(Codieren, "ecod3", 60);
    csaveBtn = makeButton(Codieren, "csaveBtn", str::Save);
    ccancBtn = makeButton(Codieren, "ccancBtn", str::Cancel);
    clearBtn = makeButton(Codieren, "clearBtn", str::ClearEntries);
    {
        auto* g = new QGridLayout(Codieren);
        auto* positions = new QHBoxLayout;
        positions->addWidget(lvon);
        positions->addWidget(evon);
        positions->addSpacing(12);
        positions->addWidget(lbis);
        positions->addWidget(ebis);
        positions->addStretch();
        g->addLayout(positions, 0, 0, 1, 2);
        g->addWidget(mcbox, 1, 0, 4, 1);
        g->addWidget(ecod1, 1, 1);
        g->addWidget(ecod2, 2, 1);
        g->addWidget(ecod3, 3, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(csaveBtn);
        buttons->addWidget(clearBtn);
        buttons->addWidget(ccancBtn);
        g->addLayout(buttons, 4, 1, Qt::AlignBottom);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 1);
    }
    Codieren->hide();

    // ---- Search and substitute
    FRPanel = new QFrame(WorkArea);
    FRPanel->setObjectName("FRPanel");
    FRPanel->setFrameShape(QFrame::StyledPanel);
    holmc = new QListWidget(FRPanel);
    holmc->setObjectName("holmc");
    holmc->setMinimumWidth(170);
    LabFLabel = makeLabel(FRPanel, "LabFLabel", str::Search);
    LabFEdit = makeEdit(FRPanel, "LabFEdit", 60);
    LabFEdit->setReadOnly(true);
    LabRLabel = makeLabel(FRPanel, "LabRLabel", str::Replace);
    LabREdit = makeEdit(FRPanel, "LabREdit", 60);
    LabREdit->setReadOnly(true);
    RepEdit = new QLineEdit(FRPanel);
    RepEdit->setObjectName("RepEdit");
    RepEdit->setReadOnly(true);
    FRBtn = makeButton(FRPanel, "FRBtn", str::Search);
    NextBtn = makeButton(FRPanel, "NextBtn", str::NextMatch);
    AllBtn = makeButton(FRPanel, "AllBtn", str::AllMatches);
    RepBtn = makeButton(FRPanel, "RepBtn", str::Ok);
    FRCBtn = makeButton(FRPanel, "FRCBtn", str::Close);
    {
        auto* g = new QGridLayout(FRPanel);
        g->addWidget(holmc, 0, 0, 6, 1);
        g->addWidget(LabFLabel, 0, 1);
        g->addWidget(LabFEdit, 0, 2, 1, 2);
        g->addWidget(LabRLabel, 1, 1);
        g->addWidget(LabREdit, 1, 2, 1, 2);
        g->addWidget(RepEdit, 2, 1, 1, 3);
        auto* buttons = new QGridLayout;
        buttons->addWidget(FRBtn, 0, 0);
        buttons->addWidget(NextBtn, 0, 1);
        buttons->addWidget(AllBtn, 0, 2);
        buttons->addWidget(RepBtn, 1, 0);
        buttons->addWidget(FRCBtn, 1, 2);
        g->addLayout(buttons, 3, 1, 2, 3);
        g->setRowStretch(5, 1);
        g->setColumnStretch(0, 2);
        g->setColumnStretch(2, 3);
    }
    FRPanel->hide();
    ListBox4 = new QListWidget(WorkArea);
    ListBox4->setObjectName("ListBox4");
    ListBox4->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBox4->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox4->setMinimumWidth(170);
    ListBox4->hide();

    // ---- Question panel
    MessYNC = new QFrame(WorkArea);
    MessYNC->setObjectName("MessYNC");
    MessYNC->setFrameShape(QFrame::StyledPanel);
    MessYNC->setStyleSheet("QFrame#MessYNC { background: #fff4e5; }");
    StaticText1 = makeLabel(MessYNC, "StaticText1", str::QuestionTitle);
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    ListBox2 = new QListWidget(MessYNC);
    ListBox2->setObjectName("ListBox2");
    ListBox2->setMaximumHeight(30);
    ListBox2->setStyleSheet("QListWidget { color: red; background: transparent; border: 0; }");
    YesB = makeButton(MessYNC, "YesB", str::Yes);
    NoB = makeButton(MessYNC, "NoB", str::No);
    CaB = makeButton(MessYNC, "CaB", str::Cancel);
    {
        auto* h = new QHBoxLayout(MessYNC);
        h->addWidget(StaticText1);
        h->addWidget(ListBox2, 1);
        h->addWidget(YesB);
        h->addWidget(NoB);
        h->addWidget(CaB);
    }
    MessYNC->hide();

    // ---- Right-hand bar
    CancBtn = makeButton(this, "CancBtn", str::Close);
    HBtn1 = makeButton(this, "HBtn1", str::Help);
    Label3 = makeLabel(this, "Label3", str::LabelCode);
    Label3->setFont(bold);
    searchB = makeButton(this, "searchB", str::Search);
    substitB = makeButton(this, "substitB", str::Replace);
    BtnTimeLine = makeButton(this, "BtnTimeLine", str::TimelineButton);

    // ---- Layout
    auto* playerLayout = new QVBoxLayout(PlayerPanel);
    playerLayout->setContentsMargins(0, 0, 0, 0);
    playerLayout->addWidget(PlayerStack, 1);
    playerLayout->addWidget(PlaybackNote);
    playerLayout->addWidget(ProgBar);
    auto* labels = new QHBoxLayout;
    labels->addWidget(ProgLabel1);
    labels->addWidget(TimeLabel, 1);
    labels->addWidget(ProgLabel2);
    playerLayout->addLayout(labels);
    auto* transport = new QHBoxLayout;
    for (QPushButton* b : {PlayBtn, PauseBtn, ResumeBtn, StopBtn})
        transport->addWidget(b);
    transport->addSpacing(16);
    for (QPushButton* b : {Pos1Btn, Pos2Btn, CodeBtn, LoopBtn})
        transport->addWidget(b);
    transport->addStretch();
    playerLayout->addLayout(transport);

    auto* panels = new QHBoxLayout;
    panels->addWidget(Codieren, 3);
    panels->addWidget(FRPanel, 3);
    panels->addWidget(ListBox4, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(PlayerPanel, 1);
    left->addWidget(MessYNC);
    left->addLayout(panels);
    // A splitter keeps the player and the grid where they are when panels come and go.
    auto* leftSide = new QWidget(WorkArea);
    leftSide->setObjectName("LeftSide");
    left->setContentsMargins(0, 0, 0, 0);
    leftSide->setLayout(left);
    auto* splitter = new QSplitter(Qt::Horizontal, WorkArea);
    splitter->setObjectName("WorkSplitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(leftSide);
    splitter->addWidget(CG);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({660, 400});
    auto* work = new QHBoxLayout(WorkArea);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(splitter);
    WorkArea->hide();

    auto* bar = new QVBoxLayout;
    bar->addWidget(HBtn1);
    bar->addSpacing(12);
    bar->addWidget(Label3);
    bar->addWidget(searchB);
    bar->addWidget(substitB);
    bar->addSpacing(12);
    bar->addWidget(BtnTimeLine);
    bar->addStretch();
    bar->addWidget(CancBtn);
    auto* center = new QVBoxLayout;
    center->addWidget(SG1, 1);
    center->addWidget(WorkArea, 1);
    auto* main = new QHBoxLayout(this);
    main->addLayout(center, 1);
    main->addLayout(bar);
    resize(1200, 760);

    // ---- Wiring
    connect(mcbox, &QListWidget::itemClicked, this, [this] { mcboxClick(); });
    connect(mcbox, &QWidget::customContextMenuRequested, this, [this] { mcboxRightClick(); });
    connect(csaveBtn, &QPushButton::clicked, this, &faudioan::csaveBtnClick);
    connect(ccancBtn, &QPushButton::clicked, this, &faudioan::ccancBtnClick);
    connect(clearBtn, &QPushButton::clicked, this, &faudioan::clearBtnClick);
    for (QLineEdit* e : {evon, ebis, ecod1, ecod2, ecod3}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::returnPressed, this, &faudioan::csaveBtnClick);
    }
    connect(searchB, &QPushButton::clicked, this, &faudioan::searchBClick);
    connect(substitB, &QPushButton::clicked, this, &faudioan::substitBClick);
    connect(holmc, &QListWidget::itemClicked, this, [this] { holmcClick(); });
    connect(FRBtn, &QPushButton::clicked, this, &faudioan::FRBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &faudioan::NextBtnClick);
    connect(AllBtn, &QPushButton::clicked, this, &faudioan::AllBtnClick);
    connect(RepBtn, &QPushButton::clicked, this, &faudioan::RepBtnClick);
    connect(FRCBtn, &QPushButton::clicked, this, &faudioan::FRCBtnClick);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, [this] { ListBox4DblClick(); });
    connect(ListBox4, &QWidget::customContextMenuRequested, this, [this] { ListBox4RightClick(); });
    connect(YesB, &QPushButton::clicked, this, &faudioan::YesBClick);
    connect(NoB, &QPushButton::clicked, this, &faudioan::NoBClick);
    connect(CaB, &QPushButton::clicked, this, &faudioan::CaBClick);
    connect(CancBtn, &QPushButton::clicked, this, &faudioan::CancBtnClick);
    connect(HBtn1, &QPushButton::clicked, this, &faudioan::HBtn1Click);
    connect(BtnTimeLine, &QPushButton::clicked, this, &faudioan::BtnTimeLineClick);
    connect(PlayBtn, &QPushButton::clicked, this, &faudioan::PlayBtnClick);
    connect(PauseBtn, &QPushButton::clicked, this, &faudioan::PauseBtnClick);
    connect(ResumeBtn, &QPushButton::clicked, this, &faudioan::ResumeBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &faudioan::StopBtnClick);
    connect(Pos1Btn, &QPushButton::clicked, this, &faudioan::Pos1BtnClick);
    connect(Pos2Btn, &QPushButton::clicked, this, &faudioan::Pos2BtnClick);
    connect(CodeBtn, &QPushButton::clicked, this, &faudioan::CodeBtnClick);
    connect(LoopBtn, &QPushButton::clicked, this, &faudioan::LoopBtnClick);
    connect(MediaPlayer, &VideoArea::mouseDown, this, &faudioan::MediaPlayerMouseDown);
    connect(ProgBar, &TrackBar::mouseDown, this, &faudioan::ProgBarMouseDown);
    connect(ProgBar, &TrackBar::mouseUp, this, &faudioan::ProgBarMouseUp);

    // ---- Keyboard: named in the tooltips. The keys act at once (a button's own shortcut
    // would animate a click first), and only where their button could be pressed.
    const QKeySequence playKey(Qt::Key_F5), pos1Key(Qt::Key_F6), pos2Key(Qt::Key_F7),
        codeKey(Qt::Key_F8), loopKey(Qt::Key_F9), saveKey(Qt::CTRL | Qt::Key_S);
    auto key = [this](const QKeySequence& seq, QWidget* button, void (faudioan::*handler)()) {
        auto* shortcut = new QShortcut(seq, this);
        connect(shortcut, &QShortcut::activated, this, [this, button, handler] {
            if (button->isVisibleTo(this) && button->isEnabled())
                (this->*handler)();
        });
    };
    key(playKey, PlayBtn, &faudioan::PlayPauseKey);
    key(pos1Key, Pos1Btn, &faudioan::Pos1BtnClick);
    key(pos2Key, Pos2Btn, &faudioan::Pos2BtnClick);
    key(codeKey, CodeBtn, &faudioan::CodeBtnClick);
    key(loopKey, LoopBtn, &faudioan::LoopBtnClick);
    key(saveKey, csaveBtn, &faudioan::csaveBtnClick);
    for (QPushButton* b : {PlayBtn, PauseBtn, ResumeBtn})
        b->setToolTip(withShortcut(str::TipPlayPause, playKey));
    StopBtn->setToolTip(qs(str::TipStop));
    Pos1Btn->setToolTip(withShortcut(str::TipPos1, pos1Key));
    Pos2Btn->setToolTip(withShortcut(str::TipPos2, pos2Key));
    CodeBtn->setToolTip(withShortcut(str::TipCode, codeKey));
    LoopBtn->setToolTip(withShortcut(str::TipLoop, loopKey));
    csaveBtn->setToolTip(withShortcut(str::TipSave, saveKey));
}

// ---- Opening and the file list ---------------------------------------------------------------

void faudioan::FormShow() {
    ctx_.guarded([&] {
        ProjectState& p = ctx_.project();
        ConfigFile config = ConfigFile::load(p.ProgDir);
        if (config.exists())
            readOnWorkspaceOpen(p, config);
        fillDataFiles();
    });
    cursor_ = -1;
    playToEnd_ = false;
    showFileChoice(true);
    // Until a file is chosen only help, the timeline and closing are of use.
    searchB->setEnabled(false);
    substitB->setEnabled(false);
}

void faudioan::fillDataFiles() {
    sg1Content_ = Sg1Content::DataFiles;
    SG1->setHorizontalHeaderLabels({qs(str::FileListCode), qs(str::FileListFile)});
    SG1->setRowCount(0);
    // A project without a data-file list leaves the list empty.
    auto rows = coding::dataFileRows(ctx_.project());
    if (!rows)
        return;
    SG1->setRowCount(static_cast<int>(rows->size()));
    for (std::size_t i = 0; i < rows->size(); ++i) {
        SG1->setItem(static_cast<int>(i), 0, cell((*rows)[i].marker));
        SG1->setItem(static_cast<int>(i), 1, cell((*rows)[i].name));
    }
}

void faudioan::showFileChoice(bool show) {
    SG1->setVisible(show);
    WorkArea->setVisible(!show && !dataFile_.empty());
}

bool faudioan::cataloguesShown() const {
    return sg1Content_ == Sg1Content::Catalogues && SG1->isVisibleTo(this);
}

void faudioan::leaveCatalogues() {
    // Back to where the user was: the coded segments, or the file list.
    if (dataFile_.empty())
        fillDataFiles();
    showFileChoice(dataFile_.empty());
}

void faudioan::SG1Click(int row) {
    QTableWidgetItem* item = SG1->item(row, 1);
    if (!item)
        return;
    const std::string name = us(item->text());
    if (sg1Content_ == Sg1Content::Catalogues) {
        ctx_.guarded([&] {
            f_timeline timeline(ctx_, text::resolveInDir(ctx_.project().CodDir, name), codingLines_,
                                this);
            timeline.exec();
        });
        leaveCatalogues();
        return;
    }
    if (!dataFile_.empty())
        return;
    // The coding file is written beside the others, never elsewhere.
    if (!text::isSafeFileName(name)) {
        ctx_.ui().inform(MessageKind::Error, std::string(str::UnsafeDataFileName) + name);
        return;
    }
    ctx_.guarded([&] { openDataFile(name); });
}

void faudioan::openDataFile(const std::string& name) {
    dataFile_ = name;
    searchB->setEnabled(true);
    substitB->setEnabled(true);
    setWindowTitle(qs(str::WorkspaceTitle) + qs(str::TitleFileSep) + fromUtf8(name));
    showFileChoice(false);
    paths_ = coding::workspacePaths(ctx_.project(), name);
    reloadRegister();
    reloadCodingFile();
    const std::filesystem::path path = dataFilePath();
    if (coding::dataFileKind(path) == coding::DataFileKind::Transcript)
        setUpTranscript(path);
    else
        setUpPlayer(path);
}

std::filesystem::path faudioan::dataFilePath() const {
    return text::resolveInDir(ctx_.project().BaseDir, dataFile_);
}

void faudioan::setUpPlayer(const std::filesystem::path& path) {
    transcript_ = false;
    PlayerStack->setCurrentWidget(MediaPlayer);
    showClock();
    // One player for the life of the workspace.
    if (!player_) {
        player_ = playerFactory_ ? playerFactory_() : makeVlcPlayer();
        media::Player* pl = player_.get();
        connect(pl, &media::Player::opening, this, &faudioan::MediaPlayerOpening);
        connect(pl, &media::Player::lengthChanged, this, &faudioan::MediaPlayerLengthChanged);
        connect(pl, &media::Player::timeChanged, this, &faudioan::MediaPlayerTimeChanged);
        connect(pl, &media::Player::positionChanged, this, &faudioan::MediaPlayerPositionChanged);
        connect(pl, &media::Player::endReached, this, &faudioan::MediaPlayerEndReached);
    }
    const bool usable = player_->available();
    for (QWidget* w :
         std::initializer_list<QWidget*>{PlayBtn, PauseBtn, ResumeBtn, StopBtn, LoopBtn, ProgBar})
        w->setEnabled(usable);
    if (!usable) {
        PlaybackNote->setText(qs(str::PlaybackUnavailableShort));
        PlaybackNote->show();
        ctx_.ui().inform(MessageKind::Warning,
                         std::string(str::PlaybackUnavailable) + us(player_->unavailableReason()));
        return;
    }
    player_->setVideoWindow(static_cast<quintptr>(MediaPlayer->winId()));
    if (!std::filesystem::exists(path)) {
        PlaybackNote->setText(qs(str::RecordingMissing) + QString::fromStdString(path.string()));
        PlaybackNote->show();
    }
}

void faudioan::setUpTranscript(const std::filesystem::path& path) {
    transcript_ = true;
    PlayerStack->setCurrentWidget(Transcript);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ProgBar, ProgLabel1, ProgLabel2, TimeLabel, PlayBtn,
                                         PauseBtn, ResumeBtn, StopBtn, LoopBtn})
        w->hide();
    auto lines = text::readLines(path);
    if (!lines) {
        PlaybackNote->setText(qs(str::TranscriptUnreadable) +
                              QString::fromStdString(path.string()));
    } else {
        Transcript->setLines(*lines);
        PlaybackNote->setText(qs(str::TranscriptHint));
    }
    PlaybackNote->show();
}

// ---- Grid, register and memos ---------------------------------------------------------------

void faudioan::reloadCodingFile() {
    text::Lines lines = coding::loadCodingFile(paths_.codingFile);
    coding::sortCodingLines(lines);
    showCodingLines(std::move(lines));
}

void faudioan::showCodingLines(text::Lines sortedLines) {
    codingLines_ = std::move(sortedLines);
    rows_ = coding::segmentRows(codingLines_);
    fillCG();
    markMemoRows();
}

void faudioan::fillCG() {
    CG->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i);
        const auto& row = rows_[i];
        CG->setItem(r, 0, cell(row.memo));
        CG->item(r, 0)->setTextAlignment(Qt::AlignCenter);
        CG->setItem(r, 1, cell(row.from));
        CG->setItem(r, 2, cell(row.to));
        CG->setItem(r, 3, cell(row.code));
    }
}

void faudioan::markMemoRows() {
    memoLines_ = text::readLinesOrEmpty(paths_.memoFile);
    coding::markMemoRows(rows_, memoLines_, dataFile_);
    for (std::size_t i = 0; i < rows_.size() && static_cast<int>(i) < CG->rowCount(); ++i)
        if (QTableWidgetItem* item = CG->item(static_cast<int>(i), 0))
            item->setText(fromUtf8(rows_[i].memo));
}

void faudioan::reloadRegister() {
    registerLines_ = coding::loadRegister(paths_.registerFile);
    fillCodeList(mcbox);
    fillCodeList(holmc);
}

void faudioan::fillCodeList(QListWidget* list) {
    std::vector<std::string> codes;
    codes.reserve(registerLines_.size());
    for (const auto& l : registerLines_)
        codes.emplace_back(coding::registerCode(l));
    text::sortCaseBlind(codes);
    setListTexts(list, codes);
}

void faudioan::rebuildRegister() {
    auto rebuilt = coding::rebuildRegister(ctx_.project(), ctx_.ui());
    if (rebuilt.outcome == coding::RebuildOutcome::Rebuilt) {
        registerLines_ = rebuilt.lines;
        fillCodeList(mcbox);
        fillCodeList(holmc);
    } else {
        reloadRegister();
    }
}

// ---- Coding entry ---------------------------------------------------------------------------

void faudioan::showCodingEntry() {
    FRPanel->hide();
    ListBox4->hide();
    Codieren->show();
}

void faudioan::hideCodingEntry() {
    Codieren->hide();
}

void faudioan::mcboxClick() {
    QListWidgetItem* item = mcbox->currentItem();
    if (!item)
        return;
    for (QLineEdit* e : {ecod1, ecod2, ecod3}) {
        if (e->text().trimmed().isEmpty()) {
            e->setText(item->text());
            return;
        }
    }
}

void faudioan::mcboxRightClick() {
    ctx_.showInEditor(listTexts(mcbox));
}

void faudioan::csaveBtnClick() {
    ecod1->setFocus();
    ctx_.guarded([&] {
        const std::array<std::string, 3> entries = {us(ecod1->text()), us(ecod2->text()),
                                                    us(ecod3->text())};
        if (coding::saveSegment(paths_.codingFile, us(evon->text()), us(ebis->text()), entries,
                                ctx_.ui()) != coding::SaveSegmentOutcome::Saved)
            return;
        reloadCodingFile();
        rebuildRegister();
        hideCodingEntry();
        // Show the segment just saved.
        const std::string from = coding::formatPosition(us(evon->text()));
        const std::string to = coding::formatPosition(us(ebis->text()));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i].from == from && rows_[i].to == to) {
                CG->selectRow(static_cast<int>(i));
                CG->scrollToItem(CG->item(static_cast<int>(i), 1));
                break;
            }
        }
    });
}

void faudioan::clearBtnClick() {
    ecod1->clear();
    ecod2->clear();
    ecod3->clear();
    mcbox->clearSelection();
}

void faudioan::ccancBtnClick() {
    clearBtnClick();
    hideCodingEntry();
}

bool faudioan::eventFilter(QObject* watched, QEvent* event) {
    // A double click on a position or code field empties it.
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            e->clear();
    return QDialog::eventFilter(watched, event);
}

// ---- Coded segments -------------------------------------------------------------------------

void faudioan::CGClick(int row, int column) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    switch (column) {
    case 0:
        openMemo(row);
        break;
    case 1:
    case 2:
        CG->selectRow(row);
        ctx_.modeNumber() = 501;
        questionSegment_ = rows_[static_cast<std::size_t>(row)];
        showQuestion(Question::Delete, str::DeleteQuestion);
        break;
    case 3:
        playSegment(row);
        break;
    default:
        break;
    }
}

void faudioan::CGRightClick(int row, int column) {
    if (row < 0 || column < 1 || column > 3)
        return;
    ctx_.showInEditor(coding::gridExport(rows_));
}

void faudioan::openMemo(int row) {
    const coding::SegmentRow segment = rows_[static_cast<std::size_t>(row)];
    ctx_.modeNumber() = 200;
    ctx_.guarded([&] {
        f_memos memos(ctx_, this);
        std::vector<std::string> texts;
        if (segment.memo == str::MemoMarker)
            texts = coding::memoTextsFor(memoLines_, dataFile_, segment.from, segment.code);
        memos.presetSegment(dataFile_, text::trim(segment.code), segment.from, texts);
        memos.exec();
    });
    ctx_.modeNumber() = baseMode();
    ctx_.guarded([&] { markMemoRows(); });
}

// ---- Question panel -------------------------------------------------------------------------

void faudioan::showQuestion(Question q, std::string_view textIn) {
    question_ = q;
    ListBox2->clear();
    auto* item = new QListWidgetItem(qs(textIn));
    item->setForeground(Qt::red);
    ListBox2->addItem(item);
    MessYNC->show();
}

void faudioan::hideQuestion() {
    question_ = Question::None;
    MessYNC->hide();
}

void faudioan::YesBClick() {
    const Question q = question_;
    hideQuestion();
    if (q == Question::Delete) {
        ctx_.guarded([&] {
            if (!questionSegment_)
                return;
            const coding::SegmentRow& asked = *questionSegment_;
            const std::string key = text::trim(asked.from + asked.to + asked.code);
            const int removedAt = static_cast<int>(
                std::find_if(codingLines_.begin(), codingLines_.end(),
                             [&](const std::string& l) { return text::trim(l) == key; }) -
                codingLines_.begin());
            auto change = coding::deleteSegmentCode(ctx_.project(), paths_, asked, ctx_.ui());
            // The rows below the removed line move up by one, and the search cursor with them;
            // a found row that is gone can no longer be replaced.
            if (change.changed > 0 && cursor_ >= removedAt) {
                if (cursor_ == removedAt && !replaceAll_)
                    setRepArmed(false);
                --cursor_;
            }
            reloadRegister();
            showCodingLines(std::move(change.lines));
        });
        questionSegment_.reset();
        ctx_.modeNumber() = baseMode();
    } else if (q == Question::ReplaceAll) {
        setRepArmed(true);
    }
}

void faudioan::NoBClick() {
    const Question q = question_;
    hideQuestion();
    if (q == Question::Delete) {
        questionSegment_.reset();
        ctx_.modeNumber() = baseMode();
    } else if (q == Question::ReplaceAll) {
        replaceAll_ = false;
        setRepArmed(false);
    }
}

void faudioan::CaBClick() {
    NoBClick();
}

// ---- Search and substitute ------------------------------------------------------------------

int faudioan::baseMode() const {
    return substitute_ ? 502 : 0;
}

void faudioan::setRepArmed(bool armed) {
    repArmed_ = armed;
    RepBtn->setProperty("armed", armed);
    RepBtn->setStyleSheet(armed ? "QPushButton#RepBtn { background-color: #2e7d32; color: white; "
                                  "font-weight: bold; }"
                                : QString());
}

void faudioan::startSearch() {
    ctx_.guarded([&] { reloadRegister(); });
    cursor_ = -1;
    replaceAll_ = false;
    setRepArmed(false);
}

void faudioan::searchBClick() {
    hideCodingEntry();
    substitute_ = false;
    ctx_.modeNumber() = baseMode();
    FRPanel->show();
    LabFLabel->show();
    LabFEdit->show();
    for (QWidget* w : std::initializer_list<QWidget*>{LabRLabel, LabREdit, RepEdit, RepBtn})
        w->hide();
    startSearch();
}

void faudioan::substitBClick() {
    ctx_.modeNumber() = 502;
    substitute_ = true;
    hideCodingEntry();
    ListBox4->clear();
    ListBox4->hide();
    FRPanel->show();
    LabFEdit->clear();
    LabREdit->clear();
    RepEdit->clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabFLabel, LabFEdit, LabRLabel, LabREdit, RepEdit, RepBtn})
        w->show();
    startSearch();
}

void faudioan::holmcClick() {
    QListWidgetItem* item = holmc->currentItem();
    if (!item)
        return;
    if (substitute_) {
        (LabFEdit->text().isEmpty() ? LabFEdit : LabREdit)->setText(item->text());
        return;
    }
    LabFEdit->setText(item->text());
    // A new code is searched from the first segment on.
    cursor_ = -1;
}

bool faudioan::checkSearchFields(bool needReplacement) {
    if (LabFEdit->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::NothingChosen);
        return false;
    }
    if (needReplacement && LabREdit->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::ReplacementMissing);
        return false;
    }
    return true;
}

void faudioan::searchStep(bool fromStart) {
    ListBox4->show();
    if (!checkSearchFields(substitute_))
        return;
    if (substitute_)
        replaceAll_ = false;
    if (cursor_ >= static_cast<int>(rows_.size()))
        cursor_ = static_cast<int>(rows_.size()) - 1;
    const int found = coding::findSegment(rows_, us(LabFEdit->text()), fromStart ? -1 : cursor_);
    if (found < 0) {
        if (substitute_)
            setRepArmed(false);
        return;
    }
    const auto& row = rows_[static_cast<std::size_t>(found)];
    ListBox4->addItem(fromUtf8(coding::foundRowText(row)));
    ListBox4->scrollToBottom();
    cursor_ = found;
    CG->selectRow(found);
    CG->scrollToItem(CG->item(found, 3));
    if (substitute_) {
        RepEdit->setText(fromUtf8(row.from + row.to + std::string(str::RepEditSep) + row.code));
        setRepArmed(true);
    }
}

void faudioan::FRBtnClick() {
    searchStep(true);
}

void faudioan::NextBtnClick() {
    searchStep(false);
}

void faudioan::AllBtnClick() {
    if (!checkSearchFields(substitute_))
        return;
    ListBox4->hide();
    ctx_.app().OutputLines = coding::searchAllListing(
        ctx_.project().ProjectName, paths_.codingFile.string(), us(LabFEdit->text()), rows_);
    ctx_.showInEditor(ctx_.app().OutputLines);
    ctx_.app().OutputLines.clear();
    if (substitute_) {
        replaceAll_ = true;
        setRepArmed(false);
        // This question takes the panel's place of a delete question still waiting.
        questionSegment_.reset();
        ctx_.modeNumber() = 502;
        showQuestion(Question::ReplaceAll, str::ReplaceQuestion);
    }
}

void faudioan::RepBtnClick() {
    if (LabFEdit->text().trimmed().isEmpty() || LabREdit->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::NothingChosen);
        return;
    }
    if (!repArmed_)
        return;
    const std::string searched = us(LabFEdit->text());
    const std::string replacement = us(LabREdit->text());
    ctx_.guarded([&] {
        coding::WorkspaceChange change;
        if (replaceAll_) {
            RepBtn->hide();
            change = coding::replaceAllCodes(paths_.codingFile, searched, replacement, ctx_.ui());
            replaceAll_ = false;
        } else {
            if (cursor_ < 0 || cursor_ >= static_cast<int>(rows_.size()))
                return;
            change = coding::replaceSegmentCode(paths_.codingFile, searched,
                                                rows_[static_cast<std::size_t>(cursor_)],
                                                replacement, ctx_.ui());
        }
        showCodingLines(std::move(change.lines));
        rebuildRegister();
    });
    setRepArmed(false);
}

void faudioan::FRCBtnClick() {
    FRPanel->hide();
    ListBox4->hide();
}

void faudioan::ListBox4DblClick() {
    ListBox4->clear();
    ListBox4->hide();
}

void faudioan::ListBox4RightClick() {
    ctx_.showInEditor(listTexts(ListBox4));
}

// ---- Right-hand bar -------------------------------------------------------------------------

void faudioan::CancBtnClick() {
    accept();
}

void faudioan::done(int result) {
    // Playback ends with the window.
    if (player_ && player_->available())
        player_->stop();
    QDialog::done(result);
}

void faudioan::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape closes a panel, never the workspace (a click on "Schließen" does that).
        if (MessYNC->isVisible())
            CaBClick();
        else if (cataloguesShown())
            leaveCatalogues();
        else if (Codieren->isVisible())
            ccancBtnClick();
        else if (FRPanel->isVisible())
            FRCBtnClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void faudioan::HBtn1Click() {
    if (SG1->isVisibleTo(this))
        ctx_.ui().inform(MessageKind::Message, str::HelpFileList);
    else if (Codieren->isVisibleTo(this))
        ctx_.ui().inform(MessageKind::Message, str::HelpCodingEntry);
    else
        ctx_.ui().inform(MessageKind::Message, str::HelpSegments);
}

void faudioan::BtnTimeLineClick() {
    // A second click while the catalogues are listed goes back to where the user was.
    if (cataloguesShown()) {
        leaveCatalogues();
        return;
    }
    std::vector<std::string> catalogues;
    ctx_.guarded([&] { catalogues = retrieval::listCatalogues(ctx_.project()); });
    if (catalogues.empty()) {
        ctx_.ui().inform(MessageKind::Warning, str::NoCatalogueForTimeline);
        return;
    }
    sg1Content_ = Sg1Content::Catalogues;
    SG1->setHorizontalHeaderLabels({qs(str::FileListCode), qs(str::CatalogueHeader)});
    SG1->setRowCount(static_cast<int>(catalogues.size()));
    for (std::size_t i = 0; i < catalogues.size(); ++i) {
        SG1->setItem(static_cast<int>(i), 0, cell(std::string(str::CatalogueMarker)));
        SG1->setItem(static_cast<int>(i), 1, cell(catalogues[i]));
    }
    SG1->show();
    WorkArea->hide();
}

// ---- Player panel ---------------------------------------------------------------------------

bool faudioan::playerUsable() const {
    return player_ && player_->available() && !transcript_;
}

bool faudioan::playing() const {
    return playerUsable() && player_->state() == media::Player::Playing;
}

bool faudioan::paused() const {
    return playerUsable() && player_->state() == media::Player::Paused;
}

std::optional<long long> faudioan::integerField(QLineEdit* e) {
    return coding::parseTypedInteger(us(e->text()), ctx_.ui());
}

void faudioan::showTime(qint64 ms) {
    if (!dragging_)
        ProgBar->setValue(static_cast<int>(std::clamp<qint64>(ms / 100, 0, ProgBar->maximum())));
    ProgLabel1->setText(QString::number(ProgBar->value()));
    showClock();
}

void faudioan::showClock() {
    const QString now = clockText(ProgBar->value());
    TimeLabel->setText(now + " / " + clockText(ProgBar->maximum()));
    // A recording without picture shows its name and the time where the video would be.
    MediaPlayer->setCaption(fromUtf8(dataFile_) + "\n\n" + now);
}

void faudioan::seekAndPlay(qint64 ms) {
    if (paused()) {
        player_->setTime(ms);
        player_->resume();
    } else if (playing()) {
        player_->setTime(ms);
    } else {
        // Nothing is open yet (or the recording ended): start it, and jump as soon as it runs.
        pendingSeek_ = ms;
        player_->play(QString::fromStdString(dataFilePath().string()));
    }
}

void faudioan::PlayBtnClick() {
    playToEnd_ = false;
    if (!playerUsable())
        return;
    pendingSeek_ = -1;
    player_->play(QString::fromStdString(dataFilePath().string()));
    showTime(std::max<qint64>(0, player_->time()));
}

void faudioan::PauseBtnClick() {
    playToEnd_ = false;
    if (!playerUsable())
        return;
    player_->pause();
    // The last time event may be a quarter of a second old: show where playback halted.
    QTimer::singleShot(150, this, [this] {
        if (paused() && !dragging_ && player_->time() >= 0)
            showTime(player_->time());
    });
}

void faudioan::ResumeBtnClick() {
    const bool looping = playToEnd_;
    playToEnd_ = false;
    if (!playerUsable())
        return;
    player_->resume();
    // After a loop reached its end, "Weiter" stays at that end once.
    if (looping && ProgBar->value() >= ProgBar->selEnd())
        player_->pause();
}

void faudioan::StopBtnClick() {
    if (!playerUsable())
        return;
    pendingSeek_ = -1;
    player_->stop();
}

void faudioan::PlayPauseKey() {
    if (transcript_)
        return;
    if (playing())
        PauseBtnClick();
    else if (paused())
        ResumeBtnClick();
    else
        PlayBtnClick();
}

void faudioan::Pos1BtnClick() {
    if (dataFile_.empty())
        return;
    if (transcript_) {
        const auto [first, last] = Transcript->selectedLines();
        showCodingEntry();
        evon->setText(QString::number(first));
        Transcript->highlightLines(first, last);
        return;
    }
    takePosition(evon, &TrackBar::setSelStart);
}

void faudioan::Pos2BtnClick() {
    if (dataFile_.empty())
        return;
    if (transcript_) {
        const auto [first, last] = Transcript->selectedLines();
        showCodingEntry();
        ebis->setText(QString::number(last));
        const int from = evon->text().trimmed().isEmpty() ? first : evon->text().toInt();
        Transcript->highlightLines(from, last);
        return;
    }
    takePosition(ebis, &TrackBar::setSelEnd);
}

void faudioan::takePosition(QLineEdit* field, void (TrackBar::*markSelection)(int)) {
    if (playing())
        return;
    showCodingEntry();
    if (!playerUsable()) {
        // Without playback the positions are typed by hand.
        field->setFocus();
        return;
    }
    field->setText(ProgLabel1->text());
    (ProgBar->*markSelection)(ProgLabel1->text().toInt());
}

void faudioan::CodeBtnClick() {
    if (dataFile_.empty())
        return;
    if (transcript_) {
        const auto [first, last] = Transcript->selectedLines();
        evon->setText(QString::number(first));
        ebis->setText(QString::number(last));
        Transcript->highlightLines(first, last);
    } else if (playing()) {
        return;
    }
    showCodingEntry();
    fillCodeList(mcbox);
    ecod1->setFocus();
}

void faudioan::LoopBtnClick() {
    if (evon->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Warning, str::LoopStartMissing);
        return;
    }
    if (ebis->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Warning, str::LoopEndMissing);
        return;
    }
    auto from = integerField(evon);
    if (!from || !playerUsable())
        return;
    // The loop plays what "von" and "bis" say, also when they were typed by hand.
    ProgBar->setSelStart(static_cast<int>(*from));
    if (auto to = text::parseInt(text::trim(us(ebis->text()))))
        ProgBar->setSelEnd(static_cast<int>(*to));
    playToEnd_ = true;
    seekAndPlay(*from * 100);
}

void faudioan::playSegment(int row) {
    const coding::SegmentRow segment = rows_[static_cast<std::size_t>(row)];
    playToEnd_ = true;
    evon->setText(fromUtf8(text::trim(segment.from)));
    ebis->setText(fromUtf8(text::trim(segment.to)));
    if (transcript_) {
        const int first = static_cast<int>(text::toIntOr0(segment.from));
        const int last = static_cast<int>(text::toIntOr0(segment.to));
        Transcript->highlightLines(first, last);
        Transcript->selectLines(first, last);
        return;
    }
    auto from = integerField(evon);
    if (!from || !playerUsable())
        return;
    if (!dragging_)
        ProgBar->setValue(static_cast<int>(*from));
    ProgBar->setSelStart(ProgBar->value());
    ProgBar->setSelEnd(static_cast<int>(text::toIntOr0(segment.to)));
    seekAndPlay(*from * 100);
    if (ProgBar->value() >= ProgBar->selEnd())
        player_->pause();
}

// ---- Player and track bar events ------------------------------------------------------------

void faudioan::MediaPlayerOpening() {
    ProgLabel2->setText(QString::number(std::max<qint64>(0, player_->length()) / 100));
}

void faudioan::MediaPlayerLengthChanged(qint64 ms) {
    ProgBar->setMaximum(static_cast<int>(std::max<qint64>(0, ms) / 100));
    ProgLabel2->setText(QString::number(ProgBar->maximum()));
    showClock();
}

void faudioan::MediaPlayerTimeChanged(qint64 ms) {
    if (pendingSeek_ >= 0) {
        // The recording runs now: make the jump that waited for it.
        const qint64 target = pendingSeek_;
        pendingSeek_ = -1;
        player_->setTime(target);
        return;
    }
    showTime(ms);
    if (playToEnd_ && ProgBar->value() >= ProgBar->selEnd())
        player_->pause();
}

void faudioan::MediaPlayerPositionChanged(double) {
    if (ebis->text().trimmed().isEmpty())
        ebis->setText(QString::number(std::max<qint64>(0, player_->length()) / 100));
}

void faudioan::MediaPlayerEndReached() {
    // The last time event comes a little before the end: show the end itself.
    if (!dragging_)
        ProgBar->setValue(ProgBar->maximum());
    ProgLabel1->setText(QString::number(ProgBar->value()));
    showClock();
}

void faudioan::MediaPlayerMouseDown(Qt::MouseButton button) {
    if (!playerUsable())
        return;
    if (button == Qt::LeftButton)
        player_->pause();
    else if (button == Qt::RightButton)
        player_->resume();
}

void faudioan::ProgBarMouseDown() {
    dragging_ = true;
}

void faudioan::ProgBarMouseUp() {
    if (playerUsable())
        player_->setTime(static_cast<qint64>(ProgBar->value()) * 100);
    dragging_ = false;
}

} // namespace torva::gui
