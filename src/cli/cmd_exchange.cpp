// export-qdpx and import-qdpx: the REFI-QDA exchange of the menu "Projekt" without windows.
// The archive is a file of the result directory, like the other files the program exchanges.
#include "cli/commands_list.h"
#include "core/exchange/qdpx_export.h"
#include "core/exchange/qdpx_import.h"
#include "core/text/paths.h"

namespace torva::cli {

int runExportQdpx(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError("one archive file name is needed");
    const std::string file = fileArgument(args[0], ".qdpx");
    const auto path = text::resolveInDir(ctx.app.Project.ResDir, file);
    const auto result = exchange::exportProject(ctx.app.Project, path, ctx.ui, RunHooks{});
    if (result.outcome != exchange::ExportOutcome::Exported)
        return 1;
    ctx.reportWritten(path);
    return 0;
}

int runImportQdpx(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 2)
        throw UsageError("an archive file name and a project name are needed");
    const std::string file = fileArgument(args[0], ".qdpx");
    if (!text::isSafeFileName(args[1]))
        throw UsageError("invalid project name: " + args[1]);
    if (!text::existsInDir(ctx.app.Project.ResDir, file))
        throw UsageError("no such archive in " + ctx.app.Project.ResDir + ": " + file);
    const auto path = text::resolveInDir(ctx.app.Project.ResDir, file);
    const auto result = exchange::importProject(ctx.app, path, args[1], ctx.ui, RunHooks{});
    for (const auto& written : result.written)
        ctx.reportWritten(written);
    return result.outcome == exchange::ImportOutcome::Imported ? 0 : 1;
}

} // namespace torva::cli
