// The table of batch commands. Each command lives in its own file beside this one and is
// declared in commands_list.h.
#include "cli.h"
#include "commands_list.h"

#include <vector>

namespace torva::cli {

std::span<const CommandSpec> commands() {
    static const std::vector<CommandSpec> table = {
        // projects and coding
        // memos
        // catalogues and retrieval
        // QCA
    };
    return table;
}

} // namespace torva::cli
