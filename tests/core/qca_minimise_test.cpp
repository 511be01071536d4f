// Boolean minimisation: reading truth tables, the prime and essential implicants, the
// secondary choice, the report and its files.
#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/qca/minimise.h"
#include "core/qca/report.h"
#include "core/qca/truth_table.h"
#include "core/text/paths.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace torva;
using namespace torva::qca;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempTree;
using torva::test::writeFile;

namespace {

// The separator line of 59 underscores that the reports use between blocks.
const std::string kRule(59, '_');

// If parsing fails, the parser's message is reported as a test failure, and an empty table is
// returned so the calling test can still run to its end.
TruthTable parse(const text::Lines& lines, const std::string& name = "t_TT.csv") {
    std::string error;
    auto t = parseTruthTable(lines, name, error);
    EXPECT_TRUE(t) << error;
    return t ? *t : TruthTable{};
}

// A truth table file's lines from configurations written as letters ("AbCd").
text::Lines tableFrom(const std::vector<std::string>& rows) {
    // Builds the header ";A;B;..." with one column per letter of the first row, then numbers each
    // row from 1 as its case number. For example, {"Ab"} gives ";A;B" and "1;A;b". All rows are
    // taken to be as long as the first.
    text::Lines lines;
    std::string header;
    for (std::size_t c = 0; c < rows.front().size(); ++c)
        header += std::string(";") + static_cast<char>('A' + c);
    lines.push_back(header);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line = std::to_string(r + 1);
        for (char ch : rows[r])
            line += std::string(";") + ch;
        lines.push_back(line);
    }
    return lines;
}

// Report files carry one leading space on every line, while minimisationReport returns its lines
// without it. Expected file contents are built by prefixing.
text::Lines prefixed(const text::Lines& lines) {
    text::Lines out;
    for (const auto& l : lines)
        out.push_back(" " + l);
    return out;
}

// A temporary installation whose directories are derived from its program directory. put writes a
// CRLF file into the res directory, where loadTruthTable and the reports look.
struct Installation {
    TempTree tree;
    AppContext app;
    RecordingInteraction ui;
    Installation() { deriveDirectories(app.Project, tree.prg()); }
    void put(const std::string& name, const text::Lines& lines) {
        writeFile(std::filesystem::path(tree.res()) / name, crlf(lines));
    }
};

// The worked example: criterion D, configurations ABCD, ABcD, aBCD, abcD; row 5 repeats row
// 1 and row 6 has the criterion false.
const std::vector<std::string> kAbcd = {"ABCD", "ABcD", "aBCD", "abcD", "ABCD", "abCd"};

} // namespace

// Fields are trimmed, so " A" and "C " count as A and C. All four rows stay in cases, rows one and
// three become equal, and configurations keeps each distinct row once, in the order it first
// appears.
TEST(QcaTruthTable, KeepsEveryCaseAndTheDistinctConfigurationsInFirstOrder) {
    auto t = parse({";A;B;C", "1; A;b;C", "2;a;b;c", "3;A;b;C ", "4;a;B;c"});
    EXPECT_EQ(t.conditions, 3);
    ASSERT_EQ(t.cases.size(), 4u);
    EXPECT_EQ(t.cases[0], t.cases[2]);
    ASSERT_EQ(t.configurations.size(), 3u);
    EXPECT_EQ(configurationText(t.configurations[0], 3), "AbC");
    EXPECT_EQ(configurationText(t.configurations[1], 3), "abc");
    EXPECT_EQ(configurationText(t.configurations[2], 3), "aBc");
}

