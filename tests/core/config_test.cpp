/*
 * Tests the program's settings: deriving the base and subdirectories from the program directory,
 * the torva8.ini file read by line index in its 10- and 11-line forms and written back, the work
 * file in the result directory, the order of editor candidates, and the console form of messages.
 * Each test uses a TempTree whose prg directory holds the configuration file.
 */
#include "core/app/config.h"
#include "core/app/interaction.h"
#include "core/app/work_file.h"
#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace torva;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempTree;
using torva::test::writeFile;

TEST(Directories, DerivedByRemovingFourCharacters) {
    struct Case {
        std::string prog, base;
    };
    // BaseDir is ProgDir without its last four characters (separator plus a three-letter name), so
    // "/prg" gives an empty base and the subdirectories then start at the root, as in "/cod".
    for (const auto& c : std::vector<Case>{{"/inst/prg", "/inst"},
                                           {"/inst/bin", "/inst"}, // whatever the 4 characters are
                                           {"/Ärger/prg", "/Ärger"},
                                           // installed at the root: the subdirectories are
                                           // still base + separator + name
                                           {"/prg", ""}}) {
        ProjectState s;
        deriveDirectories(s, c.prog);
        EXPECT_EQ(s.ProgDir, c.prog);
        EXPECT_EQ(s.BaseDir, c.base);
        EXPECT_EQ(s.CodDir, c.base + "/cod");
        EXPECT_EQ(s.McoDir, c.base + "/mco");
        EXPECT_EQ(s.ResDir, c.base + "/res");
    }
}

TEST(Config, LinesByIndexInBothForms) {
    TempTree t;
    // A missing file reports exists() as false, and any index reads as an empty string.
    ConfigFile missing = ConfigFile::load(t.prg());
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.get(2), "");

    // Indexes 3 to 7 hold the base, cod, mco, res and program directories. The path at index 9 is
    // read as EditorPath by the main window but as AuxProgramPath by the conversion dialog.
    const std::vector<std::string> ten = {"1",      "Text",   "Studie", "/b",         "/b/cod",
                                          "/b/mco", "/b/res", "/b/prg", "Studie.nam", "C:\\ed.exe"};
    writeFile(t.path() / "prg" / "torva8.ini", crlf(ten));
    ConfigFile c = ConfigFile::load(t.prg());
    ASSERT_TRUE(c.exists());

    // the main window takes lines 2 to 9: the stored directories replace the derived ones
    ProjectState s;
    deriveDirectories(s, t.prg());
    readOnMainShow(s, c);
    EXPECT_EQ(s.ProjectName, "Studie");
    EXPECT_EQ(s.BaseDir, "/b");
    EXPECT_EQ(s.CodDir, "/b/cod");
    EXPECT_EQ(s.ProgDir, "/b/prg");
    EXPECT_EQ(s.NamFileName, "Studie.nam");
    EXPECT_EQ(s.EditorPath, "C:\\ed.exe");
    // after a start the titles name the configuration's project; a label set by opening a
    // project in this run stays
    EXPECT_EQ(s.ProjectLabel, "Studie");
    // A label that is already set is kept; an empty one takes the project name.
    ProjectState opened;
    opened.ProjectLabel = "Andere.prj";
    readOnMainShow(opened, c);
    EXPECT_EQ(opened.ProjectLabel, "Andere.prj");

    // the conversion dialog reads 9 and 10: with 10 lines its EditorPath is empty
    ProjectState conv;
    readOnConvertCreate(conv, c);
    EXPECT_EQ(conv.AuxProgramPath, "C:\\ed.exe");
    EXPECT_EQ(conv.EditorPath, "");

    // the workspace resets EditorPath to the default path
    readOnWorkspaceOpen(s, c);
    EXPECT_EQ(s.EditorPath, "C:\\Program Files\\Notepad++\\notepad++.exe");

    // the 11-line form written by the register reconstruction
    s.ProgDir = t.prg(); // where the file is written
    s.AuxProgramPath = "C:\\aux.exe";
    s.EditorPath = "C:\\ed2.exe";
    // writeReconstructed writes 11 lines into ProgDir: index 1 as lower-case "text", index 7 the
    // current ProgDir, then AuxProgramPath and EditorPath at 9 and 10.
    writeReconstructed(s);
    EXPECT_EQ(readFile(t.path() / "prg" / "torva8.ini"),
              crlf({"1", "text", "Studie", "/b", "/b/cod", "/b/mco", "/b/res", t.prg(),
                    "Studie.nam", "C:\\aux.exe", "C:\\ed2.exe"}));
    ConfigFile eleven = ConfigFile::load(t.prg());
    ProjectState m;
    readOnMainShow(m, eleven);
    // the 11-line form: line 9 is AuxProgramPath, line 10 EditorPath
    EXPECT_EQ(m.AuxProgramPath, "C:\\aux.exe");
    EXPECT_EQ(m.EditorPath, "C:\\ed2.exe");
    // a second reconstruction keeps both paths
    m.ProgDir = t.prg();
    // Reading and writing the 11-line form again gives the same bytes, so repeated reconstructions
    // keep both paths.
    writeReconstructed(m);
    EXPECT_EQ(readFile(t.path() / "prg" / "torva8.ini"),
              crlf({"1", "text", "Studie", "/b", "/b/cod", "/b/mco", "/b/res", t.prg(),
                    "Studie.nam", "C:\\aux.exe", "C:\\ed2.exe"}));
}

