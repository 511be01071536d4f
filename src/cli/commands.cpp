// The table of batch commands. Each command lives in its own file beside this one.
#include "cli.h"

#include <array>

namespace torva::cli {

std::span<const CommandSpec> commands() {
    static const std::array<CommandSpec, 0> table = {};
    return table;
}

} // namespace torva::cli
