// convert-v7 end to end on the demo's version-7 project "poet": converted, then opened,
// its memos listed and its codes retrieved like any other project; a second run changes
// nothing.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <map>

using namespace torva::test;
namespace fs = std::filesystem;

namespace {

// Gives each test its own copy of the demo's version-7 project in a fresh TempTree. The helpers
// name files in cod, read them, run commands with --prg on the tree, and take a snapshot of every
// file so a test can compare the tree before and after a run.
struct DemoTree {
    TempTree tree;
    // The demo directory lies two levels above the fixture directory fixed at build time.
    fs::path demo = fs::path(TORVA8_FIXTURES) / ".." / ".." / "demo";
    DemoTree() {
        // the project as committed, even after someone has tried the demo: a ".v7" copy
        // holds the original bytes
        for (const auto& e : fs::directory_iterator(demo / "cod"))
            if (e.path().extension() != ".v7")
                fs::copy_file(e.path(), tree.path() / "cod" / e.path().filename());
        // This pass comes after the copies, so for poet1.aco.v7 the file poet1.aco gets the ".v7"
        // bytes. That gives the project as committed even if the demo was converted before.
        // copy_file with default options fails on an existing target, so the earlier loop must not
        // meet these names first.
        for (const auto& e : fs::directory_iterator(demo / "cod"))
            if (e.path().extension() == ".v7")
                writeFile(tree.path() / "cod" / e.path().stem(), readFile(e.path()));
        // Only the names of the demo's top-level files are carried over, each as an empty file in
        // the tree's root.
        for (const auto& e : fs::directory_iterator(demo))
            if (e.is_regular_file())
                writeFile(tree.path() / e.path().filename(), "");
    }
    fs::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    // The result file that memo list and retrieve write; the tests read it after each run.
    fs::path work() const { return tree.path() / "res" / "work.}}}"; }
    std::string read(const std::string& name) const { return readFile(cod(name)); }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
    // Maps every regular file under the tree, by full path, to its bytes. Equal snapshots show
    // that a run wrote, created and removed nothing.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(tree.path()))
            if (e.is_regular_file())
                files[e.path().string()] = readFile(e.path());
        return files;
    }
};

// The separator the memo listing writes after each entry: one space, then 73 dashes.
const std::string Sep = " " + std::string(73, '-');

} // namespace

// Converts poet, checks what was written, and checks that a second conversion is a no-op. Then it
// opens the project and uses the register, memos and retrieval on it as on any other.
TEST(ConvertCli, DemoVersion7ProjectConvertsAndWorksLikeAnyOther) {
    DemoTree t;
    // Kept to prove that the conversion saves the old bytes unchanged in poet1.aco.v7.
    const std::string oldCoding = t.read("poet1.aco");
    auto converted = t.run({"convert-v7", "poet"});
    ASSERT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.err, "");
    std::string written;
    // stdout names each file written: for each file the ".v7" backup comes before the converted
    // file, in this order.
    for (const char* f : {"poet1.aco.v7", "poet1.aco", "poet2.aco.v7", "poet2.aco", "poet.amc.v7",
                          "poet.amc", "poet.ame.v7", "poet.ame"})
        written += t.cod(f).string() + "\n";
    EXPECT_EQ(converted.out, written);

    // the coding file in Windows-1252 now in UTF-8, in the old order; its bytes kept
    EXPECT_EQ(t.read("poet1.aco"),
              crlf({"    0  334/Alter: 60-70", "    0  334/weiblich", "    0  334/Lyrik",
                    "    0   40/$Interviewer", "   12   95Ängste", "   45  160/$Befragte",
                    "   60  150Begrüßung", "  170  200/$Interviewer", "  205  330/$Befragte",
                    "  210  300Übergänge", "  210  300Ängste", "  250  330Schreiben"}));
    // Encoding conversion of the coding file: the backup keeps the Windows-1252 bytes, while
    // poet1.aco above now reads "Ängste" and "Begrüßung" in UTF-8.
    EXPECT_EQ(t.read("poet1.aco.v7"), oldCoding);
    // The converted register keeps the old order, with Ängste and Übergänge at the end. After
    // rebuild-register below, the same counts come back with these codes sorted in among the
    // others.
    EXPECT_EQ(t.read("poet.amc"),
              crlf({"/$Befragte|7", "/$Interviewer|3", "/Alter: 60-70|2", "/Lyrik|2", "/weiblich|2",
                    "Begrüßung|1", "Natur|1", "Reflexion|1", "Schreiben|4", "Verlust|1", "Ängste|2",
                    "Übergänge|1"}));
    EXPECT_EQ(t.read("poet.ame"),
              crlf({"poet1.mp3|a|   12|b|Ängste|c|Die Angst vor dem leeren Blatt kommt früh zur "
                    "Sprache.@",
                    "poet1.mp3|a|  210|b|Übergänge|c|Übergang vom Beruf zum Schreiben nach dem "
                    "Tod des Mannes.@",
                    "poet1.mp3|a|  250|b|Schreiben|c|Schreiben als tägliches Ritual - vgl. "
                    "Transkript poet2.@"}));

    // a second conversion changes no byte and names every file it left alone
    const auto before = t.snapshot();
    // The project named by its file name, in capitals and with ".prj", still finds poet.
    auto again = t.run({"convert-v7", "POET.PRJ"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "");
    // The warning header appears once for the coding files and once again for the register and
    // memo files. Each file is listed with the first line that failed the version-7 check.
    const std::string skipped = "Warnung: Nicht umgewandelt, weil nicht im Format von Version 7\n"
                                "(schon umgewandelt oder beschädigt?):\n";
    EXPECT_EQ(again.err,
              skipped +
                  "   poet1.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)\n"
                  "   poet2.aco (Zeile 1: keine Zahlen in den Spalten 1-10 und 11-20)\n" +
                  skipped +
                  "   poet.amc (Zeile 1: enthält \"|\")\n"
                  "   poet.ame (Zeile 1: \"|\" in Dateiname oder Position)\n");
    // Byte for byte the same tree: no file was rewritten and no second ".v7" backup was made.
    EXPECT_EQ(t.snapshot(), before);

    // opened, the register is what a rebuild gives
    ASSERT_EQ(t.run({"open-project", "poet"}).status, 0);
    // rebuild-register names no project; it acts on the one that open-project just made current.
    ASSERT_EQ(t.run({"rebuild-register"}).status, 0);
    EXPECT_EQ(t.read("poet.amc"),
              crlf({"/$Befragte|7", "/$Interviewer|3", "/Alter: 60-70|2", "/Lyrik|2", "/weiblich|2",
                    "Ängste|2", "Begrüßung|1", "Natur|1", "Reflexion|1", "Schreiben|4",
                    "Übergänge|1", "Verlust|1"}));

    // Each memo entry lists data file, code, line and text, then the separator; the work file
    // starts with the path of poet.ame.
    auto memos = t.run({"memo", "list", "all"});
    ASSERT_EQ(memos.status, 0) << memos.err;
    EXPECT_EQ(readFile(t.work()),
              crlf({" Memos im Projekt  " + t.cod("poet.ame").string(), " ", " Datei: poet1.mp3",
                    " Code: : Ängste", " Zeile:    12",
                    " Memo: Die Angst vor dem leeren Blatt kommt früh zur Sprache.", Sep,
                    " Datei: poet1.mp3", " Code: : Übergänge", " Zeile:   210",
                    " Memo: Übergang vom Beruf zum Schreiben nach dem Tod des Mannes.", Sep,
                    " Datei: poet1.mp3", " Code: : Schreiben", " Zeile:   250",
                    " Memo: Schreiben als tägliches Ritual - vgl. Transkript poet2.", Sep}));

    // The catalogue Lyrik is made of the three codes given. retrieve then searches each data file
    // for them. In poet2.txt the heading for Ängste stays without a line, and each file ends with
    // its count of finds (3 in both).
    ASSERT_EQ(t.run({"catalogue", "Lyrik", "Schreiben", "Ängste"}).status, 0);
    auto found = t.run({"retrieve", "10", "Lyrik"});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(readFile(t.work()), crlf({" Suche nach bestimmten Codierungen in >>poet1.mp3<<",
                                        " " + std::string(50, '-'),
                                        "/--> Ängste",
                                        "     12 -    95: Ängste",
                                        "    210 -   300: Ängste",
                                        "  ",
                                        "/--> Schreiben",
                                        "    250 -   330: Schreiben",
                                        "  ",
                                        " 3 Fund(e)",
                                        "  ",
                                        " Suche nach bestimmten Codierungen in >>poet2.txt<<",
                                        " " + std::string(50, '-'),
                                        "/--> Ängste",
                                        "  ",
                                        "/--> Schreiben",
                                        "      4 -     5: Schreiben",
                                        "      7 -     8: Schreiben",
                                        "     17 -    18: Schreiben",
                                        "  ",
                                        " 3 Fund(e)",
                                        "  "}));
}

