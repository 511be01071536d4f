/*
 * Deletes the code register named by the project label, and reconstructs a register from the
 * coding files of a chosen data-file list. readRegisterLabel has to run first, because
 * labelRegisterPath, labelRegisterLines and deleteRegister all build their path from ProjectLabel.
 * reconstructRegister counts the codes of each coding file, then writes a copy of the list, the
 * configuration and the new register as one change.
 */
#include "core/maintenance/register_repair.h"

#include "core/app/config.h"
#include "core/app/strings_maintenance.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/project/data_file_list.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::maintenance {

void readRegisterLabel(ProjectState& p) {
    const ConfigFile config = ConfigFile::load(p.ProgDir);
    // Without a configuration file, ProjectLabel keeps whatever value it had.
    if (config.exists())
        p.ProjectLabel = config.get(2);
}

std::filesystem::path labelRegisterPath(const ProjectState& p) {
    return text::resolveInDir(p.CodDir, p.ProjectLabel + ".amc");
}

std::optional<text::Lines> labelRegisterLines(const ProjectState& p) {
    return text::readLines(labelRegisterPath(p));
}

std::vector<std::string> noRegisterNotice() {
    // The three empty entries place the three notice lines further down the list the dialog fills.
    return {"",
            "",
            "",
            std::string(str::MasterNotice1),
            std::string(str::MasterNotice2),
            std::string(str::MasterNotice3)};
}

bool deleteRegister(const ProjectState& p, Interaction& ui) {
    std::error_code ec;
    // remove returns false both when no file was there and when removal failed, with the error
    // going into ec. No message is shown in either case.
    if (!std::filesystem::remove(labelRegisterPath(p), ec))
        return false;
    ui.inform(MessageKind::Information, str::MasterDeleted);
    return true;
}

std::vector<std::string> listDataFileLists(const ProjectState& p) {
    return text::listByMask(p.CodDir, str::RekMask);
}

std::optional<text::Lines> reconstructionFiles(const ProjectState& p, std::string_view listName) {
    // An empty or unsafe name gives nothing, which reconstructRegister reports as no list chosen.
    if (listName.empty() || !text::isSafeFileName(listName))
        return std::nullopt;
    auto lines = project::readDataFileList(text::resolveInDir(p.CodDir, listName));
    if (lines)
        text::sortCaseBlind(*lines);
    return lines;
}

ReconstructResult reconstructRegister(const ProjectState& p, std::string_view listName,
                                      Interaction& ui, const RunHooks& hooks) {
    ReconstructResult r;
    const auto files = reconstructionFiles(p, listName);
    if (!files) {
        ui.inform(MessageKind::Warning, str::RekNoList);
        r.outcome = ReconstructOutcome::NoList;
        return r;
    }
    coding::CodeCounter counter;
    bool anyRead = false;
    const Visited v =
        forEachCodingFile(p.CodDir, *files, ui, hooks, [&](const project::ProjectCodingFile& f) {
            if (!f.exists)
                return;
            anyRead = true;
            for (const auto& line : coding::loadCodingFile(f.codingFile)) {
                const std::string_view code = trimmedCode(line);
                // A line with a blank code names its data file once per such line and is not
                // counted.
                if (code.empty())
                    ui.inform(MessageKind::Message, f.dataFile);
                else
                    counter.add(code);
            }
        });
    // A stop returns before the CodingFilesChange exists, so nothing is written.
    if (v.stopped) {
        r.outcome = ReconstructOutcome::Stopped;
        return r;
    }
    // A list of an unconverted project: its register (in the old layout too) stays for the
    // conversion.
    if (v.oldLayout > 0 && !anyRead) {
        r.outcome = ReconstructOutcome::OnlyOldLayout;
        return r;
    }
    // The list's copy, the configuration and the register change together.
    CodingFilesChange change(p, hooks);
    const auto memFile = text::resolveInDir(p.CodDir, str::RekMemFile);
    // The copy takes the list file's raw lines, blank ones included, not the sorted entries used
    // for counting. A missing file gives an empty copy.
    change.write(memFile, text::readLinesOrEmpty(text::resolveInDir(p.CodDir, listName)));
    r.written.push_back(memFile);
    const auto config = text::resolveInDir(p.ProgDir, str::ConfigFileName);
    change.write(config, reconstructedLines(p));
    r.written.push_back(config);
    for (const auto& e : counter.entries())
        r.registerLines.push_back(coding::registerLine(e));
    // Register lines are sorted case-blind before writing, whatever order the counter holds them
    // in.
    text::sortCaseBlind(r.registerLines);
    const auto path = coding::registerPath(p);
    change.write(path, r.registerLines);
    r.written.push_back(path);
    // Nothing reaches disk before commit, and the progress is set to 100 only after commit
    // returns.
    change.commit();
    hooks.progress(100, str::RekDone);
    return r;
}

} // namespace torva::maintenance
