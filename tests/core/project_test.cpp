/*
 * Checks the project dialogs' core logic: what the new-project and open-project dialogs do to the
 * configuration when they show, how a project is created from the chosen data files, how project
 * markers and data-file lists are read, and how data files are paired with coding files. Each test
 * builds a fresh Install. Install's AppContext takes its directories from the temporary tree's
 * program directory, and its RecordingInteraction collects every message shown. Configurations are
 * compared as whole CRLF texts, so both the order and the count of lines matter. The creation
 * tests also check the files left in the code directory, the paths createProject reports as
 * written, and that a refusal or failure leaves the configuration exactly as the show step left
 * it.
 */
#include "core/app/config.h"
#include "core/project/data_file_list.h"
#include "core/project/project.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempTree;
using torva::test::writeFile;

namespace {

// A temporary installation with its own tree, application state and message recorder. A test that
// needs a second clean state builds another Install rather than reusing this one.
struct Install {
    TempTree tree;
    AppContext app;
    RecordingInteraction ui;
    Install() {
        // The start directory and all derived project directories come from the tree's program
        // directory. That is why expected paths in the tests are built from tree.base().
        app.StartDir = tree.prg();
        deriveDirectories(app.Project, tree.prg());
    }
    // Project files such as .nam, .amc, .prj and .aco files are all expected directly under the
    // tree's cod directory.
    std::filesystem::path cod(const std::string& name) const { return tree.path() / "cod" / name; }
    std::filesystem::path ini() const { return tree.config(); }
    // The ten lines a new project writes.
    std::string createdIni(const std::string& name) const {
        // The project name is passed both as the name and as the stem of the data-file list, so
        // "P" expects "P.nam" in the written lines.
        return tree.configText(name, name + ".nam");
    }
};

} // namespace

// Showing the new-project dialog rewrites an existing configuration on the spot. The project name
// and the data-file list become "&", the directories become the installation's, and the editor
// becomes the default one. Line one and the eleventh line survive, with "Text" lowered to "text".
TEST(Project, NewProjectShowResetsAnExistingConfigurationAtOnce) {
    Install in;
    writeFile(in.ini(), crlf({"1", "Text", "Alt", "/x", "/x/cod", "/x/mco", "/x/res", "/x/prg",
                              "Alt.nam", "C:\\editor.exe", "elf"}));
    // The in-memory code directory is set to the stale value so the test can show that
    // showNewProject replaces it with the installation's.
    in.app.Project.CodDir = "/x/cod";
    ConfigFile c = project::showNewProject(in.app);
    const std::string b = in.tree.base();
    EXPECT_EQ(readFile(in.ini()),
              crlf({"1", "text", "&", b, b + "/cod", b + "/mco", b + "/res", b + "/prg", "&",
                    "C:\\Program Files\\Notepad++\\notepad++.exe", "elf"}));
    EXPECT_EQ(in.app.Project.CodDir, b + "/cod");
    // the project in memory stays until a reader loads the file again
    EXPECT_EQ(c.get(2), "&");

    // A second installation with no configuration file, for the case where nothing exists yet.
    Install fresh;
    ConfigFile f = project::showNewProject(fresh.app);
    // Without a configuration nothing is written; the returned ConfigFile only holds ten "&"
    // placeholders.
    EXPECT_FALSE(std::filesystem::exists(fresh.ini()));
    EXPECT_EQ(f.lines(), std::vector<std::string>(10, "&"));
}

