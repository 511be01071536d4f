// The table of batch commands. Each command lives in its own file beside this one and is
// declared in commands_list.h.
#include "cli.h"
#include "commands_list.h"

#include <vector>

namespace torva::cli {

std::span<const CommandSpec> commands() {
    static const std::vector<CommandSpec> table = {
        // projects and coding
        {"new-project", "NAME DATAFILE...",
         "create a project over the data files (listed in case-blind ascending order)",
         runNewProject},
        {"open-project", "NAME", "make the project NAME current", runOpenProject},
        {"code", "DATAFILE FROM TO CODE [CODE [CODE]]",
         "save one segment with up to three codes (\"\" for an empty entry), rebuild the register",
         runCode},
        {"uncode", "DATAFILE FROM TO CODE",
         "delete the first coding line with these fields, lower the register count", runUncode},
        {"rebuild-register", "", "rebuild the code register from all coding files",
         runRebuildRegister},
        // memos
        // catalogues and retrieval
        // QCA
    };
    return table;
}

} // namespace torva::cli
