// agreement, end to end on a small installation tree and a second coder's code directory.

#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Coder A is the installation tree, whose torva8.ini points at the tree's subdirectories; its name
// list has eins.mp3 and zwei.mp3, but only eins has a code file. Coder B's directory also holds
// eins only. Each line such as "   10   19Zorn" gives a start, an end and a code; the catalogue
// Themen holds only Angst, so Zorn counts nowhere.
struct Coders {
    TempTree tree;
    TempDir other;
    Coders() {
        const std::string b = tree.base();
        writeFile(tree.path() / "prg" / "torva8.ini",
                  crlf({"1", "Text", "P", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                        "P.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
        writeFile(tree.path() / "cod" / "P.nam", crlf({"eins.mp3", "zwei.mp3"}));
        writeFile(tree.path() / "cod" / "eins.aco",
                  crlf({"    0    9Angst", "   10   19Zorn", "   30   39Angst"}));
        writeFile(tree.path() / "cod" / "Themen.cco", crlf({"Angst"}));
        writeFile(other.path() / "eins.aco", crlf({"    0    8Angst", "   20   29Zorn"}));
    }
    fs::path res(const std::string& name) const { return tree.path() / "res" / name; }
};

} // namespace

TEST(AgreementCli, WritesListingAndTables) {
    Coders c;
    // On success the command prints the paths of the listing and the two tables, one per line.
    auto r = runIn(c.tree, {"agreement", c.other.str(), "--catalogue", "Themen"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.res("work.}}}").string() + "\n" + c.res("agreement.csv").string() + "\n" +
                         c.res("agreement_segments.csv").string() + "\n");
    // Units 0..39. Angst: A 0-9 and 30-39, B 0-8: both 9, only A 11, neither 20; pA 0.5,
    // pB 0.225, pe 0.5, kappa 0.45; alpha 1 - 79 * 11 / (51 * 29).
    EXPECT_EQ(readFile(c.res("agreement.csv")),
              crlf({"Code;Beide;Nur A;Nur B;Keiner;Übereinstimmung %;Kappa;Alpha",
                    "Angst;9;11;0;20;72,5;0,4500;0,4124", "Gesamt;9;11;0;20;72,5;0,4500;0,4124"}));
    // 0-8 against 0-9 is 90 % of the union: matched at the default share.
    EXPECT_EQ(readFile(c.res("agreement_segments.csv")),
              crlf({"Code;A übereinstimmend;A abweichend;B übereinstimmend;B abweichend;"
                    "Übereinstimmung %",
                    "Angst;1;1;1;0;66,7", "Gesamt;1;1;1;0;66,7"}));
    // zwei.mp3 has no code file for either coder, and the listing says so in a CRLF line.
    EXPECT_NE(readFile(c.res("work.}}}")).find("   zwei.mp3: Kodierdatei fehlt bei A und B\r\n"),
              std::string::npos);

    // With 91 % required, 0-8 against 0-9 (90 %) no longer matches, so A's two segments and B's
    // one all differ.
    r = runIn(c.tree, {"agreement", c.other.str(), "--overlap", "91", "--catalogue", "Themen"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(c.res("agreement_segments.csv")),
              crlf({"Code;A übereinstimmend;A abweichend;B übereinstimmend;B abweichend;"
                    "Übereinstimmung %",
                    "Angst;0;2;0;1;0,0", "Gesamt;0;2;0;1;0,0"}));
}

// Usage faults end with status 2 and a missing directory or catalogue with status 1; in every case
// nothing is printed on standard output and no table is written.
TEST(AgreementCli, BadUsageAndMissingDirectory) {
    Coders c;
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{"agreement"}, 2},
        {{"agreement", c.other.str(), "--overlap", "0"}, 2},
        {{"agreement", c.other.str(), "--overlap", "abc"}, 2},
        {{"agreement", c.other.str(), "--catalogue", "../x"}, 2},
        {{"agreement", (c.other.path() / "fehlt").string()}, 1},
        {{"agreement", c.other.str(), "--catalogue", "Fehlt"}, 1},
    };
    for (const auto& k : cases) {
        const auto r = runIn(c.tree, k.args);
        EXPECT_EQ(r.status, k.status) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(c.res("agreement.csv")));
}
