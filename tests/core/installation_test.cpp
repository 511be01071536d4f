/*
 * These tests check how the program decides that a start directory is a program directory, where
 * the home installation lies, and what ensureInstallation builds. On a first start it makes the
 * TORVA8 tree with prg, cod, mco and res and copies the help texts. It returns true when it made
 * the tree and false when it found one. On a later start it still restores missing directories and
 * texts but keeps the user's own files. A plain file standing where the tree belongs makes it
 * throw filesystem_error.
 */
#include "core/app/installation.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using torva::test::readFile;
using torva::test::TempDir;
using torva::test::writeFile;
namespace fs = std::filesystem;

TEST(Installation, WhichStartDirectoryIsAProgramDirectory) {
    TempDir tmp;
    struct Case {
        std::string dir;
        std::string file; // made inside dir when not empty
        bool programDir;
    };
    const std::vector<Case> cases = {
        {"study/prg", "", true},           // named prg: a new installation's program directory
        {"study/PRG", "", true},           // ignoring case
        {"study/bin", "torva8.ini", true}, // any directory holding the configuration
        {"study/etc", "TORVA8.INI", true}, // ignoring case
        {"home", "", false},               // where the desktop starts programs
        {"home2", "notes.txt", false},
    };
    for (const auto& c : cases) {
        const fs::path dir = tmp.path() / c.dir;
        fs::create_directories(dir);
        if (!c.file.empty())
            writeFile(dir / c.file, "1\r\n");
        EXPECT_EQ(isProgramDirectory(dir), c.programDir) << c.dir;
        // Removing study after each case keeps a directory or file from one case from changing the
        // next.
        fs::remove_all(tmp.path() / "study");
    }
    // A directory named prg counts only if it exists.
    EXPECT_FALSE(isProgramDirectory(tmp.path() / "missing" / "prg"));
    EXPECT_EQ(homeProgramDirectory("/home/anna"), fs::path("/home/anna/TORVA8/prg"));
}

TEST(Installation, FirstStartMakesTheTreeWithTheHelpTexts) {
    TempDir tmp;
    const fs::path help = tmp.path() / "share";
    fs::create_directories(help);
    writeFile(help / "help.txt", "Hilfe\r\n");
    writeFile(help / "about.txt", "Über\r\n");
    const fs::path prg = homeProgramDirectory(tmp.path() / "home");

    // true reports that the tree was made now.
    EXPECT_TRUE(ensureInstallation(prg, help));
    for (const char* d : {"prg", "cod", "mco", "res"})
        EXPECT_TRUE(fs::is_directory(tmp.path() / "home" / "TORVA8" / d)) << d;
    EXPECT_EQ(readFile(prg / "help.txt"), "Hilfe\r\n");
    EXPECT_EQ(readFile(prg / "about.txt"), "Über\r\n");

    // Later starts find the tree: nothing is made again and the user's own texts stay.
    writeFile(prg / "help.txt", "eigene Hilfe\r\n");
    // Removing about.txt and res shows that a later start restores them. The edited help.txt
    // stays, and the call still returns false.
    fs::remove(prg / "about.txt");
    fs::remove_all(prg.parent_path() / "res");
    EXPECT_FALSE(ensureInstallation(prg, help));
    EXPECT_EQ(readFile(prg / "help.txt"), "eigene Hilfe\r\n");
    EXPECT_EQ(readFile(prg / "about.txt"), "Über\r\n");
    EXPECT_TRUE(fs::is_directory(prg.parent_path() / "res"));
}

TEST(Installation, TreeWithoutHelpTextsWhenNoneAreInstalled) {
    TempDir tmp;
    const fs::path prg = tmp.path() / "TORVA8" / "prg";
    // With no help directory, the tree is still made, just without texts.
    EXPECT_TRUE(ensureInstallation(prg, tmp.path() / "nowhere"));
    EXPECT_TRUE(fs::is_directory(prg));
    EXPECT_FALSE(fs::exists(prg / "help.txt"));
}

TEST(Installation, TreeThatCannotBeMadeThrows) {
    TempDir tmp;
    // A plain file at TORVA8 keeps the directory from being created.
    writeFile(tmp.path() / "TORVA8", "a file where the tree should be");
    EXPECT_THROW(ensureInstallation(tmp.path() / "TORVA8" / "prg", tmp.path()),
                 fs::filesystem_error);
}