// The data-file list holds three base files, listed case-blind; a.aco and B.ACO are the coding
// files that belong to A.mp3 and b.txt.
TEST(Project, CreateOverCodedFiles) {
    Install in;
    for (const char* f : {"b.txt", "A.mp3", "c.ogg"})
        writeFile(in.tree.path() / f, "");
    writeFile(in.cod("a.aco"), crlf({"    1    9 Zorn ", "    2    3Angst", "    4    5 Zorn "}));
    writeFile(in.cod("B.ACO"), crlf({"    1    2Zorn", "", "    3    4Angst", "    5    6angst"}));
    EXPECT_EQ(project::listBaseFiles(in.app.Project),
              (std::vector<std::string>{"A.mp3", "b.txt", "c.ogg"}));

    // Creation needs the ConfigFile that the show step returned, so the dialog's show always comes
    // first.
    ConfigFile config = project::showNewProject(in.app);
    // The name has surrounding spaces, and the files are chosen out of order. The expected results
    // show that the name is trimmed to "Studie 1" and the list is stored sorted.
    auto r =
        project::createProject(in.app.Project, config, "  Studie 1 ", {"b.txt", "A.mp3"}, in.ui);
    ASSERT_EQ(r.outcome, project::CreateOutcome::Created);
    EXPECT_TRUE(in.ui.messages.empty());
    // the data-file list in the dialog's order (case-blind ascending)
    EXPECT_EQ(readFile(in.cod("Studie 1.nam")), crlf({"A.mp3", "b.txt"}));
    // first occurrence over the files in list order, codes trimmed, counted exactly
    const std::vector<std::string> reg = {"Zorn|2", "Angst|2", "Zorn|1", "angst|1"};
    // The expected counts show that codes are told apart before trimming and by case. " Zorn "
    // appears twice in a.aco, giving Zorn|2, while B.ACO's plain "Zorn" stays a separate Zorn|1.
    // "Angst" appears once in each file, giving Angst|2, "angst" stays apart, and the blank line
    // in B.ACO adds nothing.
    EXPECT_EQ(r.registerLines, reg);
    EXPECT_EQ(readFile(in.cod("Studie 1.amc")), crlf(reg));
    EXPECT_EQ(readFile(in.ini()), in.createdIni("Studie 1"));
    EXPECT_EQ(readFile(in.cod("Studie 1.prj")), in.createdIni("Studie 1"));
    EXPECT_EQ(in.app.Project.ProjectName, "Studie 1");
    EXPECT_EQ(in.app.Project.ProjectLabel, "Studie 1.prj");
    // The write order is fixed: the list, then the register, then the configuration, and the .prj
    // marker last.
    EXPECT_EQ(r.written,
              (std::vector<std::filesystem::path>{in.cod("Studie 1.nam"), in.cod("Studie 1.amc"),
                                                  in.ini(), in.cod("Studie 1.prj")}));
}

// An existing P.nam is overwritten. When none of the chosen files has a coding file, no .amc file
// is created at all.
TEST(Project, CreateOverUncodedFilesWritesNoRegisterAndReplacesAnOldProject) {
    Install in;
    writeFile(in.cod("P.nam"), crlf({"alt.mp3"}));
    ConfigFile config = project::showNewProject(in.app);
    auto r = project::createProject(in.app.Project, config, "P", {"x.mp3"}, in.ui);
    ASSERT_EQ(r.outcome, project::CreateOutcome::Created);
    EXPECT_TRUE(r.registerLines.empty());
    EXPECT_FALSE(std::filesystem::exists(in.cod("P.amc")));
    EXPECT_EQ(readFile(in.cod("P.nam")), crlf({"x.mp3"}));
    // with no configuration before, the ten lines are written
    EXPECT_EQ(readFile(in.ini()), in.createdIni("P"));
}

