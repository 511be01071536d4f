// convert-v7: what the conversion dialog f_convert does for a chosen project file, all three
// steps in order, without windows.
#include "cli/commands_list.h"
#include "core/coding/convert_v7.h"
#include "core/text/paths.h"

namespace torva::cli {

int runConvertV7(CliContext& ctx, const Arguments& args) {
    const std::string wanted = fileArgument(args.value("PROJECT"), ".prj");
    ProjectState& p = ctx.app.Project;
    const auto projects = coding::openV7Conversion(p, ctx.ui);
    if (!projects)
        return 1;
    // The project file as the dialog lists it; readV7Project names one that is not there.
    std::string chosen = wanted;
    for (const auto& name : *projects)
        if (text::sameNameIgnoringCase(name, wanted))
            chosen = name;
    auto project = coding::readV7Project(p.CodDir, chosen, ctx.ui);
    if (!project)
        return 1;
    for (const auto& step : {coding::convertV7CodingFiles, coding::convertV7RegisterAndMemos})
        for (const auto& path : step(p.CodDir, *project, ctx.ui, RunHooks{}).written)
            ctx.reportWritten(path);
    return 0;
}

} // namespace torva::cli
