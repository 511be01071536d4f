// Input that would corrupt files or lead outside the installation is refused with the
// program's own message, and nothing is written.

#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Root of the retrieval study fixture; each Tree copies its "cod" directory, so every test starts
// from the same coded files.
const fs::path Study = fs::path(TORVA8_FIXTURES) / "retrieval" / "study";

// A temporary installation of the study project: the fixture's codes, a torva8.ini naming the
// tree's cod, mco, res and prg directories and study.nam, and an empty a.mp3 at the tree root for
// new-project to name.
struct Tree {
    TempTree tree;
    Tree() {
        fs::copy(Study / "cod", tree.cod(), fs::copy_options::recursive);
        const std::string b = tree.base();
        // The ini is written with CRLF line ends through crlf, one setting per line, with every
        // directory under the tree's own base so that nothing points outside it.
        writeFile(ini(),
                  crlf({"1", "Text", "study", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                        "study.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
        // Only the name of this data file matters to new-project, so it is left empty.
        writeFile(tree.path() / "a.mp3", "");
    }
    fs::path ini() const { return tree.path() / "prg" / "torva8.ini"; }
    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
};

} // namespace

// Each name must be refused by both new-project and catalogue with status 2, and the ini must not
// change.
TEST(StrictInputCli, NamesWithControlCharactersOrOnlyDots) {
    Tree t;
    // The ini's bytes before any run; comparing against them after each new-project shows the
    // refusal came before the settings were rewritten.
    const std::string ini = readFile(t.ini());
    // The loop variable converts each literal to std::string, so SCOPED_TRACE and run both get a
    // string; the escapes put a real newline, carriage return or tab into the name.
    for (const std::string name : {"P\n2", "P\r", "P\t2", "...", "."}) {
        SCOPED_TRACE(name);
        const auto r = t.run({"new-project", name, "a.mp3"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(readFile(t.ini()), ini);
        const auto c = t.run({"catalogue", name, "A"});
        EXPECT_EQ(c.status, 2);
        // Matched with find, since the refused name follows the message and a name with a newline
        // spreads it over lines.
        EXPECT_NE(c.err.find("Ungültiger Dateiname (ohne \"/\", \"\\\", \"..\" und Steuerzeichen "
                             "eingeben): "),
                  std::string::npos);
    }
    // The newline name must have produced neither a name list nor a project file in cod.
    EXPECT_FALSE(fs::exists(t.cod("P\n2.nam")));
    EXPECT_FALSE(fs::exists(t.cod("P\n2.prj")));
}

TEST(StrictInputCli, NumbersAreParsedStrictly) {
    Tree t;
    // Letters, an exponent, 2^63 (one above the largest signed 64-bit value), trailing text and
    // the empty string must all fail as integers, not be cut to a leading number or wrap round.
    for (const std::string mode : {"abc", "1e5", "9223372036854775808", "10 x", ""}) {
        SCOPED_TRACE(mode);
        const auto r = t.run({"retrieve", mode, "topics"});
        EXPECT_EQ(r.status, 2);
        // rfind at position 0 returns 0 only when err begins with the message, so this is a prefix
        // check.
        EXPECT_EQ(r.err.rfind("torva8: MODE: \"" + mode + "\" ist keine gültige ganze Zahl.\n", 0),
                  0u)
            << r.err;
    }
    // 2^32 + 10 is no mode 10.
    const auto wrapped = t.run({"retrieve", "4294967306", "topics"});
    EXPECT_EQ(wrapped.status, 2);
    EXPECT_NE(wrapped.err.find("MODE muss 10, 20, 21, 22, 23, 24, 30 oder 40 sein: 4294967306"),
              std::string::npos);
    // Status 2 for 3.5 shows that --distance takes whole numbers only.
    const auto distance = t.run({"retrieve", "24", "topics", "--distance", "3.5"});
    EXPECT_EQ(distance.status, 2);
    EXPECT_NE(distance.err.find("\"3.5\" ist keine gültige ganze Zahl."), std::string::npos);
    // No work.}}} in res shows that no retrieval began after any of the refusals.
    EXPECT_FALSE(fs::exists(t.res("work.}}}")));
}

// Position 123456 has six digits, one more than the field of a coding line holds; the refusal is
// status 1 from the command, not a usage error, and no study.ame is created.
TEST(StrictInputCli, MemoPositionsBeyondTheField) {
    Tree t;
    const auto r = t.run({"memo", "add", "a.txt", "123456", "A", "Notiz"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Fehler: Die Position \"123456\" passt nicht in eine Codierzeile:\n"
                     "erlaubt sind 0 bis 99999.\n");
    EXPECT_FALSE(fs::exists(t.cod("study.ame")));
    // 99999 is the upper bound itself and is accepted.
    EXPECT_EQ(t.run({"memo", "add", "a.txt", "99999", "A", "Notiz"}).status, 0);
}

// A catalogue name of 100000 characters with a path must not flood the message: the output stays
// under 1000 bytes and shows the name cut after 120 characters, followed by "...".
TEST(StrictInputCli, HugeNamesAreShortenedInMessages) {
    Tree t;
    const std::string huge(100000, 'x');
    const auto r = t.run({"retrieve", "10", huge + "/y"});
    EXPECT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 1000u);
    EXPECT_NE(r.err.find(std::string(120, 'x') + "..."), std::string::npos);
}

// The tab at the end of the first cell is a control character, so the table is refused before
// T_DT.csv is written.
TEST(StrictInputCli, QcaCellsWithControlCharacters) {
    Tree t;
    const auto r = t.run({"qca", "table", "T", "--data", "1;0\t", "0;1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(t.res("T_DT.csv")));
}

// The planted outside.aco sits in the tree's parent at the spot the list entry would reach, so the
// retrieval would have codes to read if it followed the path.
TEST(StrictInputCli, DataFileListEntriesWithAPath) {
    Tree t;
    writeFile(t.cod("study.nam"), crlf({"a.txt", "../../outside.txt", "b.mp3"}));
    writeFile(t.tree.path().parent_path() / "outside.aco", crlf({"    1    2A"}));
    const auto r = t.run({"retrieve", "10", "topics"});
    // The file lies outside tree.path(), so it is removed by hand right after the run and before
    // any check.
    fs::remove(t.tree.path().parent_path() / "outside.aco");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Fehler: Ungültiger Dateiname in der Dateiliste des Projekts (mit "
                     "Pfadangabe): ../../outside.txt\n");
    EXPECT_FALSE(fs::exists(t.res("work.}}}")));
}
