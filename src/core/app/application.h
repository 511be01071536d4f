#pragma once
// The application layer: steps that both front-ends perform, written once. A dialog handler
// gathers its fields, calls the step and shows what the step reports through Interaction; the
// batch command calls the same step. Each subsystem puts its steps into core (here when they
// belong to no subsystem, such as opening the workspace or writing the work file); neither
// the dialogs nor the commands repeat one.

#include "core/app/interaction.h"
#include "core/app/project_state.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torva {

// The coding workspace's guard, before its window is made: the program directory is the
// start directory and the base directory is derived from it afresh; without a configuration
// file the warning "no project, choose a new one" is shown and false returned.
bool codingWorkspaceGuard(AppContext& app, Interaction& ui);

// The coding workspace opened on the current project: lines 2 to 8 of the configuration are
// read afresh (when it exists) and the default editor is taken.
void readWorkspaceConfiguration(ProjectState& p);

// Both, as a batch command that changes coding files begins.
bool openCodingWorkspace(AppContext& app, Interaction& ui);

// A listing as the work file: the lines go through OutputLines as every listing does (empty
// again afterwards) and are written as the work file, whose path is returned. The old work
// file is removed first, so a failed write (text::FileError) leaves no stale result behind.
std::filesystem::path writeListing(AppContext& app, const std::vector<std::string>& lines);

} // namespace torva