// The last row's first field must equal the number of rows. A trailing empty line counts as a row,
// which asks for 3, and a header alone asks for 0. Each field must be its column's letter in
// either case. Thirteen columns exceed the limit of twelve, and a header without ";" has no
// conditions.
TEST(QcaTruthTable, RefusesWhatItCannotReadWithAMessageNamingTheFile) {
    struct Case {
        text::Lines lines;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{";A;B", "1;A;B", "7;a;b"},
         "Die Wahrheitstabelle w_TT.csv ist nicht lesbar:\rdie letzte Zeile muss die Fallzahl 2 "
         "tragen (gefunden: \"7\")."},
        {{";A;B", "Lob;A;B", "Tadel;a;b"},
         "Die Wahrheitstabelle w_TT.csv ist nicht lesbar:\rdie letzte Zeile muss die Fallzahl 2 "
         "tragen (gefunden: \"Tadel\")."},
        {{";A;B", "1;A;B", "2;a;b", ""},
         "Die Wahrheitstabelle w_TT.csv ist nicht lesbar:\rdie letzte Zeile muss die Fallzahl 3 "
         "tragen (gefunden: \"\")."},
        {{";A;B"},
         "Die Wahrheitstabelle w_TT.csv ist nicht lesbar:\rdie letzte Zeile muss die Fallzahl 0 "
         "tragen (gefunden: \"\")."},
        {{";A;B", "1;A;b", "2;b;B"},
         "Die Wahrheitstabelle w_TT.csv ist nicht lesbar:\rFall 2, Bedingung A: \"b\" -\rerlaubt "
         "sind nur A (WAHR) und a (FALSCH)."},
        {{";A;B", "1;A"},
         "Die Wahrheitstabelle w_TT.csv ist nicht lesbar:\rFall 1, Bedingung B: \"\" -\rerlaubt "
         "sind nur B (WAHR) und b (FALSCH)."},
        {{";A;B;C;D;E;F;G;H;I;J;K;L;M", "1;A;B;C;D;E;F;G;H;I;J;K;L;M"},
         "Die Tabelle w_TT.csv hat 13 Bedingungen -\rhöchstens 12 Bedingungen (A bis L) sind "
         "möglich!"},
        {{"A", "1"}, "Die Tabelle w_TT.csv enthält keine Bedingungen!"},
    };
    // Every case must fail, and the message must match exactly, including its \r breaks.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseTruthTable(c.lines, "w_TT.csv", error));
        EXPECT_EQ(error, c.message);
    }
}

// Without D, rows one to five leave ABC, ABc, aBC and abc; row six is excluded by d. ABc and aBC
// each combine with ABC, giving AB and BC. abc has no term one capital above it, so it stays
// alone. Each prime is the only cover of some configuration, so all three are essential. The E
// line lists them in reverse order.
TEST(QcaMinimise, WorkedExampleGivesItsPrimeAndEssentialImplicants) {
    auto m = minimise(parse(tableFrom(kAbcd)), 4, true);
    ASSERT_EQ(m.status, MinimiseStatus::Done);
    EXPECT_EQ(m.mLine(), "M = abc + AB + BC + ");
    EXPECT_EQ(m.eLine(), "E = BC + AB + abc + ");
    EXPECT_FALSE(m.secondaryChoice);
}

// In the second pass both *b and a* are in class 0, so the lowest and highest class are equal and
// no pairs are tried. Both become primes in the order they were merged, and the E line again runs
// backwards.
TEST(QcaMinimise, TermsOfClassZeroInALaterPassAreStillPrimes) {
    // ab, Ab, aB combine to *b and a*, both without capitals: they cannot combine further.
    auto m = minimise(parse(tableFrom({"abC", "AbC", "aBC", "ABc"})), 3, true);
    ASSERT_EQ(m.status, MinimiseStatus::Done);
    EXPECT_EQ(m.mLine(), "M = b + a + ");
    EXPECT_EQ(m.eLine(), "E = a + b + ");
}

