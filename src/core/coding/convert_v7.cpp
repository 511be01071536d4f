/*
 * Converts a project's version-7 files (coding files, the code register and the memo file) from
 * their fixed-width columns to the new line formats. readV7Project reads a project file's name,
 * data-file list and an overview of which files exist, and the two step functions then convert
 * files through one Transaction each. Every file goes through convertFile with a FileLayout, a
 * per-line check and convert pair, and is rewritten only when each of its non-blank lines passes
 * the check, with its original bytes kept as a ".v7" copy. Skipped files are collected with their
 * fault and shown in one warning, and the old and new lines are returned for display.
 */
#include "core/coding/convert_v7.h"

#include "core/app/config.h"
#include "core/app/strings_coding.h"
#include "core/app/strings_convert.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/memo.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "core/text/transaction.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace torva::coding {
namespace {

// The column widths of the version-7 files.
constexpr std::size_t PosField = 10;
constexpr std::size_t CodeField = 60;
// A register line holds the code in its first 80 characters and the count in the next 10.
constexpr std::size_t RegisterCodeField = 80;
constexpr std::size_t RegisterCountField = 10;
constexpr std::size_t MemoNameField = 64;
constexpr std::size_t MemoCodeField = 60;
// 64 name + 10 position + 60 code characters = 134, so the memo text starts at character 135.
constexpr std::size_t MemoTextStart = 134; // characters before the text

// A position column: digits only once the blanks are gone. Too large when it needs more than
// the 5 characters of the new field (leading zeros do not count).
V7LineFault checkPosition(std::string_view column) {
    // Example: "0000012345" has its first non-zero digit at index 5, so 5 significant digits pass,
    // while "123456" has 6 and is too large. An all-zero column counts 0 digits and passes; a
    // blank one gives NoPositions.
    const std::string digits = text::trim(column);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return V7LineFault::NoPositions;
    const auto first = digits.find_first_not_of('0');
    const std::size_t significant = first == std::string::npos ? 0 : digits.size() - first;
    return significant > PositionWidth ? V7LineFault::PositionTooLarge : V7LineFault::None;
}

// None, and any value not listed, gives an empty text.
std::string_view faultText(V7LineFault fault) {
    switch (fault) {
    case V7LineFault::NoPositions:
        return str::ConvertNoPositions;
    case V7LineFault::PositionTooLarge:
        return str::ConvertPositionTooLarge;
    case V7LineFault::RegisterBar:
        return str::ConvertRegisterBar;
    case V7LineFault::MemoTooShort:
        return str::ConvertMemoTooShort;
    case V7LineFault::MemoBar:
        return str::ConvertMemoBar;
    case V7LineFault::AlreadyConverted:
        return str::ConvertAlreadyConverted;
    case V7LineFault::CopyDiffers:
        return str::ConvertCopyDiffers;
    case V7LineFault::None:
        break;
    }
    return {};
}

// The file's bytes as they are; the ".v7" copy keeps exactly these.
std::string readBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF and all other bytes untranslated, so that the comparison with
    // joinCrLf and the ".v7" copy see the file exactly.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw text::FileError("Datei kann nicht gelesen werden: " + path.string());
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw text::FileError("Datei kann nicht gelesen werden: " + path.string());
    return bytes;
}

// Every line, the last included, ends in CR LF, which is how the new files are laid out and what a
// converted file's bytes are compared against.
std::string joinCrLf(const text::Lines& lines) {
    std::string s;
    for (const auto& l : lines)
        s.append(l).append("\r\n");
    return s;
}

struct FileLayout {
    V7LineFault (*check)(std::string_view);
    std::string (*convert)(std::string_view);
};

struct FileConversion {
    text::Lines oldLines;
    text::Lines newLines; // empty when the file was left alone
};

