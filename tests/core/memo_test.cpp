// Memos: the memo line, saving with its checks, deleting a key, the four listings and the
// export of the memo text.
#include "core/app/interaction.h"
#include "core/coding/memo.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

using namespace torva;
using namespace torva::coding;
using torva::test::crlf;
using torva::test::readFile;
using torva::test::writeFile;

namespace {

// Sep is the separator in the listings: a blank and 73 dashes. memoLines uses the dashes without
// the blank.
const std::string Sep = " " + std::string(73, '-');

struct MemoFixture : ::testing::Test {
    test::TempDir dir;
    RecordingInteraction ui;
    // The memo file lives in the fixture's temporary directory and does not exist until a save
    // writes it.
    std::filesystem::path file() const { return dir.path() / "P.ame"; }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : ui.messages)
            out.push_back(m.text);
        return out;
    }
};

} // namespace

// The fields are joined by "|a|", "|b|" and "|c|". The position is trimmed and right-aligned in 5
// characters, so " 35 " becomes "   35".
TEST(MemoLine, FormatAndParse) {
    // the position is the 5-character field however it was typed; an empty text line is two
    // blanks, every line ends in "@"
    EXPECT_EQ(memoLine("int1.mp3", " 35 ", "ANGST", {"erste", "", "dritte"}),
              "int1.mp3|a|   35|b|ANGST|c|erste@  @dritte@");
    auto m = parseMemo("int1.mp3|a|   35|b|ANGST|c|erste@  @dritte@");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->file, "int1.mp3");
    EXPECT_EQ(m->position, "   35");
    EXPECT_EQ(m->code, "ANGST");
    // decodeMemoText splits at each "@" and returns the empty line as the two blanks it was stored
    // as.
    EXPECT_EQ(decodeMemoText(m->text), (std::vector<std::string>{"erste", "  ", "dritte"}));
    // split at the first occurrence of each separator: the text may hold "|c|"
    m = parseMemo("a|a|1|b|X|c|x|c|y@");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "x|c|y@");
    // A line without the separators, or with "|c|" before "|b|", gives no memo.
    EXPECT_FALSE(parseMemo("no separators here"));
    EXPECT_FALSE(parseMemo("a|a|1|c|X|b|"));
    // a multi-line field: a line break at the very end starts no further line
    EXPECT_EQ(editorLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(editorLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MemoFixture, SaveChecksInOrderAndWritesNothing) {
    struct Case {
        std::string file, position, code;
        std::vector<std::string> text;
        MemoSaveOutcome outcome;
        std::string message;
    };
    // Each case passes the checks before the one it fails, which shows their order: file name,
    // text, "@", code, position present, then position in 0 to 99999. A text of only empty or
    // blank lines counts as none.
    const std::vector<Case> cases = {
        {"  ", "", "", {}, MemoSaveOutcome::NoFileName, " Kein Dateiname angegeben!"},
        {"a.mp3", "", "", {"", " "}, MemoSaveOutcome::NoText, "Kein Memo eingegeben!"},
        {"a.mp3",
         "",
         "",
         {"Mail an", "a@b.de"},
         MemoSaveOutcome::TextWithAt,
         "Das Zeichen \"@\" ist im Memotext nicht erlaubt -\rdie Memodatei trennt damit die "
         "Zeilen.\rDas Memo wird nicht gespeichert."},
        {"a.mp3", "", "", {"x"}, MemoSaveOutcome::NoCode, "Keine Codes ausgewählt!"},
        {"a.mp3", " ", "A", {"x"}, MemoSaveOutcome::NoPosition, "Zeile nicht gefunden!"},
        // Stored in the 5-character field, 123456 would become 23456.
        {"a.mp3",
         " 123456 ",
         "A",
         {"x"},
         MemoSaveOutcome::PositionOutOfRange,
         "Die Position \"123456\" passt nicht in eine Codierzeile:\rerlaubt sind 0 bis 99999."},
        {"a.mp3",
         "-5",
         "A",
         {"x"},
         MemoSaveOutcome::PositionOutOfRange,
         "Die Position \"-5\" passt nicht in eine Codierzeile:\rerlaubt sind 0 bis 99999."},
        {"a.mp3",
         "Anfang",
         "A",
         {"x"},
         MemoSaveOutcome::PositionOutOfRange,
         "Die Position \"Anfang\" passt nicht in eine Codierzeile:\rerlaubt sind 0 bis 99999."},
    };
    // Every refusal posts exactly one message and writes no memo file.
    for (const auto& c : cases) {
        ui.messages.clear();
        EXPECT_EQ(saveMemo(file(), c.file, c.position, c.code, c.text, ui), c.outcome);
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    }
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// Saving appends one line per memo, keeps earlier memos with the same key and posts nothing on
// success.
TEST_F(MemoFixture, SavingTwiceKeepsBothAndTheSegmentShowsBoth) {
    ASSERT_EQ(saveMemo(file(), "a.mp3", "35", "A", {"erster"}, ui), MemoSaveOutcome::Saved);
    ASSERT_EQ(saveMemo(file(), "b.mp3", "35", "A", {"andere Datei"}, ui), MemoSaveOutcome::Saved);
    // " 35" is stored as the same "   35" field as "35", so this memo has the same key as the
    // first.
    ASSERT_EQ(saveMemo(file(), "a.mp3", " 35", "A", {"zweiter", "", "Schluss"}, ui),
              MemoSaveOutcome::Saved);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readFile(file()),
              crlf({"a.mp3|a|   35|b|A|c|erster@", "b.mp3|a|   35|b|A|c|andere Datei@",
                    "a.mp3|a|   35|b|A|c|zweiter@  @Schluss@"}));
    auto lines = text::readLinesOrEmpty(file());
    // memoTextsFor joins the texts of every memo with this file, position and code in file order.
    // Here the memo for b.mp3 is left out.
    EXPECT_EQ(memoTextsFor(lines, "a.mp3", "   35", "A"),
              (std::vector<std::string>{"erster", "zweiter", "  ", "Schluss"}));
    // Position 36 and code "a" find nothing: the code is compared exactly.
    EXPECT_TRUE(memoTextsFor(lines, "a.mp3", "36", "A").empty());
    EXPECT_TRUE(memoTextsFor(lines, "a.mp3", "35", "a").empty());
}

TEST_F(MemoFixture, DeleteAsksAndRemovesEveryMemoOfTheKey) {
    writeFile(file(), crlf({"a.mp3|a|   35|b|A|c|eins@", "a.mp3|a|   35|b|AB|c|anderer Code@",
                            "a.mp3|a|   35|b|A|c|zwei@", "a.mp3|a|  350|b|A|c|drei@"}));
    const std::string before = readFile(file());

    // " NEIN ": nothing changes
    auto r = deleteMemos(file(), "a.mp3", "35", "A", ui);
    EXPECT_EQ(r.outcome, MemoDeleteOutcome::Declined);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].title, "Achtung:");
    EXPECT_EQ(ui.questions[0].text, "Wollen Sie dieses Memo wirklich löschen?");
    EXPECT_EQ(readFile(file()), before);

    // " JA ": the typed 35 names the stored field "   35"
    ui.scriptAnswers({true});
    // Only lines with code A and position "   35" go, 2 of them. The code "AB" and the position "
    // 350" stay.
    r = deleteMemos(file(), "a.mp3", "35", "A", ui);
    EXPECT_EQ(r.outcome, MemoDeleteOutcome::Deleted);
    EXPECT_EQ(r.removed, 2u);
    EXPECT_EQ(readFile(file()),
              crlf({"a.mp3|a|   35|b|AB|c|anderer Code@", "a.mp3|a|  350|b|A|c|drei@"}));
}

