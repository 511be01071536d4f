#include "gui/coding/faudioan.h"

#include "core/app/application.h"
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
#include "gui/coding/coding_entry_panel.h"
#include "gui/coding/f_memos.h"
#include "gui/coding/f_timeline.h"
#include "gui/coding/file_list_panel.h"
#include "gui/coding/player_panel.h"
#include "gui/coding/question_panel.h"
#include "gui/coding/search_panel.h"
#include "gui/coding/segment_grid.h"
#include "gui/coding/track_bar.h"
#include "gui/coding/transcript_view.h"
#include "gui/coding/video_area.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace torva::gui {
namespace {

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
    wire();
    FormShow();
}

faudioan::~faudioan() = default;

bool faudioan::playToEnd() const {
    return Player->playToEnd();
}

bool faudioan::isTranscript() const {
    return Player->isTranscript();
}

void faudioan::buildLayout() {
    SG1 = new FileListPanel(this);
    WorkArea = new QWidget(this);
    WorkArea->setObjectName("WorkArea");
    Player = new PlayerPanel(WorkArea);
    CG = new SegmentGrid(WorkArea);
    Codieren = new CodingEntryPanel(WorkArea);
    Codieren->hide();
    FRPanel = new SearchPanel(WorkArea);
    FRPanel->hide();
    MessYNC = new QuestionPanel(WorkArea);

    // ---- Right-hand bar
    CancBtn = makeButton(this, "CancBtn", str::Close);
    HBtn1 = makeButton(this, "HBtn1", str::Help);
    Label3 = makeLabel(this, "Label3", str::LabelCode);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    searchB = makeButton(this, "searchB", str::Search);
    substitB = makeButton(this, "substitB", str::Replace);
    BtnTimeLine = makeButton(this, "BtnTimeLine", str::TimelineButton);

    // ---- Layout
    auto* panels = new QHBoxLayout;
    panels->addWidget(Codieren, 3);
    panels->addWidget(FRPanel, 5);
    auto* left = new QVBoxLayout;
    left->addWidget(Player, 1);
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
}

