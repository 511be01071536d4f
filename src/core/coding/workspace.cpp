/*
 * Serves the coding workspace: the paths of a data file's coding file, register and memo file, the
 * data files with a mark for those coded, telling recordings from transcripts, rows made from
 * coding lines with memo marks, searching rows by code, and deleting or replacing codes in a
 * coding file. The deleting and replacing functions reload the coding file, save it only when a
 * line changed and give the lines back sorted; only a deletion rebuilds the register.
 */
#include "core/coding/workspace.h"

#include "core/app/strings_workspace.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/memo.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <unordered_set>

namespace torva::coding {
namespace {

bool hasExtension(const std::string& lowerName, std::string_view ext) {
    return text::endsWith(lowerName, ext);
}

} // namespace

WorkspacePaths workspacePaths(const ProjectState& p, std::string_view dataFile) {
    return {codingFilePath(p.CodDir, dataFile), registerPath(p), memoFilePath(p)};
}

std::optional<std::vector<DataFileRow>> dataFileRows(const ProjectState& p) {
    // No list file gives nothing; names are moved from the list into the rows.
    auto list = project::readDataFileList(project::namFilePath(p));
    if (!list)
        return std::nullopt;
    std::vector<DataFileRow> rows;
    rows.reserve(list->size());
    const text::DirectoryIndex codDir(p.CodDir); // one listing for all entries
    for (auto& name : *list) {
        const bool coded = codDir.exists(codingFileName(name));
        rows.push_back({coded ? std::string(str::CodedMarker) : std::string(), std::move(name)});
    }
    return rows;
}

DataFileKind dataFileKind(const std::filesystem::path& path) {
    const std::string name = text::toLower(path.filename().string());
    // Extensions are compared on the lower-cased file name, text ones first; a name with none of
    // them is judged by its content.
    static constexpr std::array<std::string_view, 3> textExts = {".txt", ".text", ".asc"};
    static constexpr std::array<std::string_view, 24> mediaExts = {
        ".mp3", ".wav", ".ogg",  ".oga", ".opus", ".flac", ".m4a", ".aac",
        ".wma", ".aif", ".aiff", ".amr", ".mp4",  ".m4v",  ".mkv", ".avi",
        ".mov", ".wmv", ".webm", ".mpg", ".mpeg", ".ogv",  ".3gp", ".flv"};
    for (auto ext : textExts)
        if (hasExtension(name, ext))
            return DataFileKind::Transcript;
    for (auto ext : mediaExts)
        if (hasExtension(name, ext))
            return DataFileKind::Recording;
    // A file that cannot be opened counts as a recording.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return DataFileKind::Recording;
    char buf[4096];
    // Only the first 4096 bytes are read, and a NUL byte among them makes a recording; an empty
    // file therefore counts as a transcript.
    in.read(buf, sizeof buf);
    const std::string_view head(buf, static_cast<std::size_t>(in.gcount()));
    return head.find('\0') == std::string_view::npos ? DataFileKind::Transcript
                                                     : DataFileKind::Recording;
}

std::vector<SegmentRow> segmentRows(const text::Lines& codingLines) {
    std::vector<SegmentRow> rows;
    rows.reserve(codingLines.size());
    for (const auto& l : codingLines) {
        CodingLine c = CodingLine::parse(l);
        // Every row starts without memo; markMemoRows sets the real marks.
        rows.push_back({std::string(str::NoMemoMarker), c.startText(), c.endText(), c.code()});
    }
    return rows;
}

void markMemoRows(std::vector<SegmentRow>& rows, const text::Lines& memoLines,
                  std::string_view dataFile) {
    // The keys (start and code, trimmed) of this file's memos, then one look-up per row: the
    // same test as memoBelongsTo without comparing every row with every memo.
    std::unordered_set<std::string> keys;
    const std::string file = text::trim(dataFile);
    auto key = [](std::string_view start, std::string_view code) {
        std::string k = text::trim(start);
        k += '\n'; // in no trimmed field of a memo line
        k += text::trimView(code);
        return k;
    };
    for (const auto& line : memoLines) {
        auto m = parseMemo(line);
        // Only memos of this data file give keys, the file name compared ignoring case and
        // surrounding blanks.
        if (m && text::sameNameIgnoringCase(text::trim(m->file), file))
            keys.insert(key(m->position, m->code));
    }
    for (auto& r : rows)
        r.memo = keys.count(key(r.from, r.code)) ? str::MemoMarker : str::NoMemoMarker;
}

// The search starts at row after + 1, at row 0 for any negative after; -1 means no further row.
// Codes match when equal after trimming.
int findSegment(const std::vector<SegmentRow>& rows, std::string_view code, int after) {
    const std::string wanted = text::trim(code);
    for (std::size_t i = static_cast<std::size_t>(std::max(after + 1, 0)); i < rows.size(); ++i)
        if (text::trim(rows[i].code) == wanted)
            return static_cast<int>(i);
    return -1;
}

std::string foundRowText(const SegmentRow& row) {
    return text::concat({row.from, str::ColumnSep, row.to, str::ColumnSep, row.code});
}

std::vector<std::string> searchAllListing(std::string_view projectName,
                                          const std::string& codingFile, std::string_view code,
                                          const std::vector<SegmentRow>& rows) {
    std::vector<std::string> out = {
        text::concat({str::SearchListingProject, " ", projectName, str::SearchListingProjectSep,
                      codingFile}),
        text::concat({str::SearchListingOpen, code, str::SearchListingClose}), " "};
    // Each hit is the start of the next search, so every matching row is listed once, in row
    // order.
    for (int i = findSegment(rows, code, -1); i >= 0; i = findSegment(rows, code, i))
        out.push_back(" " + foundRowText(rows[static_cast<std::size_t>(i)]));
    out.emplace_back(" ");
    return out;
}

std::vector<std::string> gridExport(const std::vector<SegmentRow>& rows) {
    std::vector<std::string> out;
    out.reserve(rows.size() + 1);
    out.push_back(text::concat(
        {str::GridFrom, str::ExportFromToSep, str::GridTo, str::ColumnSep, str::GridCode}));
    for (const auto& r : rows)
        out.push_back(text::concat({r.from, str::ExportFromToSep, r.to, str::ColumnSep, r.code}));
    return out;
}

WorkspaceChange deleteSegmentCode(const ProjectState& p, const WorkspacePaths& paths,
                                  const SegmentRow& row, Interaction& ui) {
    WorkspaceChange result;
    result.lines = loadCodingFile(paths.codingFile);
    // Only a line that is really there changes anything.
    if (!removeFirstCodingLine(result.lines, row.from + row.to + row.code)) {
        // Without a match nothing is saved and the register is not rebuilt; the lines still come
        // back sorted.
        sortCodingLines(result.lines);
        return result;
    }
    result.changed = 1;
    // The file is saved before sorting, so it keeps its own order; only the returned lines are
    // sorted.
    saveCodingFile(paths.codingFile, result.lines);
    sortCodingLines(result.lines);
    result.rebuilt = rebuildRegister(p, ui);
    return result;
}

namespace {

// Loads the coding file, lets `edit` replace codes in its lines (it returns how many), saves
// the file when something changed and gives the lines sorted. A replacement that cannot be
// stored changes nothing, after its message.
template <typename Edit>
WorkspaceChange replaceCodes(const std::filesystem::path& codingFile, std::string_view replacement,
                             Interaction& ui, Edit edit) {
    WorkspaceChange result;
    result.lines = loadCodingFile(codingFile);
    // When checkStorableCode refuses the code, the edit never runs, changed stays 0 and the file
    // is left as loaded.
    if (checkStorableCode(replacement, ui)) {
        result.changed = edit(result.lines);
        if (result.changed > 0)
            saveCodingFile(codingFile, result.lines);
    }
    sortCodingLines(result.lines);
    return result;
}

} // namespace

WorkspaceChange replaceSegmentCode(const std::filesystem::path& codingFile,
                                   std::string_view searched, const SegmentRow& row,
                                   std::string_view replacement, Interaction& ui) {
    // The line is the one with the row's own fields: a mere text search for the code and the
    // two fields could hit another code of the same segment that contains the searched one.
    const std::string wanted = text::trim(searched);
    // Only the first line with the row's own start, end and trimmed code is replaced, rebuilt from
    // the row's position fields and the new code.
    return replaceCodes(codingFile, replacement, ui, [&](text::Lines& lines) -> std::size_t {
        for (auto& l : lines) {
            CodingLine c = CodingLine::parse(l);
            if (c.startText() == row.from && c.endText() == row.to &&
                text::trim(c.code()) == wanted) {
                l = formatSegmentLine(row.from, row.to, replacement);
                return 1;
            }
        }
        return 0;
    });
}

WorkspaceChange replaceAllCodes(const std::filesystem::path& codingFile, std::string_view searched,
                                std::string_view replacement, Interaction& ui) {
    const std::string wanted = text::trim(searched);
    return replaceCodes(codingFile, replacement, ui, [&](text::Lines& lines) {
        std::size_t changed = 0;
        for (auto& l : lines) {
            // Every line whose trimmed code equals the searched one changes, not just the first.
            if (text::trim(codeField(l)) != wanted)
                continue;
            // The first 2 * PositionWidth characters, the two position fields as cpLeft counts
            // them, stay and the code after them is replaced.
            l = text::cpLeft(l, 2 * PositionWidth) + std::string(replacement);
            ++changed;
        }
        return changed;
    });
}

} // namespace torva::coding
