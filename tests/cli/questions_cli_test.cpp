// Every command that asks one of the program's questions gives the same answer to it: without
// --yes the question and "-> NEIN" go to standard error, nothing is written from the question
// on, and the exit status is 1; with --yes it is answered " JA " and the command runs to its
// end.

#include "cli_runner.h"
#include "exchange_support.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// A coded project p over a.txt, with one existing file for each question that asks before
// overwriting.
struct Tree {
    // Tree writes a configuration for project p with p.nam as its data-file list and then seeds
    // the files.
    TempTree tree;
    Tree() {
        tree.writeConfig("p", "p.nam");
        writeFile(tree.path() / "a.txt", "eins\r\nzwei\r\n");
        put("cod/p.prj", "");
        put("cod/p.nam", crlf({"a.txt"}));
        put("cod/a.aco", crlf({"    0   10/$I", "    2    3A", "    5    8B", "   11   20/$B",
                               "   12   13B", "   40   50A"}));
        // The register pairs each code with its count, matching a.aco: A|2, B|2, /$I|1 and /$B|1.
        put("cod/p.amc", crlf({"/$B|1", "/$I|1", "A|2", "B|2"}));
        put("cod/p.ame", crlf({"a.txt|a|    2|b|A|c|Notiz@"}));
        put("cod/topics.cco", crlf({"A", "B"}));
        put("cod/m.mcd", crlf({"M" + std::string(59, ' '), "A"}));
        put("cod/tab.ata", crlf({"2", "0", "0", "1", "/$I", "/$B", "A"}));
        put("cod/paar.ali", crlf({" UND", "A", " ODER", "B", "", "", "", "", "", ""}));
        // These result files exist only so that retrieve 40, qca table, qca convert and
        // export-qdpx find a file they must ask before replacing. Only their existence matters,
        // not their contents.
        put("res/topics_DT.CSV", "edited;table\r\n");
        put("res/T_TT.csv", crlf({";A;B", "1;A;b", "2;a;B"}));
        put("res/d_DT.csv", crlf({";A;B", "1;1;2", "2;3;1"}));
        put("res/w_TT.csv", crlf({";A;B", "1;A;B", "2;a;B"}));
        put("res/Demo.qdpx", "an archive");
    }
    // Names are relative to the tree root, so a name such as "cod/p.prj" lands in its
    // subdirectory.
    void put(const std::string& name, const std::string& bytes) const {
        writeFile(tree.path() / name, bytes);
    }
    fs::path at(const std::string& name) const { return tree.path() / name; }
};

// QcaOverwrite1 and QcaOverwrite2 are the text before and after the file name in the qca overwrite
// question.
const std::string QcaOverwrite1 = "Eine Tabelle \n";
const std::string QcaOverwrite2 =
    "\n ist schon vorhanden -\nwollen Sie diese Tabelle überschreiben?";
const std::string Sequence =
    "Wollen Sie die gefundenen Verknüpfungen als \nSequenz-Codes in die Code-Dateien einfügen?";

} // namespace