// Each refusal must show exactly one message, return the matching outcome and write nothing beyond
// the reset done by the show step. "***" counts as an untouched name field. " . " is trimmed to
// "." before it is rejected.
TEST(Project, CreateRefusals) {
    struct Case {
        const char* what;
        const char* name;
        std::vector<std::string> files;
        project::CreateOutcome outcome;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"untouched name",
         "***",
         {"a.mp3"},
         project::CreateOutcome::NameMissing,
         "Projektname fehlt!"},
        {"empty name", "   ", {"a.mp3"}, project::CreateOutcome::NameMissing, "Projektname fehlt!"},
        {"a file chosen twice",
         "P",
         {"b.mp3", "a.mp3", "b.mp3"},
         project::CreateOutcome::ChosenTwice,
         "b.mp3 ist mehrfach ausgewählt!"},
        {"a name leaving the code directory",
         "../P",
         {"a.mp3"},
         project::CreateOutcome::InvalidName,
         "Ungültiger Projektname (ohne \"/\", \"\\\" und \"..\" eingeben): ../P"},
        // A line feed would shift every later line of torva8.ini.
        {"a name with a line feed",
         "P\n2",
         {"a.mp3"},
         project::CreateOutcome::InvalidName,
         "Ungültiger Projektname (ohne \"/\", \"\\\" und \"..\" eingeben): P\n2"},
        {"a name with a tab",
         "P\t2",
         {"a.mp3"},
         project::CreateOutcome::InvalidName,
         "Ungültiger Projektname (ohne \"/\", \"\\\" und \"..\" eingeben): P\t2"},
        {"a name of dots",
         " . ",
         {"a.mp3"},
         project::CreateOutcome::InvalidName,
         "Ungültiger Projektname (ohne \"/\", \"\\\" und \"..\" eingeben): ."},
        {"a data file with a path",
         "P",
         {"../a.mp3"},
         project::CreateOutcome::InvalidDataFileName,
         "Ungültiger Dateiname in der Dateiliste des Projekts (mit Pfadangabe): ../a.mp3"},
    };
    // Each case gets a fresh installation, so recorded messages and files in cod cannot carry over
    // from one case to the next.
    for (const auto& c : cases) {
        Install in;
        // An old ten-line configuration gives the show step something to reset, so the baseline
        // differs from the file that was written here.
        writeFile(in.ini(), crlf({"1", "Text", "Alt", "a", "b", "c", "d", "e", "Alt.nam", "ed"}));
        ConfigFile config = project::showNewProject(in.app);
        // The baseline is the file as it stands after the dialog's show; createProject must leave
        // it byte for byte unchanged.
        const std::string resetIni = readFile(in.ini());
        auto r = project::createProject(in.app.Project, config, c.name, c.files, in.ui);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(in.ui.messageTexts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(r.written.empty()) << c.what;
        // nothing written but the reset of the dialog's show
        EXPECT_EQ(readFile(in.ini()), resetIni) << c.what;
        std::vector<std::string> codFiles;
        for (auto& e : std::filesystem::directory_iterator(in.tree.path() / "cod"))
            codFiles.push_back(e.path().filename().string());
        // The cod directory starts empty, so any file found in it was left behind by the refused
        // call.
        EXPECT_TRUE(codFiles.empty()) << c.what;
    }
}

// Only the exact lower-case ".prj" extension counts: "notes.PRJ" and "old.prj.bak" are skipped.
// The result is sorted by name, and a missing directory yields an empty list rather than an error.
TEST(Project, ListsProjectMarkersByTheirExactExtension) {
    Install in;
    for (const char* f : {"zeta.prj", "Alpha.prj", "notes.PRJ", "beta.nam", "old.prj.bak"})
        writeFile(in.cod(f), "");
    EXPECT_EQ(project::listProjects(in.tree.cod()),
              (std::vector<std::string>{"Alpha.prj", "zeta.prj"}));
    EXPECT_TRUE(project::listProjects(in.tree.base() + "/missing").empty());
}

// Showing the open dialog loads the editor path from the tenth line. Choosing a project writes its
// name into line three and its list name into line nine, keeping the stored directories.
TEST(Project, OpenTakesDirectoriesFromTheConfigurationAndSavesAtOnce) {
    Install in;
    // the stored directories name the installation as it was when the project was created
    const std::string b = in.tree.base();
    writeFile(in.ini(), crlf({"1", "text", "&", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                              "&", "C:\\mein\\editor.exe"}));
    writeFile(in.cod("Studie.prj"), "");
    writeFile(in.cod("Studie.nam"), crlf({"a.mp3", "b.txt"}));
    // The in-memory code directory is set to a wrong value so the test can prove that
    // chooseProject takes the directory from the stored configuration.
    in.app.Project.CodDir = "/somewhere/else";
    ConfigFile config = project::showOpenProject(in.app.Project);
    EXPECT_EQ(in.app.Project.EditorPath, "C:\\mein\\editor.exe");
    auto r = project::chooseProject(in.app, config, "Studie.prj");
    EXPECT_EQ(readFile(in.ini()),
              crlf({"1", "text", "Studie", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                    "Studie.nam", "C:\\mein\\editor.exe"}));
    ASSERT_TRUE(r.dataFiles.has_value());
    EXPECT_EQ(*r.dataFiles, (std::vector<std::string>{"a.mp3", "b.txt"}));
    EXPECT_EQ(in.app.Project.ProjectName, "Studie");
    EXPECT_EQ(in.app.Project.NamFileName, "Studie.nam");
    EXPECT_EQ(in.app.Project.CodDir, b + "/cod");
}

