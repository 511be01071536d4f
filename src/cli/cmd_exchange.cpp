// export-qdpx and import-qdpx: the REFI-QDA exchange of the menu "Projekt" without windows.
// The archive is a file of the result directory, like the other files the program exchanges.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/exchange/qdpx_export.h"
#include "core/exchange/qdpx_import.h"
#include "core/text/paths.h"

namespace torva::cli {

int runExportQdpx(CliContext& ctx, const Arguments& args) {
    const std::string file = fileArgument(args.value("FILE"), ".qdpx");
    const auto path = text::resolveInDir(ctx.app.Project.ResDir, file);
    const auto result = exchange::exportProject(ctx.app.Project, path, ctx.ui, RunHooks{});
    if (result.outcome != exchange::ExportOutcome::Exported)
        return 1;
    ctx.reportWritten(path);
    return 0;
}

int runImportQdpx(CliContext& ctx, const Arguments& args) {
    const std::string file = fileArgument(args.value("FILE"), ".qdpx");
    const std::string& name = args.value("NAME");
    if (!text::isSafeFileName(name))
        throw UsageError(str::CliInvalidProjectName, {name});
    if (!text::existsInDir(ctx.app.Project.ResDir, file))
        throw UsageError(str::CliNoArchive, {ctx.app.Project.ResDir, file});
    const auto path = text::resolveInDir(ctx.app.Project.ResDir, file);
    const auto result = exchange::importProject(ctx.app, path, name, ctx.ui, RunHooks{});
    for (const auto& written : result.written)
        ctx.reportWritten(written);
    return result.outcome == exchange::ImportOutcome::Imported ? 0 : 1;
}

} // namespace torva::cli
