/*
 * Drives the torva8 command line end to end for new-project, open-project, code, uncode and
 * rebuild-register. Each run's exit status, standard error, the paths printed on standard output
 * and the exact bytes of the written files are checked. Every test builds its own temporary tree
 * of empty data files, so the configuration, the .nam list, the .aco coding files and the .amc
 * register are all made by the program. Status 0 is success, 1 a refusal with the dialog's message
 * and 2 bad usage. Refusals are also checked to leave every file as it was. The last test copies
 * the repository's demo project and checks that it opens and that its committed register matches a
 * rebuild.
 */
#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;

namespace {

// Three empty data files with different extensions; c.ogg is used only by the second project in
// the first test.
struct Tree {
    TempTree tree;
    Tree() {
        for (const char* f : {"a.mp3", "b.txt", "c.ogg"})
            writeFile(tree.path() / f, "");
    }
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::filesystem::path ini() const { return tree.config(); }
    std::string read(const std::string& name) const { return readFile(cod(name)); }
    CliResult run(std::vector<std::string> args) const { return runIn(tree, std::move(args)); }
    // kind is passed through unchanged because the expected configurations differ in "Text" and
    // "text".
    std::string iniFor(const std::string& kind, const std::string& name) const {
        return tree.configText(name, name + ".nam", kind);
    }
};

} // namespace

TEST(ProjectCli, NewProjectThenCodeUncodeAndRebuild) {
    Tree t;
    // The data files are stored sorted in P.nam (a.mp3 before b.txt, though given second). P.prj
    // gets the same text as the configuration. No register exists until something is coded.
    auto created = t.run({"new-project", "P", "b.txt", "a.mp3"});
    ASSERT_EQ(created.status, 0) << created.err;
    EXPECT_EQ(created.err, "");
    EXPECT_EQ(created.out, t.cod("P.nam").string() + "\n" + t.ini().string() + "\n" +
                               t.cod("P.prj").string() + "\n");
    EXPECT_EQ(t.read("P.nam"), crlf({"a.mp3", "b.txt"}));
    EXPECT_EQ(readFile(t.ini()), t.iniFor("Text", "P"));
    EXPECT_EQ(t.read("P.prj"), t.iniFor("Text", "P"));
    EXPECT_FALSE(std::filesystem::exists(t.cod("P.amc")));

    // The repeated A is stored once, and each code gets its own line with from and to
    // right-aligned in five characters each.
    auto coded = t.run({"code", "a.mp3", "5", "17", "A", "A", "B"});
    ASSERT_EQ(coded.status, 0) << coded.err;
    EXPECT_EQ(coded.out, t.cod("a.aco").string() + "\n" + t.cod("P.amc").string() + "\n");
    EXPECT_EQ(t.read("a.aco"), crlf({"    5   17A", "    5   17B"}));
    EXPECT_EQ(t.read("P.amc"), crlf({"A|1", "B|1"}));

    // A.MP3 finds a.mp3, and empty code arguments are skipped. The 3-400 lines come before 5-17,
    // and ANGST and angst are kept as different codes.
    ASSERT_EQ(t.run({"code", "A.MP3", "3", "400", "ANGST", "", "A"}).status, 0);
    ASSERT_EQ(t.run({"code", "b.txt", "1", "2", "", "angst"}).status, 0);
    EXPECT_EQ(t.read("a.aco"),
              crlf({"    3  400A", "    3  400ANGST", "    5   17A", "    5   17B"}));
    EXPECT_EQ(t.read("b.aco"), crlf({"    1    2angst"}));
    // equal but for letter case: in order of first occurrence (a.mp3 is listed first)
    EXPECT_EQ(t.read("P.amc"), crlf({"A|2", "ANGST|1", "angst|1", "B|1"}));

    // Removing one A line lowers A in the register from 2 to 1; the printed files are the coding
    // file and then the register.
    auto uncoded = t.run({"uncode", "a.mp3", "5", "17", "A"});
    ASSERT_EQ(uncoded.status, 0) << uncoded.err;
    EXPECT_EQ(uncoded.out, t.cod("a.aco").string() + "\n" + t.cod("P.amc").string() + "\n");
    EXPECT_EQ(t.read("a.aco"), crlf({"    3  400A", "    3  400ANGST", "    5   17B"}));
    EXPECT_EQ(t.read("P.amc"), crlf({"A|1", "ANGST|1", "angst|1", "B|1"}));
    // Uncoding the only segment of b.txt drops angst from the register entirely.
    ASSERT_EQ(t.run({"uncode", "b.txt", "1", "2", "angst"}).status, 0);
    EXPECT_EQ(t.read("b.aco"), ""); // the coding file stays, empty
    EXPECT_EQ(t.read("P.amc"), crlf({"A|1", "ANGST|1", "B|1"}));

    // a register spoilt by hand is made right again
    writeFile(t.cod("P.amc"), crlf({"A|99"}));
    // The hand-set count 99 is replaced by the count found in the coding files.
    auto rebuilt = t.run({"rebuild-register"});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(rebuilt.out, t.cod("P.amc").string() + "\n");
    EXPECT_EQ(t.read("P.amc"), crlf({"A|1", "ANGST|1", "B|1"}));

    // a new project over coded files gets the register in first-occurrence order
    ASSERT_EQ(t.run({"new-project", "Q", "c.ogg", "a.mp3"}).status, 0);
    EXPECT_EQ(t.read("Q.amc"), crlf({"A|1", "ANGST|1", "B|1"}));
    // Q.nam is sorted like P.nam; c.ogg has no coding file and adds nothing to Q.amc.
    EXPECT_EQ(t.read("Q.nam"), crlf({"a.mp3", "c.ogg"}));
}