TEST(Config, WriterKeepsUntouchedLinesAndExtends) {
    TempTree t;
    writeFile(t.path() / "prg" / "torva8.ini",
              crlf({"1", "text", "&", "x", "y", "z", "w", "v", "&", "e", "extra"}));
    ConfigFile c = ConfigFile::load(t.prg());
    // set replaces single lines, and save rewrites the file keeping every other line, the eleventh
    // included.
    c.set(2, "Neu");
    c.set(8, "Neu.nam");
    c.save();
    EXPECT_EQ(readFile(t.path() / "prg" / "torva8.ini"),
              crlf({"1", "text", "Neu", "x", "y", "z", "w", "v", "Neu.nam", "e", "extra"}));
    // fresh starts with 3 lines of "&"; setting index 5 fills indexes 3 and 4 with empty lines.
    ConfigFile shortFile = ConfigFile::fresh(t.prg(), 3);
    shortFile.set(5, "f");
    EXPECT_EQ(shortFile.lines(), (std::vector<std::string>{"&", "&", "&", "", "", "f"}));
}

TEST(Config, NewProjectDialogResetForgetsTheProject) {
    TempTree t;
    writeFile(t.path() / "prg" / "torva8.ini", crlf({"1", "Text", "Alt", "/o", "/o/cod", "/o/mco",
                                                     "/o/res", "/o/prg", "Alt.nam", "C:\\x"}));
    ConfigFile c = ConfigFile::load(t.prg());
    ProjectState derived;
    deriveDirectories(derived, t.prg());
    // The reset writes at once: the project name and nam-file become "&", the directories become
    // the derived ones, and the editor path becomes the default.
    resetOnNewProjectShow(c, derived);
    EXPECT_EQ(readFile(t.path() / "prg" / "torva8.ini"),
              crlf({"1", "text", "&", t.base(), t.cod(), t.mco(), t.res(), t.prg(), "&",
                    "C:\\Program Files\\Notepad++\\notepad++.exe"}));
}

TEST(WorkFile, SavedInResultDirectoryAndReplaced) {
    TempTree t;
    ProjectState s;
    deriveDirectories(s, t.prg());
    // The second save replaces the first content rather than appending to it.
    saveWorkFile(s, {"eins"});
    auto p = saveWorkFile(s, {"zwei", "drei"});
    EXPECT_EQ(p, t.path() / "res" / "work.}}}");
    EXPECT_EQ(readFile(p), "zwei\r\ndrei\r\n");
    s.ResDir = t.base() + "/fehlt";
    // A missing result directory is not created: saving throws FileError.
    EXPECT_THROW(saveWorkFile(s, {"x"}), torva::text::FileError);
}

TEST(WorkFile, EditorCandidatesInOrder) {
    TempTree t;
    auto bin = t.path() / "bin";
    std::filesystem::create_directory(bin);
    // Creates an executable script so that a lookup in the search path can find it.
    auto makeProgram = [&](const std::string& name) {
        writeFile(bin / name, "#!/bin/sh\n");
        ::chmod((bin / name).c_str(), 0755);
        return (bin / name).string();
    };
    const std::string opener = makeProgram("xdg-open");
    const std::string mine = makeProgram("mein-editor");
    const std::string configured = makeProgram("konfiguriert");
    const std::string path = bin.string();
    ProjectState s;
    s.EditorPath = "C:\\Program Files\\Notepad++\\notepad++.exe";
    // No editor is given and the configured path does not exist, so only the opener found on the
    // path is offered.
    EXPECT_EQ(editorCandidates(s, nullptr, path.c_str()), (std::vector<std::string>{opener}));
    EXPECT_EQ(editorCandidates(s, "mein-editor", path.c_str()),
              (std::vector<std::string>{mine, opener}));
    s.EditorPath = configured;
    // The order is the given name, then the configured EditorPath if it exists, then the opener.
    EXPECT_EQ(editorCandidates(s, "mein-editor", path.c_str()),
              (std::vector<std::string>{mine, configured, opener}));
    s.EditorPath = "/gibt/es/nicht";
    // If nothing is found anywhere, the list is empty.
    EXPECT_EQ(editorCandidates(s, "", "/nowhere"), std::vector<std::string>{});
}

TEST(Interaction, ConsoleFormAndRecorder) {
    // Each kind except Message gets a prefix, and every \r or \r\n becomes \n.
    EXPECT_EQ(formatForConsole(MessageKind::Warning, "Kein Projekt vorhanden!\r\r  x"),
              "Warnung: Kein Projekt vorhanden!\n\n  x");
    EXPECT_EQ(formatForConsole(MessageKind::Information, "a"), "Information: a");
    EXPECT_EQ(formatForConsole(MessageKind::Error, "a"), "Fehler: a");
    EXPECT_EQ(formatForConsole(MessageKind::Message, "a\r\nb"), "a\nb");
    RecordingInteraction r;
    // Scripted answers are used in order; once they run out, ask returns false. Every question is
    // recorded, answered or not.
    r.scriptAnswers({true, false});
    EXPECT_TRUE(r.ask("Achtung", "1?"));
    EXPECT_FALSE(r.ask("Achtung", "2?"));
    EXPECT_FALSE(r.ask("Achtung", "3?"));
    EXPECT_EQ(r.questions.size(), 3u);
}