TEST(QuestionsCli, DeclinedWithoutYesAnsweredWithYes) {
    struct Case {
        std::vector<std::string> args;
        std::string question; // as shown on standard error, "%res%" for the result directory
        // Files the command writes before it asks (the listing of mode 40), under res/.
        std::vector<std::string> writtenBefore = {};
    };
    const std::vector<Case> cases = {
        {{"catalogue", "topics", "A"},
         "Es gibt schon einen Katalog \ntopics.cco\n - wollen Sie ihn mit dem neuen Katalog "
         "überschreiben?"},
        {{"retrieve", "40", "topics"},
         QcaOverwrite1 + "topics_DT.CSV" + QcaOverwrite2,
         {"work.}}}", "topics.txt"}},
        {{"replace-code", "A", "Z"}, "Wollen Sie wirklich diesen Code\nin allen Dateien ersetzen?"},
        {{"metacode", "define", "m", "M", "B"},
         "Definitionsdatei schon vorhanden - überschreiben?"},
        {{"memo", "delete", "a.txt", "2", "A"}, "Wollen Sie dieses Memo wirklich löschen?"},
        {{"register", "delete"}, "Sind Sie  S I C H E R  ?"},
        {{"table", "define", "tab", "--level1", "/$I", "/$B", "--rows", "B"},
         "Es gibt schon eine Tabellendefinition tab -\n- möchten Sie diese überschreiben?"},
        {{"linkage", "1", "--slots", "A", "B", "--sequence", "SEQ"}, Sequence},
        {{"construct", "--row", "UND", "A", "--row", "UND", "B", "--distance", "6", "--sequence",
          "SEQ"},
         Sequence},
        {{"construct", "--row", "UND", "A", "--row", "UND", "B", "--distance", "6", "--save",
          "paar"},
         "Es gibt schon eine Verknüpfungskonstruktion paar.ali -\nwollen Sie diese "
         "überschreiben?"},
        {{"construct", "--row", "UND", "A", "--row", "UND", "B", "--distance", "6", "--save",
          "neu.x"},
         "Die Verknüpfung wird gespeichert als neu.ali"},
        {{"qca", "table", "T", "--truth", "A;B", "a;b"},
         QcaOverwrite1 + "T_TT.csv" + QcaOverwrite2},
        {{"qca", "convert", "d", "50", "w"}, QcaOverwrite1 + "w_TT.csv" + QcaOverwrite2},
        {{"export-qdpx", "Demo"}, "Die Datei gibt es schon:\n%res%/Demo.qdpx\n\nÜberschreiben?"},
    };
    // Every case runs twice, each time on a fresh Tree, so the run with --yes never sees what the
    // declined run did.
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        {
            Tree t;
            auto before = snapshot(t.tree.path());
            const auto r = runIn(t.tree, c.args);
            EXPECT_EQ(r.status, 1);
            std::string question = c.question;
            // Only the first "%res%" is replaced; each question here contains at most one.
            if (const auto at = question.find("%res%"); at != std::string::npos)
                question.replace(at, 5, t.tree.res());
            EXPECT_EQ(r.err, question + "\n-> NEIN\n");
            std::string out;
            // Files written before the question must exist and be listed on standard output in
            // order. Their contents are then put into the earlier snapshot, so the comparison
            // below still demands that nothing else changed.
            for (const auto& f : c.writtenBefore) {
                out += t.at("res/" + f).string() + "\n";
                EXPECT_TRUE(fs::exists(t.at("res/" + f))) << f;
                before["res/" + f] = readFile(t.at("res/" + f));
            }
            EXPECT_EQ(r.out, out);
            EXPECT_EQ(snapshot(t.tree.path()), before);
        }
        {
            Tree t;
            const auto before = snapshot(t.tree.path());
            auto args = c.args;
            // --yes is appended after the command's own arguments.
            args.push_back("--yes");
            const auto r = runIn(t.tree, args);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.err.find("\n-> JA\n"), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find("-> NEIN"), std::string::npos) << r.err;
            // This only checks that something in the tree changed, which shows the command went
            // past its question.
            EXPECT_NE(snapshot(t.tree.path()), before);
        }
    }
}

// --yes is taken before the command as after it, and by commands that ask nothing, as
// scripts give it.
TEST(QuestionsCli, YesBeforeTheCommandAndWhereNothingIsAsked) {
    // The three commands share one tree, so their order matters: register delete removes p.amc,
    // and rebuild-register then recreates it from the coding files.
    Tree t;
    auto r = runIn(t.tree, {"--yes", "register", "delete"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("\n-> JA\n"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(t.at("cod/p.amc")));

    r = runIn(t.tree, {"rebuild-register", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The rebuilt register equals the seeded one, with the counts taken from a.aco.
    EXPECT_EQ(readFile(t.at("cod/p.amc")), crlf({"/$B|1", "/$I|1", "A|2", "B|2"}));
    // After "--", the second --yes is the code text itself, so a.aco gains the line "    1
    // 2--yes".
    r = runIn(t.tree, {"--yes", "code", "a.txt", "1", "2", "--", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readFile(t.at("cod/a.aco")).find("    1    2--yes\r\n"), std::string::npos);
}