// Each refusal must exit 1, print nothing on standard output, leave a.aco and P.amc unchanged and
// create no b.aco. The positions allowed, 0 to 99999, are what fits the five-character field;
// b.txt is refused because P lists only a.mp3.
TEST(ProjectCli, CodeRefusalsWriteNothing) {
    Tree t;
    ASSERT_EQ(t.run({"new-project", "P", "a.mp3"}).status, 0);
    ASSERT_EQ(t.run({"code", "a.mp3", "10", "20", "X"}).status, 0);
    const std::string aco = t.read("a.aco");
    const std::string amc = t.read("P.amc");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"code", "a.mp3", "5", "100000", "Y"},
         "Fehler: Die Position \"100000\" passt nicht in eine Codierzeile:\n"
         "erlaubt sind 0 bis 99999.\n"},
        {{"code", "a.mp3", "5x", "10", "Y"}, "Fehler: \"5x\" is an invalid integer\n"},
        {{"code", "a.mp3", "120", "80", "Y"},
         "Fehler: Das Ende (bis) liegt vor dem Anfang (von):\n"
         "das Segment wird nicht gespeichert.\n"},
        {{"code", "a.mp3", "1", "2", "", " "}, "Information: Nichts eingegeben!\n"},
        {{"code", "b.txt", "1", "2", "Y"}, "Fehler: Die Datei gehört nicht zum Projekt: b.txt\n"},
        {{"uncode", "a.mp3", "10", "20", "Y"}, "Fehler: Diese Codierung gibt es nicht: 10 20 Y\n"},
    };
    for (const auto& c : cases) {
        auto r = t.run(c.args);
        // args[2] is the from position (or the file name for uncode), used to tell the failing
        // case apart.
        EXPECT_EQ(r.status, 1) << c.args[2];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(t.read("a.aco"), aco);
        EXPECT_EQ(t.read("P.amc"), amc);
        EXPECT_FALSE(std::filesystem::exists(t.cod("b.aco")));
    }
}

