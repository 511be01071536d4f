// export-qdpx and import-qdpx end to end: the demo project out and back in through the
// binary, with the usage errors and a refused archive.
#include "cli_runner.h"
#include "exchange_support.h"

#include <gtest/gtest.h>

using namespace torva::test;
namespace fs = std::filesystem;

// Exports the demo, checks that an existing archive is refused without --yes, then imports the
// archive into a second tree. It compares the project files byte for byte and shows that the
// imported project is current.
TEST(ExchangeCli, DemoOutAndBackIn) {
    TempTree from;
    copyDemo(from, TORVA8_DEMO);
    ASSERT_EQ(runIn(from, {"open-project", "Demo"}).status, 0);
    // A bare name goes to the result directory with ".qdpx" added: "Demo" gives res/Demo.qdpx.
    const auto archive = fs::path(from.res()) / "Demo.qdpx";
    auto exported = runIn(from, {"export-qdpx", "Demo"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, archive.string() + "\n");
    EXPECT_EQ(exported.err, "Information: REFI-QDA-Export abgeschlossen.\nQuellen: 4, Codes: 39, "
                            "Codierungen: 144, Memos: 4\nDatei: " +
                                archive.string() + "\n");

    // An existing archive is replaced only with --yes.
    auto again = runIn(from, {"export-qdpx", "Demo.qdpx"});
    // Without --yes the overwrite question is answered NEIN on stderr and the run ends with status
    // 1.
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err,
              "Die Datei gibt es schon:\n" + archive.string() + "\n\nÜberschreiben?\n-> NEIN\n");
    EXPECT_EQ(runIn(from, {"export-qdpx", "Demo", "--yes"}).status, 0);

    TempTree to;
    // The import finds the archive by its bare name "Demo" in the second tree's result directory.
    fs::copy_file(archive, fs::path(to.res()) / "Demo.qdpx");
    auto imported = runIn(to, {"import-qdpx", "Demo", "Demo"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const fs::path cod = to.path() / "cod";
    // stdout names each file the import wrote, in order: the name list, the ini file of prg, the
    // project file and the import report in res.
    EXPECT_EQ(imported.out, (cod / "Demo.nam").string() + "\n" +
                                (to.path() / "prg" / "torva8.ini").string() + "\n" +
                                (cod / "Demo.prj").string() + "\n" +
                                (to.path() / "res" / "Demo_REFI-Import.txt").string() + "\n");
    EXPECT_EQ(imported.err, "Information: REFI-QDA-Import abgeschlossen: Projekt Demo\nQuellen: "
                            "4, Codes: 39, Codierungen: 144, Memos: 4\n\nAlles übernommen.\n");
    // Every file of the demo project comes out of the round trip unchanged.
    for (const auto& f : kDemoProjectFiles)
        EXPECT_EQ(readFile(to.path() / f), readFile(from.path() / f)) << f;
    // The imported project is current: the next command works on it.
    auto memos = runIn(to, {"memo", "list", "file", "interview2.mp3"});
    EXPECT_EQ(memos.status, 0) << memos.err;
}

// An empty or missing name, a missing archive, a name with a directory in it and an extra argument
// are usage errors (2). An archive with a ".." entry is refused with status 1 before anything is
// written.
TEST(ExchangeCli, UsageErrorsAndRefusedArchive) {
    TempTree tree;
    EXPECT_EQ(runIn(tree, {"export-qdpx", ""}).status, 2);
    EXPECT_EQ(runIn(tree, {"export-qdpx"}).status, 2);
    EXPECT_EQ(runIn(tree, {"import-qdpx", "fehlt", "Neu"}).status, 2);
    EXPECT_EQ(runIn(tree, {"import-qdpx", "a/b", "Neu"}).status, 2);
    // The second entry climbs out of the target directory with "..".
    writeArchive(fs::path(tree.res()) / "boese.qdpx",
                 {{"project.qde", "<Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"x\"/>"},
                  {"../boese.txt", "x"}});
    EXPECT_EQ(runIn(tree, {"import-qdpx", "boese", "Neu", "/x"}).status, 2);
    // Compared after the refused import: no file may appear, change or vanish.
    const auto before = snapshot(tree.path());
    auto refused = runIn(tree, {"import-qdpx", "boese", "Neu"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Fehler: Das Archiv wird nicht importiert: ein Eintrag hat einen "
                           "absoluten Pfad oder \"..\": ../boese.txt\n");
    EXPECT_EQ(snapshot(tree.path()), before);
    // Without a current project there is nothing to export.
    auto none = runIn(tree, {"export-qdpx", "leer"});
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(fs::exists(fs::path(tree.res()) / "leer.qdpx"));

    auto help = runTorva({"--help"});
    EXPECT_NE(help.out.find("  export-qdpx FILE [--yes]\n"), std::string::npos);
    EXPECT_NE(help.out.find("  import-qdpx FILE NAME\n"), std::string::npos);
}

// An archive named by a path is written and read there and never in the result directory. A path
// into a folder that does not exist is refused before anything is written.
TEST(ExchangeCli, ArchivesAreTakenByPathAnywhere) {
    TempTree from;
    copyDemo(from, TORVA8_DEMO);
    ASSERT_EQ(runIn(from, {"open-project", "Demo"}).status, 0);
    TempDir elsewhere;
    // A path names the archive wherever it is; ".qdpx" may be left out there too.
    const auto archive = elsewhere.path() / "Studie.qdpx";
    // "Studie" without an extension still gives Studie.qdpx in that directory.
    auto exported = runIn(from, {"export-qdpx", (elsewhere.path() / "Studie").string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, archive.string() + "\n");
    EXPECT_TRUE(fs::exists(archive));
    EXPECT_FALSE(fs::exists(fs::path(from.res()) / "Studie.qdpx"));

    // A folder that does not exist is named before anything is written.
    const auto missing = elsewhere.path() / "fehlt";
    // The folder is checked before writing: status 1, the folder named, and the folder is not
    // created.
    auto refused = runIn(from, {"export-qdpx", (missing / "x.qdpx").string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "Fehler: Den Ordner für das Archiv gibt es nicht: " + missing.string() + "\n");
    EXPECT_FALSE(fs::exists(missing));

    TempTree to;
    auto imported = runIn(to, {"import-qdpx", archive.string(), "Kopie"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "Information: REFI-QDA-Import abgeschlossen: Projekt Kopie\nQuellen: "
                            "4, Codes: 39, Codierungen: 144, Memos: 4\n\nAlles übernommen.\n");
    EXPECT_EQ(readFile(to.path() / "cod" / "interview1.aco"),
              readFile(from.path() / "cod" / "interview1.aco"));
    // A path to no file is a usage error.
    EXPECT_EQ(runIn(to, {"import-qdpx", (missing / "x.qdpx").string(), "Neu"}).status, 2);

    // The command's own help says that FILE may be a path or a name in the result directory.
    auto help = runTorva({"export-qdpx", "--help"});
    EXPECT_NE(help.out.find("ein Pfad, oder ein Name im Ergebnisverzeichnis"), std::string::npos)
        << help.out;
}
