#include "core/app/help_file.h"
#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace torva;
using torva::test::TempDir;
using torva::test::writeFile;
using Lines = std::vector<std::string>;

namespace {

// A small help file: index, "@", sections; "Tabellen" exists twice, the later one wins.
const Lines kHelp = {
    "Einführung",         // 0
    "Tabellen",           // 1
    "Meta-Codes",         // 2
    "Codes zählen",       // 3
    "@",                  // 4
    "#Einführung",        // 5
    "Willkommen.",        // 6
    "siehe -> Tabellen",  // 7
    "#Tabellen",          // 8
    "alte Fassung",       // 9
    "I_tab",              // 10
    "#Meta-Codes",        // 11
    "Ein Metacode steht", // 12
    "I_tab",              // 13: inside the section: hidden, not acted on
    "für eine Gruppe.",   // 14
    "I_metac",            // 15
    "#Tabellen",          // 16
    "neue Fassung",       // 17
    "I_imtrus ",          // 18: not exactly a picture name: hidden, no picture
    "#Codes zählen",      // 19
    "Zählt Codes.",       // 20
};

} // namespace

TEST(HelpFile, IndexIsThePartBeforeTheAtLine) {
    EXPECT_EQ(helpIndex(kHelp), (Lines{"Einführung", "Tabellen", "Meta-Codes", "Codes zählen"}));
    // Without an "@" line the whole file is the index; " @" is not the separator.
    const Lines noAt = {"Einführung", " @", "#Einführung", "Text"};
    EXPECT_EQ(helpIndex(noAt), noAt);
    EXPECT_EQ(helpIndex(Lines{"@", "#A"}), Lines{});
}

TEST(HelpFile, TopicShowsTheLastMatchingSectionWithoutPictureMarkers) {
    struct Case {
        const char* title;
        Lines text;
        std::string picture;
    };
    const std::vector<Case> cases = {
        {"Einführung", {"Einführung", "Willkommen.", "siehe -> Tabellen"}, ""},
        // the later of the two sections; its "I_imtrus " line is hidden but asks for nothing
        {"Tabellen", {"Tabellen", "neue Fassung"}, ""},
        // ends in I_metac; the I_tab line inside is neither shown nor acted on
        {"Meta-Codes", {"Meta-Codes", "Ein Metacode steht", "für eine Gruppe."}, "I_metac"},
        // the last section runs to the end of the file
        {"Codes zählen", {"Codes zählen", "Zählt Codes."}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const HelpTopic topic = helpTopic(kHelp, c.title);
        EXPECT_TRUE(topic.found);
        EXPECT_EQ(topic.text, c.text);
        EXPECT_EQ(topic.picture, c.picture);
    }
}

TEST(HelpFile, TopicPictureAndMissingSections) {
    // A section whose last line names a picture shows it.
    const Lines withTab = {"T", "@", "#T", "Text", "I_tab", "#U", "I_imtrus"};
    EXPECT_EQ(helpTopic(withTab, "T").picture, "I_tab");
    EXPECT_EQ(helpTopic(withTab, "U").picture, "I_imtrus");
    EXPECT_EQ(helpTopic(withTab, "U").text, Lines{"U"});

    // A title without a section shows the title alone.
    const HelpTopic missing = helpTopic(withTab, "Fehlt");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.text, Lines{"Fehlt"});
    EXPECT_EQ(missing.picture, "");

    // An empty section at the end of the file.
    const HelpTopic empty = helpTopic(Lines{"E", "@", "#E"}, "E");
    EXPECT_TRUE(empty.found);
    EXPECT_EQ(empty.text, Lines{"E"});

    // The lookup starts at the given line: a section before it is not seen.
    EXPECT_FALSE(helpTopic(withTab, "T", 3).found);
    EXPECT_TRUE(helpTopic(withTab, "U", 3).found);
}

TEST(HelpFile, SearchSelectsFirstContainingEntryElseTheLast) {
    const Lines index = helpIndex(kHelp);
    struct Case {
        const char* search;
        std::size_t row;
    };
    const std::vector<Case> cases = {
        {"Codes", 2},      // "Meta-Codes" comes before "Codes zählen"
        {"  zählen ", 3},  // trimmed
        {"tabellen", 3},   // exact case: no entry contains it, the last entry is selected
        {"Nichts da", 3},  // no match: the last entry
        {"", 0},           // every entry contains the empty text
        {"Einführung", 0}, // umlauts match as they stand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(searchHelpIndex(index, c.search), std::optional<std::size_t>(c.row));
    }
    EXPECT_EQ(searchHelpIndex(Lines{}, "x"), std::nullopt);
}

TEST(HelpFile, CrossReferenceTarget) {
    struct Case {
        const char* line;
        std::optional<std::string> target;
    };
    const std::vector<Case> cases = {
        {"siehe -> Codes zählen", "Codes zählen"},
        {"->Tabellen", "abellen"}, // from the second character after "->"
        {"a -> b -> c", "b -> c"}, // the first "->" counts
        {"siehe ->", ""},
        {"-> Ärger", "Ärger"},
        {"keine Verweise - > hier", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(helpCrossReference(c.line), c.target);
    }
}

TEST(HelpFile, ReadsHelpAndAboutFromTheProgramDirectory) {
    TempDir dir;
    EXPECT_FALSE(readHelpFile(dir.str()).has_value());
    EXPECT_FALSE(readAboutFile(dir.str()).has_value());
    // A Windows-1252 help file and a differently cased about file are found and decoded.
    writeFile(dir.path() / "help.txt", "Einf\xFChrung\r\n@\r\n#Einf\xFChrung\r\nText\r\n");
    writeFile(dir.path() / "ABOUT.TXT", "TORVA 8\r\nVersion 8.0.0\r\n");
    EXPECT_EQ(readHelpFile(dir.str()), (Lines{"Einführung", "@", "#Einführung", "Text"}));
    EXPECT_EQ(readAboutFile(dir.str()), (Lines{"TORVA 8", "Version 8.0.0"}));
}

// The help file delivered with the program: every index title has a section, every
// cross-reference leads to exactly the topic it names, and the picture sections are there.
TEST(HelpFile, DeliveredHelpFileIsConsistent) {
    const auto demoPrg = std::filesystem::path(TORVA8_FIXTURES) / ".." / ".." / "demo" / "prg";
    const auto lines = readHelpFile(demoPrg.string());
    ASSERT_TRUE(lines.has_value());
    const Lines index = helpIndex(*lines);
    ASSERT_LT(index.size(), lines->size()) << "the help file needs an \"@\" line";
    ASSERT_GE(index.size(), 25u);

    std::set<std::string> pictures;
    for (const auto& title : index) {
        SCOPED_TRACE(title);
        const HelpTopic topic = helpTopic(*lines, title);
        EXPECT_TRUE(topic.found);
        EXPECT_GT(topic.text.size(), 3u);
        if (!topic.picture.empty())
            pictures.insert(topic.picture);
        for (const auto& line : topic.text) {
            const auto target = helpCrossReference(line);
            if (!target)
                continue;
            SCOPED_TRACE(line);
            const auto row = searchHelpIndex(index, *target);
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(index[*row], *target);
        }
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"I_tab", "I_metac", "I_imtrus"}));
    EXPECT_TRUE(helpTopic(*lines, "Tabellen: erstellen/editieren").picture == "I_tab");
    EXPECT_TRUE(helpTopic(*lines, "Meta-Codes: Definition erstellen/ändern").picture == "I_metac");
    EXPECT_TRUE(helpTopic(*lines, "QCA: Logische Minimierung").picture == "I_imtrus");
}
