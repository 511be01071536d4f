#pragma once
// New project and open project. A project is a name and a list of data files of BaseDir;
// creating one writes the data-file list, the code register (when the chosen files are
// already coded), the configuration and the project marker; opening one rewrites lines 2 and
// 8 of the configuration.

#include "core/app/config.h"
#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::project {

// ---- New project -------------------------------------------------------------------------

// What the new-project dialog does when it is shown: derives the directories afresh from
// the start directory and, when torva8.ini exists, resets it at once (no project current:
// lines 2 and 8 "&") and saves it; otherwise prepares ten lines "&" in memory, saved only
// when a project is created. Returns that configuration for createProject.
ConfigFile showNewProject(AppContext& app);

// The files of BaseDir the user can choose from, sorted case-blind.
std::vector<std::string> listBaseFiles(const ProjectState& p);

enum class CreateOutcome {
    Created,
    NameMissing,         // "***" or nothing typed: "Projektname fehlt!"
    InvalidName,         // a name with a path separator, "..", a control character or only dots
    InvalidDataFileName, // a data file name that is not a plain file name
    ChosenTwice,         // name + " ist mehrfach ausgewählt!"; nothing written
    NoDataFileList,      // the list cannot be read back
};

struct CreateResult {
    CreateOutcome outcome = CreateOutcome::Created;
    text::Lines registerLines; // the register built (code|count, first occurrence order)
    std::vector<std::filesystem::path> written; // data-file list, register, ini, marker
};

// Creates the project `nameText` (trimmed) over `dataFiles` (written in case-blind
// ascending order, the order the dialog shows them). `config` is what showNewProject
// returned. Messages go to `ui`; on success the project is current in `p` and on disk.
CreateResult createProject(ProjectState& p, ConfigFile& config, std::string_view nameText,
                           std::vector<std::string> dataFiles, Interaction& ui);

// Makes the project `name`, whose data-file list and register are written, the current one:
// the configuration gets lines 0 to 9 of the project and is saved, and the same lines are
// saved as its project marker. Returns the configuration and the marker written.
std::vector<std::filesystem::path> makeProjectCurrent(ProjectState& p, ConfigFile& config,
                                                      const std::string& name);

// ---- Open project ------------------------------------------------------------------------

// The project markers of CodDir: every file whose name ends in "prj" (exact case, so
// notes.PRJ is no project), sorted case-blind.
std::vector<std::string> listProjects(const std::string& codDir);

// What the open-project dialog does when it is shown: loads torva8.ini and takes EditorPath
// from line 9 when the file exists.
ConfigFile showOpenProject(ProjectState& p);

struct OpenResult {
    std::optional<text::Lines> dataFiles; // the project's data-file list, when it exists
    std::filesystem::path configPath;     // the configuration written
};

// Makes the project of the marker `prjName` current: line 2 := the name without its last
// 4 characters, the directories from lines 3 to 7, line 8 := name + ".nam"; the
// configuration is saved at once. Without a configuration file the derived directories are
// taken and the full 10-line configuration is written.
OpenResult chooseProject(AppContext& app, ConfigFile& config, const std::string& prjName);

} // namespace torva::project