// Converts one file in place when every line of it is in the old layout: the lines decoded
// as every reader of the program decodes them (blank lines are no entries), the original
// bytes kept once as name + ".v7", the new lines written atomically. A file whose conversion
// gives its own bytes again is not touched.
FileConversion convertFile(const std::filesystem::path& path, const FileLayout& layout,
                           V7StepResult& result, text::Transaction& change) {
    FileConversion c;
    const std::string bytes = readBytes(path);
    const std::string name = path.filename().string();
    const text::Lines lines = text::decodeLines(bytes);
    // After the first faulty line the remaining non-blank lines are still gathered into oldLines
    // for display but are no longer checked, so each file records only its first fault. Its number
    // i + 1 counts blank lines too.
    bool fits = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (text::trimView(lines[i]).empty())
            continue;
        c.oldLines.push_back(lines[i]);
        if (!fits)
            continue;
        if (const auto fault = layout.check(lines[i]); fault != V7LineFault::None) {
            result.skipped.push_back({name, i + 1, fault});
            fits = false;
        }
    }
    if (!fits)
        return c;
    // Blank lines are dropped again here because the lines decoded from the backup below still
    // contain them.
    const auto convert = [&](const text::Lines& from) {
        text::Lines to;
        to.reserve(from.size());
        for (const auto& l : from)
            if (!text::trimView(l).empty())
                to.push_back(layout.convert(l));
        return to;
    };
    text::Lines newLines = convert(c.oldLines);
    // The file is already in the new format: its lines are returned for the view and nothing is
    // written.
    if (joinCrLf(newLines) == bytes) {
        c.newLines = std::move(newLines);
        return c;
    }
    // The copy sits beside the file, under the file's own name plus the backup extension.
    const auto backup =
        text::resolveInDir(path.parent_path(), name + std::string(str::ConvertBackupExt));
    std::error_code ec;
    if (std::filesystem::exists(backup, ec)) {
        // A converted file can still look like an old one (start 0, an end above 9999 and a
        // code of digits on every line); it is recognised as the conversion of its copy.
        if (joinCrLf(convert(text::decodeLines(readBytes(backup)))) == bytes) {
            result.skipped.push_back({name, 0, V7LineFault::AlreadyConverted});
            return c;
        }
        // Another version stands in the copy: converting would keep the original bytes nowhere.
        result.skipped.push_back({name, 0, V7LineFault::CopyDiffers});
        return c;
    }
    // The old file itself becomes the copy when the new one is put in place.
    change.keepAsBackup(path, backup);
    // Both paths are recorded only after they are queued in `change`; they are written when the
    // step commits.
    result.written.push_back(backup);
    c.newLines = std::move(newLines);
    change.writeLines(path, c.newLines);
    result.written.push_back(path);
    return c;
}

void informSkipped(const V7StepResult& r, Interaction& ui) {
    if (!r.skipped.empty())
        ui.inform(MessageKind::Warning, v7SkippedMessage(r.skipped));
}

std::string owned(std::string_view s) {
    return std::string(s);
}

// A name from a project file that may be used as a file of the code directory.
bool usableName(const std::string& name) {
    return !name.empty() && name != str::NoValue && text::isSafeFileName(name);
}

} // namespace

// ---- Single lines ----------------------------------------------------------------------------

V7LineFault checkV7CodingLine(std::string_view line) {
    // Characters 1-10 hold the start and 11-20 the end. A missing position outranks a too-large
    // one, so an end column of letters gives NoPositions even when the start is too large.
    const auto start = checkPosition(text::cpMid(line, 0, PosField));
    const auto end = checkPosition(text::cpMid(line, PosField, PosField));
    if (start == V7LineFault::NoPositions || end == V7LineFault::NoPositions)
        return V7LineFault::NoPositions;
    return start != V7LineFault::None ? start : end;
}

std::string convertV7CodingLine(std::string_view line) {
    // formatPosition trims each column and writes the number in plain decimal, so "0000000012"
    // becomes "   12". The code is characters 21-80, trimmed.
    return formatSegmentLine(text::cpMid(line, 0, PosField), text::cpMid(line, PosField, PosField),
                             text::trim(text::cpMid(line, 2 * PosField, CodeField)));
}

bool hasV7CodingLayout(const std::filesystem::path& codingFile) {
    // Only the first 1024 bytes and at most 3 non-blank lines are looked at. The result is false
    // when the file cannot be opened, when the head holds no non-blank line, when any checked line
    // fails, or when a ".v7" copy already exists.
    constexpr std::size_t Head = 1024;
    constexpr std::size_t LinesChecked = 3;
    std::ifstream in(codingFile, std::ios::binary);
    if (!in)
        return false;
    std::string head(Head, '\0');
    in.read(head.data(), static_cast<std::streamsize>(Head));
    head.resize(static_cast<std::size_t>(in.gcount()));
    text::Lines lines = text::decodeLines(head);
    // A file longer than the head may end it in the middle of a line.
    if (head.size() == Head && !lines.empty())
        lines.pop_back();
    std::size_t checked = 0;
    for (const auto& l : lines) {
        if (text::trimView(l).empty())
            continue;
        if (checkV7CodingLine(l) != V7LineFault::None)
            return false;
        if (++checked == LinesChecked)
            break;
    }
    return checked > 0 &&
           !text::existsInDir(codingFile.parent_path(),
                              codingFile.filename().string() + std::string(str::ConvertBackupExt));
}

