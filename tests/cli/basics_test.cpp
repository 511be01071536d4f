#include "cli/cli.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace torva::test;

TEST(CliBasics, HelpVersionAndUsage) {
    auto help = runTorva({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Aufruf: torva8"), std::string::npos);

    auto version = runTorva({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("torva8 8.", 0), 0u);

    TempTree tree;
    auto unknown = runIn(tree, {"no-such-command"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "torva8: unbekannter Befehl: no-such-command\n"
                           "Aufruf: torva8 [--prg DIR] [COMMAND [ARG...]]; die Befehle zeigt "
                           "torva8 --help\n");
    EXPECT_TRUE(unknown.out.empty());

    auto prgMissing = runTorva({"--prg"});
    EXPECT_EQ(prgMissing.status, 2);
    auto badOption = runTorva({"--frobnicate"});
    EXPECT_EQ(badOption.status, 2);
}

// Without a command the desktop program starts: in the working directory unless --prg names
// another, and on an archive when the one word left names an existing ".qdpx" file (the
// desktop's double click); any other word is a command.
TEST(CliBasics, CommandLineThatStartsTheDesktopProgram) {
    TempTree tree;
    const auto archive = tree.path() / "Studie Mai.QDPX";
    writeFile(archive, "PK");
    std::ostringstream out, err;

    auto plain = torva::cli::runCommandLine({}, out, err);
    EXPECT_TRUE(plain.desktop);
    EXPECT_FALSE(plain.progDirGiven);
    EXPECT_EQ(plain.progDir, std::filesystem::current_path().string());
    EXPECT_FALSE(plain.archive);

    auto onArchive = torva::cli::runCommandLine({"--prg", tree.prg(), archive.string()}, out, err);
    EXPECT_TRUE(onArchive.desktop);
    EXPECT_TRUE(onArchive.progDirGiven);
    EXPECT_EQ(onArchive.progDir, tree.prg());
    EXPECT_EQ(onArchive.archive, archive.string());

    auto missing = torva::cli::runCommandLine(
        {"--prg", tree.prg(), (tree.path() / "fehlt.qdpx").string()}, out, err);
    EXPECT_FALSE(missing.desktop);
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(out.str().empty());
}
