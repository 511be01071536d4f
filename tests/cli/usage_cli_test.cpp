// Bad usage of every command: the one parser's German message, the command's usage hint and
// exit status 2, nothing written; "--" ends the options.

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/text/strings_util.h"
#include "exchange_support.h"

#include <gtest/gtest.h>

#include <map>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// The usage line of every command, as the README and the help show it.
const std::map<std::string, std::string> Usage = {
    {"new-project", "new-project NAME DATAFILE..."},
    {"open-project", "open-project NAME"},
    {"code", "code DATAFILE FROM TO CODE [CODE [CODE]]"},
    {"uncode", "uncode DATAFILE FROM TO CODE"},
    {"rebuild-register", "rebuild-register"},
    {"memo add", "memo add DATAFILE POSITION CODE [LINE...]"},
    {"memo delete", "memo delete DATAFILE POSITION CODE [--yes]"},
    {"memo list", "memo list all | text WORD | code CODE | file DATAFILE"},
    {"catalogue", "catalogue NAME CODE... [--yes]"},
    {"retrieve", "retrieve MODE CATALOGUE [--by-speaker] [--distance D] [--omit-zero] [--yes]"},
    {"delete-code", "delete-code CODE"},
    {"replace-code", "replace-code OLD NEW [--yes]"},
    {"metacode define", "metacode define NAME METACODE CODE... [--yes]"},
    {"metacode apply", "metacode apply DEFINITION (--replace | --add)"},
    {"metacode undo", "metacode undo SET"},
    {"multiple-codes", "multiple-codes BASE ADD [ADD [ADD]]"},
    {"register delete", "register delete [--yes]"},
    {"register reconstruct", "register reconstruct LIST"},
    {"table define", "table define NAME --level1 CODE... [--level2 CODE...] [--level3 CODE...] "
                     "--rows CODE... [--yes]"},
    {"table analyse", "table analyse DEFINITION (--codes | --frequencies) [--export]"},
    {"linkage", "linkage STRUCTURE --slots CODE... [--distances D...] [--sequence CODE] [--yes]"},
    {"speakers", "speakers STRUCTURE SPEAKER1 SPEAKER2 --codes CODE..."},
    {"construct", "construct (--file NAME | --row OPERATOR CODE ...) [--distance D] "
                  "[--sequence CODE] [--save NAME] [--yes]"},
    {"qca table", "qca table NAME (--data | --truth) ROW... [--yes]"},
    {"qca convert", "qca convert DATATABLE PERCENT NAME [--yes]"},
    {"qca minimise", "qca minimise TRUTHTABLE CRITERION [--false]"},
    {"convert-v7", "convert-v7 PROJECT"},
    {"export-qdpx", "export-qdpx FILE [--yes]"},
    {"import-qdpx", "import-qdpx FILE NAME"},
    {"agreement", "agreement OTHER_CODE_DIR [--overlap PERCENT] [--catalogue NAME]"},
    {"import-transcript", "import-transcript FILE RECORDING [--name NAME] [--yes]"},
    {"chart", "chart TABLE OUTPUT [--stacked] [--percent]"},
};

// The command's name: its first word, or its first two for the commands that have two.
std::string commandOf(const std::vector<std::string>& args) {
    // Example: {"memo", "add", ...} gives "memo add" because that pair is a key of Usage, while
    // {"retrieve", "--", "10"} gives "retrieve" since "retrieve --" is no key.
    if (args.size() > 1 && Usage.count(args[0] + " " + args[1]) > 0)
        return args[0] + " " + args[1];
    // Every call passes a list with at least one word; args[0] would be out of range on an empty
    // list.
    return args[0];
}

} // namespace

TEST(UsageCli, EveryCommandHasItsUsageLine) {
    // Equal counts plus the lookup of each command below make Usage match the parser's command
    // list exactly, with no missing and no extra entries.
    ASSERT_EQ(Usage.size(), torva::cli::commands().size());
    for (const auto& c : torva::cli::commands()) {
        const auto it = Usage.find(std::string(c.name));
        ASSERT_NE(it, Usage.end()) << c.name;
        // commandUsage must give the same text as the table, so a change to the parser's arguments
        // also requires a change here.
        EXPECT_EQ(torva::cli::commandUsage(c), it->second);
    }
}

