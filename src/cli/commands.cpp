// The table of batch commands. Each command lives in its own file beside this one and is
// declared in commands_list.h.
#include "cli/cli.h"
#include "cli/commands_list.h"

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
        {"memo add", "DATAFILE POSITION CODE LINE...",
         "save a memo (each LINE one line of its text)", runMemoAdd},
        {"memo delete", "DATAFILE POSITION CODE --yes", "delete the memos of that key",
         runMemoDelete},
        {"memo list", "all | text WORD | code CODE | file DATAFILE",
         "write the memo listing as the work file", runMemoList},
        // catalogues and retrieval
        {"catalogue", "NAME CODE... [--yes]",
         "save a code catalogue (--yes overwrites an existing one)", runCatalogue},
        {"retrieve", "MODE CATALOGUE [--by-speaker] [--distance D] [--omit-zero] [--yes]",
         "run retrieval mode 10, 20, 21, 22, 23, 24, 30 or 40 with the catalogue", runRetrieve},
        // QCA
        {"qca table", "NAME --data|--truth ROW... [--yes]",
         "write a data or truth table; each ROW is one case's values joined by \";\"", runQcaTable},
        {"qca convert", "DATATABLE PERCENT NAME [--yes]",
         "turn a data table into a truth table by the critical percentage", runQcaConvert},
        {"qca minimise", "TRUTHTABLE CRITERION [--false]",
         "Boolean minimisation for the criterion (column number or letter), true or with "
         "--false",
         runQcaMinimise},
    };
    return table;
}

} // namespace torva::cli
