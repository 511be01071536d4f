// code, uncode and rebuild-register: what the coding workspace faudioan does on a save, a
// delete and after each of them, without windows.
#include "cli/commands_list.h"
#include "core/app/application.h"
#include "core/app/strings.h"
#include "core/app/strings_coding.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/workspace.h"
#include "core/project/data_file_list.h"

#include <optional>

namespace torva::cli {
namespace {

// The coding file of a data file of the current project, after the workspace's guard and
// opening; nothing (after the message) when one of them fails.
std::optional<std::filesystem::path> workspaceCodingFile(CliContext& ctx,
                                                         const std::string& dataFile) {
    if (!openCodingWorkspace(ctx.app, ctx.ui))
        return std::nullopt;
    auto listed = listedDataFile(ctx, dataFile);
    if (!listed)
        return std::nullopt;
    return coding::codingFilePath(ctx.app.Project.CodDir, *listed);
}

} // namespace

int runCode(CliContext& ctx, const Arguments& args) {
    const std::vector<std::string> codes = args.values("CODE");
    std::array<std::string, 3> entries;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A code with a line break would split its coding line in two.
        singleLine(codes[i], "CODE");
        entries[i] = codes[i];
    }
    const auto codingFile = workspaceCodingFile(ctx, args.value("DATAFILE"));
    if (!codingFile)
        return 1;
    const ProjectState& p = ctx.app.Project;
    if (coding::saveSegment(*codingFile, args.value("FROM"), args.value("TO"), entries, ctx.ui) !=
        coding::SaveSegmentOutcome::Saved)
        return 1;
    ctx.reportWritten(*codingFile);
    auto rebuilt = coding::rebuildRegister(p, ctx.ui);
    if (rebuilt.outcome != coding::RebuildOutcome::Rebuilt)
        return 1;
    ctx.reportWritten(rebuilt.path);
    return 0;
}

int runUncode(CliContext& ctx, const Arguments& args) {
    const std::string& from = args.value("FROM");
    const std::string& to = args.value("TO");
    const std::string& code = args.value("CODE");
    singleLine(code, "CODE");
    const auto codingFile = workspaceCodingFile(ctx, args.value("DATAFILE"));
    if (!codingFile)
        return 1;
    // The workspace's delete of one grid row, the row given by its typed fields.
    coding::WorkspacePaths paths;
    paths.codingFile = *codingFile;
    paths.registerFile = coding::registerPath(ctx.app.Project);
    const coding::SegmentRow row{" ", coding::formatPosition(from), coding::formatPosition(to),
                                 code};
    const auto change = coding::deleteSegmentCode(ctx.app.Project, paths, row, ctx.ui);
    if (change.changed == 0) {
        ctx.ui.inform(MessageKind::Error,
                      std::string(str::CodingNotFound) + from + " " + to + " " + code);
        return 1;
    }
    ctx.reportWritten(paths.codingFile);
    if (!change.rebuilt || change.rebuilt->outcome != coding::RebuildOutcome::Rebuilt)
        return 1;
    ctx.reportWritten(change.rebuilt->path);
    return 0;
}

int runRebuildRegister(CliContext& ctx, const Arguments&) {
    if (!openCodingWorkspace(ctx.app, ctx.ui))
        return 1;
    auto rebuilt = coding::rebuildRegister(ctx.app.Project, ctx.ui);
    project::informOldLayout(rebuilt.oldLayout, ctx.ui);
    if (rebuilt.outcome != coding::RebuildOutcome::Rebuilt)
        return 1;
    ctx.reportWritten(rebuilt.path);
    return 0;
}

} // namespace torva::cli
