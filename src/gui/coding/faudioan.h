#pragma once
// The coding workspace faudioan: choose a data file of the project, play it (or read it, for
// a transcript), mark a segment, attach up to three codes and save; review the coded
// segments, delete single codes, play a coded segment, open its memo, search and replace a
// code, open the timeline. Every change is written to the coding file at once and the code
// register is rebuilt.
//
// The dialog wires its panels together (file list, player, coded segments, coding entry,
// search/replace, question, the right-hand bar): each panel keeps its controls to itself and
// handles them, and the dialog joins the panels' signals to the other panels' methods. The
// rules of search, replace and delete and the open file's state are in
// coding::WorkspaceModel, the file changes in core/coding/workspace.h.

#include "core/coding/workspace_model.h"
#include "core/text/text_file.h"
#include "gui/app/gui_context.h"
#include "gui/coding/player_factory.h"

#include <QDialog>

#include <string>
#include <vector>

class QWidget;

namespace torva::gui {

class CodingEntryPanel;
class FileListPanel;
class PlayerPanel;
class QuestionPanel;
class SearchPanel;
class SegmentGrid;
class SegmentMarker;
class WorkspaceArea;
class WorkspaceBar;

class faudioan : public QDialog {
    Q_OBJECT
public:
    // Without a factory the workspace plays with libVLC.
    explicit faudioan(GuiContext& ctx, PlayerFactory playerFactory = {}, QWidget* parent = nullptr);
    ~faudioan() override;

    // What tests and the timeline look at.
    const std::string& currentDataFile() const { return model_.dataFile(); }
    const text::Lines& codingLines() const { return model_.lines(); }
    const std::vector<coding::SegmentRow>& segmentRows() const { return model_.rows(); }
    media::Player* player() const;
    bool playToEnd() const;
    bool repArmed() const { return model_.armed(); }
    int searchCursor() const { return model_.cursor(); }
    bool isTranscript() const;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout(PlayerFactory playerFactory);
    void wire();
    void FormShow();
    void showFileChoice(bool show);
    bool cataloguesShown() const;
    void leaveCatalogues();
    // ---- The file list: a data file to code, or a catalogue for the timeline
    void chooseDataFile(const std::string& name);
    void openDataFile(const std::string& name);
    // A transcript with a time map: its recording in the player panel.
    void playAlongsideRecording(const std::string& transcript);
    void openTimeline(const std::string& catalogue);
    // "Zeitlinie": the catalogues in the file list, or back from them.
    void showCatalogueChoice();
    // The coding file's lines in the grid, with their memo marks.
    void reloadCodingFile();
    void showRows();
    void markMemoRows();
    // The register's codes in the code lists, as stored or rebuilt.
    void reloadRegister();
    void rebuildRegister();
    void showRegisterCodes();
    // The coding entry takes the place of the search panel.
    void showCodingEntry();
    // A saved segment: the grid and the register anew, the segment shown.
    void showSavedSegment(const std::string& from, const std::string& to);
    // ---- A click on a segment of the grid
    void openMemo(int row);
    void askDelete(int row);
    void playSegment(int row);
    // The question the model waits for, in the question panel, and the mode it stands for.
    void showQuestion(std::string_view text);
    void answerQuestion(bool yes);
    void showArmed();
    // A fresh register in the code list, and a search from the first segment on.
    void startSearch(bool substitute);
    // The help text for what is shown.
    void showHelp();

    GuiContext& ctx_;
    coding::WorkspaceModel model_;

    // The panels
    FileListPanel* SG1;
    WorkspaceArea* WorkArea;
    PlayerPanel* Player;
    SegmentGrid* CG;
    CodingEntryPanel* Codieren;
    SearchPanel* FRPanel;
    QuestionPanel* MessYNC;
    WorkspaceBar* Bar;
    SegmentMarker* Marker;
};

} // namespace torva::gui
