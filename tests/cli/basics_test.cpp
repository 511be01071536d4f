#include "cli_runner.h"

#include <gtest/gtest.h>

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
