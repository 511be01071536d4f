#pragma once
// The project "P" over the recording "int1.mp3" in a temporary installation tree, with the
// paths the workspace works on, for the tests of the workspace's core.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/coding/workspace.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace torva::test {

struct WorkspaceProject : ::testing::Test {
    TempTree tree;
    ProjectState p;
    coding::WorkspacePaths paths;
    RecordingInteraction ui;
    WorkspaceProject() {
        deriveDirectories(p, tree.prg());
        p.ProjectName = "P";
        p.NamFileName = "P.nam";
        paths = coding::workspacePaths(p, "int1.mp3");
        writeFile(cod("P.nam"), crlf({"int1.mp3"}));
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
};

} // namespace torva::test
