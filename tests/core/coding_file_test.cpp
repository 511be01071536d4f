/*
 * Tests the coding-file layer: how a data file's name maps to its coding file, how that file is
 * found regardless of letter case, how it is read (old Latin-1 bytes included) and written back as
 * sorted UTF-8 with CRLF, and how saveSegment checks typed positions and codes before it adds
 * lines. Each test works in its own TempDir, so files from one case never reach another. The last
 * test compares the sort that is told which lines changed, and the plain one, against a full
 * text::sortCaseBlind over random lines.
 */
#include "core/app/strings_coding.h"
#include "core/coding/coding_file.h"
#include "core/text/collation.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::TempDir;
using torva::test::writeFile;

// Each data name yields two candidate names: codingFileName keeps the stem's letter case, and
// codingFileNameLower lowers it, Ä to ä included. The extension is replaced, and for the
// four-letter webm the table expects .waco rather than .aco.
TEST(CodingFile, NamesByBothRules) {
    struct Case {
        const char* dataFile;
        const char* name;
        const char* lower;
    };
    const std::vector<Case> cases = {
        {"interview1.mp3", "interview1.aco", "interview1.aco"},
        {"poet1.txt", "poet1.aco", "poet1.aco"},
        {"Interview1.MP3", "Interview1.aco", "interview1.aco"},
        {"Ärger.ogg", "Ärger.aco", "ärger.aco"},
        // other extension lengths: both forms still name the same file
        {"talk.webm", "talk.waco", "talk.waco"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codingFileName(c.dataFile), c.name) << c.dataFile;
        EXPECT_EQ(codingFileNameLower(c.dataFile), c.lower) << c.dataFile;
    }
}

TEST(CodingFile, FoundWithoutRegardToLetterCase) {
    TempDir cod;
    writeFile(cod.path() / "interview1.aco", crlf({"    1    2A"}));
    // Only the lower-case file exists, so the lookup for "Interview1.MP3" returns that path,
    // although the first rule alone would give Interview1.aco.
    EXPECT_EQ(codingFilePath(cod.str(), "Interview1.MP3"), cod.path() / "interview1.aco");
    EXPECT_EQ(loadCodingFile(codingFilePath(cod.str(), "INTERVIEW1.mp3")),
              (text::Lines{"    1    2A"}));
    // a file that does not exist yet is named by the first rule
    EXPECT_EQ(codingFilePath(cod.str(), "Neu.mp3"), cod.path() / "Neu.aco");
    // A missing file loads as an empty list, while readCodingFile marks its absence with an empty
    // optional, so callers can tell "no file" from "no lines".
    EXPECT_TRUE(loadCodingFile(cod.path() / "Neu.aco").empty());
    EXPECT_FALSE(readCodingFile(cod.path() / "Neu.aco").has_value());
}

TEST(CodingFile, OldLatin1FileIsReadAndWrittenBackAsUtf8) {
    TempDir cod;
    const auto path = cod.path() / "alt.aco";
    // Windows-1252, blank lines between (they are no coding lines), unsorted
    writeFile(path, "  100  120\xC4rger\r\n   \r\n\r\n    3    9Gr\xFC\xDF"
                    "e\r\n   20   30/$Interviewer\r\n\t\r\n");
    const text::Lines expected = {"    3    9Grüße", "   20   30/$Interviewer", "  100  120Ärger"};
    // Loading keeps the file's order and drops the blank and whitespace-only lines, including the
    // one that holds only a tab; the Latin-1 bytes come back as UTF-8 Ärger and Grüße.
    text::Lines lines = loadCodingFile(path);
    EXPECT_EQ(lines,
              (text::Lines{"  100  120Ärger", "    3    9Grüße", "   20   30/$Interviewer"}));
    // Saving sorts by start (3, 20, 100) and writes UTF-8 with CRLF after every line, the last one
    // included.
    saveCodingFile(path, lines);
    EXPECT_EQ(readFile(path), "    3    9Grüße\r\n   20   30/$Interviewer\r\n  100  120Ärger\r\n");
    // The parsed lines follow the saved, sorted file, so index 2 is the line starting at 100 and
    // index 0 the one ending at 9.
    std::vector<CodingLine> parsed = readCodingLines(path);
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[2].code(), "Ärger");
    EXPECT_EQ(parsed[2].from(), 100);
    EXPECT_EQ(parsed[0].to(), 9);
    // The file is now UTF-8 and already sorted, so a second load equals the sorted expectation
    // without any reordering.
    EXPECT_EQ(expected, loadCodingFile(path));
}

