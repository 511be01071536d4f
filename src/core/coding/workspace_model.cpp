/*
 * Implements the workspace model. open records the paths and the data file, and the load methods
 * fill the coding lines, memo marks and register. setLines keeps lines_ and rows_ in step, one row
 * per sorted coding line. Search and substitute share cursor_, armed_ and replaceAll_: searchStep
 * moves the cursor and arms OK, askReplaceAll and answer switch replace-all on or off, and replace
 * uses up the armed state before it writes. A delete goes through askDelete and then answer, which
 * keeps its own copy of the asked row, so a reload in between cannot change which segment is
 * removed.
 */
#include "core/coding/workspace_model.h"

#include "core/app/strings_workspace.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::coding {

// Segments, and any value the switch does not name, falls through to the segments help text.
std::string_view workspaceHelp(WorkspaceView view) {
    switch (view) {
    case WorkspaceView::FileList:
        return str::HelpFileList;
    case WorkspaceView::CodingEntry:
        return str::HelpCodingEntry;
    case WorkspaceView::Segments:
        break;
    }
    return str::HelpSegments;
}

// ---- The open data file ---------------------------------------------------------------------

void WorkspaceModel::open(const ProjectState& p, std::string dataFile) {
    // The paths are derived while dataFile still holds its text; the move on the next line leaves
    // the parameter in an unspecified state, so these two steps cannot swap.
    paths_ = workspacePaths(p, dataFile);
    dataFile_ = std::move(dataFile);
}

void WorkspaceModel::loadCodingFile() {
    text::Lines lines = coding::loadCodingFile(paths_.codingFile);
    // setLines takes sorted lines. The rows it builds carry no memo marks, so loadMemos has to run
    // afterwards for the marks to show.
    sortCodingLines(lines);
    setLines(std::move(lines));
}

void WorkspaceModel::loadMemos() {
    memoLines_ = text::readLinesOrEmpty(paths_.memoFile);
    // markMemoRows also clears the marks of rows no memo belongs to, so a reload removes stale
    // marks as well as adding new ones.
    markMemos(memoLines_, dataFile_);
}

void WorkspaceModel::loadRegister() {
    registerLines_ = coding::loadRegister(paths_.registerFile);
}

void WorkspaceModel::rebuildRegister(const ProjectState& p, Interaction& ui) {
    RebuildResult rebuilt = coding::rebuildRegister(p, ui);
    // Only a successful rebuild replaces the held register; every other outcome falls back to the
    // register file as stored.
    if (rebuilt.outcome == RebuildOutcome::Rebuilt)
        registerLines_ = std::move(rebuilt.lines);
    else
        loadRegister();
}

std::vector<std::string> WorkspaceModel::registerCodes() const {
    // One code is taken from each register line, then all are sorted without regard to case;
    // duplicates are kept.
    std::vector<std::string> codes;
    codes.reserve(registerLines_.size());
    for (const auto& l : registerLines_)
        codes.emplace_back(registerCode(l));
    text::sortCaseBlind(codes);
    return codes;
}

// ---- Lines and rows -------------------------------------------------------------------------

void WorkspaceModel::setLines(text::Lines sortedLines) {
    lines_ = std::move(sortedLines);
    // The rows are derived anew from the lines, so memo marks are lost here. cursor_ keeps its old
    // index into the new rows.
    rows_ = segmentRows(lines_);
}

void WorkspaceModel::markMemos(const text::Lines& memoLines, std::string_view dataFile) {
    markMemoRows(rows_, memoLines, dataFile);
}

int WorkspaceModel::rowOf(std::string_view from, std::string_view to) const {
    // Rows hold from and to exactly as stored, so the typed positions are first brought into
    // stored form; the first row with both fields equal wins.
    const std::string storedFrom = formatPosition(from);
    const std::string storedTo = formatPosition(to);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].from == storedFrom && rows_[i].to == storedTo)
            return static_cast<int>(i);
    return -1;
}

// ---- Search and substitute ------------------------------------------------------------------

void WorkspaceModel::startSearch(bool substitute) {
    substitute_ = substitute;
    cursor_ = -1;
    replaceAll_ = false;
    armed_ = false;
}

void WorkspaceModel::searchCodeChosen() {
    // Only the cursor goes back before the first row; armed_ and replaceAll_ keep their state.
    cursor_ = -1;
}

int WorkspaceModel::searchStep(std::string_view code, bool fromStart) {
    // Every step cancels a replace-all that was asked for but not yet carried out; a hit below
    // then arms OK for the found row instead.
    if (substitute_)
        replaceAll_ = false;
    // A delete or replacement may have shrunk the rows. A cursor past the end is pulled back to
    // the last row, so the search after it finds nothing further; with no rows it becomes -1.
    if (cursor_ >= static_cast<int>(rows_.size()))
        cursor_ = static_cast<int>(rows_.size()) - 1;
    const int found = findSegment(rows_, code, fromStart ? -1 : cursor_);
    // A miss leaves the cursor where it was, so Nächstes after the last match keeps returning -1
    // until a search from the start.
    if (found < 0) {
        if (substitute_)
            armed_ = false;
        return -1;
    }
    cursor_ = found;
    if (substitute_)
        armed_ = true;
    return found;
}

