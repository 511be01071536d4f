// The application layer both front-ends call: opening the coding workspace on the current
// project, and writing a listing as the work file.
#include "core/app/application.h"
#include "core/app/interaction.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace torva;
using torva::test::crlf;
using torva::test::readFile;

namespace {

struct App : ::testing::Test {
    test::TempTree tree;
    AppContext app;
    RecordingInteraction ui;
    App() {
        app.StartDir = tree.prg();
        deriveDirectories(app.Project, tree.prg());
    }
};

} // namespace

TEST_F(App, WorkspaceWithoutConfigurationIsRefused) {
    app.Project.BaseDir = "/elsewhere";
    EXPECT_FALSE(openCodingWorkspace(app, ui));
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Kein Projekt vorhanden!\r\r  \"Neues "
                                                          "Projekt\" im Menu \"Projekt\" "
                                                          "auswählen!"});
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    // the guard has set the program and base directory back to the installation's
    EXPECT_EQ(app.Project.ProgDir, tree.prg());
    EXPECT_EQ(app.Project.BaseDir, tree.base());
}

TEST_F(App, WorkspaceReadsTheProjectAfresh) {
    tree.writeConfig("P", "P.nam");
    app.Project.ProjectName = "Alt";
    app.Project.EditorPath = "/usr/bin/ed";
    EXPECT_TRUE(openCodingWorkspace(app, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app.Project.ProjectName, "P");
    EXPECT_EQ(app.Project.NamFileName, "P.nam");
    EXPECT_EQ(app.Project.CodDir, tree.cod());
    EXPECT_EQ(app.Project.EditorPath, "C:\\Program Files\\Notepad++\\notepad++.exe");
}

TEST_F(App, ListingAsTheWorkFile) {
    app.OutputLines = {"alt"};
    const auto path = writeListing(app, {"Zeile 1", " ", "Zeile 3"});
    EXPECT_EQ(path, tree.path() / "res" / "work.}}}");
    EXPECT_EQ(readFile(path), crlf({"Zeile 1", " ", "Zeile 3"}));
    EXPECT_TRUE(app.OutputLines.empty());
    // a result directory that cannot be written: an error, and OutputLines empty again
    app.OutputLines = {"alt"};
    app.Project.ResDir = (tree.path() / "missing" / "res").string();
    EXPECT_ANY_THROW(writeListing(app, {"x"}));
    EXPECT_TRUE(app.OutputLines.empty());
}

// Failures the C++ library words in English reach the user in German.
TEST(FailureText, LibraryFailuresInGerman) {
    EXPECT_EQ(torva::failureText(std::bad_alloc()),
              "Nicht genug Arbeitsspeicher: der Vorgang wurde abgebrochen.\rBitte andere "
              "Programme schließen oder den Vorgang mit weniger oder kleineren Dateien "
              "wiederholen.");
    EXPECT_EQ(torva::failureText(std::length_error("vector::reserve")),
              "Eine Datei oder Eingabe ist zu groß für diesen Vorgang: er wurde abgebrochen.");
    EXPECT_EQ(torva::failureText(std::runtime_error("Datei nicht lesbar")), "Datei nicht lesbar");
}