TEST(CodingFile, SortsByStartEndAndCodeIgnoringCase) {
    TempDir cod;
    const auto path = cod.path() / "x.aco";
    // For start 20, end 25 comes before end 30. Among the 20..30 lines the codes compare ignoring
    // case: a and A tie and keep their input order (a came first), ärger falls between A and B,
    // and Zorn comes last.
    saveCodingFile(path, {"  100  200b", "   20   30a", "    3    4z", "   20   25b", "   20   30B",
                          "   20   30A", "   20   30ärger", "   20   30Zorn"});
    EXPECT_EQ(readFile(path),
              crlf({"    3    4z", "   20   25b", "   20   30a", "   20   30A", "   20   30ärger",
                    "   20   30B", "   20   30Zorn", "  100  200b"}));
}

TEST(CodingFile, SaveSegment) {
    struct Case {
        const char* what;
        std::string start, end;
        std::array<std::string, 3> codes;
        SaveSegmentOutcome outcome;
        // An empty list means saveSegment must not create the file at all.
        std::vector<std::string> file; // the coding file afterwards (empty: not written)
        // The messages that RecordingInteraction must have recorded, in order.
        std::vector<RecordingInteraction::Message> messages;
    };
    using M = RecordingInteraction::Message;
    // An adjacent repeat is stored once (A,A,B gives A and B), but a repeat further apart is kept
    // (A,B,A gives two A lines). Empty, blank or "@" entries are skipped, and kept codes are not
    // trimmed. Positions must parse as integers in 0..99999. A code containing | and an end before
    // the start are refused. Each refusal writes nothing and records exactly one message.
    const std::vector<Case> cases = {
        {"repeated neighbour is stored once",
         "5",
         "17",
         {"A", "A", "B"},
         SaveSegmentOutcome::Saved,
         {"    5   17A", "    5   17B"},
         {}},
        {"same code apart is stored twice",
         "5",
         "17",
         {"A", "B", "A"},
         SaveSegmentOutcome::Saved,
         {"    5   17A", "    5   17A", "    5   17B"},
         {}},
        {"empty entries are absent, codes kept untrimmed",
         " 40",
         "400 ",
         {"", " Wut ", "  "},
         SaveSegmentOutcome::Saved,
         {"   40  400 Wut "},
         {}},
        {"an entry @ is an absent code",
         "1",
         "2",
         {"@", "X", ""},
         SaveSegmentOutcome::Saved,
         {"    1    2X"},
         {}},
        {"largest position",
         "0",
         "99999",
         {"X", "", ""},
         SaveSegmentOutcome::Saved,
         {"    099999X"},
         {}},
        {"nothing entered",
         "1",
         "2",
         {"", " ", "@"},
         SaveSegmentOutcome::NothingEntered,
         {},
         {M{MessageKind::Information, "Nichts eingegeben!"}}},
        {"start not a number",
         "5x",
         "10",
         {"A", "", ""},
         SaveSegmentOutcome::InvalidNumber,
         {},
         {M{MessageKind::Error, "\"5x\" is an invalid integer"}}},
        {"empty end",
         "5",
         "",
         {"A", "", ""},
         SaveSegmentOutcome::InvalidNumber,
         {},
         {M{MessageKind::Error, "\"\" is an invalid integer"}}},
        {"end above 99999",
         "5",
         "100000",
         {"A", "", ""},
         SaveSegmentOutcome::PositionOutOfRange,
         {},
         {M{MessageKind::Error, "Die Position \"100000\" passt nicht in eine Codierzeile:\r"
                                "erlaubt sind 0 bis 99999."}}},
        {"negative start",
         "-1",
         "10",
         {"A", "", ""},
         SaveSegmentOutcome::PositionOutOfRange,
         {},
         {M{MessageKind::Error, "Die Position \"-1\" passt nicht in eine Codierzeile:\r"
                                "erlaubt sind 0 bis 99999."}}},
        {"a code with a bar",
         "5",
         "10",
         {"A", "Sehr|lang", ""},
         SaveSegmentOutcome::CodeWithBar,
         {},
         {M{MessageKind::Error, "Ein Code darf das Zeichen \"|\" nicht enthalten:\rSehr|lang\r"
                                "Der Code wird nicht gespeichert."}}},
        {"end before start",
         "120",
         "80",
         {"A", "", ""},
         SaveSegmentOutcome::EndBeforeStart,
         {},
         {M{MessageKind::Error,
            "Das Ende (bis) liegt vor dem Anfang (von):\rdas Segment wird nicht gespeichert."}}},
    };
    // A fresh directory per case means the file starts absent, so any content seen afterwards
    // comes from this one call.
    for (const auto& c : cases) {
        TempDir cod;
        const auto path = cod.path() / "x.aco";
        RecordingInteraction ui;
        EXPECT_EQ(saveSegment(path, c.start, c.end, c.codes, ui), c.outcome) << c.what;
        if (c.file.empty())
            EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
        else
            EXPECT_EQ(readFile(path), crlf(c.file)) << c.what;
        // ASSERT ends the test before the loop below could index past the recorded messages when
        // the counts differ.
        ASSERT_EQ(ui.messages.size(), c.messages.size()) << c.what;
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(ui.messages[i].kind, c.messages[i].kind) << c.what;
            EXPECT_EQ(ui.messages[i].text, c.messages[i].text) << c.what;
        }
    }
}

