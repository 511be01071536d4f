#pragma once
// The state of the coding workspace without its windows: the open data file, its coding
// lines and their grid rows, its memos and the register; the search cursor, the armed state of
// replace, replace-all, the question waiting for an answer, and the mode number each state
// stands for. The panels show what the model holds and pass their clicks on; the rules (where
// the cursor goes after a delete, which row a save shows, when "OK" replaces what, which fields
// a search needs) live here and are tested without Qt.

#include "core/coding/workspace.h"
#include "core/text/text_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

// What the workspace shows, for its help button.
enum class WorkspaceView { FileList, CodingEntry, Segments };
std::string_view workspaceHelp(WorkspaceView view);

class WorkspaceModel {
public:
    // The mode numbers of the workspace: coding, a delete question, the memo dialog,
    // substitute mode.
    static constexpr int ModeCoding = 0;
    static constexpr int ModeMemo = 200;
    static constexpr int ModeDelete = 501;
    static constexpr int ModeSubstitute = 502;

    enum class Question { None, Delete, ReplaceAll };

    // ---- The open data file
    // The data file whose coding file, memos and register the workspace works on (nothing is
    // read yet).
    void open(const ProjectState& p, std::string dataFile);
    const std::string& dataFile() const { return dataFile_; }
    const WorkspacePaths& paths() const { return paths_; }
    // Reads the coding file anew, sorted; the memo marks are set apart.
    void loadCodingFile();
    // Reads the memo file anew and marks the rows that have a memo.
    void loadMemos();
    const text::Lines& memoLines() const { return memoLines_; }
    // Reads the register as stored.
    void loadRegister();
    // Rebuilds the register from every coding file of the project; when that fails, what is
    // stored is read.
    void rebuildRegister(const ProjectState& p, Interaction& ui);
    // The register's codes, sorted without regard to case.
    std::vector<std::string> registerCodes() const;

    // ---- Lines and rows
    // Takes the coding file's sorted lines as they are now; the memo marks are set apart.
    void setLines(text::Lines sortedLines);
    // Marks the rows that a memo of `dataFile` belongs to.
    void markMemos(const text::Lines& memoLines, std::string_view dataFile);
    const text::Lines& lines() const { return lines_; }
    const std::vector<SegmentRow>& rows() const { return rows_; }
    bool hasRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
    const SegmentRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
    // The row of the segment with these positions (as typed; compared as stored), for
    // showing a segment just saved; -1 when there is none.
    int rowOf(std::string_view from, std::string_view to) const;

    // ---- Search and substitute
    // Opens the search (substitute = false) or the substitute panel: the cursor goes before
    // the first row, nothing is armed and no replace-all is pending.
    void startSearch(bool substitute);
    bool substitute() const { return substitute_; }
    // The mode the workspace is in while no question waits.
    int baseMode() const { return substitute_ ? ModeSubstitute : ModeCoding; }
    // A new code to search for: searched from the first row on.
    void searchCodeChosen();
    // "Suchen" (fromStart) or "Nächstes": the next row with `code`. Returns the found row,
    // or -1 (the cursor stays; in substitute mode "OK" is disarmed).
    int searchStep(std::string_view code, bool fromStart);
    // "Suchen", "Nächstes" and "Alle" need a searched code and, in substitute mode, its
    // replacement; a missing one is said.
    bool searchFieldsReady(std::string_view searched, std::string_view replacement,
                           Interaction& ui) const;
    int cursor() const { return cursor_; }
    bool armed() const { return armed_; }
    bool replaceAllPending() const { return replaceAll_; }

    // What "OK" of the substitute panel does now.
    enum class ReplaceTarget { Nothing, FoundRow, Everywhere };
    ReplaceTarget replaceTarget() const;
    // "OK" needs both codes; without one nothing is chosen.
    static bool replaceFieldsReady(std::string_view searched, std::string_view replacement,
                                   Interaction& ui);
    // "OK": replaces the code of the found row or, after "Alle" and " JA ", everywhere, and
    // takes the file's new lines. Nothing is written unless armed. Returns whether the file
    // was written.
    bool replace(std::string_view searched, std::string_view replacement, Interaction& ui);

    // ---- The question panel
    // A click on a position: asks whether to delete the row's code.
    void askDelete(int row);
    // "Alle" in substitute mode: asks whether to replace everywhere; this question takes
    // the place of a delete question still waiting.
    void askReplaceAll();
    Question question() const { return question_; }
    // The mode while the current question waits.
    int mode() const;
    // " JA " / " NEIN " / "Abbruch". A delete answered " JA " removes the code of the row that
    // was asked about (even when the rows moved since) and takes the file's new lines; the
    // search cursor follows the rows that move up. Returns whether the file was written.
    bool answer(bool yes, const ProjectState& project, Interaction& ui);

private:
    // The rows below `removedAt` move up by one, and the cursor with them; a found row that is
    // gone can no longer be replaced.
    void lineRemoved(int removedAt);

    std::string dataFile_;
    WorkspacePaths paths_;
    text::Lines memoLines_;
    text::Lines registerLines_;
    text::Lines lines_;
    std::vector<SegmentRow> rows_;
    int cursor_ = -1;
    bool substitute_ = false;
    bool armed_ = false;
    bool replaceAll_ = false;
    Question question_ = Question::None;
    // The segment the delete question is about; the rows may move before it is answered.
    std::optional<SegmentRow> questionSegment_;
};

} // namespace torva::coding