// Without a configuration file, choosing a project writes all ten lines, using the installation's
// directories and the default editor.
TEST(Project, OpenWithoutConfigurationWritesTheFullConfiguration) {
    Install in;
    writeFile(in.cod("Demo.prj"), "");
    ConfigFile config = project::showOpenProject(in.app.Project);
    EXPECT_FALSE(config.exists());
    auto r = project::chooseProject(in.app, config, "Demo.prj");
    const std::string b = in.tree.base();
    EXPECT_EQ(readFile(in.ini()),
              crlf({"1", "text", "Demo", b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                    "Demo.nam", "C:\\Program Files\\Notepad++\\notepad++.exe"}));
    // configPath still names the configuration that was just written, even though there are no
    // data files.
    EXPECT_FALSE(r.dataFiles.has_value()); // no data-file list yet
    EXPECT_EQ(r.configPath, in.ini());
}

// Empty lines and lines of spaces are dropped from the list.
TEST(Project, DataFileListDropsBlankLines) {
    Install in;
    writeFile(in.cod("P.nam"), "a.mp3\r\n\r\n  \r\nb.txt\r\n");
    in.app.Project.ProjectName = "P";
    // NamFileName differs in case from the file on disk, yet namFilePath still yields the existing
    // cod/P.nam.
    in.app.Project.NamFileName = "p.NAM";
    EXPECT_EQ(*project::readDataFileList(project::dataFileListPath(in.app.Project)),
              (std::vector<std::string>{"a.mp3", "b.txt"}));
    EXPECT_EQ(project::namFilePath(in.app.Project), in.cod("P.nam"));
    // A missing list file gives an empty optional, not an empty vector, so callers can tell "no
    // list" from "empty list".
    EXPECT_FALSE(project::readDataFileList(in.cod("Q.nam")).has_value());
}

// The coding file is named after the data file's stem plus ".aco". Only the first data file with a
// given stem, compared case-blind, gets it, so "TALK.txt" and "New.ogg" drop out.
TEST(CodingFilesOnce, FirstEntryInListOrderGetsEachCodingFile) {
    torva::test::TempTree tree;
    torva::test::writeFile(tree.path() / "cod" / "Talk.aco", "");
    auto files = torva::project::codingFilesOnce(
        tree.cod(), {"talk.mp3", "TALK.txt", "new.wav", "New.ogg", "x.mp3"});
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].dataFile, "talk.mp3");
    // An existing coding file is reported under its on-disk spelling, "Talk.aco". A missing one
    // takes the stem of the data file that claimed it, "new.aco".
    EXPECT_EQ(files[0].codingFile, tree.path() / "cod" / "Talk.aco");
    EXPECT_TRUE(files[0].exists);
    EXPECT_EQ(files[1].dataFile, "new.wav");
    EXPECT_EQ(files[1].codingFile, tree.path() / "cod" / "new.aco");
    EXPECT_FALSE(files[1].exists);
    EXPECT_EQ(files[2].dataFile, "x.mp3");
}

// The .prj marker is the last file written, so by the time it fails the list, the register and the
// configuration have already been written. The assertions below require all of them to be undone
// and the project name in memory to stay as it was.
TEST(Project, CreateThatFailsLeavesNoHalfProject) {
    Install in;
    const std::string oldIni = crlf({"1", "Text", "Alt", "a", "b", "c", "d", "e", "Alt.nam", "ed"});
    writeFile(in.ini(), oldIni);
    writeFile(in.cod("a.aco"), crlf({"    1    2Zorn"}));
    ConfigFile config = project::showNewProject(in.app);
    const std::string resetIni = readFile(in.ini());
    // The marker cannot be written: a directory stands where it would go.
    std::filesystem::create_directory(in.cod("P2.prj"));
    EXPECT_THROW(project::createProject(in.app.Project, config, "P2", {"a.mp3"}, in.ui),
                 text::FileError);
    EXPECT_FALSE(std::filesystem::exists(in.cod("P2.nam")));
    EXPECT_FALSE(std::filesystem::exists(in.cod("P2.amc")));
    EXPECT_EQ(readFile(in.ini()), resetIni);
    EXPECT_NE(in.app.Project.ProjectName, "P2");
    std::vector<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(in.tree.path() / "cod"))
        left.push_back(e.path().filename().string());
    // directory_iterator yields entries in no fixed order, so the names are sorted before
    // comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"P2.prj", "a.aco"}));
}
