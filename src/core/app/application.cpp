/*
 * Steps both front-ends share: opening the coding workspace runs the guard, which fixes the
 * directories and requires the configuration file, before the configuration is read; writeListing
 * turns a list of lines into the work file.
 */
#include "core/app/application.h"

#include "core/app/config.h"
#include "core/app/strings.h"
#include "core/app/work_file.h"

namespace torva {

bool codingWorkspaceGuard(AppContext& app, Interaction& ui) {
    ProjectState& p = app.Project;
    p.ProgDir = app.StartDir;
    // Only BaseDir is taken from this freshly derived state, so the project's other directories
    // stay as they were.
    ProjectState derived;
    deriveDirectories(derived, app.StartDir);
    p.BaseDir = derived.BaseDir;
    if (!configExists(p.ProgDir)) {
        ui.inform(MessageKind::Warning, str::NoProjectChooseNew);
        return false;
    }
    return true;
}

void readWorkspaceConfiguration(ProjectState& p) {
    ConfigFile config = ConfigFile::load(p.ProgDir);
    if (config.exists())
        readOnWorkspaceOpen(p, config);
}

bool openCodingWorkspace(AppContext& app, Interaction& ui) {
    if (!codingWorkspaceGuard(app, ui))
        return false;
    readWorkspaceConfiguration(app.Project);
    return true;
}

std::filesystem::path writeListing(AppContext& app, const std::vector<std::string>& lines) {
    app.OutputLines = lines;
    // Its destructor empties OutputLines whether saveWorkFile returns or throws.
    struct Clear {
        std::vector<std::string>& lines;
        ~Clear() { lines.clear(); }
    } clear{app.OutputLines};
    // The old work file goes first, so a failed write never leaves a stale result behind.
    std::error_code ec;
    // With the error_code overload, a missing old work file is not an error.
    std::filesystem::remove(workFilePath(app.Project), ec);
    return saveWorkFile(app.Project, app.OutputLines);
}

} // namespace torva
