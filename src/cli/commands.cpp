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
        // code maintenance
        {"delete-code", "CODE", "delete a code in all files", runDeleteCode},
        {"replace-code", "OLD NEW --yes", "replace a code in all files", runReplaceCode},
        {"metacode define", "NAME METACODE CODE... [--yes]", "save a metacode definition",
         runMetacodeDefine},
        {"metacode apply", "DEFINITION --replace | --add", "apply a definition (mode 170 / 171)",
         runMetacodeApply},
        {"metacode undo", "SET", "restore the backup set SET (for example $mco03)",
         runMetacodeUndo},
        {"multiple-codes", "BASE ADD [ADD [ADD]]", "add companion codes to every segment of BASE",
         runMultipleCodes},
        {"register delete", "--yes", "delete the code register", runRegisterDelete},
        {"register reconstruct", "LIST",
         "reconstruct the code register from the coding files of a data-file list",
         runRegisterReconstruct},
        // code tables
        {"table define",
         "NAME --level1 CODE... [--level2 CODE...] [--level3 CODE...] --rows CODE... [--yes]",
         "save a table definition", runTableDefine},
        {"table analyse", "DEFINITION --codes | --frequencies [--export]",
         "table analysis of codes (112) or frequencies (113); --export answers the export "
         "question \" JA \"",
         runTableAnalyse},
        // linkage analysis
        {"linkage", "STRUCTURE --slots CODE... [--distances D...] [--sequence CODE --yes]",
         "predefined structure 1 to 12; slots and distances in the order of their structure",
         runLinkage},
        {"speakers", "STRUCTURE SPEAKER1 SPEAKER2 --codes CODE...",
         "speaker comparison structure 1 to 13; codes in edit order Edit3 .. Edit8 of the "
         "structure",
         runSpeakers},
        {"construct",
         "(--file NAME | --row OPERATOR CODE ...) --distance D [--sequence CODE --yes] "
         "[--save NAME]",
         "user-constructed linkage; OPERATOR is UND, ODER or NICHT", runConstruct},
        // QCA
        {"qca table", "NAME --data|--truth ROW... [--yes]",
         "write a data or truth table; each ROW is one case's values joined by \";\"", runQcaTable},
        {"qca convert", "DATATABLE PERCENT NAME [--yes]",
         "turn a data table into a truth table by the critical percentage", runQcaConvert},
        {"qca minimise", "TRUTHTABLE CRITERION [--false]",
         "Boolean minimisation for the criterion (column number or letter), true or with "
         "--false",
         runQcaMinimise},
        // intercoder agreement
        {"agreement", "OTHER_CODE_DIR [--overlap PERCENT] [--catalogue NAME]",
         "intercoder agreement of this project's coding files against those of the same names "
         "in another code directory",
         runAgreement},
        // version-7 conversion
        {"convert-v7", "PROJECT",
         "convert a version-7 project's files (PROJECT: the project file, \".prj\" may be left "
         "out)",
         runConvertV7},
        // REFI-QDA exchange
        {"export-qdpx", "FILE [--yes]",
         "export the current project as a REFI-QDA project archive (FILE.qdpx in the result "
         "directory; --yes replaces an existing one)",
         runExportQdpx},
        {"import-qdpx", "FILE NAME",
         "import a REFI-QDA project archive (FILE.qdpx in the result directory) as the new "
         "project NAME",
         runImportQdpx},
    };
    return table;
}

} // namespace torva::cli
