/*
 * Shared helpers for the maintenance runs: input checks and closing messages through Interaction,
 * a visit of each coding file of a project with stop and progress hooks, and the reading of a
 * coding file into its bytes and lines, with flags for whether those bytes are already in written
 * form and sorted. CodingFilesChange routes every write through one text::Transaction. Its rewrite
 * and restore skip files whose bytes would not change, and in Rebuilt mode they count each file's
 * codes. rebuildRegister feeds those counts to coding::rebuildRegister. The order of calls is
 * rewrite or restore per file, then rebuildRegister, then commit.
 */
#include "core/maintenance/maintenance_files.h"

#include "core/app/strings_maintenance.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/text/collation.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::maintenance {

bool checkStorableCode(std::string_view code, Interaction& ui) {
    // A code holding CR, LF or "|" fails, and all three are found in one pass; an empty code
    // passes.
    if (code.find_first_of("\r\n|") == std::string_view::npos)
        return true;
    ui.inform(MessageKind::Message, std::string(str::MaintBadCode) + std::string(code));
    return false;
}

Visited forEachCodingFile(const std::string& codDir, const text::Lines& dataFiles, Interaction& ui,
                          const RunHooks& hooks,
                          const std::function<void(const project::ProjectCodingFile&)>& visit) {
    // The old-layout files are taken out of the list and reported before the loop, so `total`
    // counts only the files that will be visited.
    auto files = project::codingFilesOnce(codDir, dataFiles);
    const auto oldLayout = project::leaveOutOldLayout(files);
    project::informOldLayout(oldLayout, ui);
    Visited v;
    v.oldLayout = oldLayout.size();
    v.total = files.size();
    for (const auto& f : files) {
        // Checked before each file, so a stop always falls between two files and `visited` counts
        // the finished ones.
        if (hooks.stopped()) {
            v.stopped = true;
            break;
        }
        // Progress is the share done before this file: with 4 files it reports 0, 25, 50 and 75,
        // then 100 after the loop.
        hooks.progress(percentDone(v.visited, v.total), f.dataFile);
        visit(f);
        ++v.visited;
    }
    // A stopped run never reports 100.
    if (!v.stopped)
        hooks.progress(100, {});
    return v;
}

void informStopped(const Visited& v, Interaction& ui) {
    ui.inform(MessageKind::Information,
              std::string(str::MaintStoppedAfter) + std::to_string(v.visited) +
                  std::string(str::MaintStoppedOf) + std::to_string(v.total) +
                  std::string(str::MaintStoppedRest));
}

std::string filesText(std::size_t files) {
    // Only exactly one takes the singular text; zero is plural.
    return std::to_string(files) +
           std::string(files == 1 ? str::MaintFilesOne : str::MaintFilesMany);
}

void informCounts(long long codings, std::size_t files, std::string_view done, Interaction& ui) {
    ui.inform(MessageKind::Information,
              std::to_string(codings) +
                  std::string(codings == 1 ? str::MaintCodingsOne : str::MaintCodingsMany) +
                  filesText(files) + std::string(done));
}

bool checkChosen(bool chosen, Interaction& ui) {
    if (!chosen)
        ui.inform(MessageKind::Information, str::MaintNothingChosen);
    return chosen;
}

CodingFileBefore readCodingFileBefore(const std::filesystem::path& codingFile, bool checkOrder) {
    CodingFileBefore b;
    // An unreadable file returns the defaults: empty bytes and lines, asWritten true, inOrder
    // false.
    auto bytes = text::readBytes(codingFile);
    if (!bytes)
        return b;
    b.bytes = std::move(*bytes);
    bool asTheyStand = false;
    b.lines = text::decodeLines(b.bytes, asTheyStand);
    // Most files are as the program writes them: lines that are the bytes as they stand, none
    // of them blank, each followed by CR LF (the only line end of two bytes). Checked on the
    // bytes, without going through the lines again.
    if (asTheyStand) {
        std::size_t written = 0;
        bool blank = false;
        bool inOrder = checkOrder;
        std::string_view last;
        text::forEachLine(b.bytes, [&](std::string_view l) {
            // Every line adds its length plus two bytes, so the sum matches the file size only
            // when each line was followed by a two-byte end.
            written += l.size() + 2;
            blank = blank || coding::isBlankLine(l);
            // the order as the lines lie together in the file's bytes
            if (inOrder && !last.empty() && text::lessCaseBlind(l, last))
                inOrder = false;
            last = l;
        });
        b.asWritten = !blank && written == b.bytes.size();
        // Order is only trusted for a file that is also as written.
        b.inOrder = inOrder && b.asWritten;
    } else {
        b.asWritten = false;
    }
    if (!b.asWritten) {
        // Fallback: blank lines are dropped and the lines re-encoded; `normalized` is kept only
        // when it differs from the bytes, because rewrite writes it as the backup.
        coding::dropBlankLines(b.lines);
        b.normalized = text::linesAsWritten(b.lines);
        b.asWritten = b.normalized == b.bytes;
        if (b.asWritten)
            b.normalized.clear();
    }
    return b;
}

void sortChangedLines(const CodingFileBefore& before, text::Lines& lines,
                      std::vector<std::uint32_t> moved) {
    // A sorted file needs only its moved lines placed among the others; any other file is sorted
    // whole.
    if (before.inOrder)
        coding::sortCodingLinesAround(lines, std::move(moved));
    else
        coding::sortCodingLines(lines);
}

