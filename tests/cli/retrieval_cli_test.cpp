// catalogue and retrieve, end to end on the fixture tree tests/fixtures/retrieval/study.

#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// The fixture root comes from the TORVA8_FIXTURES macro; expected outputs live under
// Study/expected.
const fs::path Study = fs::path(TORVA8_FIXTURES) / "retrieval" / "study";

// Tree copies the fixture's cod directory into a fresh temporary tree and configures project
// study. The data-file list defaults to study.nam, while broken.nam and missing.nam select the
// failure fixtures.
struct Tree {
    TempTree tree;
    explicit Tree(const std::string& nam = "study.nam") {
        fs::copy(Study / "cod", tree.cod(), fs::copy_options::recursive);
        tree.writeConfig("study", nam);
    }
    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
};

// Reads the expected file from expected/<dir>/; when no name is given it reads the work file.
std::string expected(const std::string& dir, const std::string& name = "work.}}}") {
    return readFile(Study / "expected" / dir / name);
}

} // namespace

TEST(RetrievalCli, RetrieveWritesTheListings) {
    struct Case {
        std::vector<std::string> args;
        const char* dir;
    };
    // The catalogue name may be given with .cco or in a different letter case, and both forms give
    // the same listing. The last two cases share directory 24, so leaving out --distance must give
    // the same listing as --distance 3.
    const std::vector<Case> cases = {
        {{"retrieve", "10", "topics"}, "10"},
        {{"retrieve", "10", "topics.cco", "--by-speaker"}, "10-speaker"},
        // 3 is the distance the dialog preselects.
        {{"retrieve", "24", "TOPICS"}, "24"},
        {{"retrieve", "24", "topics", "--distance", "3"}, "24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        Tree t;
        const auto r = t.run(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // A successful listing prints only the work-file path and writes nothing to standard
        // error.
        EXPECT_EQ(r.out, t.res("work.}}}").string() + "\n");
        EXPECT_EQ(readFile(t.res("work.}}}")), expected(c.dir));
    }
}

// Mode 40 writes three files named after the catalogue, and their paths appear in the order
// work.}}}, topics.txt, topics_DT.CSV.
TEST(RetrievalCli, RetrieveFrequencies) {
    struct Case {
        std::vector<std::string> args;
        const char* dir;
    };
    const std::vector<Case> cases = {
        {{"retrieve", "40", "topics"}, "40"},
        {{"retrieve", "40", "topics", "--omit-zero"}, "40-omit"},
        {{"retrieve", "40", "topics", "--by-speaker"}, "40-speaker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        Tree t;
        const auto r = t.run(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, t.res("work.}}}").string() + "\n" + t.res("topics.txt").string() + "\n" +
                             t.res("topics_DT.CSV").string() + "\n");
        EXPECT_EQ(r.err,
                  "Die Tabelle wird gespeichert in " + t.res("topics_DT.CSV").string() + "\n");
        for (const char* f : {"work.}}}", "topics.txt", "topics_DT.CSV"})
            EXPECT_EQ(readFile(t.res(f)), expected(c.dir, f)) << f;
    }
}

TEST(RetrievalCli, FrequencyTableReplacesAFileOnlyWithYes) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Tree t;
        // This stands for an edited table that mode 40 must not replace without --yes.
        writeFile(t.res("topics_DT.CSV"), "edited;table\r\n");
        std::vector<std::string> args = {"retrieve", "40", "topics"};
        if (yes)
            args.push_back("--yes");
        const auto r = t.run(args);
        // " NEIN " keeps the table and ends with status 1; the listing was written before
        // the question, as the dialog writes it.
        EXPECT_EQ(r.status, yes ? 0 : 1) << r.err;
        const std::string question = "Eine Tabelle \ntopics_DT.CSV\n ist schon vorhanden -\n"
                                     "wollen Sie diese Tabelle überschreiben?\n" +
                                     std::string(yes ? "-> JA\n" : "-> NEIN\n");
        // Only the beginning of standard error is compared, because more text may follow the
        // answer.
        EXPECT_EQ(r.err.substr(0, question.size()), question);
        // The listing and the text view are written whatever the answer.
        EXPECT_EQ(readFile(t.res("work.}}}")), expected("40"));
        EXPECT_EQ(readFile(t.res("topics.txt")), expected("40", "topics.txt"));
        EXPECT_EQ(readFile(t.res("topics_DT.CSV")),
                  yes ? expected("40", "topics_DT.CSV") : std::string("edited;table\r\n"));
        // The CSV path is printed on standard output only when the table was actually written.
        EXPECT_EQ(r.out.find("topics_DT.CSV") != std::string::npos, yes);
    }
}

TEST(RetrievalCli, RetrieveFailures) {
    {
        // The third data file has no coding file: exit 1, the work file holds the first two.
        Tree t("broken.nam");
        const auto r = t.run({"retrieve", "10", "topics"});
        EXPECT_EQ(r.status, 1);
        // The run stops at the first coding file it cannot find. The work file keeps what the
        // first two data files produced, and its path is still printed.
        EXPECT_EQ(r.err, "Datei c.aco nicht gefunden!\n");
        EXPECT_EQ(r.out, t.res("work.}}}").string() + "\n");
        EXPECT_EQ(readFile(t.res("work.}}}")), expected("10-broken"));
    }
    {
        Tree t("missing.nam");
        // Without its data-file list the run ends before writing anything, so standard output
        // stays empty.
        const auto r = t.run({"retrieve", "30", "topics"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Datei missing.nam nicht gefunden!\n");
        EXPECT_EQ(r.out, "");
    }
    {
        Tree t;
        const auto r = t.run({"retrieve", "10", "other"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "Datei other.cco nicht gefunden!\n");
    }
    {
        Tree t;
        // With topics.cco removed the message says that no catalogue exists, not the not-found
        // message that other.cco produced.
        fs::remove(t.cod("topics.cco"));
        const auto r = t.run({"retrieve", "10", "topics"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "K e i n  Codekatalog vorhanden -\nzuerst \"Codekatalog erstellen\"\n"
                         "(im Menuepunkt \"Codekatalog\")\n");
    }
    {
        Tree t;
        // An empty catalogue holds no codes, so the run refuses it and writes no work file.
        writeFile(t.cod("empty.cco"), "");
        const auto r = t.run({"retrieve", "10", "empty"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(
            r.err,
            "Kein Codekatalog ausgewählt -\nbitte links einen Katalog mit Codes anklicken!\n");
        EXPECT_FALSE(fs::exists(t.res("work.}}}")));
    }
}

TEST(RetrievalCli, RetrieveUsage) {
    Tree t;
    // The rejected forms are: mode 11, a missing catalogue, a mode that is not a number, paths
    // leaving the coding directory, --distance without a value or outside 0 to 100, and
    // --separated with mode 10.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"retrieve", "11", "topics"},
             {"retrieve", "10"},
             {"retrieve", "x", "topics"},
             {"retrieve", "10", "../topics"},
             {"retrieve", "10", "sub/topics"},
             {"retrieve", "24", "topics", "--distance"},
             {"retrieve", "24", "topics", "--distance", "101"},
             {"retrieve", "24", "topics", "--distance", "-1"},
             {"retrieve", "10", "topics", "--separated"},
         }) {
        const auto r = t.run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("\nAufruf: torva8 [--prg DIR] retrieve MODE CATALOGUE"),
                  std::string::npos);
    }
    // No usage error gets as far as writing the work file.
    EXPECT_FALSE(fs::exists(t.res("work.}}}")));
}

TEST(RetrievalCli, CatalogueSavesAndAsksBeforeOverwriting) {
    Tree t;
    // Sorted, each code once; a typed extension is cut away. Codes equal but for letter case
    // keep the order of the sorted register ("a|1" before "A|4").
    auto r = t.run({"catalogue", "new.old", "B", "A", "a", "B"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, t.cod("new.cco").string() + "\n");
    EXPECT_EQ(readFile(t.cod("new.cco")), crlf({"a", "A", "B"}));

    // AB is accepted as a code here, while NOCODE is a usage error below.
    r = t.run({"catalogue", "topics", "AB"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Es gibt schon einen Katalog \ntopics.cco\n - wollen Sie ihn mit dem neuen "
                     "Katalog überschreiben?\n-> NEIN\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(t.cod("topics.cco")), crlf({"A", "B"}));

    // With --yes the old catalogue is replaced entirely, not merged with the new one.
    r = t.run({"catalogue", "topics", "AB", "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(t.cod("topics.cco")), crlf({"AB"}));

    // The register is found from the data-file list's name: study.nam gives study.amc.
    fs::remove(t.cod("study.amc"));
    r = t.run({"catalogue", "x", "A"});
    EXPECT_EQ(r.status, 1);
    // Without the register the command fails with status 1 and writes no catalogue.
    EXPECT_EQ(r.err, "  Kein Projekt geöffnet und/\n  oder noch keine Codes! \n");
    EXPECT_FALSE(fs::exists(t.cod("x.cco")));
}

TEST(RetrievalCli, CatalogueUsage) {
    Tree t;
    // The rejected forms are: no arguments, a name without codes, an unknown code, and names that
    // leave the coding directory.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"catalogue"},
             {"catalogue", "x"},
             {"catalogue", "x", "NOCODE"},
             {"catalogue", "../x", "A"},
             {"catalogue", "a/x", "A"},
         }) {
        const auto r = t.run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("\nAufruf: torva8 [--prg DIR] catalogue NAME CODE..."),
                  std::string::npos);
    }
    // None of the rejected calls created the catalogue.
    EXPECT_FALSE(fs::exists(t.cod("x.cco")));
}
