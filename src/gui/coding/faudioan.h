#pragma once
// The coding workspace faudioan: choose a data file of the project, play it (or read it, for
// a transcript), mark a segment, attach up to three codes and save; review the coded
// segments, delete single codes, play a coded segment, open its memo, search and replace a
// code, open the timeline. Every change is written to the coding file at once and the code
// register is rebuilt.

#include "core/coding/workspace.h"
#include "core/text/text_file.h"
#include "gui/app/gui_context.h"
#include "gui/coding/player_factory.h"

#include <QDialog>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace torva::gui {

class TrackBar;
class TranscriptView;
class VideoArea;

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
    const text::Lines& codingLines() const { return codingLines_; }
    const std::vector<coding::SegmentRow>& segmentRows() const { return rows_; }
    media::Player* player() const { return player_.get(); }
    bool playToEnd() const { return playToEnd_; }
    bool repArmed() const { return repArmed_; }
    int searchCursor() const { return cursor_; }
    bool isTranscript() const { return transcript_; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Sg1Content { DataFiles, Catalogues };
    enum class Question { None, Delete, ReplaceAll };

    void buildLayout();
    void FormShow();
    void fillDataFiles();
    void showFileChoice(bool show);
    bool cataloguesShown() const;
    void leaveCatalogues();
    void openDataFile(const std::string& name);
    void setUpPlayer(const std::filesystem::path& path);
    void setUpTranscript(const std::filesystem::path& path);
    // Reads the coding file and shows its lines.
    void reloadCodingFile();
    // Takes the coding file's sorted lines as they are now into rows with memo marks and
    // shows them in the grid.
    void showCodingLines(text::Lines sortedLines);
    void fillCG();
    void markMemoRows();
    void reloadRegister();
    void fillCodeList(QListWidget* list);
    void rebuildRegister();
    void showCodingEntry();
    void hideCodingEntry();
    void showQuestion(Question q, std::string_view text);
    void hideQuestion();
    void setRepArmed(bool armed);
    // A fresh register in the code list, and a search from the first segment on.
    void startSearch();
    void searchStep(bool fromStart);
    bool checkSearchFields(bool needReplacement);
    void openMemo(int row);
    void playSegment(int row);
    // "Pos. 1" and "Pos. 2" of a recording: the paused position into the field and the
    // track bar's selection.
    void takePosition(QLineEdit* field, void (TrackBar::*markSelection)(int));
    void showTime(qint64 ms);
    void showClock();
    // Jumps to a time, starting the recording first when it is not playing or paused.
    void seekAndPlay(qint64 ms);
    bool playing() const;
    bool paused() const;
    bool playerUsable() const;
    int baseMode() const;
    std::filesystem::path dataFilePath() const;
    std::optional<long long> integerField(QLineEdit* edit);

    GuiContext& ctx_;
    PlayerFactory playerFactory_;
    std::unique_ptr<media::Player> player_;

    // Workspace state
    std::string dataFile_;
    coding::WorkspacePaths paths_;
    text::Lines codingLines_;
    text::Lines registerLines_;
    text::Lines memoLines_;
    std::vector<coding::SegmentRow> rows_;
    Sg1Content sg1Content_ = Sg1Content::DataFiles;
    int cursor_ = -1;
    bool replaceAll_ = false;
    bool repArmed_ = false;
    bool substitute_ = false;
    Question question_ = Question::None;
    // The segment the delete question is about; the rows may move before it is answered.
    std::optional<coding::SegmentRow> questionSegment_;
    bool playToEnd_ = false;
    bool dragging_ = false;
    bool transcript_ = false;
    qint64 pendingSeek_ = -1;

    // File list
    QTableWidget* SG1;
    // Work area: player panel, panels below it, coded segments
    QWidget* WorkArea;
    QWidget* PlayerPanel;
    QStackedWidget* PlayerStack;
    VideoArea* MediaPlayer;
    TranscriptView* Transcript;
    QLabel* PlaybackNote;
    TrackBar* ProgBar;
    QLabel* ProgLabel1;
    QLabel* ProgLabel2;
    QLabel* TimeLabel;
    QPushButton* PlayBtn;
    QPushButton* PauseBtn;
    QPushButton* ResumeBtn;
    QPushButton* StopBtn;
    QPushButton* Pos1Btn;
    QPushButton* Pos2Btn;
    QPushButton* CodeBtn;
    QPushButton* LoopBtn;
    QTableWidget* CG;
    // Coding entry
    QGroupBox* Codieren;
    QLabel* lvon;
    QLineEdit* evon;
    QLabel* lbis;
    QLineEdit* ebis;
    QListWidget* mcbox;
    QLineEdit* ecod1;
    QLineEdit* ecod2;
    QLineEdit* ecod3;
    QPushButton* csaveBtn;
    QPushButton* ccancBtn;
    QPushButton* clearBtn;
    // Search and substitute
    QFrame* FRPanel;
    QListWidget* holmc;
    QLabel* LabFLabel;
    QLineEdit* LabFEdit;
    QLabel* LabRLabel;
    QLineEdit* LabREdit;
    QLineEdit* RepEdit;
    QPushButton* FRBtn;
    QPushButton* NextBtn;
    QPushButton* AllBtn;
    QPushButton* RepBtn;
    QPushButton* FRCBtn;
    QListWidget* ListBox4;
    // Question panel
    QFrame* MessYNC;
    QLabel* StaticText1;
    QListWidget* ListBox2;
    QPushButton* YesB;
    QPushButton* NoB;
    QPushButton* CaB;
    // Right-hand bar
    QPushButton* CancBtn;
    QPushButton* HBtn1;
    QLabel* Label3;
    QPushButton* searchB;
    QPushButton* substitB;
    QPushButton* BtnTimeLine;
};

} // namespace torva::gui
