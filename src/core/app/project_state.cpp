#include "core/app/project_state.h"

#include "core/app/strings.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <filesystem>

namespace torva {

void deriveDirectories(ProjectState& state, const std::string& progDir) {
    state.ProgDir = progDir;
    state.BaseDir = text::cpDropRight(progDir, 4);
    // base + separator + name, also when the base is empty (a program directory "/prg"):
    // the subdirectories then lie at the root, not relative to the working directory.
    const std::string base =
        state.BaseDir + static_cast<char>(std::filesystem::path::preferred_separator);
    state.CodDir = base + "cod";
    state.McoDir = base + "mco";
    state.ResDir = base + "res";
}

std::string projectSuffix(std::string_view name) {
    return std::string(str::ProjectSuffixOpen) + std::string(name) + ")";
}

} // namespace torva
