// What the batch commands refuse or say where a run would otherwise store a broken code or end
// without a word.

#include "cli_runner.h"
#include "core/coding/coding_line.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Builds an expected coding line with the same formatter the program uses, so columns and padding
// match exactly.
std::string L(const std::string& from, const std::string& to, const std::string& code) {
    return torva::coding::formatSegmentLine(from, to, code);
}

// One project p with the single data file a.txt. Its coding file holds the speaker segments /$I
// (0–10) and /$B (11–20) with A and B inside them, plus A again at 40–50. Its register counts two
// lines each for A and B.
struct Tree {
    TempTree tree;
    Tree() {
        tree.writeConfig("p", "p.nam", "p.prj");
        writeFile(cod("p.nam"), crlf({"a.txt"}));
        writeFile(cod("a.aco"),
                  crlf({L("0", "10", "/$I"), L("2", "3", "A"), L("5", "8", "B"),
                        L("11", "20", "/$B"), L("12", "13", "B"), L("40", "50", "A")}));
        writeFile(cod("p.amc"), crlf({"/$B|1", "/$I|1", "A|2", "B|2"}));
    }
    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
};

// Start of the refusal message; the refused code follows on the next line.
const std::string BadCode = "Ein Code darf keinen Zeilenumbruch und kein \"|\" enthalten:\n";

} // namespace

// A sequence code that would split its coding line or its register line is refused before the
// question, with or without --yes, and nothing is written.
TEST(LimitsCli, SequenceCodesWithBarOrLineBreakAreRefused) {
    // Both commands find links in the Tree's coding and then reach the sequence question: linkage
    // with structure 12, four slots and distance 3, and construct with two UND rows at distance 6.
    const std::vector<std::string> linkage = {"linkage", "12", "--slots",     "A", "/$I",
                                              "B",       "B",  "--distances", "3"};
    const std::vector<std::string> construct = {"construct", "--row", "UND",        "A", "--row",
                                                "UND",       "B",     "--distance", "6"};
    // Four codes that would break a line, each with and without --yes, for both commands: 16 runs,
    // each on a fresh Tree.
    for (const auto& base : {linkage, construct})
        for (const char* code : {"SEQ|2", "SEQ\nZWEI", "SEQ\rZWEI", " X|"})
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(base[0] + " " + std::string(code) + (yes ? " --yes" : ""));
                Tree t;
                const std::string coding = readFile(t.cod("a.aco"));
                const std::string reg = readFile(t.cod("p.amc"));
                auto args = base;
                args.insert(args.end(), {"--sequence", code});
                if (yes)
                    args.push_back("--yes");
                const auto r = t.run(args);
                EXPECT_EQ(r.status, 1);
                // Expected echo of the code: a carriage return is shown as a line break and
                // leading spaces are dropped, so " X|" is shown as "X|".
                std::string shown = code;
                for (auto& c : shown)
                    if (c == '\r')
                        c = '\n';
                const std::string trimmed = shown.substr(shown.find_first_not_of(' '));
                EXPECT_EQ(r.err, BadCode + trimmed + "\n");
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(readFile(t.cod("a.aco")), coding);
                EXPECT_EQ(readFile(t.cod("p.amc")), reg);
                // The refusal comes before any result is written, so no work file exists.
                EXPECT_FALSE(fs::exists(t.res("work.}}}")));
            }
}

