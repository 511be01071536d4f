// The one parser of the batch commands on small declarations of its own, and the command
// table's declarations checked for what the parser relies on.

#include "cli/cli.h"
#include "core/text/strings_util.h"

#include <gtest/gtest.h>

#include <set>

using namespace torva::cli;

namespace {

using Words = std::vector<std::string>;

// What the parser says about `words`: "" when it accepts them.
std::string refusal(const std::vector<Parameter>& declared, const Words& words) {
    try {
        parseArguments(declared, words);
        return {};
    } catch (const UsageError& e) {
        return e.what();
    }
}

} // namespace

// FIRST and LAST take one word each and MIDDLE (0 to Unlimited) takes what lies between: from x y
// z w, MIDDLE gets y z. From x w, MIDDLE stays ungiven and reads as "". From x alone, LAST is the
// one reported missing.
TEST(CliArguments, PositionalArgumentsTakeWhatTheOthersLeave) {
    const std::vector<Parameter> declared = {
        argument("FIRST", "f"), argument("MIDDLE", "m", 0, Unlimited), argument("LAST", "l")};
    auto a = parseArguments(declared, {"x", "y", "z", "w"});
    EXPECT_EQ(a.value("FIRST"), "x");
    EXPECT_EQ(a.values("MIDDLE"), (Words{"y", "z"}));
    EXPECT_EQ(a.value("LAST"), "w");
    a = parseArguments(declared, {"x", "w"});
    EXPECT_FALSE(a.given("MIDDLE"));
    EXPECT_EQ(a.value("MIDDLE"), "");
    EXPECT_EQ(a.value("LAST"), "w");
    EXPECT_EQ(refusal(declared, {"x"}), "es fehlt LAST");

    const std::vector<Parameter> bounded = {argument("BASE", "b"), argument("ADD", "a", 1, 3)};
    EXPECT_EQ(parseArguments(bounded, {"b", "1", "2", "3"}).values("ADD"), (Words{"1", "2", "3"}));
    // ADD takes one to three words after BASE: a fourth is surplus, and none at all leaves ADD
    // missing.
    EXPECT_EQ(refusal(bounded, {"b", "1", "2", "3", "4"}), "überzähliges Argument: 4");
    EXPECT_EQ(refusal(bounded, {"b"}), "es fehlt ADD");
}

TEST(CliArguments, OptionsStandAnywhereAndTakeTheirValues) {
    const std::vector<Parameter> declared = {
        argument("NAME", "n"),          flag("--yes", "y"),
        option("--distance", "D", "d"), option("--row", "OPERATOR CODE", "r").repeatable(3),
        list("--slots", "CODE", "s"),
    };
    // Traced: --slots takes A, "" and -1 up to --row; --row takes exactly UND B, so N becomes
    // NAME; the second --row takes ODER -C; --distance takes -5, since words with one dash are
    // values.
    const auto a = parseArguments(declared, {"--slots", "A", "", "-1", "--row", "UND", "B", "N",
                                             "--yes", "--row", "ODER", "-C", "--distance", "-5"});
    EXPECT_EQ(a.value("NAME"), "N");
    EXPECT_TRUE(a.given("--yes"));
    EXPECT_EQ(a.value("--distance"), "-5");
    // a list runs to the next option; words with one dash and empty words are values
    EXPECT_EQ(a.values("--slots"), (Words{"A", "", "-1"}));
    // each keeps the occurrences of a repeatable option apart, while values joins them in order.
    EXPECT_EQ(a.each("--row"), (std::vector<Words>{{"UND", "B"}, {"ODER", "-C"}}));
    EXPECT_EQ(a.values("--row"), (Words{"UND", "B", "ODER", "-C"}));

    // a list may stay empty and still counts as given
    const auto empty = parseArguments(declared, {"N", "--slots", "--yes"});
    EXPECT_TRUE(empty.given("--slots"));
    EXPECT_TRUE(empty.values("--slots").empty());
    EXPECT_FALSE(empty.given("--distance"));
}