// A refused save leaves an existing file byte for byte as it was. An accepted one merges the new
// line and re-sorts the whole file, so 3..4 lands first even though the file listed 100 before 20.
TEST(CodingFile, SaveSegmentAddsToTheSortedFileAndRefusalLeavesItAlone) {
    TempDir cod;
    const auto path = cod.path() / "x.aco";
    const std::string before = "  100  200B\r\n   20   30A\r\n";
    writeFile(path, before);
    RecordingInteraction ui;
    EXPECT_EQ(saveSegment(path, "3", "100000", {"C", "", ""}, ui),
              SaveSegmentOutcome::PositionOutOfRange);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(saveSegment(path, "3", "4", {"C", "", ""}, ui), SaveSegmentOutcome::Saved);
    EXPECT_EQ(readFile(path), crlf({"    3    4C", "   20   30A", "  100  200B"}));
}

TEST(CodingFile, TypedPositionsAreStoredAsTheNumbersTheChecksRead) {
    // "0050" and "+20" pass the check as 50 and 20: the file holds 50 and 20, so that it sorts
    // and compares as the numbers (a text "0050" sorted after "  100")
    TempDir cod;
    const auto path = cod.path() / "x.aco";
    writeFile(path, crlf({"  100  200B"}));
    RecordingInteraction ui;
    // Positions are trimmed and read as numbers, so " +0120 " becomes 120 and is stored
    // right-aligned as "  120".
    ASSERT_EQ(saveSegment(path, "0050", " +0120 ", {"A", "", ""}, ui), SaveSegmentOutcome::Saved);
    ASSERT_EQ(saveSegment(path, "+20", "00030", {"C", "", ""}, ui), SaveSegmentOutcome::Saved);
    // The stored numbers sort numerically: 20, then 50, then 100.
    EXPECT_EQ(readFile(path), crlf({"   20   30C", "   50  120A", "  100  200B"}));
    const struct {
        std::string typed, field;
    } fields[] = {{"0050", "   50"},  {"+7", "    7"},  {" 00000 ", "    0"},
                  {"99999", "99999"}, {"x12", "  x12"}, {"", "     "}};
    // formatPosition right-aligns in five characters. A parsable text becomes its plain digits ("
    // 00000 " gives "    0"), while text that does not parse, such as x12 or an empty entry, is
    // padded as typed.
    for (const auto& f : fields)
        EXPECT_EQ(formatPosition(f.typed), f.field) << f.typed;
}