void faudioan::wire() {
    connect(SG1, &QTableWidget::cellClicked, this, [this](int row, int) { SG1Click(row); });
    connect(CG, &QTableWidget::cellClicked, this, &faudioan::CGClick);
    connect(CG, &SegmentGrid::cellRightClicked, this, &faudioan::CGRightClick);

    CodingEntryPanel* e = Codieren;
    connect(e->mcbox, &QListWidget::itemClicked, this, [this] { mcboxClick(); });
    connect(e->mcbox, &QWidget::customContextMenuRequested, this, [this] { mcboxRightClick(); });
    connect(e->csaveBtn, &QPushButton::clicked, this, &faudioan::csaveBtnClick);
    connect(e->ccancBtn, &QPushButton::clicked, this, &faudioan::ccancBtnClick);
    connect(e->clearBtn, &QPushButton::clicked, this, &faudioan::clearBtnClick);
    for (QLineEdit* field : e->fields())
        connect(field, &QLineEdit::returnPressed, this, &faudioan::csaveBtnClick);

    SearchPanel* s = FRPanel;
    connect(searchB, &QPushButton::clicked, this, &faudioan::searchBClick);
    connect(substitB, &QPushButton::clicked, this, &faudioan::substitBClick);
    connect(s->holmc, &QListWidget::itemClicked, this, [this] { holmcClick(); });
    connect(s->FRBtn, &QPushButton::clicked, this, &faudioan::FRBtnClick);
    connect(s->NextBtn, &QPushButton::clicked, this, &faudioan::NextBtnClick);
    connect(s->AllBtn, &QPushButton::clicked, this, &faudioan::AllBtnClick);
    connect(s->RepBtn, &QPushButton::clicked, this, &faudioan::RepBtnClick);
    connect(s->FRCBtn, &QPushButton::clicked, this, &faudioan::FRCBtnClick);
    connect(s->ListBox4, &QListWidget::itemDoubleClicked, this, [this] { ListBox4DblClick(); });
    connect(s->ListBox4, &QWidget::customContextMenuRequested, this,
            [this] { ListBox4RightClick(); });

    connect(MessYNC->YesB, &QPushButton::clicked, this, &faudioan::YesBClick);
    connect(MessYNC->NoB, &QPushButton::clicked, this, &faudioan::NoBClick);
    connect(MessYNC->CaB, &QPushButton::clicked, this, &faudioan::CaBClick);
    connect(CancBtn, &QPushButton::clicked, this, &faudioan::CancBtnClick);
    connect(HBtn1, &QPushButton::clicked, this, &faudioan::HBtn1Click);
    connect(BtnTimeLine, &QPushButton::clicked, this, &faudioan::BtnTimeLineClick);

    PlayerPanel* p = Player;
    connect(p->PlayBtn, &QPushButton::clicked, this, &faudioan::PlayBtnClick);
    connect(p->PauseBtn, &QPushButton::clicked, this, &faudioan::PauseBtnClick);
    connect(p->ResumeBtn, &QPushButton::clicked, this, &faudioan::ResumeBtnClick);
    connect(p->StopBtn, &QPushButton::clicked, this, &faudioan::StopBtnClick);
    connect(p->Pos1Btn, &QPushButton::clicked, this, &faudioan::Pos1BtnClick);
    connect(p->Pos2Btn, &QPushButton::clicked, this, &faudioan::Pos2BtnClick);
    connect(p->CodeBtn, &QPushButton::clicked, this, &faudioan::CodeBtnClick);
    connect(p->LoopBtn, &QPushButton::clicked, this, &faudioan::LoopBtnClick);
    connect(p->MediaPlayer, &VideoArea::mouseDown, this, &faudioan::MediaPlayerMouseDown);
    connect(p->ProgBar, &TrackBar::mouseDown, this, &faudioan::ProgBarMouseDown);
    connect(p->ProgBar, &TrackBar::mouseUp, this, &faudioan::ProgBarMouseUp);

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
    key(playKey, p->PlayBtn, &faudioan::PlayPauseKey);
    key(pos1Key, p->Pos1Btn, &faudioan::Pos1BtnClick);
    key(pos2Key, p->Pos2Btn, &faudioan::Pos2BtnClick);
    key(codeKey, p->CodeBtn, &faudioan::CodeBtnClick);
    key(loopKey, p->LoopBtn, &faudioan::LoopBtnClick);
    key(saveKey, e->csaveBtn, &faudioan::csaveBtnClick);
    for (QPushButton* b : {p->PlayBtn, p->PauseBtn, p->ResumeBtn})
        b->setToolTip(withShortcut(str::TipPlayPause, playKey));
    p->StopBtn->setToolTip(qs(str::TipStop));
    p->Pos1Btn->setToolTip(withShortcut(str::TipPos1, pos1Key));
    p->Pos2Btn->setToolTip(withShortcut(str::TipPos2, pos2Key));
    p->CodeBtn->setToolTip(withShortcut(str::TipCode, codeKey));
    p->LoopBtn->setToolTip(withShortcut(str::TipLoop, loopKey));
    e->csaveBtn->setToolTip(withShortcut(str::TipSave, saveKey));
}

// ---- Opening and the file list ---------------------------------------------------------------

void faudioan::FormShow() {
    ctx_.guarded([&] {
        readWorkspaceConfiguration(ctx_.project());
        fillDataFiles();
    });
    model_.startSearch(false);
    showFileChoice(true);
    // Until a file is chosen only help, the timeline and closing are of use.
    searchB->setEnabled(false);
    substitB->setEnabled(false);
}

void faudioan::fillDataFiles() {
    // A project without a data-file list leaves the list empty.
    SG1->showDataFiles(coding::dataFileRows(ctx_.project()));
}

void faudioan::showFileChoice(bool show) {
    SG1->setVisible(show);
    WorkArea->setVisible(!show && !dataFile_.empty());
}

bool faudioan::cataloguesShown() const {
    return SG1->listsCatalogues() && SG1->isVisibleTo(this);
}

void faudioan::leaveCatalogues() {
    // Back to where the user was: the coded segments, or the file list.
    if (dataFile_.empty())
        fillDataFiles();
    showFileChoice(dataFile_.empty());
}

