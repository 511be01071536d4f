#pragma once
// The current project and the installation's directories, and the application object that
// holds everything the dialogs share.

#include <string>
#include <string_view>
#include <vector>

namespace torva {

struct ProjectState {
    std::string ProjectName;
    std::string ProjectLabel;
    std::string BaseDir;
    std::string CodDir;
    std::string McoDir;
    std::string ResDir;
    std::string ProgDir;
    std::string NamFileName;
    std::string EditorPath;
    std::string AuxProgramPath;
};

// ProgDir := progDir; BaseDir := ProgDir without its last 4 characters (whatever they are);
// CodDir, McoDir, ResDir := BaseDir + "cod", "mco", "res".
void deriveDirectories(ProjectState& state, const std::string& progDir);

// The end of a window title that names the project: " (Projekt: " + name + ")".
std::string projectSuffix(std::string_view name);

// The state every dialog shares. `StartDir` plays the role of the process's working
// directory: the program directory is derived from it whenever the program re-derives it.
struct AppContext {
    std::string StartDir;
    ProjectState Project;
    int ModeNumber = 0;
    std::vector<std::string> OutputLines;
    int CriticalDistance = 0;
};

} // namespace torva
