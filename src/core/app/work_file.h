#pragma once
// The work file ResDir/work.}}} that every result is written to before the editor opens it,
// and the choice of the editor program.

#include "core/app/project_state.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torva {

// Path of the work file (an existing file of another letter case is reused).
std::filesystem::path workFilePath(const ProjectState& s);

// Writes the lines as the work file (UTF-8, CR LF, atomically) and returns its path.
// Throws text::FileError when the result directory cannot be written.
std::filesystem::path saveWorkFile(const ProjectState& s, const std::vector<std::string>& lines);

// The programs to try for opening a result, in order: the default editor path when it
// exists, $TORVA8_EDITOR, the configured EditorPath when it names an existing program, and
// the desktop's opener xdg-open when it is on the PATH. Each is started with the file as its
// only argument, without a shell. `envEditor` is the value of TORVA8_EDITOR (or null),
// `pathEnv` the value of PATH.
std::vector<std::string> editorCandidates(const ProjectState& s, const char* envEditor,
                                          const char* pathEnv);

// The editor candidates for this process's environment.
std::vector<std::string> editorCandidates(const ProjectState& s);

// Finds an executable by name on a PATH-like list (a name with a separator is taken as is).
std::string findProgram(const std::string& name, const char* pathEnv);

inline constexpr const char* kDesktopOpener = "xdg-open";

} // namespace torva