// Without any configuration, all three commands give the same no-project warning.
TEST(ProjectCli, WithoutProjectOrDataFileList) {
    Tree t;
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"code", "a.mp3", "1", "2", "X"},
                                               {"uncode", "a.mp3", "1", "2", "X"},
                                               {"rebuild-register"}}) {
        auto r = t.run(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.err, "Warnung: Kein Projekt vorhanden!\n\n"
                         "  \"Neues Projekt\" im Menu \"Projekt\" auswählen!\n");
    }
    // a configuration whose project has no data-file list
    writeFile(t.ini(), t.iniFor("text", "Weg"));
    // This configuration names the project Weg, but Weg.nam does not exist yet.
    auto code = t.run({"code", "a.mp3", "1", "2", "X"});
    EXPECT_EQ(code.status, 1);
    EXPECT_EQ(code.err, " Kein Textverzeichnis (*.nam) verfügbar!\n");
    auto rebuilt = t.run({"rebuild-register"});
    EXPECT_EQ(rebuilt.status, 1);
    EXPECT_EQ(rebuilt.err, " Kein Textverzeichnis (*.nam) verfügbar!\n");
    // a project whose files are not coded yet
    writeFile(t.cod("Weg.nam"), crlf({"a.mp3"}));
    // With Weg.nam present but a.mp3 uncoded, rebuild refuses and writes neither a register nor a
    // coding file.
    rebuilt = t.run({"rebuild-register"});
    EXPECT_EQ(rebuilt.status, 1);
    EXPECT_EQ(rebuilt.err, "Kein Projekt geöffnet und/oder noch keine Codes!\n");
    EXPECT_FALSE(std::filesystem::exists(t.cod("Weg.amc")));
    EXPECT_FALSE(std::filesystem::exists(t.cod("a.aco")));
}

// A configuration for project Alt is present, so the test can see what a refused new-project
// leaves in it.
TEST(ProjectCli, NewProjectRefusals) {
    Tree t;
    writeFile(t.ini(), t.iniFor("Text", "Alt"));
    // a file named twice: the dialog's message; only the reset of its show is written
    auto twice = t.run({"new-project", "P", "a.mp3", "b.txt", "A.MP3"});
    // The duplicate is found regardless of letter case: A.MP3 repeats a.mp3. The configuration is
    // still rewritten, with '&' in the project line and in the data-file list line.
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.err, "a.mp3 ist mehrfach ausgewählt!\n");
    EXPECT_EQ(twice.out, "");
    const std::string b = t.tree.base();
    EXPECT_EQ(readFile(t.ini()),
              crlf({"1", "text", "&", b, b + "/cod", b + "/mco", b + "/res", b + "/prg", "&",
                    "C:\\Program Files\\Notepad++\\notepad++.exe"}));
    EXPECT_FALSE(std::filesystem::exists(t.cod("P.nam")));

    // A name without usable characters, such as "***", or one of blanks only, counts as missing.
    auto unnamed = t.run({"new-project", "***", "a.mp3"});
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_EQ(unnamed.err, "Projektname fehlt!\n");
    auto blank = t.run({"new-project", "  ", "a.mp3"});
    EXPECT_EQ(blank.status, 1);
    EXPECT_EQ(blank.err, "Projektname fehlt!\n");

    // bad usage: nothing is touched
    const std::string ini = readFile(t.ini());
    // Each bad call must exit 2, print a usage line beginning with its own subcommand and leave
    // the configuration as it was.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"new-project", "P"},
                                               {"new-project", "../P", "a.mp3"},
                                               {"new-project", "P", "missing.mp3"},
                                               {"new-project", "P", "../prg/torva8.ini"},
                                               {"code", "a.mp3", "1", "2"},
                                               {"code", "a.mp3", "1", "2", "A", "B", "C", "D"},
                                               {"code", "a.mp3", "1", "2", "A\nB"},
                                               {"uncode", "a.mp3", "1", "2"},
                                               {"rebuild-register", "extra"},
                                               {"open-project"},
                                               {"open-project", "../x"}}) {
        auto r = t.run(args);
        EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
        EXPECT_NE(r.err.find("\nAufruf: torva8 [--prg DIR] " + args[0]), std::string::npos);
        EXPECT_EQ(readFile(t.ini()), ini);
    }
}

