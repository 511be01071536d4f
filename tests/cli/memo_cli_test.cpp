// memo add, memo delete and memo list end to end on a temporary installation.
#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;

namespace {

// Only two empty recordings are made, with no project, so a test can try memo commands before
// create() writes the configuration.
struct MemoTree {
    TempTree tree;
    MemoTree() {
        for (const char* f : {"int1.mp3", "int2.mp3"})
            writeFile(tree.path() / f, "");
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::filesystem::path work() const { return tree.path() / "res" / "work.}}}"; }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
    // The ASSERT inside this helper leaves only create() on failure, not the calling test.
    void create() const { ASSERT_EQ(run({"new-project", "P", "int1.mp3", "int2.mp3"}).status, 0); }
};

// The dash line that closes each memo in a listing.
const std::string Sep = " " + std::string(73, '-');

} // namespace

TEST(MemoCli, AddListAndDelete) {
    MemoTree t;
    t.create();
    // The memo text arguments become one field whose lines each end in '@'; the empty argument is
    // stored as two spaces. The position 35 is right-aligned in five characters.
    auto added = t.run({"memo", "add", "int1.mp3", "35", "ANGST", "Er hat Angst,", "", "sagt er."});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, t.cod("P.ame").string() + "\n");
    EXPECT_EQ(added.err, "");
    // INT2.MP3 matches int2.mp3 and is stored in the project's lower case.
    ASSERT_EQ(t.run({"memo", "add", "INT2.MP3", "120", "Arbeit", "Schicht"}).status, 0);
    // the data file as the project lists it, the position as the 5-character field
    EXPECT_EQ(readFile(t.cod("P.ame")),
              crlf({"int1.mp3|a|   35|b|ANGST|c|Er hat Angst,@  @sagt er.@",
                    "int2.mp3|a|  120|b|Arbeit|c|Schicht@"}));

    // The text search writes its result to the work file and prints only that file's path.
    auto listed = t.run({"memo", "list", "text", "ANGST"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, t.work().string() + "\n");
    EXPECT_EQ(readFile(t.work()),
              crlf({" Suchen nach Memos mit >>ANGST<<", " ", " Datei: int1.mp3", " Code: : ANGST",
                    " Zeile:    35", " Memo: Er hat Angst,", "   ", " sagt er.", Sep}));
    // The lower-case prefix "ang" of the code ANGST finds nothing, and the file then holds only
    // the not-found line.
    ASSERT_EQ(t.run({"memo", "list", "code", "ang"}).status, 0);
    EXPECT_EQ(readFile(t.work()), crlf({" Nichts gefunden!"}));
    ASSERT_EQ(t.run({"memo", "list", "all"}).status, 0);
    EXPECT_EQ(readFile(t.work()).substr(0, 18), " Memos im Projekt ");

    // without --yes the question is answered " NEIN ": nothing is deleted
    auto declined = t.run({"memo", "delete", "int1.mp3", "35", "ANGST"});
    EXPECT_EQ(declined.status, 1);
    EXPECT_EQ(declined.out, "");
    EXPECT_NE(declined.err.find("Wollen Sie dieses Memo wirklich löschen?"), std::string::npos);
    // With --yes only the memo matching file, position and code is removed; the int2.mp3 memo
    // stays.
    auto deleted = t.run({"memo", "delete", "int1.mp3", "35", "ANGST", "--yes"});
    ASSERT_EQ(deleted.status, 0) << deleted.err;
    EXPECT_EQ(deleted.out, t.cod("P.ame").string() + "\n");
    EXPECT_EQ(readFile(t.cod("P.ame")), crlf({"int2.mp3|a|  120|b|Arbeit|c|Schicht@"}));
}

// Dialog refusals exit 1 with the dialog's text; the loop at the end checks that bad usage exits
// 2.
TEST(MemoCli, FailuresAndUsage) {
    MemoTree t;
    // no configuration: the dialog's message, nothing written
    auto r = t.run({"memo", "add", "int1.mp3", "1", "A", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, " Kein Textverzeichnis (*.nam) verfügbar!\n");
    t.create();
    r = t.run({"memo", "list", "all"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Keine Memos gespeichert -\nschreiben Sie zuerst Memos;\nklicken Sie dazu "
                     "in der Spalte \"M\"\ndie passende Zeile an.\n");
    r = t.run({"memo", "add", "int1.mp3", "1", "A"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Kein Memo eingegeben!\n");
    // A file that is not in the project is refused, and P.ame is not even created.
    r = t.run({"memo", "add", "other.mp3", "1", "A", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(t.cod("P.ame")));
    ASSERT_EQ(t.run({"memo", "add", "int1.mp3", "1", "A", "x"}).status, 0);
    // A search text of blanks counts as empty.
    r = t.run({"memo", "list", "text", " "});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Volltextsuche:  Nichts eingegeben!\n");

    // Bad usage: missing arguments, an unknown list mode, an extra argument after all, a path
    // leaving the directory, a '|' in the code, and delete without a code.
    for (const std::vector<std::string>& bad : {
             std::vector<std::string>{"memo", "list"},
             {"memo", "list", "words", "x"},
             {"memo", "list", "all", "x"},
             {"memo", "list", "text"},
             {"memo", "add", "int1.mp3", "1"},
             {"memo", "add", "../int1.mp3", "1", "A", "x"},
             {"memo", "add", "int1.mp3", "1", "A|b|B", "x"},
             {"memo", "delete", "int1.mp3", "1"},
         }) {
        EXPECT_EQ(t.run(bad).status, 2) << bad.back();
    }
}