TEST(CliArguments, DoubleDashEndsTheOptions) {
    const std::vector<Parameter> declared = {argument("CODE", "c", 1, Unlimited),
                                             flag("--yes", "y"), list("--slots", "CODE", "s")};
    // The first "--" ends --slots and every option; after it, --yes, a second "--" and -h are all
    // CODE words.
    auto a = parseArguments(declared, {"--slots", "A", "--", "--yes", "--", "-h"});
    EXPECT_EQ(a.values("--slots"), (Words{"A"}));
    EXPECT_FALSE(a.given("--yes"));
    EXPECT_EQ(a.values("CODE"), (Words{"--yes", "--", "-h"}));
}

TEST(CliArguments, Refusals) {
    const std::vector<Parameter> declared = {
        argument("NAME", "n"),
        option("--distance", "D", "d").required(),
        option("--row", "OPERATOR CODE", "r").repeatable(2),
        list("--level2", "CODE", "2"),
        list("--level3", "CODE", "3").onlyWith("--level2"),
        flag("--a", "a").inGroup(1).required(),
        flag("--b", "b").inGroup(1).required(),
        flag("--c", "c").inGroup(1).required(),
        flag("--export", "e").onlyWith("--b"),
    };
    struct Case {
        Words words;
        std::string refusal;
    };
    // Among the cases: an option word or "--" is not a value (--distance stays without D); a group
    // of required flags needs exactly one member; onlyWith --level2 is not met by an empty
    // --level2 list, only by one with a value.
    const std::vector<Case> cases = {
        {{"N", "--distance", "1", "--a"}, ""},
        {{"N", "--distance", "1", "--a", "--x"}, "unbekannte Option: --x"},
        {{"N", "--a", "--distance"}, "nach --distance fehlt D"},
        {{"N", "--a", "--distance", "--a"}, "nach --distance fehlt D"},
        {{"N", "--a", "--distance", "--", "1"}, "nach --distance fehlt D"},
        {{"N", "--a", "--distance", "1", "--row", "UND"}, "nach --row fehlt CODE"},
        {{"N", "--a", "--distance", "1", "--distance", "2"}, "--distance nur einmal angeben"},
        {{"N", "--a", "--a", "--distance", "1"}, "--a nur einmal angeben"},
        {{"N", "--a", "--distance", "1", "--row", "U", "A", "--row", "U", "B", "--row", "U", "C"},
         "--row höchstens 2-mal angeben"},
        {{"N", "--a"}, "es fehlt --distance"},
        {{"--a", "--distance", "1"}, "es fehlt NAME"},
        {{"N", "M", "--a", "--distance", "1"}, "überzähliges Argument: M"},
        {{"N", "--distance", "1"}, "es fehlt --a, --b oder --c"},
        {{"N", "--distance", "1", "--c", "--a"}, "--a und --c schließen sich aus"},
        {{"N", "--distance", "1", "--a", "--export"}, "--export nur zusammen mit --b"},
        {{"N", "--distance", "1", "--b", "--export"}, ""},
        {{"N", "--distance", "1", "--a", "--level3", "X"}, "--level3 nur zusammen mit --level2"},
        {{"N", "--distance", "1", "--a", "--level2", "--level3", "X"},
         "--level3 nur zusammen mit --level2"},
        {{"N", "--distance", "1", "--a", "--level2", "Y", "--level3", "X"}, ""},
    };
    // The trace shows the words of a failing case.
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& w : c.words)
            shown += w + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(refusal(declared, c.words), c.refusal);
    }
}

// A choice word picks an alternative, and an alternative with a value name takes the next word
// under that name; matching is case-sensitive, so "Text" is refused.
TEST(CliArguments, ChoicesWithTheirValues) {
    const std::vector<Parameter> declared = {
        oneOf("SELECTION", {{"all", "", "a"}, {"text", "WORD", "t"}, {"file", "DATAFILE", "f"}})};
    auto a = parseArguments(declared, {"text", "Angst"});
    EXPECT_EQ(a.value("SELECTION"), "text");
    EXPECT_EQ(a.value("WORD"), "Angst");
    EXPECT_FALSE(a.given("DATAFILE"));
    EXPECT_EQ(parseArguments(declared, {"all"}).value("SELECTION"), "all");
    EXPECT_EQ(refusal(declared, {}), "es fehlt all | text WORD | file DATAFILE");
    EXPECT_EQ(refusal(declared, {"file"}), "es fehlt DATAFILE");
    EXPECT_EQ(refusal(declared, {"all", "x"}), "überzähliges Argument: x");
    EXPECT_EQ(refusal(declared, {"Text", "x"}),
              "unbekannte Auswahl: Text (möglich: all, text, file)");
}

