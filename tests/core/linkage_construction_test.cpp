// User-built linkages: the evaluation of each combination, the checks before a run, the grid
// after compaction, and construction files saved and loaded.

#include "core/linkage/construction.h"

#include "linkage_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace torva;
using namespace torva::linkage;
using namespace torva::test;

namespace {

// These widths indent the continuation lines of a multi-element confirmation in the expected
// output.
const std::string G10(10, ' ');
const std::string G12(12, ' ');

// Lines sorted by start, but written out of order: the run sorts them first.
const std::vector<std::string> File = {
    L("15", "16", "B"),  L("10", "20", "A"),   L("22", "23", "C"),   L("40", "41", "B"),
    L("90", "120", "B"), L("100", "110", "A"), L("105", "106", "C"),
};

// Rows are stored at keys 0, 1, 2 … in the order given.
Grid grid(const std::vector<std::pair<std::string, std::string>>& rows) {
    Grid g;
    for (std::size_t k = 0; k < rows.size(); ++k)
        g[k] = {rows[k].first, rows[k].second};
    return g;
}

// The operators carry their leading space, as they appear in the grid, the work file and saved
// constructions.
const std::string U = " UND", O = " ODER", N = " NICHT";

} // namespace

// Each case runs one grid at distance 6 over the same coding file. It then compares the whole work
// file: the heading, one line per grid row, a 60-character rule, the file marker and the case's
// body ending in the confirmation count.
TEST(LinkageConstruction, Combinations) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rows;
        std::vector<std::string> body;
    };
    const std::vector<Case> cases = {
        {"U", {{U, "A"}, {U, "B"}}, {"    10-   20: A UND    15 -    16: B", " 1 Bestätigung/en"}},
        {"O",
         {{U, "A"}, {O, "C"}},
         {"   10-   20: A", "   22-   23: C", "  100-  110: A", "  105-  106: C",
          " 4 Bestätigung/en"}},
        {"N", {{U, "A"}, {N, "B"}}, {"   10-   20: A", " 1 Bestätigung/en"}},
        {"UU",
         {{U, "A"}, {U, "B"}, {U, "C"}},
         {"   10-   20; A", G12 + " UND  " + "   15-   16: B", G12 + " UND  " + "   22-   23: C",
          " 1 Bestätigung/en"}},
        {"UO",
         {{U, "A"}, {U, "B"}, {O, "C"}},
         {"   10-   20: A", G10 + "   15-   16: B", G10 + "   22-   23: C", "  100-  110: A",
          G10 + "  105-  106: C", " 3 Bestätigung/en"}},
        {"OU",
         {{U, "A"}, {O, "B"}, {U, "C"}},
         {"    10-   20: A", G12 + " UND    22 -   23: C", "    15-   16: B",
          G12 + " UND    22 -   23: C", "    90-  120: B", G12 + " UND   105 -  106: C",
          "   100-  110: A", G12 + " UND   105 -  106: C", " 4 Bestätigung/en"}},
        {"OO",
         {{U, "A"}, {O, "B"}, {O, "C"}},
         {"  UND A", "  UND B", "  UND C", "  UND B", "  UND B", "  UND A", "  UND C",
          " 7 Bestätigung/en"}},
        {"UN",
         {{U, "A"}, {U, "C"}, {N, "B"}},
         {"  100-  110; A", G12 + " UND  " + "  105-  106: C", " 1 Bestätigung/en"}},
        {"NN", {{U, "A"}, {N, "B"}, {N, "C"}}, {"  100-  110: A", " 1 Bestätigung/en"}},
        {"ON", {{U, "A"}, {O, "B"}, {N, "C"}}, {"    40-   41: B", " 1 Bestätigung/en"}},
        {"NU evaluated as UU",
         {{U, "A"}, {N, "B"}, {U, "C"}},
         {"   10-   20; A", G12 + " NICHT  " + "   15-   16: B", G12 + " UND  " + "   22-   23: C",
          " 1 Bestätigung/en"}},
        {"UUU, each element from the anchor",
         {{U, "A"}, {U, "B"}, {U, "C"}, {U, "B"}},
         {"   10-   20: A", G12 + " UND  " + "   15-   16: B", G12 + " UND  " + "   22-   23: C",
          G12 + " UND  " + "   15-   16: B", " 1 Bestätigung/en"}},
        {"UUNU is not evaluated as such: the chain",
         {{U, "A"}, {U, "B"}, {U, "C"}, {N, "A"}, {U, "C"}},
         {"   10-   20: A", G12 + " UND  " + "   15-   16: B", G12 + " UND  " + "   22-   23: C",
          G12 + " NICHT  " + "   10-   20: A", G12 + " UND  " + "   22-   23: C",
          " 1 Bestätigung/en"}},
        {"UUU N: the condition measured from the last element",
         {{U, "A"}, {U, "C"}, {U, "C"}, {U, "C"}, {N, "B"}},
         {"  100-  110: A", G12 + " UND  " + "  105-  106: C", G12 + " UND  " + "  105-  106: C",
          G12 + " UND  " + "  105-  106: C", " 1 Bestätigung/en"}},
        {"UOU: alternatives of one element",
         {{U, "A"}, {U, "B"}, {O, "C"}, {U, "C"}},
         {"   10-   20: A", G12 + " UND  " + "   15-   16: B", G12 + " UND  " + "   22-   23: C",
          "   10-   20: A", G12 + " UND  " + "   22-   23: C", G12 + " UND  " + "   22-   23: C",
          "  100-  110: A", G12 + " UND  " + "  105-  106: C", G12 + " UND  " + "  105-  106: C",
          " 3 Bestätigung/en"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project per case means each run writes into its own empty work file.
        LinkProject p({"a.txt"}, {{"a.aco", File}});
        ConstructionRun run;
        run.grid = grid(c.rows);
        run.distance = "6";
        ASSERT_EQ(runConstruction(p.app, run, p.ui, {}).outcome, LinkageOutcome::Completed);
        std::vector<std::string> expected = {" VERKNÜPFUNGSANALYSE  : Daten in p.nam", " ",
                                             " Verknüpfungskonstruktion: Dist. 6"};
        for (const auto& [op, code] : c.rows)
            expected.push_back(" " + op + " " + code);
        expected.push_back(" " + std::string(60, '='));
        expected.push_back("  ");
        expected.push_back(" --> Datei: a.txt-----");
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(p.work(), crlf(expected));
        // The run writes only to the work file, never to the output lines.
        EXPECT_TRUE(p.app.OutputLines.empty());
    }
}

// The anchor /$S spans 0 to 10 and the X lines end at 12. A sequence line named Folge from 0 to 12
// is inserted in start order, and the register counts /$S once, Folge once and X twice. The single
// scripted answer accepts the question the run asks.
TEST(LinkageConstruction, ASpeakerAnchorIgnoresTheDistanceAndSequencesAreInserted) {
    LinkProject p({"a.txt"},
                  {{"a.aco", {L("0", "10", "/$S"), L("10", "12", "X"), L("11", "12", "X")}}});
    ConstructionRun run;
    run.grid = grid({{U, "/$S"}, {U, "X"}});
    run.distance = "100";
    run.sequenceField = "Folge";
    p.ui.scriptAnswers({true});
    ASSERT_EQ(runConstruction(p.app, run, p.ui, {}).outcome, LinkageOutcome::Completed);
    EXPECT_EQ(readFile(p.cod("a.aco")), crlf({L("0", "10", "/$S"), L("0", "12", "Folge"),
                                              L("10", "12", "X"), L("11", "12", "X")}));
    EXPECT_EQ(readFile(p.cod("p.amc")), crlf({"/$S|1", "Folge|1", "X|2"}));
}

// Each check must stop the run as Invalid before any work file exists. An empty first operator and
// an empty distance stop it without a message.
TEST(LinkageConstruction, ChecksBeforeARun) {
    struct Check {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rows;
        std::string distance;
        std::vector<std::string> messages;
    };
    const std::vector<Check> checks = {
        {"nothing complete", {{"", "A"}, {U, "B"}}, "3", {}},
        {"row 2 incomplete",
         {{U, "A"}, {"", "B"}},
         "3",
         {"Keine gültige Verknüpfungskonstruktion!"}},
        {"only slash codes",
         {{U, "/$S"}, {U, "/$T"}},
         "3",
         {"Es wurden nur Profilcodes bzw. Sprechercodes eingegeben.\rMindestens ein "
          "konzeptueller Code nötig!"}},
        {"a profile code",
         {{U, "A"}, {U, "/weiblich"}},
         "3",
         {" Testen Sie Profilcodes mit einer Tabellenanalyse. "}},
        {"no distance", {{U, "A"}, {U, "B"}}, "", {}},
        {"distance not digits", {{U, "A"}, {U, "B"}}, "3 ", {"Nur Ziffern als Eingabe erlaubt!"}},
        {"three NICHT",
         {{U, "A"}, {N, "B"}, {N, "C"}, {N, "D"}},
         "3",
         {"Maximal zwei \"NICHT\"-Operatoren - \r\"NICHT\" definiert generelle Bedingung\rwie "
          "Profilcodes in der Tabellenanalyse."}},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        LinkProject p({"a.txt"}, {{"a.aco", File}});
        ConstructionRun run;
        run.grid = grid(c.rows);
        run.distance = c.distance;
        EXPECT_EQ(runConstruction(p.app, run, p.ui, {}).outcome, LinkageOutcome::Invalid);
        EXPECT_EQ(p.ui.messageTexts(), c.messages);
        EXPECT_FALSE(p.workExists());
        // A distance that is not all digits is also cleared in the run, not only rejected.
        if (c.distance == "3 ") {
            EXPECT_EQ(run.distance, "");
        }
    }
}

// The empty third row is removed. ODER C moves up into it and the last row is left empty.
TEST(LinkageConstruction, AGapInTheGridIsCompacted) {
    LinkProject p({"a.txt"}, {{"a.aco", File}});
    ConstructionRun run;
    run.grid = grid({{U, "A"}, {U, "B"}, {"", ""}, {O, "C"}});
    run.distance = "6";
    ASSERT_EQ(runConstruction(p.app, run, p.ui, {}).outcome, LinkageOutcome::Completed);
    EXPECT_EQ(run.grid[2].op, O);
    EXPECT_EQ(run.grid[2].code, "C");
    EXPECT_EQ(run.grid[3].op, "");
    EXPECT_NE(p.work().find("  105-  106: C"), std::string::npos); // evaluated as UND, ODER
}

TEST(LinkageConstruction, SavedAndLoaded) {
    LinkProject p({"a.txt"}, {{"a.aco", File}});
    Grid g = grid({{"", "A"}, {O, "B"}, {N, "C"}});
    auto r = saveConstruction(p.app.Project, g, "Meine", p.ui);
    ASSERT_EQ(r.outcome, SaveConstructionOutcome::Saved);
    // The empty first operator is saved as " UND". Each row takes two lines, and four empty lines
    // follow the three rows.
    EXPECT_EQ(readFile(p.cod("Meine.ali")),
              crlf({" UND", "A", " ODER", "B", " NICHT", "C", "", "", "", ""}));
    EXPECT_EQ(listConstructions(p.app.Project), std::vector<std::string>{"Meine.ali"});
    // The lower-case name still finds Meine.ali.
    const auto loaded = loadConstruction(p.app.Project, "meine.ali");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)[1].op, O);
    EXPECT_EQ((*loaded)[2].code, "C");

    // A name with a dot asks first and uses the part up to the dot; overwriting asks too.
    p.ui.scriptAnswers({true, false});
    r = saveConstruction(p.app.Project, g, "Meine.txt", p.ui);
    EXPECT_EQ(r.outcome, SaveConstructionOutcome::Declined);
    ASSERT_EQ(p.ui.questions.size(), 2u);
    EXPECT_EQ(p.ui.questions[0].text, "Die Verknüpfung wird gespeichert als Meine.ali");
    EXPECT_EQ(p.ui.questions[1].text,
              "Es gibt schon eine Verknüpfungskonstruktion Meine.ali -\rwollen Sie diese "
              "überschreiben?");

    // A code with no operator after complete rows is reported by its code.
    Grid missing = grid({{U, "A"}, {U, "B"}, {"", "C"}});
    EXPECT_EQ(saveConstruction(p.app.Project, missing, "x", p.ui).outcome,
              SaveConstructionOutcome::MissingOperator);
    EXPECT_EQ(p.ui.messageTexts().back(), "Logischer Operator fehlt für\rC");
    // An operator with no code makes the grid invalid rather than reporting a missing operator.
    Grid half = grid({{U, "A"}, {U, ""}});
    EXPECT_EQ(saveConstruction(p.app.Project, half, "x", p.ui).outcome,
              SaveConstructionOutcome::Invalid);
    EXPECT_EQ(saveConstruction(p.app.Project, g, "", p.ui).outcome,
              SaveConstructionOutcome::NoName);
    EXPECT_EQ(saveConstruction(p.app.Project, g, "sub/x", p.ui).outcome,
              SaveConstructionOutcome::UnsafeName);
    // None of the rejected saves may have written x.ali.
    EXPECT_FALSE(std::filesystem::exists(p.cod("x.ali")));
}

