// code, uncode and rebuild-register: what the coding workspace faudioan does on a save, a
// delete and after each of them, without windows.
#include "cli/commands_list.h"
#include "core/app/application.h"
#include "core/app/strings.h"
#include "core/app/strings_coding.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/coding/workspace.h"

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

// A code with a line break would split its coding line in two.
void refuseLineBreaks(const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos)
        throw UsageError("a code must not contain a line break");
}

} // namespace

int runCode(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() < 4 || args.size() > 6)
        throw UsageError("a data file, two positions and one to three codes are needed");
    std::array<std::string, 3> entries;
    for (std::size_t i = 3; i < args.size(); ++i) {
        refuseLineBreaks(args[i]);
        entries[i - 3] = args[i];
    }
    const auto codingFile = workspaceCodingFile(ctx, args[0]);
    if (!codingFile)
        return 1;
    const ProjectState& p = ctx.app.Project;
    if (coding::saveSegment(*codingFile, args[1], args[2], entries, ctx.ui) !=
        coding::SaveSegmentOutcome::Saved)
        return 1;
    ctx.reportWritten(*codingFile);
    auto rebuilt = coding::rebuildRegister(p, ctx.ui);
    if (rebuilt.outcome != coding::RebuildOutcome::Rebuilt)
        return 1;
    ctx.reportWritten(rebuilt.path);
    return 0;
}

int runUncode(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 4)
        throw UsageError("a data file, two positions and a code are needed");
    refuseLineBreaks(args[3]);
    const auto codingFile = workspaceCodingFile(ctx, args[0]);
    if (!codingFile)
        return 1;
    // The workspace's delete of one grid row, the row given by its typed fields.
    coding::WorkspacePaths paths;
    paths.codingFile = *codingFile;
    paths.registerFile = coding::registerPath(ctx.app.Project);
    const coding::SegmentRow row{" ", coding::formatPosition(args[1]),
                                 coding::formatPosition(args[2]), args[3]};
    const auto change = coding::deleteSegmentCode(ctx.app.Project, paths, row, ctx.ui);
    if (change.changed == 0) {
        ctx.ui.inform(MessageKind::Error,
                      std::string(str::CodingNotFound) + args[1] + " " + args[2] + " " + args[3]);
        return 1;
    }
    ctx.reportWritten(paths.codingFile);
    if (!change.rebuilt || change.rebuilt->outcome != coding::RebuildOutcome::Rebuilt)
        return 1;
    ctx.reportWritten(change.rebuilt->path);
    return 0;
}

int runRebuildRegister(CliContext& ctx, const std::vector<std::string>& args) {
    if (!args.empty())
        throw UsageError("no arguments are expected");
    if (!openCodingWorkspace(ctx.app, ctx.ui))
        return 1;
    auto rebuilt = coding::rebuildRegister(ctx.app.Project, ctx.ui);
    if (rebuilt.outcome != coding::RebuildOutcome::Rebuilt)
        return 1;
    ctx.reportWritten(rebuilt.path);
    return 0;
}

} // namespace torva::cli