TEST(CodingFile, RemovesOnlyTheFirstEqualLine) {
    text::Lines lines = {"    5   17A", "    5   17A ", "    5   17B"};
    // formatSegmentLine builds "    5   17A", which matches the first line exactly; the later copy
    // with a trailing blank stays.
    EXPECT_TRUE(removeFirstCodingLine(lines, formatSegmentLine("5", "17", "A")));
    EXPECT_EQ(lines, (text::Lines{"    5   17A ", "    5   17B"}));
    // compared trimmed: the stored trailing blank does not matter
    EXPECT_TRUE(removeFirstCodingLine(lines, "    5   17A"));
    EXPECT_EQ(lines, (text::Lines{"    5   17B"}));
    // Neither a different code nor a different end matches, so nothing is removed and false is
    // returned.
    EXPECT_FALSE(removeFirstCodingLine(lines, "    5   17C"));
    EXPECT_FALSE(removeFirstCodingLine(lines, "    5   18B"));
    EXPECT_EQ(lines.size(), 1u);
}

// Sorting a file of which some lines were altered or added gives, with or without being told
// which, what one stable sort of all lines gives (equal lines, "a" and "A", in their order).
TEST(CodingFile, SortingAroundChangedLinesIsOneStableSort) {
    // The fixed seed keeps all 300 rounds reproducible.
    std::mt19937 rng(22);
    const std::vector<std::string> codes = {"A", "a", "Angst", "Ärger", "/$Interviewer", "B", "b"};
    const auto line = [&] {
        char pos[16];
        // Starts 0..5, ends 0..2 and a small code set produce many equal positions and codes that
        // differ only in case, which are the cases where stability decides the order.
        std::snprintf(pos, sizeof pos, "%5d%5d", static_cast<int>(rng() % 6),
                      static_cast<int>(rng() % 3));
        return std::string(pos) + codes[rng() % codes.size()];
    };
    for (int round = 0; round < 300; ++round) {
        text::Lines lines;
        for (std::size_t n = rng() % 40; n > 0; --n)
            lines.push_back(line());
        // The list starts sorted. About a quarter of its lines are then rewritten in place and up
        // to five are appended, and every touched index is recorded in moved.
        text::sortCaseBlind(lines);
        std::vector<std::uint32_t> moved;
        for (std::uint32_t i = 0; i < lines.size(); ++i)
            if (rng() % 4 == 0) {
                lines[i] = line();
                moved.push_back(i);
            }
        for (std::size_t n = rng() % 6; n > 0; --n) {
            // An appended line's index is the size before push_back.
            moved.push_back(static_cast<std::uint32_t>(lines.size()));
            lines.push_back(line());
        }
        // The reference is one full stable sort of the changed list; both variants must equal it
        // exactly, including the order of case-equal lines.
        text::Lines expected = lines;
        text::sortCaseBlind(expected);
        text::Lines told = lines, untold = lines;
        sortCodingLinesAround(told, moved);
        sortCodingLines(untold);
        ASSERT_EQ(told, expected) << round;
        ASSERT_EQ(untold, expected) << round;
    }
}