// A required argument stands bare and optional repeats nest in brackets up to the maximum;
// Unlimited shows as "..."; options stand in brackets unless required, and a repeatable one ends
// in "...".
TEST(CliArguments, UsageLines) {
    EXPECT_EQ(usageLine(std::vector<Parameter>{argument("NAME", ""), argument("CODE", "", 1, 3),
                                               flag("--yes", "")}),
              "NAME CODE [CODE [CODE]] [--yes]");
    EXPECT_EQ(usageLine(std::vector<Parameter>{argument("LINE", "", 0, Unlimited)}), "[LINE...]");
    EXPECT_EQ(usageLine(std::vector<Parameter>{argument("CODE", "", 2, Unlimited)}),
              "CODE CODE...");
    EXPECT_EQ(usageLine(std::vector<Parameter>{argument("SET", "", 0, 1)}), "[SET]");
    EXPECT_EQ(usageLine(std::vector<Parameter>{list("--slots", "CODE", "").required(),
                                               option("--distance", "D", ""),
                                               option("--row", "OPERATOR CODE", "").repeatable(5)}),
              "--slots CODE... [--distance D] [--row OPERATOR CODE ...]");
    // a group where its first member stands, required in parentheses, optional in brackets
    EXPECT_EQ(
        usageLine(std::vector<Parameter>{argument("D", ""), flag("--a", "").inGroup(1).required(),
                                         flag("--x", ""), flag("--b", "").inGroup(1).required(),
                                         flag("--c", "").inGroup(2), flag("--d", "").inGroup(2)}),
        "D (--a | --b) [--x] [--c | --d]");
}

// Asking for a name that is not declared throws logic_error instead of returning an empty value,
// so a misspelt name in a command shows up as a fault of the table.
TEST(CliArguments, AskingForWhatIsNotDeclaredIsAFaultOfTheTable) {
    const std::vector<Parameter> declared = {argument("NAME", "n")};
    const auto a = parseArguments(declared, {"x"});
    EXPECT_THROW(a.value("--name"), std::logic_error);
    EXPECT_THROW(a.given("CODE"), std::logic_error);
}

// What the parser and the help rely on in the command table.
TEST(CliArguments, TheCommandTableDeclaresEveryCommandSoundly) {
    // For each command: unique parameter names, a meaning or choices for each, option names that
    // are option words, a missing value name for flags and only for them, positional names without
    // a dash, least not above most, groups of at least two members with equal least, needs that
    // name a declared parameter, and --yes always a flag.
    for (const auto& c : commands()) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_FALSE(c.summary.empty());
        std::set<std::string_view> names;
        int varying = 0;
        for (const auto& p : c.parameters) {
            EXPECT_TRUE(names.insert(p.name).second) << p.name << " twice";
            EXPECT_FALSE(p.meaning.empty() && p.choices.empty()) << p.name;
            if (p.isOption()) {
                EXPECT_TRUE(isOptionWord(p.name)) << p.name;
                EXPECT_EQ(p.kind == Parameter::Kind::Flag, p.value.empty()) << p.name;
                EXPECT_GE(p.most, 1);
            } else {
                EXPECT_FALSE(torva::text::startsWith(p.name, "-")) << p.name;
                EXPECT_LE(p.least, p.most);
                // Only one argument may take a varying number of words, or the parser could
                // not tell where one ends.
                varying += p.least != p.most || !p.choices.empty() ? 1 : 0;
            }
            if (p.group != 0) {
                int members = 0;
                for (const auto& q : c.parameters)
                    if (q.group == p.group) {
                        ++members;
                        // Every member of a group must have the same least, so the members are
                        // either all required or all optional.
                        EXPECT_EQ(q.least, p.least) << q.name;
                    }
                EXPECT_GE(members, 2) << p.name;
            }
            if (!p.needs.empty()) {
                EXPECT_TRUE(std::any_of(c.parameters.begin(), c.parameters.end(),
                                        [&](const Parameter& q) { return q.name == p.needs; }))
                    << p.needs;
            }
            if (p.name == "--yes") {
                EXPECT_EQ(p.kind, Parameter::Kind::Flag);
            }
        }
        EXPECT_LE(varying, 1);
    }
}
