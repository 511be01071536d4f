// Result tables read into charts: the frequency table of "Codes zählen", the frequency grid
// of the table analysis and its data table, the agreement tables; files that are none.

#include "core/charts/chart_data.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::charts;
using Values = std::vector<std::optional<double>>;

namespace {

std::vector<std::string> names(const ChartData& c) {
    std::vector<std::string> out;
    for (const auto& s : c.series)
        out.push_back(s.name);
    return out;
}

ChartData readOne(const text::Lines& lines,
                  const std::optional<tables::TableDefinition>& d = std::nullopt) {
    auto r = readResultTable(lines, d);
    EXPECT_EQ(r.outcome, ReadOutcome::Read);
    EXPECT_EQ(r.charts.size(), 1u);
    return r.charts.empty() ? ChartData{} : r.charts.front();
}

} // namespace

// Three data files as Codes zählen writes them: counts as a blank and ten right-aligned
// places, recordings without a row label, a code holding ";" quoted.
TEST(ChartsRead, CodeFrequenciesOfThreeFiles) {
    const auto c = readOne({";Arbeit;Ärger;\"Lob;Tadel\"", ";          1;          0;          2",
                            "interview;          3;          0;         17",
                            ";          0;          1;           "});
    EXPECT_EQ(c.kind, ChartKind::CodeFrequencies);
    EXPECT_EQ(c.title, "Häufigkeit von Codierungen");
    EXPECT_EQ(c.categoryTitle, "Code");
    EXPECT_EQ(c.valueTitle, "Häufigkeit");
    EXPECT_EQ(c.categories, (std::vector<std::string>{"Arbeit", "Ärger", "Lob;Tadel"}));
    EXPECT_EQ(names(c), (std::vector<std::string>{"Datei 1", "interview", "Datei 3"}));
    EXPECT_EQ(c.series[0].values, (Values{1, 0, 2}));
    EXPECT_EQ(c.series[1].values, (Values{3, 0, 17}));
    // A file block with fewer frequency lines leaves its last cell empty.
    EXPECT_EQ(c.series[2].values, (Values{0, 1, std::nullopt}));
    EXPECT_FALSE(c.total);
    EXPECT_TRUE(c.groups.empty());

    // The dialog knows the run's data files: the recordings get their names.
    retrieval::FrequencyTable table;
    table.cells = {{"", "Arbeit"}, {"", " 1"}, {"interview", " 3"}, {"", " 0"}};
    EXPECT_EQ(names(codeFrequencyChart(table, {"a.mp3", "interview.txt"})),
              (std::vector<std::string>{"a.mp3", "interview", "Datei 3"}));

    const auto p = percentOfSeries(c);
    EXPECT_TRUE(p.percent);
    EXPECT_EQ(p.valueTitle, "Anteil an der Datendatei (%)");
    EXPECT_EQ(p.series[1].values, (Values{15, 0, 85}));
    EXPECT_EQ(p.series[2].values, (Values{0, 100, std::nullopt}));
}

// The grid of a two-level table: columns (a, b) with a outermost, the counts column by column
// after the header; series grouped by the level-1 code.
TEST(ChartsRead, TwoLevelTableGrid) {
    tables::TableDefinition d;
    d.level(1) = {"/w", "/m"};
    d.level(2) = {"/alt", "/jung"};
    d.rows = {"Arbeit", "Lob;Tadel"};
    const text::Lines result = {" TABELLENANALYSE",
                                " 2 mit 2 mit 0 Spalten:",
                                " ",
                                " 1",
                                " 2",
                                " 3",
                                " 4",
                                " 5",
                                " 6",
                                " 0",
                                " 0"};
    const auto c = tableFrequencyChart(tables::layoutGrid(result, d));
    EXPECT_EQ(c.kind, ChartKind::TableFrequencies);
    EXPECT_EQ(c.categoryTitle, "Zeilencode");
    EXPECT_EQ(c.categories, (std::vector<std::string>{"Arbeit", "Lob;Tadel"}));
    EXPECT_EQ(names(c),
              (std::vector<std::string>{"/w · /alt", "/w · /jung", "/m · /alt", "/m · /jung"}));
    EXPECT_EQ(c.groups, (std::vector<std::string>{"/w", "/m"}));
    const std::vector<std::size_t> groups = {c.series[0].group, c.series[1].group,
                                             c.series[2].group, c.series[3].group};
    EXPECT_EQ(groups, (std::vector<std::size_t>{0, 0, 1, 1}));
    EXPECT_EQ(c.series[0].values, (Values{1, 2}));
    EXPECT_EQ(c.series[2].values, (Values{5, 6}));
    EXPECT_EQ(c.series[3].values, (Values{0, 0}));

    const auto p = percentOfSeries(c);
    EXPECT_EQ(p.valueTitle, "Anteil an der Spalte (%)");
    // /w · /jung holds 3 and 4 of its 7 codings.
    EXPECT_NEAR(p.series[1].values[0].value_or(-1), 42.857, 0.001);
    EXPECT_NEAR(p.series[1].values[1].value_or(-1), 57.143, 0.001);
    EXPECT_EQ(p.series[3].values, (Values{0, 0})); // a column without codings stays 0
}