TEST(ProjectCli, OpenProject) {
    Tree t;
    writeFile(t.cod("notes.PRJ"), "");
    // no project marker: the dialog's message
    auto none = t.run({"open-project", "notes"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "Kein Projekt vorhanden!\n\n"
                        "  \"Neues Projekt\" im Menu \"Projekt\" auswählen!\n");
    EXPECT_FALSE(std::filesystem::exists(t.ini()));

    // on a fresh tree without torva8.ini: the derived directories, the full configuration
    writeFile(t.cod("Demo.prj"), "");
    // On a tree without a configuration, open-project writes the full text with kind "text", and
    // coding then works at once.
    writeFile(t.cod("Demo.nam"), crlf({"a.mp3"}));
    auto opened = t.run({"open-project", "Demo"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, t.ini().string() + "\n");
    EXPECT_EQ(readFile(t.ini()), t.iniFor("text", "Demo"));
    // with the project open, coding works at once
    ASSERT_EQ(t.run({"code", "a.mp3", "1", "2", "X"}).status, 0);
    EXPECT_EQ(t.read("Demo.amc"), crlf({"X|1"}));

    // another project: lines 2 and 8 change, the rest stays
    ASSERT_EQ(t.run({"new-project", "P", "b.txt"}).status, 0);
    // The project is found regardless of case and with its .PRJ extension; the kind line keeps the
    // "Text" left by new-project.
    ASSERT_EQ(t.run({"open-project", "demo.PRJ"}).status, 0);
    EXPECT_EQ(readFile(t.ini()), t.iniFor("Text", "Demo"));

    // An unknown name is refused and the configuration stays as it was.
    auto unknown = t.run({"open-project", "Nix"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "Fehler: Kein Projekt mit diesem Namen: Nix\n");
    EXPECT_EQ(readFile(t.ini()), t.iniFor("Text", "Demo"));
}

TEST(ProjectCli, DemoProjectOpensOnAFreshTreeAndItsRegisterIsCurrent) {
    namespace fs = std::filesystem;
    // The demo directory is reached from TORVA8_FIXTURES, two levels up.
    const fs::path demo = fs::path(TORVA8_FIXTURES) / ".." / ".." / "demo";
    TempTree tree;
    // the installation as a fresh clone has it: no torva8.ini yet
    for (const auto& e : fs::directory_iterator(demo / "cod"))
        fs::copy_file(e.path(), tree.path() / "cod" / e.path().filename());
    // Only the names of the demo's data files matter here, so they are recreated empty next to the
    // copied cod files.
    for (const auto& e : fs::directory_iterator(demo))
        if (e.is_regular_file())
            writeFile(tree.path() / e.path().filename(), "");
    auto opened = runIn(tree, {"open-project", "Demo"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    const std::string b = tree.base();
    EXPECT_EQ(readFile(tree.config()),
              crlf({"1", "text", "Demo", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                    "Demo.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
    // every listed data file is there and coded
    const std::string nam = readFile(tree.path() / "cod" / "Demo.nam");
    EXPECT_EQ(nam, crlf({"interview1.mp3", "interview2.mp3", "interview3.ogg", "transkript1.txt"}));
    for (const char* f :
         {"interview1.mp3", "interview2.mp3", "interview3.ogg", "transkript1.txt"}) {
        EXPECT_TRUE(fs::is_regular_file(demo / f)) << f;
        // Replaces the three-letter extension with aco: interview1.mp3 becomes interview1.aco and
        // transkript1.txt becomes transkript1.aco.
        const std::string aco = std::string(f).substr(0, std::string(f).size() - 3) + "aco";
        EXPECT_FALSE(readFile(tree.path() / "cod" / aco).empty()) << aco;
    }
    // the committed register is what a rebuild gives
    const std::string committed = readFile(demo / "cod" / "Demo.amc");
    // A rebuild on the copied coding files must give the register byte for byte as committed.
    auto rebuilt = runIn(tree, {"rebuild-register"});
    ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
    EXPECT_EQ(readFile(tree.path() / "cod" / "Demo.amc"), committed);
}
