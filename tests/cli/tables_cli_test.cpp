// table define and table analyse end to end on a small project; the exported data table goes
// on through qca convert.

#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

struct Tree {
    TempTree tree;
    Tree() {
        const std::string b = tree.base();
        writeFile(tree.path() / "prg" / "torva8.ini",
                  crlf({"1", "Text", "T", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                        "T.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
        writeFile(cod("T.nam"), crlf({"a.txt", "b.txt", "c.txt"}));
        // Each .aco line holds FROM and TO right-aligned in five columns, then the code, so "    1
        // 5Lob" codes 1 to 5 as Lob.
        writeFile(cod("a.aco"),
                  crlf({"    0   99/w", "    1    5Lob", "    6    9Lob", "   20   30Angst"}));
        writeFile(cod("b.aco"), crlf({"    0   99/m", "    0   99/w", "    3    4Lob"}));
        // In c.txt the Lob at 22 to 25 lies within the /$B segment, while the one at 15 to 25
        // starts inside /$A and runs past its end at 20.
        writeFile(cod("c.aco"), crlf({"    0   99/m", "   10   20/$A", "   12   14Lob",
                                      "   15   25Lob", "   21   30/$B", "   22   25Lob"}));
    }
    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::vector<std::string> resFiles() const {
        std::vector<std::string> f;
        for (const auto& e : fs::directory_iterator(tree.res()))
            f.push_back(e.path().filename().string());
        std::sort(f.begin(), f.end());
        return f;
    }
};

// The opening lines of every analysis of tab.ata: two columns on level 1 (/w and /m), none on
// levels 2 and 3, and the rows Angst and Lob, followed by a line holding only a space.
const std::vector<std::string> Header = {" TABELLENANALYSE",
                                         " 2 mit 0 mit 0 Spalten:",
                                         "     Ebene: 1 /w",
                                         "              /m",
                                         " 2 Zeilen:",
                                         " Angst",
                                         " Lob",
                                         " "};

} // namespace

// table define must refuse what the dialog refuses, with its messages, write nothing and print
// nothing on stdout; it writes only when all checks pass.
TEST(TablesCli, DefineChecksLikeTheDialog) {
    Tree t;
    // Without a register nothing has been coded.
    auto r = t.run({"table", "define", "tab", "--level1", "/w", "/m", "--rows", "Lob"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Noch nichts codiert in Projekt T\n");
    // From here on the project counts as coded, so the cases below reach the definition's own
    // checks.
    ASSERT_EQ(t.run({"rebuild-register"}).status, 0);

    // Expected result of "table define tab" followed by args; err is nullptr where only the status
    // is checked, namely the usage errors with status 2.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // Status 1 cases are the dialog's refusals: no second column on level 1, no rows, a plain code
    // (Lob) among the columns, and a speaker code on level 2. Status 2 covers --level3 without
    // --level2, /x which none of the files holds, and a missing --level1.
    const std::vector<Case> refused = {
        {{"--level1", "/w", "--rows", "Lob"}, 1, "Nichts ausgewählt oder eingegeben!\n"},
        {{"--level1", "/w", "/m", "--rows"}, 1, "Noch keine Zeilen definiert!\n"},
        {{"--level1", "/w", "Lob", "--rows", "Lob"},
         1,
         " Spalten: nur Profilcodes oder Sprechercodes! \n"},
        {{"--level1", "/w", "/m", "--level2", "/$A", "--rows", "Lob"},
         1,
         "Sprechercodes können nur\nauf Ebene 1 verwendet werden!\n"},
        {{"--level1", "/w", "/m", "--level3", "/w", "--rows", "Lob"}, 2, nullptr},
        {{"--level1", "/w", "/x", "--rows", "Lob"}, 2, nullptr},
        {{"--rows", "Lob"}, 2, nullptr},
    };
    for (const auto& c : refused) {
        std::vector<std::string> args = {"table", "define", "tab"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto x = t.run(args);
        EXPECT_EQ(x.status, c.status) << x.err;
        if (c.err) {
            EXPECT_EQ(x.err, c.err);
        }
        EXPECT_EQ(x.out, "");
        // No refusal may leave a tab.ata behind.
        EXPECT_FALSE(fs::exists(t.cod("tab.ata")));
    }
    // Names: an extension may be given; another "." is refused as the dialog does.
    r = t.run({"table", "define", "x.y", "--level1", "/w", "/m", "--rows", "Lob"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Nur Namen eingeben - keine Extension!\n");
    // A name with a path is a usage error (status 2), not the dialog's extension message.
    EXPECT_EQ(t.run({"table", "define", "../tab", "--level1", "/w", "/m", "--rows", "Lob"}).status,
              2);

    // The ".ata" extension is accepted and dropped; the file name stays tab.ata.
    r = t.run({"table", "define", "tab.ata", "--level1", "/w", "/m", "--rows", "Lob", "Angst"});
    ASSERT_EQ(r.status, 0) << r.err;
    // On success stdout holds just the path of the written definition.
    EXPECT_EQ(r.out, t.cod("tab.ata").string() + "\n");
    // The rows are kept in order.
    EXPECT_EQ(readFile(t.cod("tab.ata")), crlf({"2", "0", "0", "2", "/w", "/m", "Angst", "Lob"}));

    // An existing definition is replaced only with --yes.
    r = t.run({"table", "define", "TAB", "--level1", "/m", "/w", "--rows", "Lob"});
    EXPECT_EQ(r.status, 1);
    // Without --yes the question is printed with the answer NEIN, the status is 1 and the file
    // keeps its old contents.
    EXPECT_EQ(r.err, "Es gibt schon eine Tabellendefinition TAB -\n- möchten Sie diese "
                     "überschreiben?\n-> NEIN\n");
    EXPECT_EQ(readFile(t.cod("tab.ata")), crlf({"2", "0", "0", "2", "/w", "/m", "Angst", "Lob"}));
    r = t.run({"table", "define", "TAB", "--level1", "/m", "/w", "--rows", "Lob", "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, t.cod("tab.ata").string() + "\n");
    // With --yes the whole definition is replaced: /m now leads and there is a single row.
    EXPECT_EQ(readFile(t.cod("tab.ata")), crlf({"2", "0", "0", "1", "/m", "/w", "Lob"}));
}

TEST(TablesCli, AnalyseCodesAndFrequencies) {
    Tree t;
    // The definition is written straight into cod instead of through table define.
    writeFile(t.cod("tab.ata"), crlf({"2", "0", "0", "2", "/w", "/m", "Angst", "Lob"}));
    // Every analyse run writes its listing to res/work.}}} and prints that path.
    const std::string work = t.res("work.}}}").string();

    auto r = t.run({"table", "analyse", "tab", "--codes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, work + "\n");
    EXPECT_EQ(r.err, "");
    // Layout pieces: 68 "=" under each column heading, 34 "-" after each row code, and 11 spaces
    // before each coded range.
    const std::string eq = " " + std::string(68, '=');
    const std::string dash(34, '-');
    const std::string in(11, ' ');
    std::vector<std::string> listing = Header;
    // For /w the files coded /w are a.txt and b.txt, and each file is listed under every row even
    // with no coding, as b.txt under Angst. b.txt's Lob 3 to 4 appears under both columns because
    // b.txt is coded /w and /m.
    for (const std::string& l : {std::string(" Spalte /w"),
                                 eq,
                                 "\x7F--> Angst" + dash,
                                 std::string("     Datei: a.txt"),
                                 in + "   20-   30: Angst",
                                 std::string("     Datei: b.txt"),
                                 "\x7F--> Lob" + dash,
                                 std::string("     Datei: a.txt"),
                                 in + "    1-    5: Lob",
                                 in + "    6-    9: Lob",
                                 std::string("     Datei: b.txt"),
                                 in + "    3-    4: Lob",
                                 std::string(" Spalte /m"),
                                 eq,
                                 "\x7F--> Angst" + dash,
                                 std::string("     Datei: b.txt"),
                                 std::string("     Datei: c.txt"),
                                 "\x7F--> Lob" + dash,
                                 std::string("     Datei: b.txt"),
                                 in + "    3-    4: Lob",
                                 std::string("     Datei: c.txt"),
                                 in + "   12-   14: Lob",
                                 in + "   15-   25: Lob",
                                 in + "   22-   25: Lob"})
        listing.push_back(l);
    EXPECT_EQ(readFile(work), crlf(listing));

    // Without --export the question is answered " NEIN ": only the work file.
    r = t.run({"table", "analyse", "tab.ata", "--frequencies"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, work + "\n");
    EXPECT_EQ(r.err, "Wollen Sie diese Tabelle speichern?\n-> NEIN\n");
    std::vector<std::string> counts = Header;
    // Counts go column by column, row by row: /w Angst 1 (a 20-30), /w Lob 3 (a 1-5, a 6-9, b
    // 3-4), /m Angst 0, /m Lob 4 (b 3-4 and c's three).
    for (const char* c : {" 1", " 3", " 0", " 4"})
        counts.emplace_back(c);
    EXPECT_EQ(readFile(work), crlf(counts));
    // With NEIN only the work file is in res.
    EXPECT_EQ(t.resFiles(), std::vector<std::string>{"work.}}}"});

    // With --export the answer becomes JA, and the table is saved as tab.txt and exported as
    // tab_DT.csv, in that order after the work file.
    r = t.run({"table", "analyse", "TAB", "--frequencies", "--export"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              work + "\n" + t.res("tab.txt").string() + "\n" + t.res("tab_DT.csv").string() + "\n");
    EXPECT_EQ(r.err, "Wollen Sie diese Tabelle speichern?\n-> JA\n");
    std::vector<std::string> text = Header;
    // The exported table names the columns A and B in column order, so A holds /w's counts 1 and
    // 3, and B holds /m's counts 0 and 4; it ends with an empty line.
    for (const char* l : {";A;B", "Angst;1;0", "Lob;3;4", ""})
        text.emplace_back(l);
    EXPECT_EQ(readFile(work), crlf(text));
    EXPECT_EQ(readFile(t.res("tab.txt")), crlf(text));
    // The data table has the same three lines without the header and the empty line.
    EXPECT_EQ(readFile(t.res("tab_DT.csv")), crlf({";A;B", "Angst;1;0", "Lob;3;4"}));

    // The data table goes on into the QCA unchanged.
    r = t.run({"qca", "convert", "tab", "50", "tab"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(t.res("tab_TT.csv")), crlf({";A;B", "1;a;b", "2;A;B"}));
}

// Failures at run time give status 1 and leave res empty; wrong usage gives status 2.
TEST(TablesCli, AnalyseFailuresAndUsage) {
    Tree t;
    // Before any .ata exists there is no table to analyse at all.
    auto r = t.run({"table", "analyse", "tab", "--codes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Es gibt noch keine Tabelle zum Editieren!\n");
    writeFile(t.cod("tab.ata"), crlf({"2", "0", "0", "1", "/w", "/m", "Lob"}));
    r = t.run({"table", "analyse", "nix", "--frequencies"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Tabellendefinition nix.ata nicht gefunden!\n");
    // c.txt stays in T.nam, so the analysis needs c.aco and fails, naming the missing file.
    fs::remove(t.cod("c.aco"));
    r = t.run({"table", "analyse", "tab", "--frequencies"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Datei c.aco nicht gefunden!\n");
    EXPECT_TRUE(t.resFiles().empty());
    // No mode, both modes, --export with --codes, a name with a path, and no name at all.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"table", "analyse", "tab"},
             {"table", "analyse", "tab", "--codes", "--frequencies"},
             {"table", "analyse", "tab", "--codes", "--export"},
             {"table", "analyse", "a/tab", "--codes"},
             {"table", "analyse", "--codes"}}) {
        r = t.run(args);
        EXPECT_EQ(r.status, 2) << r.err;
    }
    EXPECT_TRUE(t.resFiles().empty());
}
