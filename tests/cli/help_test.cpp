// Per-command help: COMMAND --help prints that command's usage and arguments and exits 0, for
// every command of the table (two-word ones too); the README lists every command as the
// table describes it.
#include "cli/cli.h"
#include "cli_runner.h"
#include "core/text/strings_util.h"

#include <gtest/gtest.h>

#include <string>

using namespace torva::test;

TEST(CliHelp, RetrievePrintsItsUsageAndArguments) {
    TempTree tree;
    auto r = runIn(tree, {"retrieve", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: torva8 [--prg DIR] retrieve MODE CATALOGUE [--by-speaker] "
                          "[--distance D] [--omit-zero] [--yes]\n",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("\narguments:\n  MODE "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--distance D"), std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
    // --help wins over missing or wrong arguments, wherever it stands
    EXPECT_EQ(runIn(tree, {"retrieve", "10", "--help"}).status, 0);
    EXPECT_EQ(runTorva({"memo", "add", "--help"}).status, 0);
}

TEST(CliHelp, EveryCommandOfTheTable) {
    for (const auto& c : torva::cli::commands()) {
        std::vector<std::string> args = torva::text::split(c.name, ' ');
        SCOPED_TRACE(std::string(c.name));
        args.push_back("--help");
        auto r = runTorva(args);
        EXPECT_EQ(r.status, 0);
        const std::string usage = "usage: torva8 [--prg DIR] " + std::string(c.name) +
                                  (c.usage.empty() ? "" : " ") + std::string(c.usage) + "\n";
        EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
        EXPECT_NE(r.out.find(std::string(c.summary)), std::string::npos);
    }
}

TEST(CliHelp, TheFirstWordOfTwoWordCommandsListsThem) {
    auto r = runTorva({"memo", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("  memo add DATAFILE POSITION CODE LINE..."), std::string::npos);
    EXPECT_NE(r.out.find("  memo list "), std::string::npos);
    EXPECT_EQ(runTorva({"nothing-like-it", "--help"}).status, 2);
}

TEST(CliHelp, TheReadmeListsEveryCommand) {
    std::string readme = readFile(TORVA8_README);
    ASSERT_FALSE(readme.empty());
    // a "|" inside a table cell is written "\|"
    for (auto at = readme.find("\\|"); at != std::string::npos; at = readme.find("\\|", at))
        readme.erase(at, 1);
    for (const auto& c : torva::cli::commands()) {
        const std::string line =
            "`" + std::string(c.name) + (c.usage.empty() ? "" : " ") + std::string(c.usage) + "`";
        EXPECT_NE(readme.find(line), std::string::npos) << line;
    }
}