// Every case must fail with status 2 and an exact stderr: "torva8: ", the message, then "Aufruf:
// torva8 [--prg DIR] " and the command's usage line, with nothing on stdout.
TEST(UsageCli, BadArgumentsOfEveryCommand) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // An option word or "--" after --distance counts as a missing D rather than its value;
    // "12345678901" has 11 characters against a limit of 10; six --row options exceed the limit of
    // five.
    const std::vector<Case> cases = {
        {{"new-project", "P"}, "es fehlt DATAFILE"},
        {{"open-project", "a", "b"}, "überzähliges Argument: b"},
        {{"code", "a.mp3", "1", "2"}, "es fehlt CODE"},
        {{"code", "a.mp3", "1", "2", "A", "B", "C", "D"}, "überzähliges Argument: D"},
        {{"code", "a.mp3", "1", "2", "A\nB"}, "CODE darf keinen Zeilenumbruch enthalten"},
        {{"rebuild-register", "x"}, "überzähliges Argument: x"},
        {{"memo", "add", "a.mp3", "1"}, "es fehlt CODE"},
        {{"memo", "add", "a.mp3", "1", "A|b|B", "x"}, "CODE darf \"|b|\" nicht enthalten"},
        {{"memo", "delete", "a.mp3", "1", "A", "--yes", "--yes"}, "--yes nur einmal angeben"},
        {{"memo", "list"}, "es fehlt all | text WORD | code CODE | file DATAFILE"},
        {{"memo", "list", "words", "x"},
         "unbekannte Auswahl: words (möglich: all, text, code, file)"},
        {{"memo", "list", "text"}, "es fehlt WORD"},
        {{"memo", "list", "all", "x"}, "überzähliges Argument: x"},
        {{"catalogue", "x"}, "es fehlt CODE"},
        {{"retrieve", "10"}, "es fehlt CATALOGUE"},
        {{"retrieve", "10", "topics", "--separated"}, "unbekannte Option: --separated"},
        {{"retrieve", "24", "topics", "--distance"}, "nach --distance fehlt D"},
        {{"retrieve", "24", "topics", "--distance", "--omit-zero"}, "nach --distance fehlt D"},
        {{"retrieve", "24", "topics", "--distance", "--", "3"}, "nach --distance fehlt D"},
        {{"retrieve", "10", "topics", "--by-speaker", "--by-speaker"},
         "--by-speaker nur einmal angeben"},
        {{"retrieve", "x", "topics"}, "MODE: \"x\" ist keine gültige ganze Zahl."},
        {{"retrieve", "11", "topics"}, "MODE muss 10, 20, 21, 22, 23, 24, 30 oder 40 sein: 11"},
        {{"retrieve", "24", "topics", "--distance", "101"},
         "--distance muss zwischen 0 und 100 liegen: 101"},
        {{"retrieve", "24", "topics", "--distance", "abc"},
         "--distance: \"abc\" ist keine gültige ganze Zahl."},
        // after "--" an option word is an argument
        {{"retrieve", "--", "10", "topics", "--by-speaker"}, "überzähliges Argument: --by-speaker"},
        {{"delete-code"}, "es fehlt CODE"},
        {{"replace-code", "A"}, "es fehlt NEW"},
        {{"replace-code", "A", ""}, "NEW darf nicht leer sein"},
        {{"metacode", "define", "m", "M"}, "es fehlt CODE"},
        {{"metacode", "define", ".x", "M", "A"}, "ungültiger Name der Definition: .x"},
        {{"metacode", "apply", "d"}, "es fehlt --replace oder --add"},
        {{"metacode", "apply", "d", "--replace", "--add"},
         "--replace und --add schließen sich aus"},
        {{"metacode", "apply", "d", "--add", "--add"}, "--add nur einmal angeben"},
        {{"metacode", "undo"}, "es fehlt SET"},
        {{"multiple-codes", "A"}, "es fehlt ADD"},
        {{"multiple-codes", "A", "B", "C", "D", "E"}, "überzähliges Argument: E"},
        {{"register", "delete", "x"}, "überzähliges Argument: x"},
        {{"register", "reconstruct"}, "es fehlt LIST"},
        {{"table", "define", "t", "--rows", "A"}, "es fehlt --level1"},
        {{"table", "define", "t", "--level1", "A"}, "es fehlt --rows"},
        {{"table", "define", "--level1", "A", "--rows", "C"}, "es fehlt NAME"},
        {{"table", "define", "t", "--level1", "A", "--level1", "B", "--rows", "C"},
         "--level1 nur einmal angeben"},
        {{"table", "define", "t", "--level1", "A", "--level3", "B", "--rows", "C"},
         "--level3 nur zusammen mit --level2"},
        {{"table", "define", "t", "--level1", "A", "--level2", "--level3", "B", "--rows", "C"},
         "--level3 nur zusammen mit --level2"},
        {{"table", "define", "t", "u", "--level1", "A", "--rows", "C"}, "überzähliges Argument: u"},
        {{"table", "analyse", "t"}, "es fehlt --codes oder --frequencies"},
        {{"table", "analyse", "t", "--codes", "--export"},
         "--export nur zusammen mit --frequencies"},
        {{"table", "analyse", "t", "--codes", "--frequencies"},
         "--codes und --frequencies schließen sich aus"},
        {{"linkage", "1"}, "es fehlt --slots"},
        {{"linkage", "1", "--slots", "A", "--sequence"}, "nach --sequence fehlt CODE"},
        // a list of values ends at "--"
        {{"linkage", "1", "--slots", "A", "--", "B"}, "überzähliges Argument: B"},
        {{"linkage", "0", "--slots", "A"}, "STRUCTURE muss zwischen 1 und 12 liegen: 0"},
        {{"speakers", "1", "/$I", "--codes", "A"}, "es fehlt SPEAKER2"},
        {{"speakers", "14", "/$I", "/$B", "--codes", "A"},
         "STRUCTURE muss zwischen 1 und 13 liegen: 14"},
        {{"construct", "--distance", "6"}, "es fehlt --file oder --row"},
        {{"construct", "--row", "UND"}, "nach --row fehlt CODE"},
        {{"construct", "--file", "f", "--row", "UND", "A"}, "--file und --row schließen sich aus"},
        // clang-format off
        {{"construct", "--row", "UND", "A", "--row", "UND", "B", "--row", "UND", "C",
          "--row", "UND", "D", "--row", "UND", "E", "--row", "UND", "F"},
         "--row höchstens 5-mal angeben"},
        // clang-format on
        {{"construct", "--row", "UND", "A", "--distance"}, "nach --distance fehlt D"},
        {{"construct", "--row", "UND", "A", "--distance", "12345678901"},
         "D hat höchstens 10 Zeichen: 12345678901"},
        {{"qca", "table", "x", "1;2", "3;4"}, "es fehlt --data oder --truth"},
        {{"qca", "table", "x", "--data", "--truth", "1;2", "3;4"},
         "--data und --truth schließen sich aus"},
        {{"qca", "table", "x", "--data", "1;2"},
         "eine Tabelle hat 2 bis 1000 Fälle (ROW-Argumente)"},
        {{"qca", "table", "x", "--data", "1;2", "3"}, "jede ROW braucht gleich viele Werte"},
        {{"qca", "convert", "d", "50"}, "es fehlt NAME"},
        {{"qca", "minimise", "w"}, "es fehlt CRITERION"},
        {{"qca", "minimise", "w", "1", "--true"}, "unbekannte Option: --true"},
        {{"convert-v7"}, "es fehlt PROJECT"},
        {{"export-qdpx", "a", "b"}, "überzähliges Argument: b"},
        {{"import-qdpx", "a"}, "es fehlt NAME"},
        {{"import-qdpx", "a", "../P"}, "ungültiger Projektname: ../P"},
        {{"agreement"}, "es fehlt OTHER_CODE_DIR"},
        {{"agreement", "d", "--overlap"}, "nach --overlap fehlt PERCENT"},
        {{"agreement", "d", "--overlap", "0"}, "--overlap muss zwischen 1 und 100 liegen: 0"},
        {{"agreement", "d", "--catalogue", "a", "--catalogue", "b"},
         "--catalogue nur einmal angeben"},
        {{"chart", "Themen_DT"}, "es fehlt OUTPUT"},
        {{"chart", "Themen_DT", "bild.jpg"},
         "Das Diagramm wird als PNG oder SVG gespeichert: der Dateiname muss auf \".png\" oder "
         "\".svg\" enden."},
    };
    // One tree serves all cases, and nothing creates a project in it, so each command fails before
    // touching any file; the snapshot afterwards shows that none wrote anything.
    TempTree tree;
    const auto before = snapshot(tree.path());
    for (const auto& c : cases) {
        // The arguments joined with spaces, so a failing case can be told apart in the trace.
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const auto r = runIn(tree, c.args);
        EXPECT_EQ(r.status, 2);
        // Usage.at throws std::out_of_range for a name missing from the table, so each case must
        // begin with a known command.
        EXPECT_EQ(r.err, "torva8: " + c.message + "\nAufruf: torva8 [--prg DIR] " +
                             Usage.at(commandOf(c.args)) + "\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(snapshot(tree.path()), before);
}

// The unknown option comes before any required argument, yet it is what is reported, so options
// are checked before missing arguments.
TEST(UsageCli, EveryCommandRefusesAnUnknownOption) {
    TempTree tree;
    for (const auto& [name, usage] : Usage) {
        SCOPED_TRACE(name);
        // Splitting the key on spaces gives the command's words, e.g. "memo add" becomes {"memo",
        // "add"}.
        std::vector<std::string> args = torva::text::split(name, ' ');
        args.push_back("--frobnicate");
        const auto r = runIn(tree, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "torva8: unbekannte Option: --frobnicate\nAufruf: torva8 [--prg DIR] " +
                             usage + "\n");
    }
}

TEST(UsageCli, ArgumentsThatBeginWithTwoDashesFollowDoubleDash) {
    TempTree tree;
    writeFile(tree.path() / "a.mp3", "");
    // Project P with a.mp3 as its one data file, so the commands below have a project to work on.
    ASSERT_EQ(runIn(tree, {"new-project", "P", "a.mp3"}).status, 0);
    // After "--" the word "--Notiz" is taken as CODE: it is coded at 1 to 2 in a.aco and entered
    // in P.amc.
    auto r = runIn(tree, {"code", "a.mp3", "1", "2", "--", "--Notiz"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readFile(tree.path() / "cod" / "a.aco").find("    1    2--Notiz\r\n"),
              std::string::npos);
    EXPECT_EQ(readFile(tree.path() / "cod" / "P.amc"), crlf({"--Notiz|1"}));
    // "--help" after "--" is a line of the memo, not a request for help
    r = runIn(tree, {"memo", "add", "a.mp3", "1", "--Notiz", "--", "--help", "-h"});
    ASSERT_EQ(r.status, 2);
    // Before "--" the same word is an unknown option, so the words after "--" are never reached.
    EXPECT_EQ(r.err.rfind("torva8: unbekannte Option: --Notiz\n", 0), 0u);
    // Everything after the first "--" is plain text: "--Notiz" is the code, and "--help" and the
    // second "--" are the memo's two lines.
    r = runIn(tree, {"memo", "add", "a.mp3", "1", "--", "--Notiz", "--help", "--"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The memo record holds file, position padded to five characters and code between |a|, |b| and
    // |c|, then each line followed by "@".
    EXPECT_EQ(readFile(tree.path() / "cod" / "P.ame"),
              crlf({"a.mp3|a|    1|b|--Notiz|c|--help@--@"}));
    // --yes after "--" is a code, and no answer to a question
    r = runIn(tree, {"catalogue", "K", "--", "--yes"});
    EXPECT_EQ(r.status, 2);
    // The word is checked as a code and found missing from the register, so the command ends with
    // status 2 and asks no question.
    EXPECT_EQ(r.err.rfind("torva8: kein Code des Coderegisters: --yes\n", 0), 0u) << r.err;
}

// Errors before the command name show the general usage line, which points to torva8 --help,
// instead of a command's usage line.
TEST(UsageCli, BeforeTheCommand) {
    auto r = runTorva({"--prg"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "torva8: nach --prg fehlt DIR\nAufruf: torva8 [--prg DIR] [COMMAND "
                     "[ARG...]]; die Befehle zeigt torva8 --help\n");
    // --yes before the command is an unknown option; it belongs to the commands that take it.
    r = runTorva({"--yes", "--yes", "register", "delete"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "torva8: unbekannte Option: --yes\nAufruf: torva8 [--prg DIR] [COMMAND "
                     "[ARG...]]; die Befehle zeigt torva8 --help\n");
    r = runTorva({"memo", "frobnicate"});
    EXPECT_EQ(r.status, 2);
    // An unknown second word is reported with both words of the command.
    EXPECT_EQ(r.err.rfind("torva8: unbekannter Befehl: memo frobnicate\n", 0), 0u);
}
