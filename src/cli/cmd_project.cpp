// new-project and open-project: the dialogs newpro and fopro without windows.
#include "cli/commands_list.h"
#include "core/app/config.h"
#include "core/app/strings.h"
#include "core/app/strings_project.h"
#include "core/project/project.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::cli {

int runNewProject(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() < 2)
        throw UsageError("a project name and at least one data file are needed");
    const std::string& name = args[0];
    if (!text::isSafeFileName(name))
        throw UsageError("invalid project name: " + text::quotedName(name));
    // The dialog offers only the files of the base directory; take their names as they are
    // on disk.
    ProjectState derived;
    deriveDirectories(derived, ctx.app.StartDir);
    std::vector<std::string> chosen;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string dataFile = fileArgument(args[i], "");
        if (!text::existsInDir(derived.BaseDir, dataFile))
            throw UsageError("no such data file in " + derived.BaseDir + ": " + dataFile);
        chosen.push_back(text::resolveInDir(derived.BaseDir, dataFile).filename().string());
    }

    ConfigFile config = project::showNewProject(ctx.app);
    auto result = project::createProject(ctx.app.Project, config, name, chosen, ctx.ui);
    for (const auto& path : result.written)
        ctx.reportWritten(path);
    return result.outcome == project::CreateOutcome::Created ? 0 : 1;
}

int runOpenProject(CliContext& ctx, const std::vector<std::string>& args) {
    if (args.size() != 1)
        throw UsageError("one project name is needed");
    const std::string wanted = fileArgument(args[0], ".prj");
    ProjectState& p = ctx.app.Project;
    ConfigFile config = project::showOpenProject(p);
    const auto projects = project::listProjects(p.CodDir);
    if (projects.empty()) {
        ctx.ui.inform(MessageKind::Message, str::NoProjectChooseNew);
        return 1;
    }
    auto it = std::find_if(projects.begin(), projects.end(), [&](const std::string& prj) {
        return text::sameNameIgnoringCase(prj, wanted);
    });
    if (it == projects.end()) {
        ctx.ui.inform(MessageKind::Error, std::string(str::ProjectNotFound) + args[0]);
        return 1;
    }
    auto result = project::chooseProject(ctx.app, config, *it);
    ctx.reportWritten(result.configPath);
    return 0;
}

} // namespace torva::cli
