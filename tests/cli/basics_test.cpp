#include "cli_runner.h"

#include <gtest/gtest.h>

using namespace torva::test;

TEST(CliBasics, HelpVersionAndUsage) {
    auto help = runTorva({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: torva8"), std::string::npos);

    auto version = runTorva({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("torva8 8.", 0), 0u);

    TempTree tree;
    auto unknown = runIn(tree, {"no-such-command"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command"), std::string::npos);
    EXPECT_TRUE(unknown.out.empty());

    auto prgMissing = runTorva({"--prg"});
    EXPECT_EQ(prgMissing.status, 2);
    auto badOption = runTorva({"--frobnicate"});
    EXPECT_EQ(badOption.status, 2);
}
