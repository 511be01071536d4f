#pragma once
// The installation the coding workspace and memo tests share: torva8.ini of the project P in
// a temporary tree, with the data-file list P.nam in cod.
#include "gui_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace torva::test {

struct ProjectP {
    GuiFixture f;

    explicit ProjectP(const std::vector<std::string>& dataFiles) {
        f.tree.writeConfig("P", "P.nam");
        writeFile(cod("P.nam"), crlf(dataFiles));
    }
    std::filesystem::path cod(const std::string& name) const {
        return f.tree.path() / "cod" / name;
    }
    // The texts of the messages shown so far.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : f.ui.messages)
            out.push_back(m.text);
        return out;
    }
};

} // namespace torva::test
