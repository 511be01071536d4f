// qca table, qca convert and qca minimise end to end on temporary installations.
#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;

namespace {

// Joins a file name onto the tree's result directory, where the qca commands write their CSV
// tables and the minimisation reports.
std::string res(const TempTree& t, const std::string& name) {
    return t.res() + "/" + name;
}
// Joins a file name onto the tree's coding directory, which receives the text views (_DT.txt,
// _TT.txt) and imp$$$.imp.
std::string cod(const TempTree& t, const std::string& name) {
    return t.cod() + "/" + name;
}

// Counts only the entries directly inside dir, without recursing. The usage test relies on it to
// show that a rejected call added no file. std::filesystem::directory_iterator throws if dir
// cannot be opened.
std::size_t fileCount(const std::string& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

} // namespace

// Each step reads the file the step before it wrote: table writes umfrage_DT, convert reads that
// and writes umfrage_TT, and minimise reads umfrage_TT. The steps therefore cannot be reordered or
// run alone.
TEST(QcaCli, DataTableToTruthTableToReport) {
    TempTree tree;
    // A: 2, 4, 6, 8; B: 1, 5, 3, 9; C: 5, 5, 7, 1 (means 5, 4.5, 4.5).
    auto table =
        runIn(tree, {"qca", "table", "umfrage.csv", "--data", "2;1;5", "4;5;5", "6;3;7", "8;9;1"});
    EXPECT_EQ(table.status, 0) << table.err;
    // The name is given without a suffix and gets _DT appended. Standard output lists the CSV path
    // first and then the text view, one path per line.
    EXPECT_EQ(table.out, res(tree, "umfrage_DT.csv") + "\n" + cod(tree, "umfrage_DT.txt") + "\n");
    EXPECT_EQ(table.err, "Die Tabelle wird gespeichert in \n" + res(tree, "umfrage_DT.csv") + "\n" +
                             cod(tree, "umfrage_DT.txt") + "\n");
    // Cases are numbered from 1 in the first column under an empty header cell. Every line ends in
    // CRLF.
    EXPECT_EQ(readFile(res(tree, "umfrage_DT.csv")),
              crlf({";A;B;C", "1;2;1;5", "2;4;5;5", "3;6;3;7", "4;8;9;1"}));
    // The case column is six characters wide and every value five, trailing spaces included, so
    // the comparison is exact to the byte.
    EXPECT_EQ(readFile(cod(tree, "umfrage_DT.txt")),
              crlf({"      A    B    C    ", " 1    2    1    5    ", " 2    4    5    5    ",
                    " 3    6    3    7    ", " 4    8    9    1    "}));

    // The expected rows match a split of each column at the means noted above. A's 2 and 4 lie
    // under 5 and become a, while 6 and 8 become A. B's 1 and 3 lie under 4.5 and become b. C's
    // only value under 4.5 is row 4's 1, which gives c.
    auto convert = runIn(tree, {"qca", "convert", "umfrage", "50", "umfrage"});
    EXPECT_EQ(convert.status, 0) << convert.err;
    // Unlike table, convert prints only the CSV path on standard output; its confirmation goes to
    // standard error.
    EXPECT_EQ(convert.out, res(tree, "umfrage_TT.csv") + "\n");
    EXPECT_EQ(convert.err, "Tabelle " + res(tree, "umfrage_TT.csv") + " gespeichert!\n");
    EXPECT_EQ(readFile(res(tree, "umfrage_TT.csv")),
              crlf({";A;B;C", "1;a;b;C", "2;a;B;C", "3;A;b;C", "4;A;B;c"}));

    // ab, aB, Ab with C true: a and b, both essential.
    auto minimise = runIn(tree, {"qca", "minimise", "umfrage_TT.csv", "c"});
    EXPECT_EQ(minimise.status, 0) << minimise.err;
    // The same report is written twice, first to work.}}} and then to the table's name plus
    // _Output_T.txt. Both paths appear on standard output in that order.
    EXPECT_EQ(minimise.out,
              res(tree, "work.}}}") + "\n" + res(tree, "umfrage_TT_Output_T.txt") + "\n");
    EXPECT_EQ(minimise.err, "");
    const std::string rule(59, '_');
    // The cases under each implicant are the row numbers: a covers rows 1 (ab) and 2 (aB), and b
    // covers rows 1 and 3 (Ab). The essential implicants are listed in the opposite order to the
    // found ones.
    const std::string report = crlf({" Boolesche Minimierung - Datei: umfrage_TT.csv",
                                     " Kriterium: Bedingung 3 / WAHR",
                                     " ",
                                     " " + rule,
                                     " ",
                                     " Implikant/en",
                                     "      a",
                                     "      b",
                                     " FÄLLE:",
                                     " ",
                                     " 2 Implikant/en",
                                     " ---> 1. Implikant: a - Fälle:",
                                     "    1   2",
                                     " ---> 2. Implikant: b - Fälle:",
                                     "    1   3",
                                     " " + rule,
                                     " Implikant a: 2 Fälle",
                                     " Implikant b: 2 Fälle",
                                     " ",
                                     " Essentielle Implikanten",
                                     " ---> 1. Implikant: b - Fälle:",
                                     "    1   3",
                                     " ---> 2. Implikant: a - Fälle:",
                                     "    1   2",
                                     " " + rule,
                                     " Implikant b: 2 Fälle",
                                     " Implikant a: 2 Fälle",
                                     " "});
    EXPECT_EQ(readFile(res(tree, "umfrage_TT_Output_T.txt")), report);
    EXPECT_EQ(readFile(res(tree, "work.}}}")), report);
    // The first line holds the criterion's column, 3. The M line lists all implicants and the E
    // line the essential ones, each term followed by " + ".
    EXPECT_EQ(readFile(cod(tree, "imp$$$.imp")), crlf({"3", "M = a + b + ", "E = b + a + "}));

    // The criterion false: only row 4 (ABc) qualifies; it has no small letter besides C.
    auto onlyCapitals = runIn(tree, {"qca", "minimise", "umfrage", "3", "--false"});
    EXPECT_EQ(onlyCapitals.status, 1);
    EXPECT_EQ(onlyCapitals.err,
              "Warnung: Weitere Reduktion nicht möglich -\nMinimimierung abgebrochen!\n");
    EXPECT_EQ(onlyCapitals.out, "");
}

TEST(QcaCli, OverwritingATableNeedsYes) {
    TempTree tree;
    // ASSERT, because the rest of the test needs this table to exist.
    ASSERT_EQ(runIn(tree, {"qca", "table", "t", "--truth", "A;b", "a;B"}).status, 0);
    // The name T meets the existing t_TT.csv, so names are matched regardless of case. The
    // question shows the typed name, while the later checks read t_TT.csv.
    auto no = runIn(tree, {"qca", "table", "T", "--truth", "A;B", "a;b"});
    // Declining without --yes gives status 1, prints nothing on standard output and leaves the old
    // file's contents untouched.
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(no.out, "");
    EXPECT_EQ(no.err, "Eine Tabelle \nT_TT.csv\n ist schon vorhanden -\nwollen Sie diese Tabelle "
                      "überschreiben?\n-> NEIN\n");
    EXPECT_EQ(readFile(res(tree, "t_TT.csv")), crlf({";A;B", "1;A;b", "2;a;B"}));

    auto yes = runIn(tree, {"qca", "table", "T", "--truth", "A;B", "a;b", "--yes"});
    EXPECT_EQ(yes.status, 0);
    // With --yes the file keeps its lowercase name but gets the new rows.
    EXPECT_EQ(readFile(res(tree, "t_TT.csv")), crlf({";A;B", "1;A;B", "2;a;b"}));
    EXPECT_EQ(readFile(cod(tree, "t_TT.txt")),
              crlf({"      A    B    ", " 1    A    B    ", " 2    a    b    "}));
}

// Each seeded file triggers one of the program's own error messages. These end with status 1,
// unlike the usage errors, which end with 2.
TEST(QcaCli, StopsAtTheProgramsMessagesWithStatusOne) {
    TempTree tree;
    // A is 3 in every case, so the column has no variation and convert reports a division by zero.
    writeFile(res(tree, "flach_DT.csv"), crlf({";A;B", "1;3;1", "2;3;2", "3;3;4"}));
    writeFile(res(tree, "text_DT.csv"), crlf({";A;B", "1;3;1", "2;viel;2"}));
    // Thirteen condition letters, A to M, are one more than the allowed twelve.
    writeFile(res(tree, "breit_DT.csv"), crlf({";A;B;C;D;E;F;G;H;I;J;K;L;M", "1;1"}));
    // The case column holds words, and the message names the row number the last line should
    // carry.
    writeFile(res(tree, "lob_TT.csv"), crlf({";A;B", "Lob;A;B", "Tadel;a;b"}));
    // B is capital in both rows, so the criterion B taken false matches no configuration.
    writeFile(res(tree, "wahr_TT.csv"), crlf({";A;B", "1;A;B", "2;a;B"}));
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"qca", "convert", "flach", "50", "x"},
         "Division durch NULL - prüfen Sie Ihre Daten\nauf Bedingungen ohne Variation\nund "
         "entfernen Sie diese Bedingungen!\n"},
        {{"qca", "convert", "text_DT", "50", "x"},
         "Fehler: Die Umwandlung wird abgebrochen:\nkein ganzzahliger Wert \"viel\"\n(Fall 2, "
         "Bedingung A)\n"},
        {{"qca", "convert", "breit_DT.csv", "50", "x"},
         "Fehler: Die Tabelle breit_DT.csv hat 13 Bedingungen -\nhöchstens 12 Bedingungen (A "
         "bis L) sind möglich!\n"},
        {{"qca", "minimise", "lob", "1"},
         "Fehler: Die Wahrheitstabelle lob_TT.csv ist nicht lesbar:\ndie letzte Zeile muss die "
         "Fallzahl 2 tragen (gefunden: \"Tadel\").\n"},
        {{"qca", "minimise", "wahr", "B", "--false"},
         "Fehler: Das Kriterium ist in allen Konfigurationen \"WAHR\".\n"},
    };
    for (const auto& c : cases) {
        auto r = runIn(tree, c.args);
        EXPECT_EQ(r.status, 1) << c.args[2];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    // None of the failing commands left an output table, a work file or an implicant file behind.
    EXPECT_FALSE(std::filesystem::exists(res(tree, "x_TT.csv")));
    EXPECT_FALSE(std::filesystem::exists(res(tree, "work.}}}")));
    EXPECT_FALSE(std::filesystem::exists(cod(tree, "imp$$$.imp")));
}

