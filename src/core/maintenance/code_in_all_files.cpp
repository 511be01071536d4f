/*
 * Deletes or replaces one code across every coding file of the project and keeps the register in
 * step. openCodes loads the register and the data-file list the dialogs need. Both operations then
 * hand a per-file line change and a register update to rewriteAllCodingFiles. It rewrites each
 * existing coding file with a backup inside one CodingFilesChange and commits it. A run stopped by
 * the hooks skips the register update and rebuilds the register from the files instead.
 */
#include "core/maintenance/code_in_all_files.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_maintenance.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <functional>

namespace torva::maintenance {
namespace {

// The register is read first; when it is missing, the data-file list is not read and only that one
// message appears. The outcome stays Opened only when both were loaded.
OpenCodesResult openCodes(const ProjectState& p, Interaction& ui, MessageKind kind,
                          const std::string& noListText) {
    OpenCodesResult r;
    auto reg = text::readLines(coding::registerPath(p));
    if (!reg) {
        ui.inform(kind, str::MaintNoRegister);
        r.outcome = OpenCodesOutcome::NoRegister;
        return r;
    }
    r.codes.registerLines = std::move(*reg);
    auto list = project::readDataFileList(project::dataFileListPath(p));
    if (!list) {
        ui.inform(kind, noListText);
        r.outcome = OpenCodesOutcome::NoDataFileList;
        return r;
    }
    r.codes.dataFiles = std::move(*list);
    return r;
}

// Goes through the coding files of the list, each once: a missing one is passed over; an
// existing one is loaded, `change` applied, and the result and the file's backup prepared.
// `finish` adds the register to the change before it is put in place. When the hooks stop the
// run, the files gone through are changed all the same, the register is rebuilt from the
// coding files as they then stand and the stop is reported; false then.
bool rewriteAllCodingFiles(const ProjectState& p, const text::Lines& dataFiles, Interaction& ui,
                           const RunHooks& hooks, AllFilesResult& r,
                           const std::function<void(text::Lines&)>& change,
                           const std::function<void(CodingFilesChange&)>& finish) {
    const text::DirectoryIndex dir(p.CodDir);
    CodingFilesChange files(p, hooks, CodingFilesChange::Register::Edited);
    const Visited v =
        forEachCodingFile(p.CodDir, dataFiles, ui, hooks, [&](const project::ProjectCodingFile& f) {
            if (!f.exists)
                return;
            CodingFileBefore before = readCodingFileBefore(f.codingFile);
            text::Lines lines = std::move(before.lines);
            const auto backup = dir.resolve(oneStepBackupName(f.codingFile.filename().string()));
            // `change` adds to r.changed, so a different total after it means this file lost or
            // had lines replaced and counts once in changedFiles.
            const long long changedBefore = r.changed;
            change(lines);
            if (r.changed != changedBefore)
                ++r.changedFiles;
            // Every existing file is rewritten and backed up, whether or not `change` altered it,
            // so `written` gets a backup and a file for each.
            files.rewrite(f.codingFile, before, lines, &backup);
            r.written.push_back(backup);
            r.written.push_back(f.codingFile);
        });
    // finish runs before commit, so the register update goes out in the same change as the coding
    // files.
    if (!v.stopped) {
        finish(files);
        files.commit();
        return true;
    }
    r.stopped = true;
    // finish is skipped. The register is rebuilt from the coding files, and its lines and path are
    // taken only when the rebuild succeeded.
    const auto rebuilt = files.rebuildRegister(ui);
    files.commit();
    if (rebuilt.outcome == coding::RebuildOutcome::Rebuilt) {
        r.registerLines = rebuilt.lines;
        r.written.push_back(rebuilt.path);
    }
    informStopped(v, ui);
    return false;
}

void writeRegister(const ProjectState& p, AllFilesResult& r, CodingFilesChange& files) {
    const auto path = coding::registerPath(p);
    files.write(path, r.registerLines);
    r.written.push_back(path);
}

} // namespace

std::vector<std::string> ProjectCodes::codes() const {
    std::vector<std::string> out;
    out.reserve(registerLines.size());
    for (const auto& l : registerLines)
        out.emplace_back(coding::registerCode(l));
    return out;
}

OpenCodesResult openForDelete(const ProjectState& p, Interaction& ui) {
    return openCodes(p, ui, MessageKind::Warning,
                     text::joinPath(p.CodDir, p.ProjectName + ".nam") +
                         std::string(str::DelListNotFound));
}

OpenCodesResult openForReplace(const ProjectState& p, Interaction& ui) {
    return openCodes(p, ui, MessageKind::Message, std::string(str::NoDataFileList));
}

// Drops the last character and appends "_"; e.g. "notes.txt" gives "notes.tx_".
std::string oneStepBackupName(std::string_view codingFileName) {
    return text::cpDropRight(codingFileName, 1) + "_";
}

AllFilesResult deleteCodeInAllFiles(const ProjectState& p, const ProjectCodes& codes,
                                    std::string_view code, Interaction& ui, const RunHooks& hooks) {
    AllFilesResult r;
    // Both sides are compared trimmed, so " A " removes lines coded "A".
    const std::string_view gone = text::trimView(code);
    // The register is copied first so an early return still reports it unchanged.
    r.registerLines = codes.registerLines;
    if (!checkChosen(!gone.empty(), ui))
        return r;
    const bool complete = rewriteAllCodingFiles(
        p, codes.dataFiles, ui, hooks, r,
        [&](text::Lines& lines) {
            // erase_if returns how many lines it removed, which is added to the total.
            r.changed += static_cast<long long>(
                std::erase_if(lines, [&](const std::string& l) { return trimmedCode(l) == gone; }));
        },
        [&](CodingFilesChange& files) {
            // Register lines are matched on their trimmed code, like the coding lines.
            std::erase_if(r.registerLines, [&](const std::string& l) {
                return text::trimView(coding::registerCode(l)) == gone;
            });
            writeRegister(p, r, files);
        });
    r.done = complete;
    if (complete)
        informCounts(r.changed, r.changedFiles, str::MaintDeleted, ui);
    return r;
}

AllFilesResult replaceCodeInAllFiles(const ProjectState& p, const ProjectCodes& codes,
                                     std::string_view oldCode, std::string_view typedNewCode,
                                     Interaction& ui, const RunHooks& hooks) {
    AllFilesResult r;
    r.registerLines = codes.registerLines;
    // Only emptiness is checked here: oldCode is not trimmed and is later compared exactly.
    if (!checkChosen(!oldCode.empty() && !typedNewCode.empty(), ui))
        return r;
    // The typed code is converted to UTF-8 before its storability check and before it is compared
    // with stored codes.
    const std::string newCode = text::toUtf8(typedNewCode);
    if (!checkStorableCode(newCode, ui))
        return r;
    if (!ui.ask(str::MaintQuestionTitle, str::RepQuestion)) {
        r.declined = true;
        return r;
    }
    const bool complete = rewriteAllCodingFiles(
        p, codes.dataFiles, ui, hooks, r,
        [&](text::Lines& lines) {
            for (auto& l : lines) {
                if (coding::codeField(l) != oldCode)
                    continue;
                l = withCode(l, newCode);
                ++r.changed;
            }
        },
        [&](CodingFilesChange& files) {
            // With equal codes the lines were rewritten unchanged and the counts still hold. The
            // register is then neither edited nor written, and `written` has no register entry.
            if (oldCode == newCode)
                return;
            auto& reg = r.registerLines;
            const auto codeIs = [](std::string_view code) {
                return [code](const std::string& l) { return coding::registerCode(l) == code; };
            };
            // E.g. "B" registered with count 5 and 3 lines replaced: its line gets count 8 and
            // moves to the end.
            if (auto it = std::find_if(reg.begin(), reg.end(), codeIs(newCode)); it != reg.end()) {
                const long long count = coding::registerCount(*it) + r.changed;
                reg.erase(it);
                reg.push_back(coding::registerLine({newCode, count}));
            } else if (r.changed > 0) {
                // A code that no coding line carries gets no register line.
                reg.push_back(coding::registerLine({newCode, r.changed}));
            }
            // The old code's register line is removed whether or not any coding line carried it.
            if (auto it = std::find_if(reg.begin(), reg.end(), codeIs(oldCode)); it != reg.end())
                reg.erase(it);
            writeRegister(p, r, files);
        });
    r.done = complete;
    if (complete)
        informCounts(r.changed, r.changedFiles, str::MaintReplaced, ui);
    return r;
}

} // namespace torva::maintenance
