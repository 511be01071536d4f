/*
 * Runs the coding workspace: first a list of data files, then, for the chosen file, a work area of
 * player, segment grid, coding entry, search panel and question panel, with a command bar on the
 * right. The panels share model_ and report back through signals that wire() routes to this class.
 * This class then reloads the model and refreshes the affected panels: grid, player segments, memo
 * marks and register lists. Once model_ holds a data file, chooseDataFile ignores further choices.
 * ctx_.modeNumber() is set from the model around questions, memos and searches.
 */
#include "gui/coding/faudioan.h"

#include "core/app/application.h"
#include "core/app/strings_workspace.h"
#include "core/coding/memo.h"
#include "core/coding/transcript_import.h"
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
#include "gui/coding/segment_marker.h"
#include "gui/coding/workspace_area.h"
#include "gui/coding/workspace_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace torva::gui {

faudioan::faudioan(GuiContext& ctx, PlayerFactory playerFactory, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
    setObjectName("faudioan");
    setWindowTitle(qs(str::WorkspaceTitle));
    // wire() needs every panel buildLayout creates, and FormShow then fills the file list.
    buildLayout(std::move(playerFactory));
    wire();
    FormShow();
}

faudioan::~faudioan() = default;

media::Player* faudioan::player() const {
    return Player->player();
}

bool faudioan::playToEnd() const {
    return Player->playToEnd();
}

bool faudioan::isTranscript() const {
    return Player->isTranscript();
}

