// export-qdpx and import-qdpx: the REFI-QDA exchange of the menu "Projekt" without windows.
// The archive comes from or goes to outside the installation: it is a path, and a bare name
// means the result directory.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/exchange/qdpx_export.h"
#include "core/exchange/qdpx_import.h"
#include "core/text/paths.h"

namespace torva::cli {

int runExportQdpx(CliContext& ctx, const Arguments& args) {
    const auto path = outsideFileArgument(args.value("FILE"), ctx.app.Project.ResDir, ".qdpx");
    const auto result = exchange::exportProject(ctx.app.Project, path, ctx.ui, RunHooks{});
    if (result.outcome != exchange::ExportOutcome::Exported)
        return 1;
    ctx.reportWritten(path);
    return 0;
}

int runImportQdpx(CliContext& ctx, const Arguments& args) {
    const auto path = outsideFileArgument(args.value("FILE"), ctx.app.Project.ResDir, ".qdpx");
    const std::string& name = args.value("NAME");
    if (!text::isSafeFileName(name))
        throw UsageError(str::CliInvalidProjectName, {name});
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw UsageError(str::CliNoArchive,
                         {path.parent_path().string(), path.filename().string()});
    const auto result = exchange::importProject(ctx.app, path, name, ctx.ui, RunHooks{});
    for (const auto& written : result.written)
        ctx.reportWritten(written);
    return result.outcome == exchange::ImportOutcome::Imported ? 0 : 1;
}

} // namespace torva::cli
