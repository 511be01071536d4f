// Per-command help: COMMAND --help prints that command's usage, arguments and options and
// exits 0, for every command of the table (two-word ones too); every declared argument and
// option is described there; the README lists every command as the table declares it.
#include "cli/cli.h"
#include "cli_runner.h"
#include "core/text/strings_util.h"

#include <gtest/gtest.h>

#include <string>

using namespace torva::test;

// retrieve --help prints the usage line first, then the Argumente and Optionen sections, all on
// stdout.
TEST(CliHelp, RetrievePrintsItsUsageAndArguments) {
    TempTree tree;
    auto r = runIn(tree, {"retrieve", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Aufruf: torva8 [--prg DIR] retrieve MODE CATALOGUE [--by-speaker] "
                          "[--distance D] [--omit-zero] [--yes]\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("\nArgumente:\n  MODE "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nOptionen:\n  --by-speaker "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  --distance D "), std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
    // --help wins over missing or wrong arguments, wherever it stands before "--"
    EXPECT_EQ(runIn(tree, {"retrieve", "10", "--help"}).status, 0);
    // Neither an unknown option nor the short form -h stops the help.
    EXPECT_EQ(runIn(tree, {"retrieve", "--frobnicate", "-h"}).status, 0);
    // Help needs no --prg and no project.
    EXPECT_EQ(runTorva({"memo", "add", "--help"}).status, 0);
}

TEST(CliHelp, LinkageListsEveryOptionWithItsMeaning) {
    auto r = runTorva({"linkage", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Aufruf: torva8 [--prg DIR] linkage STRUCTURE --slots CODE... [--distances D...] "
              "[--sequence CODE] [--yes]\n"
              "\n"
              "vorgefertigte Verknüpfungsstruktur 1 bis 12; Felder und Abstände in der "
              "Reihenfolge ihrer Struktur\n"
              "\n"
              "Argumente:\n"
              "  STRUCTURE  die Nummer der Struktur, 1 bis 12\n"
              "\n"
              "Optionen:\n"
              "  --slots CODE...   die Codes der Felder in der Reihenfolge der Struktur (\"\" "
              "lässt ein Feld leer)\n"
              "  --distances D...  die Abstände in der Reihenfolge der Struktur (fehlende "
              "bleiben 30)\n"
              "  --sequence CODE   der Sequenzcode, der bei den gefundenen Verknüpfungen in die "
              "Codierdateien eingefügt wird\n"
              "  --yes             beantwortet die Frage, ob die Sequenzcodes eingefügt werden "
              "sollen, mit \" JA \" (ohne --yes wird mit --sequence nichts geschrieben)\n"
              "\n"
              "Nach -- ist jedes Wort ein Argument, auch wenn es mit \"--\" beginnt.\n");
    EXPECT_EQ(r.err, "");
}

// For each command of the table, its help must begin with the usage built by commandUsage and
// contain the summary. Each parameter must be described on its own line in its section and also
// appear in the usage.
TEST(CliHelp, EveryCommandDescribesEachOfItsArgumentsAndOptions) {
    for (const auto& c : torva::cli::commands()) {
        // A two-word command such as "memo add" is passed as two words before --help.
        std::vector<std::string> args = torva::text::split(c.name, ' ');
        SCOPED_TRACE(std::string(c.name));
        args.push_back("--help");
        auto r = runTorva(args);
        EXPECT_EQ(r.status, 0);
        const std::string usage =
            "Aufruf: torva8 [--prg DIR] " + torva::cli::commandUsage(c) + "\n\n";
        EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
        EXPECT_NE(r.out.find(std::string(c.summary)), std::string::npos);
        // Each argument (each choice of one) and each option on a line of its own, in the
        // section it belongs to, with its meaning.
        const std::size_t arguments = r.out.find("\nArgumente:\n");
        const std::size_t options = r.out.find("\nOptionen:\n");
        // Finds the entry at the start of a line indented by two spaces and followed by a space,
        // at or after the section header. It then checks that this line holds the meaning, e.g. "
        // --distance D " for retrieve.
        const auto described = [&](const std::string& entry, std::string_view meaning,
                                   std::size_t section) {
            SCOPED_TRACE(entry);
            ASSERT_NE(section, std::string::npos) << r.out;
            // Starting the search at the section's header keeps a match in text before that header
            // from counting.
            const std::size_t at = r.out.find("\n  " + entry + " ", section);
            ASSERT_NE(at, std::string::npos) << r.out;
            const std::size_t end = r.out.find('\n', at + 1);
            const std::string line = r.out.substr(at + 1, end - at - 1);
            EXPECT_FALSE(meaning.empty());
            EXPECT_NE(line.find(meaning), std::string::npos) << line;
        };
        for (const auto& p : c.parameters) {
            if (p.isOption()) {
                described(std::string(p.name), p.meaning, options);
                // An option that depends on another one must say "(nur zusammen mit X)" on that
                // same line.
                if (!p.needs.empty())
                    described(std::string(p.name),
                              "(nur zusammen mit " + std::string(p.needs) + ")", options);
            } else if (p.choices.empty()) {
                described(std::string(p.name), p.meaning, arguments);
            } else {
                // For an argument with choices, each choice word is described as an entry of its
                // own; the usage line only needs the first choice.
                for (const auto& choice : p.choices)
                    described(std::string(choice.word), choice.meaning, arguments);
            }
            // Every argument and option is in the usage line too.
            EXPECT_NE(usage.find(p.choices.empty() ? p.name : p.choices.front().word),
                      std::string::npos);
        }
    }
}

// The first word alone lists its two-word commands under "Befehle:". An unknown word with --help
// is still a usage error (2).
TEST(CliHelp, TheFirstWordOfTwoWordCommandsListsThem) {
    auto r = runTorva({"memo", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Befehle:\n", 0), 0u);
    EXPECT_NE(r.out.find("  memo add DATAFILE POSITION CODE [LINE...]\n"), std::string::npos);
    EXPECT_NE(r.out.find("  memo list all | text WORD | code CODE | file DATAFILE\n"),
              std::string::npos);
    EXPECT_EQ(runTorva({"nothing-like-it", "--help"}).status, 2);
}

TEST(CliHelp, TheReadmeListsEveryCommand) {
    std::string readme = readFile(TORVA8_README);
    ASSERT_FALSE(readme.empty());
    // a "|" inside a table cell is written "\|"
    for (auto at = readme.find("\\|"); at != std::string::npos; at = readme.find("\\|", at))
        readme.erase(at, 1);
    // With the backslashes removed, each command's usage must appear as a whole table cell "| `…`
    // |", bars inside it included, as in the memo list usage.
    for (const auto& c : torva::cli::commands()) {
        const std::string line = "| `" + torva::cli::commandUsage(c) + "` |";
        EXPECT_NE(readme.find(line), std::string::npos) << line;
    }
}