void faudioan::buildLayout(PlayerFactory playerFactory) {
    // The file list and the work area scroll where the screen is smaller than they need (a
    // large scale factor), so the window stays on the screen; the buttons on the right stay
    // in view.
    auto* content = new QWidget(this);
    content->setObjectName("WorkContent");
    SG1 = new FileListPanel(ctx_, content);
    WorkArea = new WorkspaceArea(content);
    // These panels are children of WorkArea, so hiding WorkArea hides them all at once.
    Player = new PlayerPanel(std::move(playerFactory), WorkArea);
    CG = new SegmentGrid(ctx_, model_, WorkArea);
    Codieren = new CodingEntryPanel(ctx_, model_, WorkArea);
    FRPanel = new SearchPanel(ctx_, model_, WorkArea);
    MessYNC = new QuestionPanel(WorkArea);
    WorkArea->arrange(Player, MessYNC, Codieren, FRPanel, CG);
    // Stays hidden until a data file is open; showFileChoice decides this from then on.
    WorkArea->hide();
    Bar = new WorkspaceBar(this);
    Marker = new SegmentMarker(ctx_, model_, Player, Codieren);

    auto* center = new QVBoxLayout(content);
    center->setContentsMargins(0, 0, 0, 0);
    center->addWidget(SG1, 1);
    center->addWidget(WorkArea, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("WorkScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* main = new QHBoxLayout(this);
    main->addWidget(scroll, 1);
    main->addWidget(Bar);
    resize(1200, 760);
}

void faudioan::wire() {
    connect(SG1, &FileListPanel::dataFileChosen, this, &faudioan::chooseDataFile);
    connect(SG1, &FileListPanel::catalogueChosen, this, &faudioan::openTimeline);
    connect(CG, &SegmentGrid::memoWanted, this, &faudioan::openMemo);
    connect(CG, &SegmentGrid::deleteWanted, this, &faudioan::askDelete);
    connect(CG, &SegmentGrid::segmentWanted, this, &faudioan::playSegment);
    // A click on a segment in the player selects its row in the grid.
    connect(Player, &PlayerPanel::segmentClicked, this, [this](int row) { CG->showRow(row, 3); });
    connect(Codieren, &CodingEntryPanel::segmentSaved, this, &faudioan::showSavedSegment);
    connect(Marker, &SegmentMarker::entryWanted, this, &faudioan::showCodingEntry);
    connect(FRPanel, &SearchPanel::segmentFound, this, [this](int row) { CG->showRow(row, 3); });
    connect(FRPanel, &SearchPanel::replaceAllAsked, this,
            [this] { showQuestion(str::ReplaceQuestion); });
    // A replace-all changes codes in the coding file, so the rows and the register are rebuilt.
    connect(FRPanel, &SearchPanel::codesReplaced, this, [this] {
        showRows();
        rebuildRegister();
    });
    connect(MessYNC, &QuestionPanel::answered, this, &faudioan::answerQuestion);
    connect(Bar, &WorkspaceBar::helpWanted, this, &faudioan::showHelp);
    connect(Bar, &WorkspaceBar::searchWanted, this, [this] { startSearch(false); });
    connect(Bar, &WorkspaceBar::substituteWanted, this, [this] { startSearch(true); });
    connect(Bar, &WorkspaceBar::timelineWanted, this, &faudioan::showCatalogueChoice);
    connect(Bar, &WorkspaceBar::closeWanted, this, &QDialog::accept);
    // Both panels register their shortcuts on this window rather than on themselves.
    Player->installKeys(this);
    Codieren->installKeys(this);
}

// ---- Opening and the file list ---------------------------------------------------------------

void faudioan::FormShow() {
    ctx_.guarded([&] {
        readWorkspaceConfiguration(ctx_.project());
        SG1->showDataFiles();
    });
    // The model starts in plain search, not substitution.
    model_.startSearch(false);
    showFileChoice(true);
    // Until a file is chosen only help, the timeline and closing are of use.
    Bar->setFileOpen(false);
}

void faudioan::showFileChoice(bool show) {
    SG1->setVisible(show);
    // The work area shows only when the list is hidden and a file is open. Before any file is
    // chosen, hiding the list shows neither.
    WorkArea->setVisible(!show && !model_.dataFile().empty());
}

bool faudioan::cataloguesShown() const {
    // isVisibleTo(this), so the answer doesn't depend on whether the window itself is on screen
    // yet.
    return SG1->listsCatalogues() && SG1->isVisibleTo(this);
}

void faudioan::leaveCatalogues() {
    // Back to where the user was: the coded segments, or the file list.
    if (model_.dataFile().empty())
        SG1->showDataFiles();
    showFileChoice(model_.dataFile().empty());
}

void faudioan::openTimeline(const std::string& catalogue) {
    ctx_.guarded([&] {
        // Modal: exec blocks until the timeline closes, and leaveCatalogues runs afterwards in
        // every case.
        f_timeline timeline(ctx_, text::resolveInDir(ctx_.project().CodDir, catalogue),
                            model_.lines(), this);
        timeline.exec();
    });
    leaveCatalogues();
}

void faudioan::chooseDataFile(const std::string& name) {
    // A second choice is ignored once a data file is open.
    if (!model_.dataFile().empty())
        return;
    // The coding file is written beside the others, never elsewhere.
    if (!text::isSafeFileName(name)) {
        ctx_.ui().inform(MessageKind::Error, std::string(str::UnsafeDataFileName) + name);
        return;
    }
    ctx_.guarded([&] { openDataFile(name); });
}

void faudioan::openDataFile(const std::string& name) {
    // The model opens first; if it throws, none of the later steps run and the window stays on the
    // file list.
    model_.open(ctx_.project(), name);
    Bar->setFileOpen(true);
    setWindowTitle(qs(str::WorkspaceTitle) + qs(str::TitleFileSep) + fromUtf8(name));
    showFileChoice(false);
    reloadRegister();
    reloadCodingFile();
    const std::filesystem::path path = text::resolveInDir(ctx_.project().BaseDir, name);
    // A transcript is shown as text and paired with its recording through the time map; any other
    // file is played directly, with a warning if playback can't start.
    if (coding::dataFileKind(path) == coding::DataFileKind::Transcript) {
        Player->showTranscript(path);
        playAlongsideRecording(name);
    } else if (!Player->showRecording(path, fromUtf8(name)))
        ctx_.ui().inform(MessageKind::Warning, std::string(str::PlaybackUnavailable) +
                                                   us(Player->player()->unavailableReason()));
}

void faudioan::playAlongsideRecording(const std::string& transcript) {
    const ProjectState& p = ctx_.project();
    auto map = coding::readTimeMap(coding::timeMapPath(p.CodDir, transcript));
    // With no time map, or an unsafe recording name in it, the transcript is shown alone without a
    // message.
    if (!map || !text::isSafeFileName(map->recording))
        return;
    if (!Player->playAlongside(text::resolveInDir(p.BaseDir, map->recording),
                               fromUtf8(map->recording), std::move(map->entries)))
        ctx_.ui().inform(MessageKind::Warning, std::string(str::PlaybackUnavailable) +
                                                   us(Player->player()->unavailableReason()));
}

// ---- Grid, register and memos ---------------------------------------------------------------

void faudioan::reloadCodingFile() {
    model_.loadCodingFile();
    showRows();
}

void faudioan::showRows() {
    CG->showRows();
    Player->showSegments(model_.rows());
    // Memo marks follow every refresh of the rows, and each time the memo file is read again.
    markMemoRows();
}

void faudioan::markMemoRows() {
    model_.loadMemos();
    CG->showMemoMarks();
}

void faudioan::reloadRegister() {
    model_.loadRegister();
    showRegisterCodes();
}

void faudioan::rebuildRegister() {
    model_.rebuildRegister(ctx_.project(), ctx_.ui());
    showRegisterCodes();
}

void faudioan::showRegisterCodes() {
    // Copied once and given to both panels, so their lists match.
    const std::vector<std::string> codes = model_.registerCodes();
    Codieren->setRegisterCodes(codes);
    FRPanel->setRegisterCodes(codes);
}

// ---- Coding entry ---------------------------------------------------------------------------

void faudioan::showCodingEntry() {
    // The search panel closes before the entry opens, so only one of them is visible at a time.
    FRPanel->FRCBtnClick();
    Codieren->show();
}

void faudioan::showSavedSegment(const std::string& from, const std::string& to) {
    reloadCodingFile();
    rebuildRegister();
    // The row is found by the positions as typed; rowOf gives a negative value when none matches,
    // and then nothing is selected.
    const int row = model_.rowOf(from, to);
    if (row >= 0)
        CG->showRow(row, 1);
}

// ---- Coded segments -------------------------------------------------------------------------

void faudioan::askDelete(int row) {
    // The model remembers the row; the yes or no from the question panel comes back through
    // answerQuestion.
    model_.askDelete(row);
    showQuestion(str::DeleteQuestion);
}

void faudioan::playSegment(int row) {
    Marker->playSegment(model_.row(row));
}

void faudioan::openMemo(int row) {
    const coding::SegmentRow segment = model_.row(row);
    const std::string& dataFile = model_.dataFile();
    // The mode is ModeMemo while the dialog is open and falls back to the model's base mode
    // afterwards. Memo marks reload because the dialog may have saved or deleted.
    ctx_.modeNumber() = coding::WorkspaceModel::ModeMemo;
    ctx_.guarded([&] {
        f_memos memos(ctx_, this);
        std::vector<std::string> texts;
        // Memo texts are looked up only when the row carries the memo marker; otherwise the dialog
        // opens with an empty text.
        if (segment.memo == str::MemoMarker)
            texts = coding::memoTextsFor(model_.memoLines(), dataFile, segment.from, segment.code);
        memos.presetSegment(dataFile, text::trim(segment.code), segment.from, texts);
        memos.exec();
    });
    ctx_.modeNumber() = model_.baseMode();
    ctx_.guarded([&] { markMemoRows(); });
}

// ---- Questions and search -------------------------------------------------------------------

void faudioan::showQuestion(std::string_view textIn) {
    ctx_.modeNumber() = model_.mode();
    MessYNC->ask(textIn);
}

void faudioan::answerQuestion(bool yes) {
    ctx_.guarded([&] {
        // When answer reports nothing done, the register and rows are left as they are, but the
        // mode and the armed state are still refreshed below.
        if (!model_.answer(yes, ctx_.project(), ctx_.ui()))
            return;
        // A delete: the register count went down with the line.
        reloadRegister();
        showRows();
    });
    ctx_.modeNumber() = model_.mode();
    showArmed();
}

void faudioan::showArmed() {
    FRPanel->showArmed(model_.armed());
}

void faudioan::startSearch(bool substitute) {
    // The coding entry closes, and the register is reloaded so the search lists the current codes.
    Codieren->hide();
    model_.startSearch(substitute);
    ctx_.modeNumber() = model_.baseMode();
    FRPanel->showMode(substitute);
    ctx_.guarded([&] { reloadRegister(); });
    showArmed();
}

// ---- Right-hand bar and closing -------------------------------------------------------------

void faudioan::done(int result) {
    // Playback ends with the window.
    Player->stopForClose();
    // accept, reject and Escape all end in done, so playback stops however the window closes.
    QDialog::done(result);
}

void faudioan::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Escape closes the open panel; with none open it closes the workspace as "Schließen"
    // does (every change is already saved).
    if (MessYNC->isVisible())
        MessYNC->CaBClick();
    else if (cataloguesShown())
        leaveCatalogues();
    else if (Codieren->isVisible())
        Codieren->ccancBtnClick();
    else if (FRPanel->isVisible())
        FRPanel->FRCBtnClick();
    else
        accept();
    // The key is never handed to QDialog::keyPressEvent, which would reject the dialog.
    event->accept();
}

void faudioan::showHelp() {
    // The help follows what is visible: the file list first, then the coding entry, otherwise the
    // coded segments.
    const coding::WorkspaceView view = SG1->isVisibleTo(this) ? coding::WorkspaceView::FileList
                                       : Codieren->isVisibleTo(this)
                                           ? coding::WorkspaceView::CodingEntry
                                           : coding::WorkspaceView::Segments;
    ctx_.ui().inform(MessageKind::Message, coding::workspaceHelp(view));
}

void faudioan::showCatalogueChoice() {
    // A second click while the catalogues are listed goes back to where the user was.
    if (cataloguesShown()) {
        leaveCatalogues();
        return;
    }
    // When showCatalogues gives false, the view stays as it is.
    if (!SG1->showCatalogues())
        return;
    SG1->show();
    // The work area hides while catalogues are listed; leaveCatalogues brings back the view the
    // user had.
    WorkArea->hide();
}

} // namespace torva::gui