TEST(ChartsRead, ThreeLevelAndOneLevelGrids) {
    tables::TableDefinition d;
    d.level(1) = {"/w", "/m"};
    d.level(2) = {"/alt"};
    d.level(3) = {"/Stadt", "/Land"};
    d.rows = {"Arbeit"};
    const auto c3 = tableFrequencyChart(
        tables::layoutGrid({" TABELLENANALYSE", " ", " 1", " 2", " 3", " 4"}, d));
    EXPECT_EQ(names(c3), (std::vector<std::string>{"/w · /alt · /Stadt", "/w · /alt · /Land",
                                                   "/m · /alt · /Stadt", "/m · /alt · /Land"}));
    EXPECT_EQ(c3.series[3].values, (Values{4}));
    EXPECT_EQ(c3.groups.size(), 2u);

    d.level(2).clear();
    d.level(3).clear();
    const auto c1 = tableFrequencyChart(tables::layoutGrid({" ", " 7", " 8"}, d));
    EXPECT_EQ(names(c1), (std::vector<std::string>{"/w", "/m"}));
    EXPECT_EQ(c1.series[1].values, (Values{8}));
    EXPECT_TRUE(c1.groups.empty());
}

// The exported data table of a one-level table: its letters, named by the definition when it
// fits.
TEST(ChartsRead, OneLevelDataTable) {
    const text::Lines lines = {";A;B", "Arbeit;2;4", "Erschöpfung;2;1", ""};
    const auto plain = readOne(lines);
    EXPECT_EQ(plain.kind, ChartKind::TableFrequencies);
    EXPECT_EQ(names(plain), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(plain.categories, (std::vector<std::string>{"Arbeit", "Erschöpfung"}));
    EXPECT_EQ(plain.series[1].values, (Values{4, 1}));

    tables::TableDefinition d;
    d.level(1) = {"/Geschlecht: weiblich", "/Geschlecht: männlich"};
    EXPECT_EQ(names(readOne(lines, d)),
              (std::vector<std::string>{"A: /Geschlecht: weiblich", "B: /Geschlecht: männlich"}));
    d.level(1).push_back("/divers");
    EXPECT_EQ(names(readOne(lines, d)), (std::vector<std::string>{"A", "B"}));
}

// agreement.csv with a code holding ";" and one whose kappa is empty (pe = 1); "Gesamt" last.
TEST(ChartsRead, AgreementWithEmptyKappa) {
    const auto c = readOne({"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha",
                            "Angst;0;0;0;10;100,0;;", "\"Wut;Zorn\";5;1;0;4;90,0;0,7826;-0,3000",
                            "Gesamt;5;1;0;14;95,0;0,8750;0,8700"});
    EXPECT_EQ(c.kind, ChartKind::Agreement);
    EXPECT_EQ(c.title, "Intercoder-Übereinstimmung nach Position");
    EXPECT_EQ(c.valueTitle, "Übereinstimmung (%)");
    EXPECT_EQ(c.secondValueTitle, "Kappa");
    EXPECT_EQ(c.categories, (std::vector<std::string>{"Angst", "Wut;Zorn", "Gesamt"}));
    EXPECT_EQ(c.total, std::optional<std::size_t>(2));
    ASSERT_EQ(c.series.size(), 2u);
    EXPECT_EQ(c.series[0].name, "Übereinstimmung");
    EXPECT_FALSE(c.series[0].secondAxis);
    EXPECT_EQ(c.series[0].values, (Values{100, 90, 95}));
    EXPECT_EQ(c.series[1].name, "Kappa");
    EXPECT_TRUE(c.series[1].secondAxis);
    EXPECT_EQ(c.series[1].values, (Values{std::nullopt, 0.7826, 0.875}));

    const auto s = readOne({"Code;A übereinstimmend;A abweichend;B übereinstimmend;B "
                            "abweichend;Übereinstimmung %",
                            "Angst;3;0;3;1;85,7", "Gesamt;3;0;3;1;85,7", "", ""});
    EXPECT_EQ(s.kind, ChartKind::SegmentAgreement);
    EXPECT_EQ(s.title, "Intercoder-Übereinstimmung nach Segment");
    ASSERT_EQ(s.series.size(), 1u);
    EXPECT_EQ(s.series[0].values, (Values{85.7, 85.7}));
    EXPECT_TRUE(s.secondValueTitle.empty());
    EXPECT_EQ(s.total, std::optional<std::size_t>(1));
}

TEST(ChartsRead, FilesThatAreNoResultTable) {
    const std::vector<text::Lines> cases = {
        {},
        {"", ""},
        {"Ein Brief", "mit zwei Zeilen"},
        {" TABELLENANALYSE", " 2 mit 0 mit 0 Spalten:"},
        {";A;B", "Arbeit;2"},                        // rows of unequal width
        {";A;B", "Arbeit;2;viele"},                  // a cell that is no number
        {";A;B"},                                    // no case
        {";X;Y", "Arbeit;2;4"},                      // counts under codes, not letters
        {";Arbeit", "interview;          3", "x;4"}, // a count without its blanks
        {"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha", "Angst;1;x;0;0;1,0;;"},
        {"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha", "Angst;1;0;0;0;viel;;"},
    };
    for (const auto& lines : cases) {
        const auto r = readResultTable(lines);
        EXPECT_EQ(r.outcome, ReadOutcome::NotAResultTable) << ::testing::PrintToString(lines);
        EXPECT_TRUE(r.charts.empty());
    }
    // Codes zählen without a single frequency line: the row labels alone.
    EXPECT_EQ(readResultTable({"", "interview", ""}).outcome, ReadOutcome::NoValues);
}

TEST(ChartsLabels, ShortenedAndKeptApart) {
    EXPECT_EQ(shortLabels({"Kurz", "Ein sehr langer Code über Ärger",
                           "Ein sehr langer Code über Ärgernis", "", "Genau zwölf!"},
                          12),
              (std::vector<std::string>{"Kurz", "Ein sehr la…", "Ein sehr la… (2)", "(ohne Namen)",
                                        "Genau zwölf!"}));
    EXPECT_EQ(shortLabels({"A", "A", "A (2)"}, 30),
              (std::vector<std::string>{"A", "A (2)", "A (2) (2)"}));
}