// A lone qualifying configuration stops the run with CannotReduce when its other letters are all
// of the uncounted kind: lower case when the criterion is true, capitals when it is false. The
// same happens when the qualifying configurations fill the whole space. A lone "B" still succeeds,
// and no qualifying configuration at all gives NoConfiguration.
TEST(QcaMinimise, StopsWhereNothingCanBeReducedOrNothingQualifies) {
    struct Case {
        std::vector<std::string> rows;
        int criterion;
        bool criterionTrue;
        MinimiseStatus status;
    };
    const std::vector<Case> cases = {
        // the only qualifying configuration has every other condition false
        {{"abC", "AbC", "Abc"}, 3, true, MinimiseStatus::Done},
        {{"abC", "Abc", "ABc"}, 3, true, MinimiseStatus::CannotReduce},
        {{"ABc", "abC"}, 3, false, MinimiseStatus::CannotReduce},
        // the criterion holds in every configuration: every position is eliminated
        {{"abC", "AbC", "aBC", "ABC"}, 3, true, MinimiseStatus::CannotReduce},
        {{"Ab", "AB"}, 1, true, MinimiseStatus::CannotReduce},
        {{"aB", "AB"}, 1, true, MinimiseStatus::Done},
        {{"aB", "Ab"}, 1, true, MinimiseStatus::CannotReduce},
        {{"aB", "ab"}, 1, true, MinimiseStatus::NoConfiguration},
        {{"AB", "Ab"}, 1, false, MinimiseStatus::NoConfiguration},
    };
    for (const auto& c : cases) {
        auto m = minimise(parse(tableFrom(c.rows)), c.criterion, c.criterionTrue);
        // Only the status is checked here. The first row and the criterion identify a failing case
        // in the output.
        EXPECT_EQ(m.status, c.status) << c.rows.front() << " " << c.criterion;
    }
}

TEST(QcaMinimise, SecondaryChoiceTakesTheImplicantsCoveringMostOfTheRest) {
    // ABC and acD are essential; ABcd and aBcd stay unexplained. Bcd covers both, aBc and ABd
    // one each, so Bcd is chosen.
    auto m = minimise(parse(tableFrom({"ABcdE", "abcDE", "aBcDE", "abCDe", "aBcdE", "ABCDE",
                                       "ABCdE", "ABCDe", "aBCDe"})),
                      5, true);
    // The "<" in the E line ends the essential implicants; what follows is the secondary choice.
    EXPECT_EQ(m.mLine(), "M = acD + Bcd + aBc + ABd + ABC + ");
    EXPECT_EQ(m.eLine(), "E = ABC + acD + < Bcd + ");
}

// Every remaining configuration has two covering primes, each with a count of two. Both are marked
// as best, so no configuration is covered by exactly one marked prime. Only the "< " marker is
// left.
TEST(QcaMinimise, CyclicChartLeavesTheSecondaryChoiceEmpty) {
    // abc, abC, aBc, AbC, ABc, ABC: six primes of two letters, each configuration covered by
    // two of them, none essential, all with the same count.
    auto m = minimise(parse(tableFrom({"abcD", "abCD", "aBcD", "AbCD", "ABcD", "ABCD"})), 4, true);
    EXPECT_EQ(m.mLine(), "M = ab + ac + bC + Bc + AC + AB + ");
    EXPECT_EQ(m.eLine(), "E = < ");
}

// Numbers are right-aligned in fields of four, fifteen to a line. 1000 fills its field exactly and
// starts a second line. Fifteen numbers fit on one line, and an empty list gives no lines.
TEST(QcaReport, CaseNumbersStandFifteenToALineRightAlignedInFour) {
    std::vector<int> cases;
    for (int i = 1; i <= 16; ++i)
        cases.push_back(i == 16 ? 1000 : i);
    EXPECT_EQ(
        caseNumberLines(cases),
        (text::Lines{"   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15", "1000"}));
    cases.pop_back();
    EXPECT_EQ(caseNumberLines(cases).size(), 1u);
    EXPECT_TRUE(caseNumberLines({}).empty());
}