// A sequence code typed in Windows-1252 reaches the coding file and the register in UTF-8.
TEST(LimitsCli, SequenceCodeTypedInWindows1252IsStoredInUtf8) {
    Tree t;
    // The byte \xC4 is "Ä" in Windows-1252, the encoding the expected files below turn into UTF-8.
    const auto r = t.run({"linkage", "12", "--slots", "A", "/$I", "B", "B", "--distances", "3",
                          "--sequence", "\xC4rger", "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The new sequence line from 0 to 8 comes first in the coding file, and Ärger|1 enters the
    // register between A and B.
    EXPECT_EQ(readFile(t.cod("a.aco")),
              crlf({L("0", "8", "Ärger"), L("0", "10", "/$I"), L("2", "3", "A"), L("5", "8", "B"),
                    L("11", "20", "/$B"), L("12", "13", "B"), L("40", "50", "A")}));
    EXPECT_EQ(readFile(t.cod("p.amc")), crlf({"/$B|1", "/$I|1", "A|2", "Ärger|1", "B|2"}));
}

// Runs that used to end silently say what happened.
TEST(LimitsCli, OutcomesAreSaid) {
    // prepare changes the Tree before the run. err is matched only as a prefix of what the run
    // printed.
    struct Case {
        std::string name;
        std::function<void(Tree&)> prepare;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // With --yes the question is printed and answered JA before the message saying that nothing is
    // inserted.
    const std::string question = "Wollen Sie die gefundenen Verknüpfungen als \nSequenz-Codes in "
                                 "die Code-Dateien einfügen?\n-> JA\n";
    const std::vector<Case> cases = {
        {"construction without distance",
         [](Tree&) {},
         {"construct", "--row", "UND", "A", "--row", "UND", "B", "--distance", ""},
         1,
         "Keine kritische Distanz angegeben: bitte eine Zahl (nur Ziffern) eingeben.\n"},
        {"construction from an empty file",
         [](Tree& t) { writeFile(t.cod("K.ali"), ""); },
         {"construct", "--file", "K", "--distance", "5"},
         1,
         "Keine Verknüpfungskonstruktion: es wurde kein vollständiges Element (Operator und "
         "Code) angegeben.\n"},
        {"frequencies of an empty definition",
         [](Tree& t) { writeFile(t.cod("leer.ata"), ""); },
         {"table", "analyse", "leer", "--frequencies"},
         0,
         "Tabellendefinition leer.ata hat keine auswertbare Spalte (keine Codes auf Ebene 1, "
         "oder Ebene 3 ohne Ebene 2):\nes gibt keine Häufigkeiten zu zählen, keine Tabelle "
         "wurde erstellt.\n"},
        {"structure 1 with a sequence code",
         [](Tree&) {},
         {"linkage", "1", "--slots", "A", "B", "--sequence", "SEQ", "--yes"},
         0,
         question + "Die Struktur 1 bildet keine Sequenzen:\nes werden keine Sequenz-Codes in die "
                    "Code-Dateien eingefügt.\n"},
        {"structure 2 with a sequence code",
         [](Tree&) {},
         {"linkage", "2", "--slots", "A", "B", "--sequence", "SEQ", "--yes"},
         0,
         question + "Die Struktur 2 bildet keine Sequenzen:\nes werden keine Sequenz-Codes in die "
                    "Code-Dateien eingefügt.\n"},
        {"a distance that is no number",
         [](Tree&) {},
         {"linkage", "1", "--slots", "A", "B", "--distances", "1e3"},
         2,
         "torva8: --distances: \"1e3\" ist keine gültige ganze Zahl.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        c.prepare(t);
        const std::string coding = readFile(t.cod("a.aco"));
        const auto r = t.run(c.args);
        EXPECT_EQ(r.status, c.status);
        // A prefix match, so any text after the expected message does not fail the case.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        // No case may change the coding file, whatever its status.
        EXPECT_EQ(readFile(t.cod("a.aco")), coding);
    }
}

// The project's own code directory is no second coder.
TEST(LimitsCli, AgreementWithTheProjectItselfIsRefused) {
    // agreement refuses the project's own code directory, both as cod with a trailing separator
    // and as prg/../cod, and echoes the path as given.
    Tree t;
    for (const std::string& dir :
         {t.cod("").string(), (t.tree.path() / "prg" / ".." / "cod").string()}) {
        SCOPED_TRACE(dir);
        const auto r = t.run({"agreement", dir});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Das Codeverzeichnis des zweiten Kodierers ist das Codeverzeichnis dieses "
                         "Projekts: das Projekt würde mit sich selbst verglichen. Bitte das "
                         "Codeverzeichnis der Kopie des zweiten Kodierers wählen.\n" +
                             dir + "\n");
        // The refusal comes first, so neither the work file nor agreement.csv is created.
        EXPECT_FALSE(fs::exists(t.res("work.}}}")));
        EXPECT_FALSE(fs::exists(t.res("agreement.csv")));
    }
}
