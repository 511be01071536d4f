// linkage, speakers and construct, end to end on a small project.

#include "cli_runner.h"
#include "core/coding/coding_line.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

std::string L(const std::string& from, const std::string& to, const std::string& code) {
    return torva::coding::formatSegmentLine(from, to, code);
}

struct Tree {
    TempTree tree;
    explicit Tree(bool withRegister = true) {
        const std::string b = tree.base();
        writeFile(tree.path() / "prg" / "torva8.ini",
                  crlf({"1", "p.prj", "p", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                        "p.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
        writeFile(cod("p.nam"), crlf({"a.txt"}));
        writeFile(cod("a.aco"),
                  crlf({L("0", "10", "/$I"), L("2", "3", "A"), L("5", "8", "B"),
                        L("11", "20", "/$B"), L("12", "13", "B"), L("40", "50", "A")}));
        if (withRegister)
            writeFile(cod("p.amc"), crlf({"/$B|1", "/$I|1", "A|2", "B|2"}));
    }
    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
};

const std::string Gap11(11, ' ');
const std::string Header = " --> Datei: a.txt" + std::string(41, '-');
const std::string Rule = " " + std::string(70, '=');

} // namespace

// Structure 2 with slots A and B and a distance of 2. Standard output carries only the listing's
// path. The file holds the structure heading, the separator, the header for a.txt and the matches.
// Only A at 2-3 followed by B at 5-8 is confirmed, a gap of 5 - 3 = 2.
TEST(LinkageCli, PredefinedStructure) {
    Tree t;
    const auto r = t.run({"linkage", "2", "--slots", "A", "B", "--distances", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, t.res("work.}}}").string() + "\n");
    EXPECT_EQ(readFile(t.res("work.}}}")),
              crlf({" Verknüpfungsanalyse - vorgefertigte Struktur:", " A UND B", " Distanz 2", "",
                    Rule, " ", Header, "     2-    3: A", Gap11 + " UND " + "    5-    8: B",
                    "    40-   50: A", " 1 Bestätigung/en"}));

    // Distances left out keep the preset 30.
    const auto preset = t.run({"linkage", "1", "--slots", "A", "B"});
    ASSERT_EQ(preset.status, 0) << preset.err;
    // At the preset 30, both B segments after A at 2-3 qualify (5 - 3 = 2 and 12 - 3 = 9), so
    // structure 1 lists two UND lines and 2 confirmations; its UND lines carry two extra spaces
    // compared with structure 2.
    EXPECT_EQ(readFile(t.res("work.}}}")),
              crlf({" Verknüpfungsanalyse - vorgefertigte Struktur:", " A UND B", " Distanz 30", "",
                    Rule, " ", Header, "     2-    3: A", Gap11 + " UND " + "  " + "    5-    8: B",
                    Gap11 + " UND " + "  " + "   12-   13: B", " 2 Bestätigung/en"}));
}

// Structure 12 with a sequence code changes the coding files, so the program asks first; the
// confirmation question appears on standard error.
TEST(LinkageCli, SequenceCodesOnlyWithYes) {
    Tree t;
    const std::vector<std::string> args = {"linkage",     "12", "--slots",    "A",  "/$I", "B", "B",
                                           "--distances", "3",  "--sequence", "SEQ"};
    // Snapshot used to prove that the declined run leaves a.aco byte for byte as it was.
    const std::string before = readFile(t.cod("a.aco"));
    // " NEIN ": nothing is written, not even the listing.
    auto r = t.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Wollen Sie die gefundenen Verknüpfungen als \nSequenz-Codes in die "
                     "Code-Dateien einfügen?\n-> NEIN\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(t.cod("a.aco")), before);
    EXPECT_FALSE(fs::exists(t.res("work.}}}")));

    // The same arguments plus --yes answer the question with JA; the listing, a.aco and p.amc are
    // then written in that order.
    auto args2 = args;
    args2.push_back("--yes");
    r = t.run(args2);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, t.res("work.}}}").string() + "\n" + t.cod("a.aco").string() + "\n" +
                         t.cod("p.amc").string() + "\n");
    // A speaker code among the first alternatives makes the distance 0.
    EXPECT_EQ(readFile(t.cod("a.aco")),
              crlf({L("0", "8", "SEQ"), L("0", "10", "/$I"), L("2", "3", "A"), L("5", "8", "B"),
                    L("11", "20", "/$B"), L("12", "13", "B"), L("40", "50", "A")}));
    // The new SEQ segment runs from 0, the start of /$I, to 8, the end of B at 5-8, and is placed
    // first in a.aco; the register gains SEQ|1 after the existing entries.
    EXPECT_EQ(readFile(t.cod("p.amc")), crlf({"/$B|1", "/$I|1", "A|2", "B|2", "SEQ|1"}));
}

TEST(LinkageCli, SpeakerComparison) {
    Tree t;
    const auto r = t.run({"speakers", "1", "/$I", "/$B", "--codes", "A", "B"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(t.res("work.}}}")),
              crlf({" Verknüpfungsanalyse - vorgefertigte Struktur:", " ", " /$I -> /$B", " A    B",
                    "", Rule, " ", Header, "     2-    3: A", Gap11 + " ->  " + "   12-   13: B",
                    " 1 Bestätigung/en"}));
}

// The construction is made of two UND rows at distance 6 and saved as paar, so the run writes both
// the listing and paar.ali.
TEST(LinkageCli, ConstructionSavedThenRunAndRunFromItsFile) {
    Tree t;
    auto r = t.run({"construct", "--row", "UND", "A", "--row", "UND", "B", "--distance", "6",
                    "--save", "paar"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, t.res("work.}}}").string() + "\n" + t.cod("paar.ali").string() + "\n");
    // paar.ali stores each row as an operator line followed by a code line, then blank lines up to
    // ten lines in all.
    EXPECT_EQ(readFile(t.cod("paar.ali")),
              crlf({" UND", "A", " UND", "B", "", "", "", "", "", ""}));
    const std::string listing = readFile(t.res("work.}}}"));
    EXPECT_EQ(listing, crlf({" VERKNÜPFUNGSANALYSE  : Daten in p.nam", " ",
                             " Verknüpfungskonstruktion: Dist. 6", "  UND A", "  UND B",
                             " " + std::string(60, '='), "  ", " --> Datei: a.txt-----",
                             "     2-    3: A UND     5 -     8: B", " 1 Bestätigung/en"}));
    // The listing is removed so the second run has to recreate it; the name given in upper case
    // still finds paar.ali, and the new listing matches the first byte for byte.
    fs::remove(t.res("work.}}}"));
    r = t.run({"construct", "--file", "PAAR", "--distance", "6"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(t.res("work.}}}")), listing);
}

// Usage errors exit 2 with a "torva8:" prefix, and dialog refusals exit 1. Only the start of
// standard error is compared because usage errors may print more after it. No case may leave a
// listing behind.
TEST(LinkageCli, FailuresAndBadUsage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // the start of standard error
    };
    const std::vector<Case> cases = {
        {{"linkage", "1", "--slots", "A", ""}, 1, "Bitte, überprüfen Sie die Eingaben\n"},
        {{"linkage", "13", "--slots", "A", "B"},
         2,
         "torva8: STRUCTURE muss zwischen 1 und 12 liegen: 13\n"},
        {{"linkage", "1", "--slots", "A", "B", "C"},
         2,
         "torva8: zu viele Felder für Struktur 1 (höchstens 2)\n"},
        {{"linkage", "1", "--slots", "A", "B", "--distances", "1", "2"},
         2,
         "torva8: zu viele Abstände für Struktur 1 (höchstens 1)\n"},
        {{"linkage", "1", "--slots", "A", "X"}, 2, "torva8: kein Code des Coderegisters: X\n"},
        {{"speakers", "1", "/$I", "A", "--codes", "A", "B"}, 2, "torva8: kein Sprechercode: A\n"},
        {{"speakers", "1", "/$I", "/$B", "--codes", "/$I"},
         2,
         "torva8: kein konzeptueller Code: /$I\n"},
        {{"construct", "--row", "UND", "A", "--row", "AUCH", "B"},
         2,
         "torva8: OPERATOR muss UND, ODER oder NICHT sein: AUCH\n"},
        {{"construct", "--file", "../x"}, 2, "torva8: Ungültiger Dateiname"},
        {{"construct", "--file", "fehlt"},
         1,
         "Keine Verknüpfung ausgewählt und/oder nichts gespeichert\n"},
        {{"construct", "--row", "UND", "A", "--row", "", "B"},
         1,
         "Keine gültige Verknüpfungskonstruktion!\n"},
        {{"construct", "--row", "UND", "A", "--row", "UND", "B", "--distance", "x"},
         1,
         "Nur Ziffern als Eingabe erlaubt!\n"},
    };
    for (const auto& c : cases) {
        // The trace names the subcommand and its first argument, so a failing case can be told
        // apart.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // A fresh tree per case, so files written by one case cannot affect the next.
        Tree t;
        const auto r = t.run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        EXPECT_FALSE(fs::exists(t.res("work.}}}")));
    }
    // Without p.amc, structure 1 with valid slots is refused with status 1 and the input prompt,
    // before any code is checked.
    Tree none(false);
    const auto r = none.run({"linkage", "1", "--slots", "A", "B"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Schlüsselwort oder Textsegment eingeben!\n");
}