// A full run on a file. The report is named after the table's stem with "_T" for a true criterion,
// and a copy goes to work.}}} in res. Case lists use row numbers, so repeated row 5 appears under
// AB and BC, while row 6 never appears.
TEST(QcaReport, WorkedExampleReportListsRepeatedRowsByTheirNumbers) {
    Installation run;
    run.put("abcd_TT.csv", tableFrom(kAbcd));
    auto table = loadTruthTable(std::filesystem::path(run.tree.res()) / "abcd_TT.csv", run.ui);
    ASSERT_TRUE(table);
    auto result = runMinimisation(run.app, run.ui, *table, 4, true);
    ASSERT_TRUE(result.done);
    EXPECT_TRUE(run.ui.messages.empty());
    const text::Lines expected = prefixed({
        "Boolesche Minimierung - Datei: abcd_TT.csv",
        "Kriterium: Bedingung 4 / WAHR",
        "",
        kRule,
        "",
        "Implikant/en",
        "     abc",
        "     AB",
        "     BC",
        "FÄLLE:",
        "",
        "3 Implikant/en",
        "---> 1. Implikant: abc - Fälle:",
        "   4",
        "---> 2. Implikant: AB - Fälle:",
        "   1   2   5",
        "---> 3. Implikant: BC - Fälle:",
        "   1   3   5",
        kRule,
        "Implikant abc: 1 Fälle",
        "Implikant AB: 3 Fälle",
        "Implikant BC: 3 Fälle",
        "",
        "Essentielle Implikanten",
        "---> 1. Implikant: BC - Fälle:",
        "   1   3   5",
        "---> 2. Implikant: AB - Fälle:",
        "   1   2   5",
        "---> 3. Implikant: abc - Fälle:",
        "   4",
        kRule,
        "Implikant BC: 3 Fälle",
        "Implikant AB: 3 Fälle",
        "Implikant abc: 1 Fälle",
        "",
    });
    EXPECT_EQ(result.reportFile, std::filesystem::path(run.tree.res()) / "abcd_TT_Output_T.txt");
    EXPECT_EQ(result.workFile, std::filesystem::path(run.tree.res()) / "work.}}}");
    EXPECT_EQ(readFile(result.reportFile), crlf(expected));
    EXPECT_EQ(readFile(result.workFile), crlf(expected));
    // The imp file holds three CRLF lines: the criterion number, then the M and E lines exactly as
    // minimise gave them.
    EXPECT_EQ(readFile(std::filesystem::path(run.tree.cod()) / "imp$$$.imp"),
              "4\r\nM = abc + AB + BC + \r\nE = BC + AB + abc + \r\n");
    // runMinimisation writes its report to files only; the application's output lines stay empty.
    EXPECT_TRUE(run.app.OutputLines.empty());
}

// A false criterion gives the "_F" file name and the FALSCH label. Every "ab" row reduces to "a",
// which stands alone as the only prime. Its seventeen case numbers fill one line and spill onto a
// second.
TEST(QcaReport, CriterionFalseWithLegendAndLongCaseList) {
    Installation run;
    // Rows 1 to 17 have the criterion B false, row 18 true.
    std::vector<std::string> rows(17, "ab");
    rows.push_back("AB");
    run.put("lang_TT.csv", tableFrom(rows));
    // A .bed file with the table's stem supplies legend lines, which the report places between the
    // criterion line and the rule.
    run.put("lang_TT.bed", {"A: Angst", "B: Bewältigung"});
    auto table = loadTruthTable(std::filesystem::path(run.tree.res()) / "lang_TT.csv", run.ui);
    ASSERT_TRUE(table);
    auto result = runMinimisation(run.app, run.ui, *table, 2, false);
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.reportFile, std::filesystem::path(run.tree.res()) / "lang_TT_Output_F.txt");
    const std::string cases1 = "   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15";
    EXPECT_EQ(readFile(result.reportFile), crlf(prefixed({
                                               "Boolesche Minimierung - Datei: lang_TT.csv",
                                               "Kriterium: Bedingung 2 / FALSCH",
                                               "",
                                               "A: Angst",
                                               "B: Bewältigung",
                                               "",
                                               kRule,
                                               "",
                                               "Implikant/en",
                                               "     a",
                                               "FÄLLE:",
                                               "",
                                               "1 Implikant/en",
                                               "---> 1. Implikant: a - Fälle:",
                                               cases1,
                                               "  16  17",
                                               kRule,
                                               "Implikant a: 17 Fälle",
                                               "",
                                               "Essentielle Implikanten",
                                               "---> 1. Implikant: a - Fälle:",
                                               cases1,
                                               "  16  17",
                                               kRule,
                                               "Implikant a: 17 Fälle",
                                               "",
                                           })));
    EXPECT_EQ(readFile(std::filesystem::path(run.tree.cod()) / "imp$$$.imp"),
              "2\r\nM = a + \r\nE = a + \r\n");
}