TEST_F(MemoFixture, DeletingTheOnlyMemoLeavesAnEmptyFile) {
    writeFile(file(), crlf({"a.mp3|a|    7|b|X|c|nur eins@"}));
    ui.scriptAnswers({true});
    // Removing the last memo leaves the file in place with no content.
    EXPECT_EQ(deleteMemos(file(), "a.mp3", "    7", "X", ui).outcome, MemoDeleteOutcome::Deleted);
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(readFile(file()), "");
}

TEST_F(MemoFixture, DeleteWithoutMemoFile) {
    ui.scriptAnswers({true});
    // Without a memo file nothing is deleted and a message explains how to write memos first. The
    // file is not created.
    EXPECT_EQ(deleteMemos(file(), "a.mp3", "1", "X", ui).outcome, MemoDeleteOutcome::NoMemoFile);
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "Keine Memos gespeichert -\rschreiben Sie zuerst Memos;\rklicken "
                              "Sie dazu in der Spalte \"M\"\rdie passende Zeile an."});
    EXPECT_FALSE(std::filesystem::exists(file()));
}

namespace {

// The line without separators is passed over by every listing.
const text::Lines Memos = {
    "int1.mp3|a|   35|b|ANGST|c|Er hat ANGST vor der Zukunft@  @zweite Zeile@",
    "int2.mp3|a|  120|b|Arbeit|c|Schicht@",
    "broken line without separators",
};

} // namespace

