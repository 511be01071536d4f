// new-project and open-project: the dialogs newpro and fopro without windows.
#include "cli/commands_list.h"
#include "cli/strings_cli.h"
#include "core/app/config.h"
#include "core/app/strings.h"
#include "core/app/strings_project.h"
#include "core/project/project.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::cli {

int runNewProject(CliContext& ctx, const Arguments& args) {
    const std::string& name = args.value("NAME");
    // The name is refused before any directory is read, so a bad NAME throws UsageError without
    // touching the disk.
    if (!text::isSafeFileName(name))
        throw UsageError(str::CliInvalidProjectName, {name});
    // The dialog offers only the files of the base directory; take their names as they are
    // on disk.
    ProjectState derived;
    // The directories come from the start directory into a fresh ProjectState, so ctx.app.Project
    // is left as it is until createProject runs.
    deriveDirectories(derived, ctx.app.StartDir);
    std::vector<std::string> chosen;
    for (const auto& argument : args.values("DATAFILE")) {
        // A DATAFILE given twice passes both checks and is pushed twice; nothing here removes
        // duplicates.
        const std::string dataFile = fileArgument(argument, "");
        if (!text::existsInDir(derived.BaseDir, dataFile))
            throw UsageError(str::CliNoDataFile, {derived.BaseDir, dataFile});
        chosen.push_back(text::resolveInDir(derived.BaseDir, dataFile).filename().string());
    }

    ConfigFile config = project::showNewProject(ctx.app);
    auto result = project::createProject(ctx.app.Project, config, name, chosen, ctx.ui);
    // The written files are reported whatever the outcome, so a failed creation still lists what
    // it wrote, while only Created gives exit code 0.
    for (const auto& path : result.written)
        ctx.reportWritten(path);
    return result.outcome == project::CreateOutcome::Created ? 0 : 1;
}

int runOpenProject(CliContext& ctx, const Arguments& args) {
    const std::string& typed = args.value("NAME");
    // The typed name gets ".prj" through fileArgument; the typed spelling is kept separately for
    // the error message.
    const std::string wanted = fileArgument(typed, ".prj");
    ProjectState& p = ctx.app.Project;
    ConfigFile config = project::showOpenProject(p);
    const auto projects = project::listProjects(p.CodDir);
    // With no project in the code directory there is nothing to match, so the command stops with a
    // message and exit code 1.
    if (projects.empty()) {
        ctx.ui.inform(MessageKind::Message, str::NoProjectChooseNew);
        return 1;
    }
    // The first listed project whose name equals the wanted one, ignoring case, is taken, and the
    // listed spelling, not the typed one, goes to chooseProject.
    auto it = std::find_if(projects.begin(), projects.end(), [&](const std::string& prj) {
        return text::sameNameIgnoringCase(prj, wanted);
    });
    if (it == projects.end()) {
        ctx.ui.inform(MessageKind::Error, std::string(str::ProjectNotFound) + typed);
        return 1;
    }
    auto result = project::chooseProject(ctx.app, config, *it);
    // No failure outcome of chooseProject is read here: once a match is found, the config path is
    // reported and 0 returned.
    ctx.reportWritten(result.configPath);
    return 0;
}

} // namespace torva::cli