// The fixed seed makes the 300 random rounds repeatable. Each round draws 80 segments starting at
// 0 to 300 and 0 to 40 long, and a grid of 2 to 5 elements. Only the first element can be /$S,
// because later codes are drawn from indices 0 to 2.
TEST(LinkageConstruction, IndexAgreesWithPlainScans) {
    std::mt19937 rng(64);
    const std::vector<std::string> codes = {"A", "B", "C", "/$S"};
    const std::vector<std::string> ops = {U, O, N};
    auto u = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    ProjectState p;
    for (int round = 0; round < 300; ++round) {
        text::Lines file;
        for (int i = 0; i < 80; ++i) {
            const int from = u(0, 300);
            file.push_back(L(std::to_string(from), std::to_string(from + u(0, 40)),
                             codes[static_cast<std::size_t>(u(0, 3))]));
        }
        const std::size_t n = static_cast<std::size_t>(u(2, 5));
        std::vector<GridRow> el = {{U, codes[static_cast<std::size_t>(u(0, 3))]}};
        for (std::size_t e = 1; e < n; ++e)
            el.push_back(
                {ops[static_cast<std::size_t>(u(0, 2))], codes[static_cast<std::size_t>(u(0, 2))]});
        const Analysis a = constructionAnalysis(p, el, "9", 9, "SEQ");
        text::Lines results[2];
        int k = 0;
        // Both strategies evaluate the same lines. Their output, confirmation counts and sequence
        // lines must agree exactly.
        for (auto s : {FileLines::Strategy::Indexed, FileLines::Strategy::Scan}) {
            FileLines lines(file, s);
            FileRun run{lines, results[k], 0, {}, "SEQ"};
            a.evaluate(run);
            results[k].push_back(std::to_string(run.confirmations));
            results[k].insert(results[k].end(), run.sequenceLines.begin(), run.sequenceLines.end());
            ++k;
        }
        EXPECT_EQ(results[0], results[1]);
    }
}