TEST_F(MemoFixture, ListingOfAllMemos) {
    // Each memo gets a block: file, code, position, "Memo:" with the first text line, each further
    // line behind a blank, then Sep. A header with the file path and a blank line comes first.
    auto l = memoListing(Memos, {MemoSelection::All, "", "", ""}, "/x/cod/P.ame", ui);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->lines, (std::vector<std::string>{
                            " Memos im Projekt  /x/cod/P.ame",
                            " ",
                            " Datei: int1.mp3",
                            " Code: : ANGST",
                            " Zeile:    35",
                            " Memo: Er hat ANGST vor der Zukunft",
                            "   ",
                            " zweite Zeile",
                            Sep,
                            " Datei: int2.mp3",
                            " Code: : Arbeit",
                            " Zeile:   120",
                            " Memo: Schicht",
                            Sep,
                        }));
    // memoLines holds only the memo texts, each followed by 73 dashes.
    EXPECT_EQ(l->memoLines,
              (std::vector<std::string>{"Er hat ANGST vor der Zukunft", "  ", "zweite Zeile",
                                        std::string(73, '-'), "Schicht", std::string(73, '-')}));
}

TEST_F(MemoFixture, ListingsBySelection) {
    // keyword search ignores letter case: Angst finds ANGST
    auto l = memoListing(Memos, {MemoSelection::Text, "", "", " Angst "}, "", ui);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->lines[0], " Suchen nach Memos mit >>Angst<<");
    EXPECT_EQ(l->lines[2], " Datei: int1.mp3");
    EXPECT_EQ(l->lines.size(), 2u + 7u);

    // code search is case-sensitive: ang does not find ANGST
    l = memoListing(Memos, {MemoSelection::Code, "", "ang", ""}, "", ui);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->lines, std::vector<std::string>{" Nichts gefunden!"});
    l = memoListing(Memos, {MemoSelection::Code, "", "Arb", ""}, "", ui);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->lines[0], " Suchen nach Memos mit >>Arb<<");
    EXPECT_EQ(l->lines[4], " Zeile:   120");

    // by data file: one more line before the separator
    l = memoListing(Memos, {MemoSelection::File, "int2.mp3", "", ""}, "", ui);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->lines,
              (std::vector<std::string>{" Suchen nach Memos mit >>int2.mp3<<", " ",
                                        " Datei: int2.mp3", " Code: : Arbeit", " Zeile:   120",
                                        " Memo: Schicht", " Datei: : int2.mp3", Sep}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MemoFixture, ListingsThatNeedAnEntry) {
    // A blank keyword or code gives no listing and posts one message for each kind of search.
    EXPECT_FALSE(memoListing(Memos, {MemoSelection::Text, "", "", "  "}, "", ui));
    EXPECT_FALSE(memoListing(Memos, {MemoSelection::Code, "", " ", ""}, "", ui));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Volltextsuche:  Nichts eingegeben!",
                                                    "Code: : Nichts eingegeben!"}));
}

// The export frames the file name and "code / position" between two rules and then indents every
// text line by two blanks, so an empty line becomes "  ".
TEST(MemoExport, FrameWithKeyThenText) {
    const std::string rule = "  __________________________________________________";
    EXPECT_EQ(memoTextExport("int1.mp3", "ANGST", "   35", {"Zeile eins", ""}),
              (std::vector<std::string>{rule, "  int1.mp3", "  ANGST /    35", rule, "  Zeile eins",
                                        "  "}));
}
