#pragma once
// The coding workspace faudioan: choose a data file of the project, play it (or read it, for
// a transcript), mark a segment, attach up to three codes and save; review the coded
// segments, delete single codes, play a coded segment, open its memo, search and replace a
// code, open the timeline. Every change is written to the coding file at once and the code
// register is rebuilt.
//
// The dialog wires its panels together (file list, player, coded segments, coding entry,
// search/replace, question); the rules of search, replace and delete are in
// coding::WorkspaceModel, the file changes in core/coding/workspace.h.

#include "core/coding/workspace.h"
#include "core/coding/workspace_model.h"
#include "core/text/text_file.h"
#include "gui/app/gui_context.h"
#include "gui/coding/player_factory.h"

#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace torva::gui {

class CodingEntryPanel;
class FileListPanel;
class PlayerPanel;
class QuestionPanel;
class SearchPanel;
class SegmentGrid;

class faudioan : public QDialog {
    Q_OBJECT
public:
    // Without a factory the workspace plays with libVLC.
    explicit faudioan(GuiContext& ctx, PlayerFactory playerFactory = {}, QWidget* parent = nullptr);
    ~faudioan() override;

    // ---- File list and timeline choice (SG1)
    void SG1Click(int row);
    void BtnTimeLineClick();
    // ---- Coded segments (CG); `row` counts the segments from 0 (the header is not a row)
    void CGClick(int row, int column);
    void CGRightClick(int row, int column);
    // ---- Coding entry
    void mcboxClick();
    void mcboxRightClick();
    void csaveBtnClick();
    void ccancBtnClick();
    void clearBtnClick();
    // ---- Search and substitute
    void searchBClick();
    void substitBClick();
    void holmcClick();
    void FRBtnClick();
    void NextBtnClick();
    void AllBtnClick();
    void RepBtnClick();
    void FRCBtnClick();
    void ListBox4DblClick();
    void ListBox4RightClick();
    // ---- Question panel
    void YesBClick();
    void NoBClick();
    void CaBClick();
    // ---- Right-hand bar
    void CancBtnClick();
    void HBtn1Click();
    // ---- Player panel
    void PlayBtnClick();
    void PauseBtnClick();
    void ResumeBtnClick();
    void StopBtnClick();
    void Pos1BtnClick();
    void Pos2BtnClick();
    void CodeBtnClick();
    void LoopBtnClick();
    // Play, pause or continue, whichever fits (the Play/Pause key).
    void PlayPauseKey();
    // ---- Player and track bar events
    void MediaPlayerOpening();
    void MediaPlayerLengthChanged(qint64 ms);
    void MediaPlayerTimeChanged(qint64 ms);
    void MediaPlayerPositionChanged(double fraction);
    void MediaPlayerEndReached();
    void MediaPlayerMouseDown(Qt::MouseButton button);
    void ProgBarMouseDown();
    void ProgBarMouseUp();

    // What tests and the timeline look at.
    const std::string& currentDataFile() const { return dataFile_; }
    const text::Lines& codingLines() const { return model_.lines(); }
    const std::vector<coding::SegmentRow>& segmentRows() const { return model_.rows(); }
    media::Player* player() const { return player_.get(); }
    bool playToEnd() const;
    bool repArmed() const { return model_.armed(); }
    int searchCursor() const { return model_.cursor(); }
    bool isTranscript() const;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void wire();
    void FormShow();
    void fillDataFiles();
    void showFileChoice(bool show);
    bool cataloguesShown() const;
    void leaveCatalogues();
    void openDataFile(const std::string& name);
    void setUpPlayer(const std::filesystem::path& path);
    // Reads the coding file and shows its lines.
    void reloadCodingFile();
    // Shows the model's rows in the grid, with their memo marks.
    void showRows();
    void markMemoRows();
    void reloadRegister();
    // The register's codes, sorted case-blind, in the code lists.
    std::vector<std::string> registerCodes() const;
    void showRegisterCodes();
    void rebuildRegister();
    void showCodingEntry();
    void hideCodingEntry();
    // The question the model waits for, in the question panel, and the mode it stands for.
    void showQuestion(std::string_view text);
    void answerQuestion(bool yes);
    // "OK" looks armed when the model is.
    void showArmed();
    // A fresh register in the code list, and a search from the first segment on.
    void startSearch(bool substitute);
    void searchStep(bool fromStart);
    bool checkSearchFields(bool needReplacement);
    void openMemo(int row);
    void playSegment(int row);
    // "Pos. 1" and "Pos. 2" of a recording: the paused position into the field and the
    // track bar's selection.
    void takePosition(QLineEdit* field, bool start);
    std::filesystem::path dataFilePath() const;
    std::optional<long long> integerField(QLineEdit* edit);

    GuiContext& ctx_;
    PlayerFactory playerFactory_;
    std::unique_ptr<media::Player> player_;

    // Workspace state
    std::string dataFile_;
    coding::WorkspacePaths paths_;
    coding::WorkspaceModel model_;
    text::Lines registerLines_;
    text::Lines memoLines_;

    // The panels
    FileListPanel* SG1;
    QWidget* WorkArea;
    PlayerPanel* Player;
    SegmentGrid* CG;
    CodingEntryPanel* Codieren;
    SearchPanel* FRPanel;
    QuestionPanel* MessYNC;
    // Right-hand bar
    QPushButton* CancBtn;
    QPushButton* HBtn1;
    QLabel* Label3;
    QPushButton* searchB;
    QPushButton* substitB;
    QPushButton* BtnTimeLine;
};

} // namespace torva::gui
