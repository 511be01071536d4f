/*
 * Adds companion coding lines for up to three further codes wherever a base code is coded, across
 * every coding file the project's data-file list leads to. multipleCodesRegister feeds the dialog
 * with the register's codes. insertMultipleCodes checks the typed codes, visits each coding file
 * through forEachCodingFile and stages the rewrites in one CodingFilesChange. After the visit, the
 * register is rebuilt, everything is committed together, and a summary or stop message follows.
 */
#include "core/maintenance/multiple_codes.h"

#include "core/app/strings_maintenance.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/project/data_file_list.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <unordered_set>

namespace torva::maintenance {

std::optional<std::vector<std::string>> multipleCodesRegister(const ProjectState& p,
                                                              Interaction& ui) {
    const auto path = coding::registerPath(p);
    if (!std::filesystem::exists(path)) {
        ui.inform(MessageKind::Message, str::MaintNoRegister);
        return std::nullopt;
    }
    // A missing data-file list only raises a message here; the register codes are still returned
    // so the dialog can show them.
    auto codes = coding::loadRegisterCodes(path);
    if (!std::filesystem::exists(project::namFilePath(p)))
        ui.inform(MessageKind::Message, p.ProjectName + std::string(str::MultNoList));
    return codes;
}

MultipleResult insertMultipleCodes(const ProjectState& p, std::string_view base,
                                   const std::array<std::string, 3>& added, Interaction& ui,
                                   const RunHooks& hooks) {
    MultipleResult r;
    std::vector<std::string> codes;
    // Typed in another encoding, a code is stored as UTF-8 as every file of the program.
    for (const auto& a : added)
        if (!text::trimView(a).empty())
            codes.push_back(text::toUtf8(a));
    // Without a base code there is no segment to extend.
    if (!checkChosen(!codes.empty() && !base.empty(), ui)) {
        r.outcome = MultipleOutcome::NothingToAdd;
        return r;
    }
    // Every code is checked before any file is read, so one unstorable code leaves every file
    // unchanged.
    for (const auto& c : codes) {
        if (!checkStorableCode(c, ui)) {
            r.outcome = MultipleOutcome::BadCode;
            return r;
        }
    }
    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    // Reported when the dialog was shown.
    if (!dataFiles) {
        r.outcome = MultipleOutcome::NoDataFileList;
        return r;
    }
    CodingFilesChange files(p, hooks);
    const Visited v = forEachCodingFile(
        p.CodDir, *dataFiles, ui, hooks, [&](const project::ProjectCodingFile& f) {
            // A data file without a coding file has no segment to extend.
            if (!f.exists)
                return;
            CodingFileBefore old = readCodingFileBefore(f.codingFile, true);
            text::Lines lines = std::move(old.lines);
            // A segment that already carries an added code keeps that one line: only lines of
            // the added codes can be such a line.
            std::unordered_set<std::string> present;
            // Seeding the set with the file's existing lines of the added codes makes the insert
            // below refuse a companion that is already there.
            for (const auto& l : lines)
                if (std::find(codes.begin(), codes.end(), coding::codeField(l)) != codes.end())
                    present.insert(l);
            const std::size_t before = lines.size();
            std::vector<std::uint32_t> added;
            // Only the lines present before the loop are scanned, so appended companions are never
            // taken as base lines themselves.
            for (std::size_t i = 0; i < before; ++i) {
                if (coding::codeField(lines[i]) != base)
                    continue;
                for (const auto& c : codes) {
                    std::string companion = withCode(lines[i], c);
                    // The same set also catches a code typed twice: with {"B", "B", ""} each base
                    // line gets one B line, not two.
                    if (present.insert(companion).second) {
                        // The recorded index is where the new line lands at the end of the vector,
                        // which tells sortChangedLines which lines were appended.
                        added.push_back(static_cast<std::uint32_t>(lines.size()));
                        lines.push_back(std::move(companion));
                    }
                }
            }
            // Example: a file with two base lines and the codes B and C, neither present yet,
            // grows by 4 lines and counts as one changed file.
            r.added += static_cast<long long>(lines.size() - before);
            if (lines.size() != before)
                ++r.changedFiles;
            sortChangedLines(old, lines, std::move(added));
            // Every existing coding file is handed to rewrite and listed in r.written, whether or
            // not it gained a line.
            files.rewrite(f.codingFile, old, lines);
            r.written.push_back(f.codingFile);
        });
    // The rebuild also runs after a stop, covering the files staged before it. Its path is listed
    // only when the rebuild reports Rebuilt.
    const auto rebuilt = files.rebuildRegister(ui);
    if (rebuilt.outcome == coding::RebuildOutcome::Rebuilt)
        r.written.push_back(rebuilt.path);
    // Commit comes after the rebuild, so the coding files and the register are written together.
    files.commit();
    if (v.stopped) {
        informStopped(v, ui);
        r.outcome = MultipleOutcome::Stopped;
    } else {
        informCounts(r.added, r.changedFiles, str::MaintAdded, ui);
    }
    return r;
}

} // namespace torva::maintenance