V7LineFault checkV7RegisterLine(std::string_view line) {
    // A converted register line carries "code|count", so a bar marks the file as no longer in the
    // old layout.
    return line.find('|') == std::string_view::npos ? V7LineFault::None : V7LineFault::RegisterBar;
}

std::string convertV7RegisterLine(std::string_view line) {
    // Example: "ANGST" padded to 80 characters followed by "        17" gives "ANGST|17". A blank
    // count column leaves the code alone.
    std::string code = text::trim(text::cpMid(line, 0, RegisterCodeField));
    const std::string count = text::trim(text::cpMid(line, RegisterCodeField, RegisterCountField));
    if (!count.empty())
        code.append("|").append(count);
    return code;
}

V7LineFault checkV7MemoLine(std::string_view line) {
    // Converted memo lines have their separators right after the data file name.
    if (text::cpLeft(line, MemoNameField + PosField).find('|') != std::string::npos)
        return V7LineFault::MemoBar;
    // At 134 characters or fewer there is no memo text at all.
    if (text::cpLength(line) <= MemoTextStart)
        return V7LineFault::MemoTooShort;
    // Only a position that is too large rejects the line; a position column that is not a number
    // passes this check.
    if (checkPosition(text::cpMid(line, MemoNameField, PosField)) == V7LineFault::PositionTooLarge)
        return V7LineFault::PositionTooLarge;
    return V7LineFault::None;
}

std::string convertV7MemoLine(std::string_view line) {
    const std::string name = text::trim(text::cpMid(line, 0, MemoNameField));
    // The data file name loses its last 3 characters and takes the memo data extension, as
    // codingFileName does with "aco".
    const std::string file = text::cpDropRight(name, 3) + owned(str::ConvertMemoDataExt);
    const std::string position = text::cpMid(line, MemoNameField, PosField);
    const std::string code = text::trim(text::cpMid(line, MemoNameField + PosField, MemoCodeField));
    // An old text is one line: an "@" in it would end a line of the new format.
    std::string memo = text::cpDropLeft(line, MemoTextStart);
    // For example "see @12" becomes "see  12".
    std::replace(memo.begin(), memo.end(), '@', ' ');
    return memoLine(file, position, code, {memo});
}

// ---- The project -----------------------------------------------------------------------------

std::optional<std::vector<std::string>> openV7Conversion(ProjectState& p, Interaction& ui) {
    // When the program directory holds a config file, readOnConvertCreate applies it to `p` before
    // the project files are listed.
    const ConfigFile config = ConfigFile::load(p.ProgDir);
    if (config.exists())
        readOnConvertCreate(p, config);
    auto projects = text::listByMask(p.CodDir, str::ConvertProjectMask);
    if (projects.empty()) {
        ui.inform(MessageKind::Warning, str::NoProjectChooseNew);
        return std::nullopt;
    }
    return projects;
}

std::optional<V7Project> readV7Project(const std::string& codDir, std::string_view projectFile,
                                       Interaction& ui) {
    const auto path = text::resolveInDir(codDir, projectFile);
    // A name that is not a safe file name is treated exactly like a file that cannot be read.
    auto lines = text::isSafeFileName(projectFile) ? text::readLines(path) : std::nullopt;
    if (!lines) {
        ui.inform(MessageKind::Message, owned(str::ConvertNoSuchProjectFile) + owned(projectFile));
        return std::nullopt;
    }
    V7Project v;
    v.projectFile = path.filename().string();
    const auto line = [&](std::size_t i) {
        return i < lines->size() ? text::trim((*lines)[i]) : std::string();
    };
    // The third and ninth lines hold the project name and the data-file list name. Lines missing
    // from a short file read as empty, which usableName rejects.
    v.projectName = line(2);
    v.namFileName = line(8);
    if (!usableName(v.projectName) || !usableName(v.namFileName)) {
        ui.inform(MessageKind::Message, owned(str::ConvertBadProjectFile) + v.projectFile);
        return std::nullopt;
    }
    auto dataFiles = project::readDataFileList(text::resolveInDir(codDir, v.namFileName));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        return std::nullopt;
    }
    v.dataFiles = std::move(*dataFiles);

    // The overview lists the data files, then every coding file, indented or marked missing, then
    // the register and the memo file in the same way.
    const text::DirectoryIndex dir(codDir);
    const std::string indent(str::ConvertIndent);
    const std::string missing = indent + owned(str::ConvertMissing);
    v.overview = v.dataFiles;
    v.overview.emplace_back(" ");
    v.overview.emplace_back(str::ConvertCodingFiles);
    for (const auto& dataFile : v.dataFiles) {
        const std::string coding = codingFileName(dataFile);
        // A data file whose name is not safe is shown with the missing mark even when a file of
        // that coding name exists.
        const bool there = text::isSafeFileName(dataFile) && dir.exists(coding);
        v.overview.push_back((there ? indent : missing) + coding);
    }
    v.overview.emplace_back(" ");
    v.overview.push_back(owned(str::ConvertRegister) + ":");
    const std::string registerName = v.projectName + owned(str::ConvertRegisterExt);
    v.overview.push_back(dir.exists(registerName) ? indent + registerName
                                                  : missing + " " + owned(str::ConvertRegister));
    v.overview.push_back(owned(str::ConvertMemoFile) + ":");
    const std::string memoName = v.projectName + owned(str::ConvertMemoExt);
    v.overview.push_back(dir.exists(memoName) ? indent + memoName
                                              : missing + " " + owned(str::ConvertMemoFile));
    return v;
}