// The transaction works in CodDir and reports each file step to hooks.onFileStep.
CodingFilesChange::CodingFilesChange(const ProjectState& p, const RunHooks& hooks, Register reg)
    : p_(p), t_(p.CodDir, hooks.onFileStep), register_(reg) {}

void CodingFilesChange::rewrite(const std::filesystem::path& codingFile,
                                const CodingFileBefore& before, const text::Lines& lines,
                                const std::filesystem::path* backup) {
    const std::string after = text::linesAsWritten(lines);
    // In Rebuilt mode every file is counted, unchanged ones too, since the register rebuild takes
    // each file's counts from `counts_`.
    if (register_ == Register::Rebuilt)
        count(codingFile, after);
    if (after == before.bytes) {
        // Nothing changes: the file stays, its backup is a copy.
        if (backup)
            t_.write(*backup, before.bytes);
        return;
    }
    // In Edited mode a changed file is only remembered; rebuildRegister counts it later from its
    // prepared content.
    if (register_ == Register::Edited)
        uncounted_.push_back(codingFile);
    if (backup) {
        // Bytes already in written form are moved into the backup; otherwise the backup gets
        // `normalized`, so a backup always holds the written form.
        if (before.asWritten)
            t_.keepAsBackup(codingFile, *backup);
        else
            t_.write(*backup, before.normalized);
    }
    t_.write(codingFile, after);
}

void CodingFilesChange::restore(const std::filesystem::path& codingFile, const text::Lines& lines) {
    const std::string after = text::linesAsWritten(lines);
    if (register_ == Register::Rebuilt)
        count(codingFile, after);
    std::error_code ec;
    // The size is checked first so that a file which cannot hold these lines is never read; a
    // missing file sets `ec` and is written.
    if (std::filesystem::file_size(codingFile, ec) == after.size() && !ec)
        if (const auto now = text::readBytes(codingFile); now && *now == after)
            return;
    if (register_ == Register::Edited)
        uncounted_.push_back(codingFile);
    t_.write(codingFile, after);
}

void CodingFilesChange::write(const std::filesystem::path& file, const text::Lines& lines) {
    t_.writeLines(file, lines);
}

coding::RebuildResult CodingFilesChange::rebuildRegister(Interaction& ui) {
    // Deferred files are counted from what the transaction prepared for them; an unreadable one
    // counts as empty, with no codes.
    for (const auto& f : uncounted_)
        if (const auto prepared = t_.preparedFor(f))
            count(f, text::readBytes(*prepared).value_or(std::string()));
    uncounted_.clear();
    // Each code's entry in the counter, found once: the other files add to it by its number.
    constexpr std::size_t Unknown = coding::CodeCounter::NoEntry;
    // Entries are found lazily per code number: the first file holding code 3 twice adds it with
    // 2, and a later file holding it five times adds 5 to that entry, giving 7.
    std::vector<std::size_t> entries(codes_.size(), Unknown);
    return coding::rebuildRegister(
        p_, ui,
        [&](const std::filesystem::path& f, coding::CodeCounter& counter) {
            const auto it = counts_.find(f.string());
            // A file with no kept counts gives false to the rebuild.
            if (it == counts_.end())
                return false;
            for (const auto& [id, n] : it->second) {
                if (entries[id] == Unknown)
                    entries[id] = counter.add(codes_.text(id), n);
                else
                    counter.addTo(entries[id], n);
            }
            return true;
        },
        t_);
}

void CodingFilesChange::count(const std::filesystem::path& codingFile, std::string_view written) {
    // As a rebuild counts a file (coding::countLines): each code exactly, in order of first
    // occurrence, "@" and blank codes left out; one lookup per line. The lines are read from
    // the bytes written for them (no line holds a line end), which lie together in memory.
    auto& counts = counts_[codingFile.string()];
    // A file counted again replaces its earlier counts.
    counts.clear();
    text::forEachLine(written, [&](std::string_view l) {
        const std::string_view code = coding::codeField(l);
        const std::uint32_t id = codes_.add(code);
        // A new code gets the next number, which equals the size of `noCode_`, so the per-number
        // vectors grow in step with `codes_`.
        if (id == noCode_.size()) {
            noCode_.push_back(code == coding::NoCode || text::trimView(code).empty());
            fileCounts_.push_back(0);
        }
        if (noCode_[id])
            return;
        // `fileCounts_` is scratch: the first occurrence adds a pair, and the loop below copies
        // the totals and zeroes the scratch for the next file; codes X, Y, X give (X, 2), (Y, 1).
        if (fileCounts_[id]++ == 0)
            counts.emplace_back(id, 0);
    });
    for (auto& [id, n] : counts) {
        n = fileCounts_[id];
        fileCounts_[id] = 0;
    }
}

void CodingFilesChange::commit() {
    t_.commit();
}

std::string withCode(std::string_view line, std::string_view code) {
    const std::string_view column = coding::codeField(line);
    // Everything before the code field is kept and the new code appended, so it replaces the old
    // code whatever their lengths.
    std::string out(line.substr(0, line.size() - column.size()));
    out += code;
    return out;
}

std::string_view trimmedCode(std::string_view line) {
    return text::trimView(coding::codeField(line));
}

} // namespace torva::maintenance