// Every case must end with status 2 and show the usage line of its own subcommand, taken from
// args[1].
TEST(QcaCli, BadArgumentsAreUsageErrors) {
    TempTree tree;
    writeFile(res(tree, "d_DT.csv"), crlf({";A;B", "1;1;2", "2;3;1"}));
    writeFile(res(tree, "w_TT.csv"), crlf({";A;B", "1;A;B", "2;a;B"}));
    const std::vector<std::vector<std::string>> cases = {
        {"qca", "table", "x", "1;2", "3;4"},              // no kind
        {"qca", "table", "x", "--data", "1;2"},           // one case
        {"qca", "table", "x", "--data", "1;2", "3"},      // uneven rows
        {"qca", "table", "x", "--data", "1", "3"},        // one condition
        {"qca", "table", "x", "--data", "1;2", "3;x"},    // not a number
        {"qca", "table", "x", "--data", "1;2", "3;"},     // empty value
        {"qca", "table", "x", "--truth", "A;B", "a;M"},   // not a condition letter
        {"qca", "table", "../x", "--data", "1;2", "3;4"}, // leaves the directory
        {"qca", "table", "a/b", "--data", "1;2", "3;4"},  // leaves the directory
        {"qca", "table", "x", "--data", "--truth", "A;B", "a;b"},
        {"qca", "table", "x", "--data", "1;2;3;4;5;6;7;8;9;10;11;12;13",
         "1;2;3;4;5;6;7;8;9;10;11;12;13"},
        {"qca", "convert", "d", "37", "x"}, // no critical value
        {"qca", "convert", "d", "100", "x"},
        {"qca", "convert", "d", "fünfzig", "x"},
        {"qca", "convert", "fehlt", "50", "x"}, // no such table
        {"qca", "convert", "d", "50"},
        {"qca", "minimise", "w", "3"}, // no column 3
        {"qca", "minimise", "w", "C"},
        {"qca", "minimise", "w", "0"},
        {"qca", "minimise", "w"},
        {"qca", "minimise", "../w_TT.csv", "1"},
    };
    for (const auto& args : cases) {
        auto r = runIn(tree, args);
        // args[2] and the last argument name the failing case in the message.
        EXPECT_EQ(r.status, 2) << args[2] << " " << args.back();
        EXPECT_NE(r.err.find("\nAufruf: torva8 [--prg DIR] qca " + args[1]), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The result directory still holds only the two seeded tables and the coding directory stays
    // empty, so no rejected call wrote anything.
    EXPECT_EQ(fileCount(tree.res()), 2u);
    EXPECT_EQ(fileCount(tree.cod()), 0u);
}
