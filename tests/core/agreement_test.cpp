#include "core/agreement/agreement_run.h"
#include "core/app/config.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::agreement;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempDir;
using torva::test::TempTree;
using torva::test::writeFile;

namespace {

std::string figures(const PositionCounts& c) {
    return decimalComma(percentAgreement(c), 1) + "|" + decimalComma(cohensKappa(c), 4) + "|" +
           decimalComma(krippendorffAlpha(c), 4);
}

// Two coders' code directories over one project P; A is the project's own.
struct Coders {
    TempTree tree;
    TempDir other;
    AppContext app;
    RecordingInteraction ui;
    Coders() {
        deriveDirectories(app.Project, tree.prg());
        app.Project.ProjectName = "P";
        app.Project.NamFileName = "P.nam";
    }
    void list(const std::vector<std::string>& files) {
        writeFile(tree.path() / "cod" / "P.nam", crlf(files));
    }
    void a(const std::string& name, const std::vector<std::string>& lines) {
        writeFile(tree.path() / "cod" / name, crlf(lines));
    }
    void b(const std::string& name, const std::vector<std::string>& lines) {
        writeFile(other.path() / name, crlf(lines));
    }
    AgreementResult run(int overlap = 90) {
        AgreementRequest r;
        r.otherCodDir = other.str();
        r.overlapPercent = overlap;
        return runAgreement(app, r, ui, {});
    }
    std::string res(const std::string& name) { return readFile(tree.path() / "res" / name); }
};

} // namespace