TEST(QcaReport, SecondaryImplicantCarriesTheMarkerInTheEssentialBlock) {
    Installation run;
    run.put("sek_TT.csv", tableFrom({"ABcdE", "abcDE", "aBcDE", "abCDe", "aBcdE", "ABCDE", "ABCdE",
                                     "ABCDe", "aBCDe"}));
    auto table = loadTruthTable(std::filesystem::path(run.tree.res()) / "sek_TT.csv", run.ui);
    ASSERT_TRUE(table);
    // minimise and minimisationReport are called directly, so nothing is written to disk, and the
    // lines come without the file prefix.
    auto m = minimise(*table, 5, true);
    EXPECT_EQ(minimisationReport(*table, m, std::nullopt), (text::Lines{
                                                               "Boolesche Minimierung - Datei: "
                                                               "sek_TT.csv",
                                                               "Kriterium: Bedingung 5 / WAHR",
                                                               "",
                                                               kRule,
                                                               "",
                                                               "Implikant/en",
                                                               "     acD",
                                                               "     Bcd",
                                                               "     aBc",
                                                               "     ABd",
                                                               "     ABC",
                                                               "FÄLLE:",
                                                               "",
                                                               "5 Implikant/en",
                                                               "---> 1. Implikant: acD - Fälle:",
                                                               "   2   3",
                                                               "---> 2. Implikant: Bcd - Fälle:",
                                                               "   1   5",
                                                               "---> 3. Implikant: aBc - Fälle:",
                                                               "   3   5",
                                                               "---> 4. Implikant: ABd - Fälle:",
                                                               "   1   7",
                                                               "---> 5. Implikant: ABC - Fälle:",
                                                               "   6   7",
                                                               kRule,
                                                               "Implikant acD: 2 Fälle",
                                                               "Implikant Bcd: 2 Fälle",
                                                               "Implikant aBc: 2 Fälle",
                                                               "Implikant ABd: 2 Fälle",
                                                               "Implikant ABC: 2 Fälle",
                                                               "",
                                                               "Essentielle Implikanten",
                                                               "---> 1. Implikant: ABC - Fälle:",
                                                               "   6   7",
                                                               "---> 2. Implikant: acD - Fälle:",
                                                               "   2   3",
                                                               "---> 3. Implikant: < Bcd - Fälle:",
                                                               "   1   5",
                                                               kRule,
                                                               "Implikant ABC: 2 Fälle",
                                                               "Implikant acD: 2 Fälle",
                                                               "Implikant < Bcd: 2 Fälle",
                                                               "",
                                                           }));
}

// NoConfiguration is shown as an error naming the value that the criterion has everywhere;
// CannotReduce is shown as a warning. In both cases no report, copy or imp file may appear in res
// or cod.
TEST(QcaReport, StopsAreReportedAndWriteNothing) {
    struct Case {
        std::vector<std::string> rows;
        int criterion;
        bool criterionTrue;
        MessageKind kind;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"aB", "ab"},
         1,
         true,
         MessageKind::Error,
         "Das Kriterium ist in allen Konfigurationen \"FALSCH\"."},
        {{"AB", "Ab"},
         1,
         false,
         MessageKind::Error,
         "Das Kriterium ist in allen Konfigurationen \"WAHR\"."},
        {{"abC", "AbC", "aBC", "ABC"},
         3,
         true,
         MessageKind::Warning,
         "Weitere Reduktion nicht möglich -\rMinimimierung abgebrochen!"},
    };
    // Each case runs in a fresh installation, so the message count and directory contents belong
    // to that case alone.
    for (const auto& c : cases) {
        Installation run;
        auto result = runMinimisation(run.app, run.ui, parse(tableFrom(c.rows)), c.criterion,
                                      c.criterionTrue);
        EXPECT_FALSE(result.done);
        ASSERT_EQ(run.ui.messages.size(), 1u);
        EXPECT_EQ(run.ui.messages[0].kind, c.kind);
        EXPECT_EQ(run.ui.messages[0].text, c.message);
        EXPECT_TRUE(text::listFiles(run.tree.res()).empty());
        EXPECT_TRUE(text::listFiles(run.tree.cod()).empty());
    }
}

