#include "core/app/config.h"

#include "core/app/strings.h"
#include "core/text/paths.h"
#include "core/text/text_file.h"

namespace torva {

ConfigFile ConfigFile::load(const std::string& progDir) {
    ConfigFile c;
    c.path_ = text::resolveInDir(progDir, str::ConfigFileName);
    // When readLines gives nothing, the list stays empty and exists_ false, so every get returns
    // an empty string.
    if (auto lines = text::readLines(c.path_)) {
        c.lines_ = std::move(*lines);
        c.exists_ = true;
    }
    return c;
}

ConfigFile ConfigFile::fresh(const std::string& progDir, int count) {
    ConfigFile c;
    c.path_ = text::resolveInDir(progDir, str::ConfigFileName);
    c.lines_.assign(static_cast<std::size_t>(count), std::string(str::NoValue));
    return c;
}

std::string ConfigFile::get(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= lines_.size())
        return {};
    return lines_[static_cast<std::size_t>(i)];
}

void ConfigFile::set(int i, const std::string& value) {
    if (i < 0)
        return;
    if (static_cast<std::size_t>(i) >= lines_.size())
        lines_.resize(static_cast<std::size_t>(i) + 1);
    lines_[static_cast<std::size_t>(i)] = value;
}

void ConfigFile::save() {
    text::writeLines(path_, lines_);
    // A list made by fresh counts as existing once it has been written.
    exists_ = true;
}

void ConfigFile::saveAs(const std::filesystem::path& path) const {
    text::writeLines(path, lines_);
}

bool configExists(const std::string& progDir) {
    return text::existsInDir(progDir, str::ConfigFileName);
}

namespace {
void readDirs2to8(ProjectState& s, const ConfigFile& c) {
    s.ProjectName = c.get(2);
    s.BaseDir = c.get(3);
    s.CodDir = c.get(4);
    s.McoDir = c.get(5);
    s.ResDir = c.get(6);
    s.ProgDir = c.get(7);
    s.NamFileName = c.get(8);
}
} // namespace

void readOnMainShow(ProjectState& s, const ConfigFile& c) {
    readDirs2to8(s, c);
    // Until a project is opened or created in this run, the titles name the current project
    // of the configuration.
    if (s.ProjectLabel.empty())
        s.ProjectLabel = s.ProjectName;
    // The 11-line form written by the register reconstruction carries AuxProgramPath in line
    // 9 and EditorPath in line 10; reading it as the 10-line form would lose the editor path
    // at the next reconstruction.
    if (c.lines().size() >= 11) {
        // reconstructedLines always returns 11 entries, so a file that writeReconstructed wrote
        // takes this branch.
        s.AuxProgramPath = c.get(9);
        s.EditorPath = c.get(10);
    } else {
        s.EditorPath = c.get(9);
    }
}

void readOnWorkspaceOpen(ProjectState& s, const ConfigFile& c) {
    readDirs2to8(s, c);
    // Whatever editor path the file holds is ignored here.
    s.EditorPath = std::string(str::DefaultEditorPath);
}

void readOnOpenProjectShow(ProjectState& s, const ConfigFile& c) {
    s.EditorPath = c.get(9);
}

void readProjectName(ProjectState& s, const ConfigFile& c) {
    s.ProjectName = c.get(2);
}

void readOnConvertCreate(ProjectState& s, const ConfigFile& c) {
    readDirs2to8(s, c);
    s.AuxProgramPath = c.get(9);
    s.EditorPath = c.get(10);
}

void resetOnNewProjectShow(ConfigFile& c, const ProjectState& d) {
    c.set(0, "1");
    c.set(1, "text");
    c.set(2, std::string(str::NoValue));
    c.set(3, d.BaseDir);
    c.set(4, d.CodDir);
    c.set(5, d.McoDir);
    c.set(6, d.ResDir);
    c.set(7, d.ProgDir);
    c.set(8, std::string(str::NoValue));
    c.set(9, std::string(str::DefaultEditorPath));
    // Saved at once, unlike fillOnProjectCreated, whose caller saves.
    c.save();
}

void fillOnProjectCreated(ConfigFile& c, const ProjectState& s) {
    c.set(0, "1");
    c.set(1, "Text");
    c.set(2, s.ProjectName);
    c.set(3, s.BaseDir);
    c.set(4, s.CodDir);
    c.set(5, s.McoDir);
    c.set(6, s.ResDir);
    c.set(7, s.ProgDir);
    // The list file's name follows the project name: project "x" gives "x.nam".
    c.set(8, s.ProjectName + ".nam");
    c.set(9, std::string(str::DefaultEditorPath));
}

std::vector<std::string> reconstructedLines(const ProjectState& s) {
    return {"1",      "text",    s.ProjectName, s.BaseDir,        s.CodDir,    s.McoDir,
            s.ResDir, s.ProgDir, s.NamFileName, s.AuxProgramPath, s.EditorPath};
}

void writeReconstructed(const ProjectState& s) {
    text::writeLines(text::resolveInDir(s.ProgDir, str::ConfigFileName), reconstructedLines(s));
}

} // namespace torva