void faudioan::SG1Click(int row) {
    const std::string name = SG1->nameAt(row);
    if (name.empty())
        return;
    if (SG1->listsCatalogues()) {
        ctx_.guarded([&] {
            f_timeline timeline(ctx_, text::resolveInDir(ctx_.project().CodDir, name),
                                model_.lines(), this);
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
        Player->showTranscript(path);
    else
        setUpPlayer(path);
}

std::filesystem::path faudioan::dataFilePath() const {
    return text::resolveInDir(ctx_.project().BaseDir, dataFile_);
}

void faudioan::setUpPlayer(const std::filesystem::path& path) {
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
    Player->showRecording(player_.get(), path, fromUtf8(dataFile_));
    if (!player_->available())
        ctx_.ui().inform(MessageKind::Warning,
                         std::string(str::PlaybackUnavailable) + us(player_->unavailableReason()));
}

// ---- Grid, register and memos ---------------------------------------------------------------

void faudioan::reloadCodingFile() {
    text::Lines lines = coding::loadCodingFile(paths_.codingFile);
    coding::sortCodingLines(lines);
    model_.setLines(std::move(lines));
    showRows();
}

void faudioan::showRows() {
    CG->showRows(model_.rows());
    markMemoRows();
}

void faudioan::markMemoRows() {
    memoLines_ = text::readLinesOrEmpty(paths_.memoFile);
    model_.markMemos(memoLines_, dataFile_);
    CG->showMemoMarks(model_.rows());
}

void faudioan::reloadRegister() {
    registerLines_ = coding::loadRegister(paths_.registerFile);
    showRegisterCodes();
}

std::vector<std::string> faudioan::registerCodes() const {
    std::vector<std::string> codes;
    codes.reserve(registerLines_.size());
    for (const auto& l : registerLines_)
        codes.emplace_back(coding::registerCode(l));
    text::sortCaseBlind(codes);
    return codes;
}

void faudioan::showRegisterCodes() {
    const std::vector<std::string> codes = registerCodes();
    setListTexts(Codieren->mcbox, codes);
    setListTexts(FRPanel->holmc, codes);
}

void faudioan::rebuildRegister() {
    auto rebuilt = coding::rebuildRegister(ctx_.project(), ctx_.ui());
    if (rebuilt.outcome == coding::RebuildOutcome::Rebuilt) {
        registerLines_ = rebuilt.lines;
        showRegisterCodes();
    } else {
        reloadRegister();
    }
}

// ---- Coding entry ---------------------------------------------------------------------------

void faudioan::showCodingEntry() {
    FRPanel->hide();
    FRPanel->ListBox4->hide();
    Codieren->show();
}

void faudioan::hideCodingEntry() {
    Codieren->hide();
}

void faudioan::mcboxClick() {
    Codieren->takeChosenCode();
}

void faudioan::mcboxRightClick() {
    ctx_.showInEditor(listTexts(Codieren->mcbox));
}

void faudioan::csaveBtnClick() {
    Codieren->ecod1->setFocus();
    ctx_.guarded([&] {
        const std::string from = us(Codieren->evon->text());
        const std::string to = us(Codieren->ebis->text());
        if (coding::saveSegment(paths_.codingFile, from, to, Codieren->codes(), ctx_.ui()) !=
            coding::SaveSegmentOutcome::Saved)
            return;
        reloadCodingFile();
        rebuildRegister();
        hideCodingEntry();
        // Show the segment just saved.
        const int row = model_.rowOf(from, to);
        if (row >= 0)
            CG->showRow(row, 1);
    });
}

void faudioan::clearBtnClick() {
    Codieren->clearCodes();
}

void faudioan::ccancBtnClick() {
    clearBtnClick();
    hideCodingEntry();
}

// ---- Coded segments -------------------------------------------------------------------------

void faudioan::CGClick(int row, int column) {
    if (!model_.hasRow(row))
        return;
    switch (column) {
    case 0:
        openMemo(row);
        break;
    case 1:
    case 2:
        CG->selectRow(row);
        model_.askDelete(row);
        showQuestion(str::DeleteQuestion);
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
    ctx_.showInEditor(coding::gridExport(model_.rows()));
}

void faudioan::openMemo(int row) {
    const coding::SegmentRow segment = model_.row(row);
    ctx_.modeNumber() = coding::WorkspaceModel::ModeMemo;
    ctx_.guarded([&] {
        f_memos memos(ctx_, this);
        std::vector<std::string> texts;
        if (segment.memo == str::MemoMarker)
            texts = coding::memoTextsFor(memoLines_, dataFile_, segment.from, segment.code);
        memos.presetSegment(dataFile_, text::trim(segment.code), segment.from, texts);
        memos.exec();
    });
    ctx_.modeNumber() = model_.baseMode();
    ctx_.guarded([&] { markMemoRows(); });
}

// ---- Question panel -------------------------------------------------------------------------

void faudioan::showQuestion(std::string_view textIn) {
    ctx_.modeNumber() = model_.mode();
    MessYNC->ask(textIn);
}

void faudioan::answerQuestion(bool yes) {
    MessYNC->hide();
    ctx_.guarded([&] {
        if (!model_.answer(yes, ctx_.project(), paths_, ctx_.ui()))
            return;
        // A delete: the register count went down with the line.
        reloadRegister();
        showRows();
    });
    ctx_.modeNumber() = model_.mode();
    showArmed();
}

void faudioan::YesBClick() {
    answerQuestion(true);
}

void faudioan::NoBClick() {
    answerQuestion(false);
}

void faudioan::CaBClick() {
    NoBClick();
}

// ---- Search and substitute ------------------------------------------------------------------

void faudioan::showArmed() {
    FRPanel->showArmed(model_.armed());
}

void faudioan::startSearch(bool substitute) {
    hideCodingEntry();
    model_.startSearch(substitute);
    ctx_.modeNumber() = model_.baseMode();
    FRPanel->showMode(substitute);
    ctx_.guarded([&] { reloadRegister(); });
    showArmed();
}

void faudioan::searchBClick() {
    startSearch(false);
}

void faudioan::substitBClick() {
    startSearch(true);
}

void faudioan::holmcClick() {
    // A new code is searched from the first segment on.
    if (FRPanel->takeChosenCode(model_.substitute()))
        model_.searchCodeChosen();
}

bool faudioan::checkSearchFields(bool needReplacement) {
    if (FRPanel->searchedEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::NothingChosen);
        return false;
    }
    if (needReplacement && FRPanel->replacementEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::ReplacementMissing);
        return false;
    }
    return true;
}

void faudioan::searchStep(bool fromStart) {
    FRPanel->ListBox4->show();
    if (!checkSearchFields(model_.substitute()))
        return;
    const int found = model_.searchStep(FRPanel->searched(), fromStart);
    showArmed();
    if (found < 0)
        return;
    const auto& row = model_.row(found);
    FRPanel->showFound(coding::foundRowText(row),
                       model_.substitute()
                           ? row.from + row.to + std::string(str::RepEditSep) + row.code
                           : std::string());
    CG->showRow(found, 3);
}

void faudioan::FRBtnClick() {
    searchStep(true);
}

void faudioan::NextBtnClick() {
    searchStep(false);
}

void faudioan::AllBtnClick() {
    if (!checkSearchFields(model_.substitute()))
        return;
    FRPanel->ListBox4->hide();
    ctx_.showListing(coding::searchAllListing(ctx_.project().ProjectName,
                                              paths_.codingFile.string(), FRPanel->searched(),
                                              model_.rows()));
    if (model_.substitute()) {
        model_.askReplaceAll();
        showArmed();
        showQuestion(str::ReplaceQuestion);
    }
}

void faudioan::RepBtnClick() {
    if (FRPanel->searchedEmpty() || FRPanel->replacementEmpty()) {
        ctx_.ui().inform(MessageKind::Message, str::NothingChosen);
        return;
    }
    if (model_.replaceTarget() == coding::WorkspaceModel::ReplaceTarget::Everywhere)
        FRPanel->RepBtn->hide();
    ctx_.guarded([&] {
        if (!model_.replace(paths_.codingFile, FRPanel->searched(), FRPanel->replacement(),
                            ctx_.ui()))
            return;
        showRows();
        rebuildRegister();
    });
    showArmed();
}

void faudioan::FRCBtnClick() {
    FRPanel->hide();
    FRPanel->ListBox4->hide();
}

void faudioan::ListBox4DblClick() {
    FRPanel->clearResults();
}

void faudioan::ListBox4RightClick() {
    ctx_.showInEditor(listTexts(FRPanel->ListBox4));
}

// ---- Right-hand bar -------------------------------------------------------------------------

void faudioan::CancBtnClick() {
    accept();
}

void faudioan::done(int result) {
    // Playback ends with the window.
    Player->stopForClose();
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
    SG1->showCatalogues(catalogues);
    SG1->show();
    WorkArea->hide();
}

// ---- Player panel ---------------------------------------------------------------------------

std::optional<long long> faudioan::integerField(QLineEdit* e) {
    return coding::parseTypedInteger(us(e->text()), ctx_.ui());
}

void faudioan::PlayBtnClick() {
    Player->play();
}

void faudioan::PauseBtnClick() {
    Player->pause();
}

void faudioan::ResumeBtnClick() {
    Player->resume();
}

void faudioan::StopBtnClick() {
    Player->stop();
}

void faudioan::PlayPauseKey() {
    Player->playPause();
}

void faudioan::Pos1BtnClick() {
    if (dataFile_.empty())
        return;
    if (Player->isTranscript()) {
        const auto [first, last] = Player->Transcript->selectedLines();
        showCodingEntry();
        Codieren->evon->setText(QString::number(first));
        Player->Transcript->highlightLines(first, last);
        return;
    }
    takePosition(Codieren->evon, true);
}

void faudioan::Pos2BtnClick() {
    if (dataFile_.empty())
        return;
    if (Player->isTranscript()) {
        const auto [first, last] = Player->Transcript->selectedLines();
        showCodingEntry();
        Codieren->ebis->setText(QString::number(last));
        const QString typedFrom = Codieren->evon->text().trimmed();
        const int from = typedFrom.isEmpty() ? first : typedFrom.toInt();
        Player->Transcript->highlightLines(from, last);
        return;
    }
    takePosition(Codieren->ebis, false);
}

void faudioan::takePosition(QLineEdit* field, bool start) {
    if (Player->playing())
        return;
    showCodingEntry();
    if (!Player->usable()) {
        // Without playback the positions are typed by hand.
        field->setFocus();
        return;
    }
    field->setText(QString::number(Player->markPosition(start)));
}

void faudioan::CodeBtnClick() {
    if (dataFile_.empty())
        return;
    if (Player->isTranscript()) {
        const auto [first, last] = Player->Transcript->selectedLines();
        Codieren->evon->setText(QString::number(first));
        Codieren->ebis->setText(QString::number(last));
        Player->Transcript->highlightLines(first, last);
    } else if (Player->playing()) {
        return;
    }
    showCodingEntry();
    setListTexts(Codieren->mcbox, registerCodes());
    Codieren->ecod1->setFocus();
}

void faudioan::LoopBtnClick() {
    if (Codieren->evon->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Warning, str::LoopStartMissing);
        return;
    }
    if (Codieren->ebis->text().trimmed().isEmpty()) {
        ctx_.ui().inform(MessageKind::Warning, str::LoopEndMissing);
        return;
    }
    auto from = integerField(Codieren->evon);
    if (!from || !Player->usable())
        return;
    // The loop plays what "von" and "bis" say, also when they were typed by hand.
    Player->loop(*from, text::parseInt(text::trim(us(Codieren->ebis->text()))));
}

void faudioan::playSegment(int row) {
    const coding::SegmentRow segment = model_.row(row);
    Player->armPlayToEnd();
    Codieren->evon->setText(fromUtf8(text::trim(segment.from)));
    Codieren->ebis->setText(fromUtf8(text::trim(segment.to)));
    if (Player->isTranscript()) {
        const int first = static_cast<int>(text::toIntOr0(segment.from));
        const int last = static_cast<int>(text::toIntOr0(segment.to));
        Player->Transcript->highlightLines(first, last);
        Player->Transcript->selectLines(first, last);
        return;
    }
    auto from = integerField(Codieren->evon);
    if (!from)
        return;
    Player->playSegment(*from, text::toIntOr0(segment.to));
}

// ---- Player and track bar events ------------------------------------------------------------

void faudioan::MediaPlayerOpening() {
    Player->opening();
}

void faudioan::MediaPlayerLengthChanged(qint64 ms) {
    Player->lengthChanged(ms);
}

void faudioan::MediaPlayerTimeChanged(qint64 ms) {
    Player->timeChanged(ms);
}

void faudioan::MediaPlayerPositionChanged(double) {
    if (Codieren->ebis->text().trimmed().isEmpty())
        Codieren->ebis->setText(QString::number(Player->lengthTenths()));
}

void faudioan::MediaPlayerEndReached() {
    Player->endReached();
}

void faudioan::MediaPlayerMouseDown(Qt::MouseButton button) {
    Player->videoMouseDown(button);
}

void faudioan::ProgBarMouseDown() {
    Player->barMouseDown();
}

void faudioan::ProgBarMouseUp() {
    Player->barMouseUp();
}

} // namespace torva::gui
