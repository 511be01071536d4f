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
        {"retrieve", "MODE CATALOGUE [--by-speaker] [--distance D] [--omit-zero] [--yes]",
         "run retrieval mode 10, 20, 21, 22, 23, 24, 30 or 40 with the catalogue", runRetrieve,
         "MODE           10, 20, 21, 22, 23, 24, 30 or 40\nCATALOGUE      a code catalogue of the "
         "code directory (\".cco\" may be left out)\n--by-speaker   separately for each speaker "
         "code\n--distance D   the critical distance of mode 24 (default 3)\n--omit-zero    mode "
         "40: leave out missing data\n--yes          mode 40: replace an existing frequency table "
         "file"},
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
        // intercoder agreement
        {"agreement", "OTHER_CODE_DIR [--overlap PERCENT] [--catalogue NAME]",
         "intercoder agreement of this project's coding files against those of the same names "
         "in another code directory",
         runAgreement},
    };
    return table;
}

} // namespace torva::cli