// ---- Randomised checks ------------------------------------------------------------------

namespace {

// The minimisation exactly as it reads, on strings, with repeated terms kept: the oracle for
// the order of the M and E lines.
std::pair<std::string, std::string> literalMinimise(const std::vector<std::string>& configs,
                                                    int criterion, bool criterionTrue) {
    // A string model of the minimisation, used as the oracle in the random test.
    auto isCap = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
    std::vector<std::string> t;
    // Keeps the configurations whose criterion letter has the wanted case and cuts that letter
    // out. For example, with criterion 2 true, "aBc" becomes "ac".
    for (const auto& c : configs)
        if (isCap(c[static_cast<std::size_t>(criterion - 1)]) == criterionTrue)
            t.push_back(c.substr(0, static_cast<std::size_t>(criterion - 1)) +
                        c.substr(static_cast<std::size_t>(criterion)));
    // A term's class is its number of counted letters: capitals when the criterion is true, lower
    // case when it is false. Stars are skipped, so with a false criterion "aB*" has class 1.
    auto cls = [&](const std::string& term) {
        int n = 0;
        for (char ch : term)
            if (ch != '*' && isCap(ch) == criterionTrue)
                ++n;
        return n;
    };
    // Primes collect across all passes in the order they are found, each text only once.
    std::vector<std::string> primes;
    std::vector<std::string> terms = t;
    // Each pass merges pairs from adjacent classes and feeds the merged terms, duplicates
    // included, to the next pass. The loop ends on the first pass that merges nothing.
    while (!terms.empty()) {
        std::vector<int> cl;
        for (const auto& term : terms)
            cl.push_back(cls(term));
        const int lo = *std::min_element(cl.begin(), cl.end());
        const int hi = *std::max_element(cl.begin(), cl.end());
        std::vector<std::string> next;
        std::vector<bool> combined(terms.size(), false);
        // Class c pairs only with class c+1. x runs in term order on the outside, so merges appear
        // in this order, and the M line inherits it.
        for (int c = lo; c < hi; ++c)
            for (std::size_t x = 0; x < terms.size(); ++x) {
                if (cl[x] != c)
                    continue;
                for (std::size_t y = 0; y < terms.size(); ++y) {
                    if (cl[y] != c + 1)
                        continue;
                    // Two terms merge when their stars are in the same places and exactly one
                    // letter differs. That letter becomes "*", so "Ab*" and "AB*" give "A**".
                    int diff = -1, count = 0;
                    bool sameStars = true;
                    for (std::size_t i = 0; i < terms[x].size(); ++i) {
                        if ((terms[x][i] == '*') != (terms[y][i] == '*'))
                            sameStars = false;
                        else if (terms[x][i] != terms[y][i]) {
                            ++count;
                            diff = static_cast<int>(i);
                        }
                    }
                    if (sameStars && count == 1) {
                        std::string merged = terms[x];
                        merged[static_cast<std::size_t>(diff)] = '*';
                        next.push_back(merged);
                        combined[x] = combined[y] = true;
                    }
                }
            }
        // Terms no pair used become primes, lowest class first and in term order within a class.
        // Their stars are removed, and a text already known is not added again.
        for (int c = lo; c <= hi; ++c)
            for (std::size_t i = 0; i < terms.size(); ++i)
                if (cl[i] == c && !combined[i]) {
                    std::string imp;
                    for (char ch : terms[i])
                        if (ch != '*')
                            imp += ch;
                    if (std::find(primes.begin(), primes.end(), imp) == primes.end())
                        primes.push_back(imp);
                }
        terms = next;
    }
    // Each position has its own letter, so a prime covers a configuration exactly when every one
    // of its letters appears in it.
    auto covers = [](const std::string& imp, const std::string& config) {
        return std::all_of(imp.begin(), imp.end(),
                           [&](char ch) { return config.find(ch) != std::string::npos; });
    };
    std::string mLine = "M = ";
    for (const auto& p : primes)
        mLine += p + " + ";
    // A prime is essential when it is the only prime covering some qualifying configuration.
    std::vector<bool> ess(primes.size(), false);
    for (const auto& c : t) {
        int n = 0, last = -1;
        for (std::size_t p = 0; p < primes.size(); ++p)
            if (covers(primes[p], c)) {
                ++n;
                last = static_cast<int>(p);
            }
        if (n == 1)
            ess[static_cast<std::size_t>(last)] = true;
    }
    std::string eLine = "E = ";
    // The E line walks the primes from last to first, which is why it reverses the M order.
    for (std::size_t p = primes.size(); p-- > 0;)
        if (ess[p])
            eLine += primes[p] + " + ";
    // r keeps the qualifying configurations that no essential prime covers.
    std::vector<std::string> r;
    for (const auto& c : t) {
        bool explained = false;
        for (std::size_t p = 0; p < primes.size(); ++p)
            explained = explained || (ess[p] && covers(primes[p], c));
        if (!explained)
            r.push_back(c);
    }
    if (!r.empty()) {
        // The marker is appended as soon as anything remains, even if no secondary prime is chosen
        // afterwards.
        eLine += "< ";
        // count[p] is how many remaining configurations a non-essential prime covers.
        std::vector<int> count(primes.size(), 0);
        for (std::size_t p = 0; p < primes.size(); ++p)
            for (const auto& c : r)
                count[p] += !ess[p] && covers(primes[p], c);
        // For each remaining configuration, every covering non-essential prime with the highest
        // count is marked; ties mark them all.
        std::vector<bool> s(primes.size(), false);
        for (const auto& c : r) {
            int best = -1;
            for (std::size_t p = 0; p < primes.size(); ++p)
                if (!ess[p] && covers(primes[p], c))
                    best = std::max(best, count[p]);
            for (std::size_t p = 0; p < primes.size(); ++p)
                if (!ess[p] && covers(primes[p], c) && count[p] == best)
                    s[p] = true;
        }
        // A marked prime is taken when it is the only marked cover of some remaining
        // configuration. The taken primes are appended in reverse order, like the essential ones.
        std::vector<bool> sec(primes.size(), false);
        for (const auto& c : r) {
            int n = 0, last = -1;
            for (std::size_t p = 0; p < primes.size(); ++p)
                if (s[p] && covers(primes[p], c)) {
                    ++n;
                    last = static_cast<int>(p);
                }
            if (n == 1)
                sec[static_cast<std::size_t>(last)] = true;
        }
        for (std::size_t p = primes.size(); p-- > 0;)
            if (sec[p])
                eLine += primes[p] + " + ";
    }
    return {mLine, eLine};
}

} // namespace