bool WorkspaceModel::searchFieldsReady(std::string_view searched, std::string_view replacement,
                                       Interaction& ui) const {
    if (text::trimView(searched).empty()) {
        ui.inform(MessageKind::Message, str::NothingChosen);
        return false;
    }
    // The replacement is required only in substitute mode; a plain search needs just the searched
    // code.
    if (substitute_ && text::trimView(replacement).empty()) {
        ui.inform(MessageKind::Message, str::ReplacementMissing);
        return false;
    }
    return true;
}

bool WorkspaceModel::replaceFieldsReady(std::string_view searched, std::string_view replacement,
                                        Interaction& ui) {
    // Either field missing gives the same message.
    if (text::trimView(searched).empty() || text::trimView(replacement).empty()) {
        ui.inform(MessageKind::Message, str::NothingChosen);
        return false;
    }
    return true;
}

WorkspaceModel::ReplaceTarget WorkspaceModel::replaceTarget() const {
    // Unarmed means nothing. A pending replace-all wins over a found row, and a found row counts
    // only while the cursor still indexes an existing row.
    if (!armed_)
        return ReplaceTarget::Nothing;
    if (replaceAll_)
        return ReplaceTarget::Everywhere;
    return hasRow(cursor_) ? ReplaceTarget::FoundRow : ReplaceTarget::Nothing;
}

bool WorkspaceModel::replace(std::string_view searched, std::string_view replacement,
                             Interaction& ui) {
    const ReplaceTarget target = replaceTarget();
    // Every path through replace disarms, so a second OK without a new search writes nothing.
    if (target == ReplaceTarget::Nothing) {
        armed_ = false;
        return false;
    }
    WorkspaceChange change;
    if (target == ReplaceTarget::Everywhere) {
        // Set back first: a failed write leaves nothing pending.
        replaceAll_ = false;
        armed_ = false;
        change = replaceAllCodes(paths_.codingFile, searched, replacement, ui);
    } else {
        armed_ = false;
        change = replaceSegmentCode(paths_.codingFile, searched, row(cursor_), replacement, ui);
    }
    // The returned lines replace the model's whatever the change count, so the rows are rebuilt
    // and the memo marks dropped.
    setLines(std::move(change.lines));
    return true;
}

// ---- The question panel ---------------------------------------------------------------------

void WorkspaceModel::askDelete(int r) {
    if (!hasRow(r))
        return;
    // A later click replaces the segment of a delete question still waiting. The row is copied so
    // that reloads before the answer cannot alter it.
    question_ = Question::Delete;
    questionSegment_ = row(r);
}

void WorkspaceModel::askReplaceAll() {
    // Replace-all is pending but stays disarmed until a yes answer; any delete question still
    // waiting is dropped along with its segment.
    replaceAll_ = true;
    armed_ = false;
    questionSegment_.reset();
    question_ = Question::ReplaceAll;
}

int WorkspaceModel::mode() const {
    switch (question_) {
    case Question::Delete:
        return ModeDelete;
    case Question::ReplaceAll:
        return ModeSubstitute;
    case Question::None:
        break;
    }
    // With no question waiting, the mode follows substitute_.
    return baseMode();
}

void WorkspaceModel::lineRemoved(int removedAt) {
    // Example: with the cursor at 4, a removal at 2 gives 3, still on the same row; a removal at 4
    // gives 3 and disarms unless replace-all is pending; a removal at 6 leaves it at 4.
    if (cursor_ < removedAt)
        return;
    if (cursor_ == removedAt && !replaceAll_)
        armed_ = false;
    --cursor_;
}

bool WorkspaceModel::answer(bool yes, const ProjectState& project, Interaction& ui) {
    const Question q = question_;
    // The question is cleared first, so every answer closes it, including one that writes nothing.
    question_ = Question::None;
    if (q == Question::ReplaceAll) {
        if (yes) {
            armed_ = true;
        } else {
            replaceAll_ = false;
            armed_ = false;
        }
        return false;
    }
    if (q != Question::Delete)
        return false;
    // The segment is taken out before the answer is checked, so a no or cancel forgets it as well.
    const std::optional<SegmentRow> asked = std::move(questionSegment_);
    questionSegment_.reset();
    if (!yes || !asked)
        return false;
    // The line's index must be found now, because once deleteSegmentCode has written the file the
    // line is gone. The key is the three fields joined and trimmed as a whole; when no line
    // matches, removedAt equals lines_.size().
    const std::string key = text::trim(asked->from + asked->to + asked->code);
    const int removedAt =
        static_cast<int>(std::find_if(lines_.begin(), lines_.end(),
                                      [&](const std::string& l) { return text::trim(l) == key; }) -
                         lines_.begin());
    WorkspaceChange change = deleteSegmentCode(project, paths_, *asked, ui);
    // The cursor is moved only when a line was actually removed.
    if (change.changed > 0)
        lineRemoved(removedAt);
    setLines(std::move(change.lines));
    return true;
}

} // namespace torva::coding
