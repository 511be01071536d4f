#pragma once
// torva8.ini: one value per line, the meaning of a line is its index. "&" marks a line
// without a value. Readers load the whole file afresh; writers save the whole list.

#include "core/app/project_state.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torva {

class ConfigFile {
public:
    // Loads ProgDir/torva8.ini; a missing file gives an empty list and exists() false.
    static ConfigFile load(const std::string& progDir);
    // A list of `count` lines "&" that is not on disk yet.
    static ConfigFile fresh(const std::string& progDir, int count = 10);

    bool exists() const { return exists_; }
    // The value of line i; empty when the file has no such line.
    std::string get(int i) const;
    // Sets line i, appending empty lines up to it when the list is shorter.
    void set(int i, const std::string& value);
    const std::vector<std::string>& lines() const { return lines_; }
    const std::filesystem::path& path() const { return path_; }
    // Saves the whole list to the path it was loaded from (atomically).
    void save();
    // Saves the same lines under another path.
    void saveAs(const std::filesystem::path& path) const;

private:
    std::filesystem::path path_;
    std::vector<std::string> lines_;
    bool exists_ = false;
};

bool configExists(const std::string& progDir);

// Who reads which lines, one reader per occasion:
// main window first shown: lines 2 to 9; a file in the 11-line form gives line 9 to
// AuxProgramPath and line 10 to EditorPath.
void readOnMainShow(ProjectState& s, const ConfigFile& c);
// coding workspace opened: lines 2 to 8, then EditorPath := DefaultEditorPath.
void readOnWorkspaceOpen(ProjectState& s, const ConfigFile& c);
// open-project dialog shown: line 9.
void readOnOpenProjectShow(ProjectState& s, const ConfigFile& c);
// catalogue and memo dialogs shown: line 2.
void readProjectName(ProjectState& s, const ConfigFile& c);
// version-7 conversion dialog created: lines 2 to 8, 9 into AuxProgramPath, 10 into EditorPath.
void readOnConvertCreate(ProjectState& s, const ConfigFile& c);

// The writers:
// new-project dialog shown with the file present: the reset of lines 0 to 9 with freshly
// derived directories, saved at once.
void resetOnNewProjectShow(ConfigFile& c, const ProjectState& derived);
// new project created: lines 0 to 9 of the current project (saved by the caller).
void fillOnProjectCreated(ConfigFile& c, const ProjectState& s);
// the code register reconstructed: the whole file in the 11-line form.
// The lines writeReconstructed writes.
std::vector<std::string> reconstructedLines(const ProjectState& s);
void writeReconstructed(const ProjectState& s);

} // namespace torva