// Checks each result against an exhaustive bit model, and for small tables also against the string
// oracle. The fixed seed makes every run draw the same 400 tables.
TEST(QcaMinimiseRandom, PrimesAreMaximalAndCoverExactlyTheQualifyingConfigurations) {
    std::mt19937 rng(20240611);
    int checkedAgainstLiteral = 0;
    int withSecondary = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const int k = 2 + static_cast<int>(rng() % 8); // 2 to 9 conditions
        // Every third trial draws up to 300 rows, so long tables full of repeated configurations
        // are covered too.
        const int rows = 1 + static_cast<int>(rng() % (trial % 3 == 0 ? 300 : 40));
        std::vector<std::string> letters;
        for (int r = 0; r < rows; ++r) {
            std::string config;
            for (int c = 0; c < k; ++c)
                config += static_cast<char>((rng() % 2 ? 'A' : 'a') + c);
            letters.push_back(config);
        }
        const auto table = parse(tableFrom(letters));
        const int criterion = 1 + static_cast<int>(rng() % static_cast<unsigned>(k));
        const bool criterionTrue = rng() % 2 == 0;
        const auto m = minimise(table, criterion, criterionTrue);

        // Condition c corresponds to bit c-1 of a Configuration. A configuration qualifies when
        // the state of that bit matches criterionTrue.
        const Configuration critBit = static_cast<Configuration>(1U << (criterion - 1));
        std::set<Configuration> inT; // qualifying configurations without the criterion bit
        for (auto c : table.configurations)
            if (((c & critBit) != 0) == criterionTrue)
                inT.insert(static_cast<Configuration>(c & ~critBit));
        // All condition bits except the criterion's.
        const Configuration others =
            static_cast<Configuration>(((1U << k) - 1) & ~static_cast<unsigned>(critBit));
        // Enumerates all 2^k configurations with the criterion bit clear that agree with value on
        // the care bits. It returns false as soon as one of them is not a qualifying
        // configuration.
        auto coversOnlyT = [&](Configuration care, Configuration value) {
            for (unsigned c = 0; c < (1U << k); ++c)
                if ((c & critBit) == 0 && (c & care) == value &&
                    !inT.count(static_cast<Configuration>(c)))
                    return false;
            return true;
        };

        if (inT.empty()) {
            EXPECT_EQ(m.status, MinimiseStatus::NoConfiguration);
            continue;
        }
        // For example, with k = 3 and criterion 3 false, the lone configuration AB has bits 0b011,
        // which equals others, so the stop is legitimate.
        if (m.status == MinimiseStatus::CannotReduce) {
            // Only a lone all-"uncounted" configuration or the whole space can stop the run.
            const bool whole = inT.size() == (std::size_t{1} << (k - 1));
            const Configuration uncounted = criterionTrue ? 0 : others;
            EXPECT_TRUE(whole || (inT.size() == 1 && *inT.begin() == uncounted));
            continue;
        }
        ASSERT_EQ(m.status, MinimiseStatus::Done);
        std::set<Configuration> covered;
        for (const auto& p : m.primes) {
            // No prime may constrain the criterion condition itself.
            EXPECT_EQ(p.care & critBit, 0);
            EXPECT_TRUE(coversOnlyT(p.care, p.value)) << p.text;
            // Primality: the prime covers only qualifying configurations, and clearing any one of
            // its care bits makes it cover a non-qualifying one.
            for (unsigned bit = 1; bit <= p.care; bit <<= 1)
                if (p.care & bit) { // dropping any letter leaves T
                    const auto care = static_cast<Configuration>(p.care & ~bit);
                    EXPECT_FALSE(coversOnlyT(care, static_cast<Configuration>(p.value & care)))
                        << p.text;
                }
            for (auto c : inT)
                if (p.covers(c))
                    covered.insert(c);
        }
        // Taken together, the primes must cover exactly the qualifying configurations.
        EXPECT_EQ(covered, inT);
        // The case lists name exactly the qualifying rows each prime covers.
        for (std::size_t p = 0; p < m.primes.size(); ++p) {
            std::vector<int> rowsCovered;
            for (std::size_t r = 0; r < table.cases.size(); ++r)
                if (((table.cases[r] & critBit) != 0) == criterionTrue &&
                    m.primes[p].covers(table.cases[r]))
                    rowsCovered.push_back(static_cast<int>(r) + 1);
            EXPECT_EQ(m.cases[p], rowsCovered);
        }
        // Only tables of up to six conditions are checked against the string oracle.
        if (k <= 6) {
            std::vector<std::string> distinct;
            for (auto c : table.configurations)
                distinct.push_back(configurationText(c, k));
            auto [mLine, eLine] = literalMinimise(distinct, criterion, criterionTrue);
            EXPECT_EQ(m.mLine(), mLine);
            EXPECT_EQ(m.eLine(), eLine);
            ++checkedAgainstLiteral;
            withSecondary += m.secondary.empty() ? 0 : 1;
        }
    }
    // These counters fail if the random draws stop reaching the oracle comparison or stop
    // producing secondary choices, so the test cannot quietly check less.
    EXPECT_GT(checkedAgainstLiteral, 100);
    EXPECT_GT(withSecondary, 5);
}