// Before the conversion no run reads the old coding files as new ones: they are left out and
// named once, and the old register stays for the conversion.
TEST(ConvertCli, RunsBeforeTheConversionLeaveTheOldFilesOut) {
    // Before convert-v7, commands must skip poet1.aco and poet2.aco, say so on stderr, and leave
    // every file as it was.
    DemoTree t;
    ASSERT_EQ(t.run({"open-project", "poet"}).status, 0);
    const auto before = t.snapshot();
    const std::string named = "Warnung: Diese Codierdateien haben noch das Format von Version 7 "
                              "und werden übergangen:\n   poet1.aco\n   poet2.aco\nUmwandeln mit "
                              "\"Werkzeuge\" > \"Dateien umwandeln\".\n";
    // Reconstructing the register fails with status 1 and only the warning, so the old register
    // stays for the conversion.
    auto rebuilt = t.run({"register", "reconstruct", "poet"});
    EXPECT_EQ(rebuilt.status, 1);
    EXPECT_EQ(rebuilt.out, "");
    EXPECT_EQ(rebuilt.err, named);
    EXPECT_EQ(t.snapshot(), before);

    // A catalogue file is written by hand so retrieve has something to search. Because the old
    // coding files are skipped, it ends with status 0 and writes an empty work file.
    writeFile(t.cod("Lyrik.cco"), crlf({"Schreiben"}));
    auto found = t.run({"retrieve", "10", "Lyrik"});
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.err, named);
    EXPECT_EQ(readFile(t.work()), "");
}

// A missing project argument, a second one, or one with a directory in it is a usage error (2). An
// unknown project is 1 and writes nothing.
TEST(ConvertCli, ArgumentsAndMissingProjects) {
    DemoTree t;
    EXPECT_EQ(t.run({"convert-v7"}).status, 2);
    EXPECT_EQ(t.run({"convert-v7", "a", "b"}).status, 2);
    EXPECT_EQ(t.run({"convert-v7", "../cod/poet"}).status, 2);
    const auto before = t.snapshot();
    auto missing = t.run({"convert-v7", "nix"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Keine solche Projektdatei: nix.prj\n");
    EXPECT_EQ(t.snapshot(), before);

    // A tree without any project gives the no-project warning rather than the missing-file
    // message.
    TempTree empty;
    auto none = runIn(empty, {"convert-v7", "poet"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err,
              "Warnung: Kein Projekt vorhanden!\n\n  \"Neues Projekt\" im Menu \"Projekt\" "
              "auswählen!\n");
}