// ---- The two conversion steps ----------------------------------------------------------------

V7StepResult convertV7CodingFiles(const std::string& codDir, const V7Project& project,
                                  Interaction& ui, const RunHooks& hooks) {
    V7StepResult r;
    // Only names that pass isSafeFileName are given to codingFilesOnce.
    text::Lines safe;
    for (const auto& d : project.dataFiles)
        if (text::isSafeFileName(d))
            safe.push_back(d);
    const auto files = project::codingFilesOnce(codDir, safe);
    const FileLayout layout{checkV7CodingLine, convertV7CodingLine};
    text::Transaction change(codDir, hooks.onFileStep);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        // The stop request is checked before each file. Files already queued are still committed
        // below.
        if (hooks.stopped()) {
            r.stopped = true;
            break;
        }
        // A coding file that does not exist gets no progress report and no entry in either view.
        if (!f.exists)
            continue;
        hooks.progress(percentDone(i, files.size()), f.codingFile.filename().string());
        auto c = convertFile(f.codingFile, layout, r, change);
        // Both lists name the file, so that each new line stands beside its old one.
        for (auto* view : {&r.oldView, &r.newView})
            view->push_back(f.codingFile.filename().string());
        r.oldView.insert(r.oldView.end(), c.oldLines.begin(), c.oldLines.end());
        r.newView.insert(r.newView.end(), c.newLines.begin(), c.newLines.end());
    }
    // The commit runs after a stop too, so every file converted before the stop is written.
    change.commit();
    if (!r.stopped)
        hooks.progress(100, {});
    informSkipped(r, ui);
    return r;
}

V7StepResult convertV7RegisterAndMemos(const std::string& codDir, const V7Project& project,
                                       Interaction& ui, const RunHooks& hooks) {
    V7StepResult r;
    const text::DirectoryIndex dir(codDir);
    text::Transaction change(codDir, hooks.onFileStep);
    const std::string registerName = project.projectName + owned(str::ConvertRegisterExt);
    // In this step oldView shows the converted register and newView the converted memos, so the
    // two lists stand side by side.
    if (dir.exists(registerName)) {
        const auto path = dir.resolve(registerName);
        hooks.progress(0, path.filename().string());
        auto c = convertFile(path, {checkV7RegisterLine, convertV7RegisterLine}, r, change);
        r.oldView.push_back(owned(str::ConvertRegister) + ": " + path.filename().string());
        r.oldView.insert(r.oldView.end(), c.newLines.begin(), c.newLines.end());
    }
    const std::string memoName = project.projectName + owned(str::ConvertMemoExt);
    // A stop is checked only once, between the register and the memo file. A stop before the
    // register is not seen until after it has been converted.
    if (hooks.stopped()) {
        r.stopped = true;
    } else if (dir.exists(memoName)) {
        const auto path = dir.resolve(memoName);
        hooks.progress(50, path.filename().string());
        auto c = convertFile(path, {checkV7MemoLine, convertV7MemoLine}, r, change);
        r.newView.push_back(owned(str::ConvertMemos) + ": " + path.filename().string());
        r.newView.insert(r.newView.end(), c.newLines.begin(), c.newLines.end());
    }
    change.commit();
    if (!r.stopped)
        hooks.progress(100, {});
    informSkipped(r, ui);
    return r;
}

// Each skipped file goes on its own line after "\r". The line number appears only when it is
// non-zero; file-level faults such as AlreadyConverted carry 0.
std::string v7SkippedMessage(const std::vector<V7SkippedFile>& skipped) {
    std::string m(str::ConvertSkipped);
    for (const auto& s : skipped)
        m += "\r" + owned(str::ConvertIndent) + s.name + " (" +
             (s.line ? owned(str::ConvertSkipLine) + std::to_string(s.line) + ": " : "") +
             owned(faultText(s.fault)) + ")";
    return m;
}

} // namespace torva::coding