// The figures on 2x2 tables worked out by hand.
TEST(Agreement, FiguresOfHandWorkedTables) {
    struct Case {
        PositionCounts counts;
        std::string expected;
    };
    const Case cases[] = {
        // po = 0.7, pA = 0.5, pB = 0.6, pe = 0.5: kappa 0.4; d = 15, n1 = 55, n0 = 45,
        // alpha = 1 - 99 * 15 / 2475 = 0.4.
        {{20, 5, 10, 15}, "70,0|0,4000|0,4000"},
        // Perfect agreement with both values present.
        {{5, 0, 0, 5}, "100,0|1,0000|1,0000"},
        // Complete disagreement: kappa -1, alpha 1 - 19 * 10 / 100.
        {{0, 5, 5, 0}, "0,0|-1,0000|-0,9000"},
        // One coder silent: pe = po, kappa 0; alpha 1 - 19 * 5 / (15 * 5).
        {{0, 5, 0, 5}, "50,0|0,0000|-0,2667"},
        // Both code every unit: pe = 1, no kappa, no alpha (n0 = 0).
        {{10, 0, 0, 0}, "100,0||"},
        // Neither codes anything: pe = 1 and n1 = 0.
        {{0, 0, 0, 10}, "100,0||"},
        // No units at all.
        {{0, 0, 0, 0}, "||"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figures(c.counts), c.expected) << c.expected;
    EXPECT_EQ(decimalComma(segmentAgreement({3, 1, 2, 2}), 1), "62,5");
    EXPECT_EQ(decimalComma(segmentAgreement({}), 1), "");
}

TEST(Agreement, PositionsCountedFromIntervalsNotUnits) {
    CodeSegments s;
    // A: 0-4 and the nested 2-3 and 8-9; B: 3-8. Units 0..9.
    s.a = {{0, 4, "", ""}, {2, 3, "", ""}, {8, 9, "", ""}};
    s.b = {{3, 8, "", ""}};
    // A codes 0,1,2,3,4,8,9; B codes 3..8: both 3,4,8; only A 0,1,2,9; only B 5,6,7.
    EXPECT_EQ(countPositions(s, 9), (PositionCounts{3, 4, 3, 0}));
    // A segment whose end lies before its start codes no position.
    s.a = {{6, 2, "", ""}};
    s.b = {};
    EXPECT_EQ(countPositions(s, 9), (PositionCounts{0, 0, 0, 10}));
}

TEST(Agreement, SegmentRuleAtTheOverlapBoundary) {
    const Segment a{0, 9, "", ""}; // 10 units
    const Segment b{0, 8, "", ""}; // overlap 9 of union 10: exactly 90 %
    EXPECT_TRUE(segmentsMatch(a, b, 90));
    EXPECT_FALSE(segmentsMatch(a, b, 91));
    const Segment c{5, 14, "", ""}; // overlap 5 of union 15
    EXPECT_TRUE(segmentsMatch(a, c, 33));
    EXPECT_FALSE(segmentsMatch(a, c, 34));
    EXPECT_FALSE(segmentsMatch(a, Segment{10, 12, "", ""}, 1));

    // Each side is matched on its own: two A segments may share one B partner.
    CodeSegments s;
    s.a = {{0, 9, "", ""}, {0, 9, "", ""}, {50, 60, "", ""}};
    s.b = {{0, 9, "", ""}, {100, 100, "", ""}};
    std::vector<std::size_t> missA, missB;
    EXPECT_EQ(matchSegments(s, 90, &missA, &missB), (SegmentCounts{2, 1, 1, 1}));
    EXPECT_EQ(missA, std::vector<std::size_t>{2});
    EXPECT_EQ(missB, std::vector<std::size_t>{1});
}

TEST(Agreement, RunWritesTablesListingAndNamesFilesNotCompared) {
    Coders c;
    c.list({"eins.mp3", "zwei.mp3", "drei.mp3", "vier.mp3"});
    // eins: both code Ärger 0-4 identically and Angst differently; "@" and blank codes count
    // for nothing.
    c.a("eins.aco", {"    0    4Ärger", "    5    9Angst ", "    3    3@", "    7    7   "});
    c.b("EINS.aco", {"    0    4Ärger", "    0    4Angst", "    9    9Zorn"});
    // zwei: only A has Zorn; units 0..4 of this file count as uncoded for the other codes.
    c.a("zwei.aco", {"    0    4Zorn"});
    c.b("zwei.aco", {"    0    4/$Anna"});
    c.a("drei.aco", {"    1    2Angst"}); // B has no drei
    auto r = c.run();
    ASSERT_EQ(r.outcome, AgreementOutcome::Completed);
    ASSERT_EQ(r.written.size(), 3u);
    EXPECT_EQ(r.written[0].filename(), "work.}}}");
    // Units: eins 0..9 (10), zwei 0..4 (5) = 15.
    // /$Anna: only B 5, neither 10.  Angst: only A 5 (5-9), only B 5 (0-4), neither 5.
    // Ärger: both 5, neither 10.  Zorn: eins only B 1 (9); zwei only A 5; neither 9.
    EXPECT_EQ(c.res("agreement.csv"),
              crlf({"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha",
                    "/$Anna;0;0;5;10;66,7;0,0000;-0,1600", "Angst;0;5;5;5;33,3;-0,5000;-0,4500",
                    "Ärger;5;0;0;10;100,0;1,0000;1,0000", "Zorn;0;5;1;9;60,0;-0,1250;-0,2083",
                    "Gesamt;5;10;11;34;65,0;0,0870;0,0942"}));
    EXPECT_EQ(c.res("agreement_segments.csv"),
              crlf({"Code;A übereinstimmend;A abweichend;B übereinstimmend;B abweichend;"
                    "Übereinstimmung %",
                    "/$Anna;0;0;0;1;0,0", "Angst;0;1;0;1;0,0", "Ärger;1;0;1;0;100,0",
                    "Zorn;0;1;0;1;0,0", "Gesamt;1;2;1;3;28,6"}));
    const std::string listing = c.res("work.}}}");
    EXPECT_NE(listing.find(" Nicht verglichen:\r\n   drei.mp3: Kodierdatei fehlt bei B\r\n"
                           "   vier.mp3: Kodierdatei fehlt bei A und B\r\n"),
              std::string::npos);
    EXPECT_NE(listing.find(" Abweichende Segmente in >>eins.mp3<<\r\n"
                           "     0    4  Angst  (nur B)\r\n"
                           "     5    9  Angst  (nur A)\r\n"
                           "     9    9  Zorn  (nur B)\r\n"),
              std::string::npos);
    EXPECT_NE(listing.find(" Verglichene Dateien: 2\r\n"), std::string::npos);
}

// Disagreements at the same position are listed by code (case-blind, then by their bytes),
// then A before B; codes first met in a later file take their place among the earlier ones.
TEST(Agreement, DisagreementsOfOnePositionAreListedByCode) {
    Coders c;
    c.list({"eins.mp3", "zwei.mp3"});
    c.a("eins.aco", {"    3    3zorn", "    3    3Angst", "    3    3Ärger", "    3    3Zorn"});
    c.b("eins.aco", {"    1    2Zorn", "    3    3Zorn", "    3    3angst", "    3    3Angst"});
    c.a("zwei.aco", {"    3    3Bär", "    3    3zorn", "    3    3Ärger"});
    c.b("zwei.aco", {"    3    3angst", "    3    3Äpfel"});
    ASSERT_EQ(c.run().outcome, AgreementOutcome::Completed);
    const std::string listing = c.res("work.}}}");
    EXPECT_NE(listing.find(" Abweichende Segmente in >>eins.mp3<<\r\n"
                           "     1    2  Zorn  (nur B)\r\n"
                           "     3    3  angst  (nur B)\r\n"
                           "     3    3  Ärger  (nur A)\r\n"
                           "     3    3  zorn  (nur A)\r\n"
                           " \r\n"
                           " Abweichende Segmente in >>zwei.mp3<<\r\n"
                           "     3    3  angst  (nur B)\r\n"
                           "     3    3  Äpfel  (nur B)\r\n"
                           "     3    3  Ärger  (nur A)\r\n"
                           "     3    3  Bär  (nur A)\r\n"
                           "     3    3  zorn  (nur A)\r\n"),
              std::string::npos)
        << listing;
}

TEST(Agreement, CodingFilesInTheVersion7LayoutAreNamedNotCompared) {
    Coders c;
    c.list({"alt.txt", "neu.txt", "ok.txt"});
    c.a("alt.aco", {"         1        20Angst"});
    c.b("alt.aco", {"    1   20Angst"});
    c.a("neu.aco", {"    1   20Angst"});
    c.b("neu.aco", {"         1        20Angst"});
    c.a("ok.aco", {"    1   20Angst"});
    c.b("ok.aco", {"    1   20Angst"});
    ASSERT_EQ(c.run().outcome, AgreementOutcome::Completed);
    const std::string listing = c.res("work.}}}");
    EXPECT_NE(listing.find(" Verglichene Dateien: 1\r\n"), std::string::npos);
    EXPECT_NE(listing.find(" Nicht verglichen:\r\n"
                           "   alt.txt: Kodierdatei bei A im Format von Version 7 (umwandeln mit "
                           "\"Werkzeuge\" > \"Dateien umwandeln\")\r\n"
                           "   neu.txt: Kodierdatei bei B im Format von Version 7 (umwandeln mit "
                           "\"Werkzeuge\" > \"Dateien umwandeln\")\r\n"),
              std::string::npos)
        << listing;
}

TEST(Agreement, RefusalsWriteNothing) {
    Coders c;
    c.list({"eins.mp3"});
    c.a("eins.aco", {"    0    4X"});
    AgreementRequest r;
    r.otherCodDir = (c.other.path() / "nicht-da").string();
    EXPECT_EQ(runAgreement(c.app, r, c.ui, {}).outcome, AgreementOutcome::NoOtherDir);
    r.otherCodDir = c.other.str();
    r.overlapPercent = 0;
    EXPECT_EQ(runAgreement(c.app, r, c.ui, {}).outcome, AgreementOutcome::BadOverlap);
    r.overlapPercent = 90;
    EXPECT_EQ(runAgreement(c.app, r, c.ui, {}).outcome, AgreementOutcome::NothingCompared);
    EXPECT_EQ(c.ui.messageTexts().back(),
              "Keine Datei des Projekts hat bei beiden Kodierern eine Kodierdatei:\res wurde "
              "nichts verglichen.");
    EXPECT_FALSE(std::filesystem::exists(c.tree.path() / "res" / "agreement.csv"));
    EXPECT_FALSE(std::filesystem::exists(c.tree.path() / "res" / "work.}}}"));
}
