#pragma once
// A small project for the linkage tests: a temporary installation tree with the project "p",
// its data-file list, coding files written line by line and a register built from them.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_line.h"
#include "run_recorder.h"
#include "temp_tree.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace torva::test {

// A coding line as the program writes it.
inline std::string L(const std::string& from, const std::string& to, const std::string& code) {
    return coding::formatSegmentLine(from, to, code);
}

// The separator block that ends every heading of the predefined structures.
inline std::vector<std::string> separatorBlock() {
    return {"", " " + std::string(70, '='), " "};
}

struct LinkProject {
    TempTree tree;
    AppContext app;
    RecordingInteraction ui;
    std::vector<std::string> opened;

    // Data files in list order with the lines of their coding files (a data file without an
    // entry in `files` gets no coding file).
    LinkProject(const std::vector<std::string>& dataFiles,
                const std::map<std::string, std::vector<std::string>>& files) {
        deriveDirectories(app.Project, tree.prg());
        app.Project.ProjectName = "p";
        app.Project.ProjectLabel = "p.prj";
        app.Project.NamFileName = "p.nam";
        writeFile(cod("p.nam"), crlf(dataFiles));
        for (const auto& [name, lines] : files)
            writeFile(cod(name), crlf(lines));
        RecordingInteraction quiet;
        coding::rebuildRegister(app.Project, quiet);
    }

    std::filesystem::path cod(const std::string& name) const {
        return std::filesystem::path(tree.cod()) / name;
    }
    std::string work() const { return readFile(std::filesystem::path(tree.res()) / "work.}}}"); }
    bool workExists() const {
        return std::filesystem::exists(std::filesystem::path(tree.res()) / "work.}}}");
    }
};

} // namespace torva::test
