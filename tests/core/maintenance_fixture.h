#pragma once
// A small project "P" in a temporary installation tree for the maintenance tests: its
// configuration, data-file list, coding files and register written as literal lines.

#include "core/app/config.h"
#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "run_recorder.h"
#include "temp_tree.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torva::test {

struct MaintenanceProject {
    TempTree tree;
    ProjectState p;
    RecordingInteraction ui;

    explicit MaintenanceProject(const std::vector<std::string>& dataFiles) {
        deriveDirectories(p, tree.prg());
        p.ProjectName = "P";
        p.ProjectLabel = "P.prj";
        p.NamFileName = "P.nam";
        writeFile(cod("P.nam"), crlf(dataFiles));
        ConfigFile config = ConfigFile::fresh(p.ProgDir);
        fillOnProjectCreated(config, p);
        config.save();
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::filesystem::path mco(const std::string& name) const { return tree.path() / "mco" / name; }
    void put(const std::string& name, const std::vector<std::string>& lines) const {
        writeFile(cod(name), crlf(lines));
    }
    std::string get(const std::string& name) const { return readFile(cod(name)); }
};

} // namespace torva::test
