#include "app/project_state.h"

#include "text/paths.h"
#include "text/strings_util.h"

namespace torva {

void deriveDirectories(ProjectState& state, const std::string& progDir) {
    state.ProgDir = progDir;
    state.BaseDir = text::cpDropRight(progDir, 4);
    state.CodDir = text::joinPath(state.BaseDir, "cod");
    state.McoDir = text::joinPath(state.BaseDir, "mco");
    state.ResDir = text::joinPath(state.BaseDir, "res");
}

} // namespace torva
