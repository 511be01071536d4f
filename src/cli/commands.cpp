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
         runNewProject,
         "NAME         the project's name (its files are NAME.prj, NAME.nam, NAME.amc, "
         "NAME.ame)\nDATAFILE...  the data files of the base directory the project works on"},
        {"open-project", "NAME", "make the project NAME current", runOpenProject,
         "NAME  a project of the code directory (\".prj\" may be left out)"},
        {"code", "DATAFILE FROM TO CODE [CODE [CODE]]",
         "save one segment with up to three codes (\"\" for an empty entry), rebuild the register",
         runCode,
         "DATAFILE  a data file of the current project's data-file list\nFROM TO   the segment's "
         "start and end (tenths of a second, or line numbers)\nCODE      up to three codes of the "
         "segment"},
        {"uncode", "DATAFILE FROM TO CODE",
         "delete the first coding line with these fields, lower the register count", runUncode,
         "DATAFILE  a data file of the current project's data-file list\nFROM TO   the segment's "
         "start and end as stored\nCODE      the code to delete"},
        {"rebuild-register", "", "rebuild the code register from all coding files",
         runRebuildRegister},
        // memos
        {"memo add", "DATAFILE POSITION CODE LINE...",
         "save a memo (each LINE one line of its text)", runMemoAdd,
         "DATAFILE  the data file the memo belongs to\nPOSITION  the segment's start\nCODE      "
         "the segment's code\nLINE...   the memo's text, one argument per line"},
        {"memo delete", "DATAFILE POSITION CODE --yes", "delete the memos of that key",
         runMemoDelete,
         "DATAFILE POSITION CODE  the key of the memos to delete (without --yes nothing is "
         "deleted)"},
        {"memo list", "all | text WORD | code CODE | file DATAFILE",
         "write the memo listing as the work file", runMemoList,
         "all            every memo of the project\ntext WORD      the memos whose text holds "
         "WORD\ncode CODE      the memos of one code\nfile DATAFILE  the memos of one data file"},
        // catalogues and retrieval
        {"catalogue", "NAME CODE... [--yes]",
         "save a code catalogue (--yes overwrites an existing one)", runCatalogue,
         "NAME     the catalogue's name (\".cco\" may be left out)\nCODE...  the codes of the "
         "catalogue, in this order"},
        {"retrieve", "MODE CATALOGUE [--by-speaker] [--distance D] [--omit-zero]",
         "run retrieval mode 10, 20, 21, 22, 23, 24, 30 or 40 with the catalogue", runRetrieve,
         "MODE           10, 20, 21, 22, 23, 24, 30 or 40\nCATALOGUE      a code catalogue of the "
         "code directory (\".cco\" may be left out)\n--by-speaker   separately for each speaker "
         "code\n--distance D   the critical distance of mode 24 (default 3)\n--omit-zero    mode "
         "40: leave out missing data"},
        // QCA
        {"qca table", "NAME --data|--truth ROW... [--yes]",
         "write a data or truth table; each ROW is one case's values joined by \";\"", runQcaTable,
         "NAME            the table's name (\"_DT.csv\" or \"_TT.csv\" is "
         "appended)\n--data|--truth  a data table or a truth table\nROW...          one case's "
         "values joined by \";\""},
        {"qca convert", "DATATABLE PERCENT NAME [--yes]",
         "turn a data table into a truth table by the critical percentage", runQcaConvert,
         "DATATABLE  a data table of the result directory\nPERCENT    the critical "
         "percentage\nNAME       the name of the truth table written"},
        {"qca minimise", "TRUTHTABLE CRITERION [--false]",
         "Boolean minimisation for the criterion (column number or letter), true or with "
         "--false",
         runQcaMinimise,
         "TRUTHTABLE  a truth table of the result directory\nCRITERION   the criterion's column, "
         "as a number or a letter\n--false     minimise for the criterion false instead of true"},
    };
    return table;
}

} // namespace torva::cli
