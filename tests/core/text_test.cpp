/*
 * These tests cover the text helpers used throughout: decoding file bytes into lines across
 * encodings and line ends, writing files through a temporary file and a rename, resolving names in
 * a folder regardless of case, and checking names for safety. Further tests cover shortening long
 * names, case-blind sorting (compared against an ICU collator), numbering distinct texts, strict
 * integer parsing, code-point string cuts and semicolon CSV. The file tests each work in their own
 * TempDir, so no test depends on another.
 */
#include "core/text/collation.h"
#include "core/text/csv.h"
#include "core/text/paths.h"
#include "core/text/string_ids.h"
#include "core/text/strings_util.h"
#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>
#include <unicode/ucol.h>

using namespace torva;
using torva::test::readFile;
using torva::test::TempDir;
using torva::test::writeFile;

TEST(TextFile, DecodesEncodingsAndLineEnds) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Decoding is chosen per file by a byte-order mark. Without one, each line is taken as UTF-8
    // only if it is valid UTF-8 and otherwise as windows-1252, so one file can mix both. CR, LF
    // and CRLF each end a line. Empty inner lines are kept, while an empty piece after the last
    // line end is dropped.
    const std::vector<Case> cases = {
        {"windows-1252 umlauts",
         "\xC4rger \xFC"
         "ber M\xFC"
         "ll\r\n\x80 5\r\n",
         {"Ärger über Müll", "€ 5"}},
        {"utf-8 with byte-order mark", "\xEF\xBB\xBFÄrger\r\nZorn", {"Ärger", "Zorn"}},
        {"utf-16 LE with byte-order mark",
         std::string("\xFF\xFE\xC4\x00r\x00\r\x00\n\x00Z\x00", 12),
         {"Är", "Z"}},
        {"utf-16 BE with byte-order mark",
         std::string("\xFE\xFF\x00\xC4\x00r\x00\n\x00Z", 10),
         {"Är", "Z"}},
        {"mixed line ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines kept, empty rest dropped", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"invalid UTF-8 line read as 1252", "gut ä\r\nschlecht \xE4\r\n", {"gut ä", "schlecht ä"}},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF", {"À¯"}},
        {"truncated sequence at the end", "ab\xC3", {"abÃ"}},
        {"empty file", "", {}},
        {"byte-order mark and a 1252 line",
         "\xEF\xBB\xBF"
         "a\r\n\xE4\r\n\r\n",
         {"a", "ä", ""}},
        {"long lines, ends at every offset",
         "0123456789abcdefghij\r\n123456789\r1234567\n12345678\r\n\r\nx",
         {"0123456789abcdefghij", "123456789", "1234567", "12345678", "", "x"}},
        {"1252 line between empty ones", "\r\n\xE4\n\rb", {"", "ä", "", "b"}},
    };
    // Both ways of reading, by lines and as one decoded text split afterwards, must give the same
    // lines for every case.
    for (const auto& c : cases) {
        EXPECT_EQ(text::decodeLines(c.bytes), c.lines) << c.what;
        // The whole text decoded at once has the same lines.
        std::vector<std::string> lines;
        text::forEachLine(text::decodeText(c.bytes),
                          [&](std::string_view l) { lines.emplace_back(l); });
        EXPECT_EQ(lines, c.lines) << c.what << " (as one text)";
    }
}

TEST(TextFile, ReadMissingFileGivesNothing) {
    TempDir dir;
    // A missing file is reported as no value, which differs from an empty file; the OrEmpty
    // variant folds both into an empty list.
    EXPECT_FALSE(text::readLines(dir.path() / "nope.txt").has_value());
    EXPECT_TRUE(text::readLinesOrEmpty(dir.path() / "nope.txt").empty());
}

TEST(TextFile, WritesUtf8WithCrLfAfterEveryLine) {
    TempDir dir;
    auto p = dir.path() / "out.txt";
    // Every line, including the last, gets CRLF. Reading the file back gives the same three lines,
    // the empty one included.
    text::writeLines(p, {"Ärger", "", "Zorn"});
    EXPECT_EQ(readFile(p), "Ärger\r\n\r\nZorn\r\n");
    EXPECT_EQ(*text::readLines(p), (std::vector<std::string>{"Ärger", "", "Zorn"}));
    // no temporary file is left behind
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(TextFile, FailedWriteLeavesOldFileWhole) {
    TempDir dir;
    // The target is a directory that is not empty: the rename over it fails.
    auto target = dir.path() / "coding.aco";
    // A non-empty directory at the target path makes the final rename fail, so writeLines throws
    // FileError, the directory's contents stay untouched and the temporary file is removed again.
    std::filesystem::create_directory(target);
    writeFile(target / "keep", "x");
    EXPECT_THROW(text::writeLines(target, {"new"}), text::FileError);
    EXPECT_EQ(readFile(target / "keep"), "x");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file must be removed";

    // A directory that cannot be written: the old file stays as it was.
    if (::geteuid() != 0) {
        auto old = dir.path() / "old.txt";
        writeFile(old, "alt\r\n");
        ::chmod(dir.path().c_str(), 0555);
        // Without write permission on the folder no temporary file can be created, so the write
        // throws before the old file is touched. The permission is restored so the folder can be
        // cleaned up afterwards.
        EXPECT_THROW(text::writeLines(old, {"neu"}), text::FileError);
        ::chmod(dir.path().c_str(), 0755);
        EXPECT_EQ(readFile(old), "alt\r\n");
    }
}

TEST(Paths, ResolvesNamesIgnoringCase) {
    TempDir dir;
    writeFile(dir.path() / "Interview1.ACO", "x");
    writeFile(dir.path() / "ärger.txt", "x");
    // The existing entry whose name matches ignoring case is returned, umlaut case included. With
    // no match, the path is the folder joined with the name exactly as given.
    EXPECT_EQ(text::resolveInDir(dir.path(), "interview1.aco").filename(), "Interview1.ACO");
    EXPECT_EQ(text::resolveInDir(dir.path(), "ÄRGER.TXT").filename(), "ärger.txt");
    EXPECT_TRUE(text::existsInDir(dir.path(), "INTERVIEW1.aco"));
    EXPECT_EQ(text::resolveInDir(dir.path(), "neu.aco"), dir.path() / "neu.aco");
    EXPECT_FALSE(text::existsInDir(dir.path(), "neu.aco"));
    // a writer replaces the existing file instead of creating a second one
    text::writeLines(text::resolveInDir(dir.path(), "INTERVIEW1.aco"), {"y"});
    EXPECT_EQ(readFile(dir.path() / "Interview1.ACO"), "y\r\n");
    // The writer replaced the existing file, so no second file spelled in upper case appears
    // beside it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "INTERVIEW1.aco"));
}

TEST(Paths, SafeFileNames) {
    // Names with either kind of separator, any control character or an embedded NUL, and names
    // made only of dots (also when blanks surround them), are refused. A leading dot, inner dots,
    // and empty or blank names pass this check.
    EXPECT_TRUE(text::isSafeFileName("katalog"));
    EXPECT_TRUE(text::isSafeFileName("Ärger 2"));
    EXPECT_FALSE(text::isSafeFileName("../x"));
    EXPECT_FALSE(text::isSafeFileName("a/b"));
    EXPECT_FALSE(text::isSafeFileName("a\\b"));
    EXPECT_FALSE(text::isSafeFileName(".."));
    // Control characters and names of dots only.
    for (const char* bad : {"P\n2", "P\r", "a\tb", "x\x7F", ".", "...", " . "})
        EXPECT_FALSE(text::isSafeFileName(bad)) << bad;
    EXPECT_FALSE(text::isSafeFileName(std::string("a\0b", 3)));
    for (const char* good : {".hidden", "a.b", "v1.2.txt", "", "  "})
        EXPECT_TRUE(text::isSafeFileName(good)) << good;
}

TEST(Strings, QuotedNamesAreShortened) {
    EXPECT_EQ(text::quotedName("kurz"), "kurz");
    // Names longer than 120 code points are cut to 120 and get "..." appended. The cut counts the
    // umlaut as one code point, so 119 a's plus the first "ä" are kept, and a name of exactly 120
    // stays whole.
    const std::string longName = std::string(119, 'a') + "ää" + std::string(10000000, 'b');
    EXPECT_EQ(text::quotedName(longName), std::string(119, 'a') + "ä...");
    EXPECT_EQ(text::quotedName(std::string(120, 'a')), std::string(120, 'a'));
}

TEST(Collation, CaseBlindOrderWithUmlautsBesideBaseLetters) {
    std::vector<std::string> words = {"Zorn", "Ärger", "angst", "Angst", "Apfel", "ärger"};
    // Order ignores case and puts umlaut words beside their base letter, so "Apfel" comes before
    // "Ärger". Equal texts keep their input order: "angst" arrives before "Angst" and "Ärger"
    // before "ärger".
    text::sortCaseBlind(words);
    EXPECT_EQ(words,
              (std::vector<std::string>{"angst", "Angst", "Apfel", "Ärger", "ärger", "Zorn"}));
    std::vector<std::string> four = {"Angst", "Ärger", "angst", "Zorn"};
    text::sortCaseBlind(four);
    EXPECT_EQ(four, (std::vector<std::string>{"Angst", "angst", "Ärger", "Zorn"}))
        << "equal texts keep their order (stable)";
    EXPECT_EQ(text::compareCaseBlind("Angst", "angst"), 0);
}

TEST(Collation, CodingLinesSortByStartThenEndThenCode) {
    // Coding lines hold right-aligned numbers in fixed-width fields, and a blank sorts before
    // digits, so text order follows numeric order. " 3" therefore comes before "12" and "100",
    // segment end breaks ties, and then the code ("a" before "B" ignoring case).
    std::vector<std::string> lines = {"  100  200angst", "   20   30B", "    3    9A",
                                      "   12  345Angst", "   20   25Z", "   20   30a"};
    text::sortCaseBlind(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"    3    9A", "   12  345Angst", "   20   25Z",
                                               "   20   30a", "   20   30B", "  100  200angst"}));
}

// The comparison decides texts of blanks, digits and ASCII letters without the collator: on
// texts mixing those with other characters (accents, combining marks, punctuation, controls)
// it must give the collator's own answer every time.
TEST(Collation, OrderWithoutTheCollatorIsTheCollatorsOrder) {
    UErrorCode err = U_ZERO_ERROR;
    UCollator* icu = ucol_open("", &err);
    ASSERT_TRUE(U_SUCCESS(err));
    // Secondary strength ignores case differences but still tells accents apart, which is the
    // order that compareCaseBlind must match.
    ucol_setStrength(icu, UCOL_SECONDARY);
    const std::vector<std::string> pieces = {" ",
                                             "0",
                                             "9",
                                             "a",
                                             "A",
                                             "l",
                                             "L",
                                             "z",
                                             "Z",
                                             "\xc3\xa4",
                                             "\xc3\x84",
                                             "\xcc\x88",
                                             "\xcc\x81",
                                             "\xc2\xb7",
                                             "/",
                                             "$",
                                             "-",
                                             "_",
                                             "\t",
                                             "@",
                                             "\xc3\x9f",
                                             "ss",
                                             "\xef\xac\x81",
                                             "fi"};
    // The fixed seed makes every run draw the same 20000 pairs, so a failure can be reproduced.
    std::mt19937 rng(28);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, 12);
    const auto text = [&] {
        std::string s;
        for (std::size_t n = length(rng); n > 0; --n)
            s += pieces[piece(rng)];
        return s;
    };
    for (int k = 0; k < 20000; ++k) {
        std::string a = text(), b = text();
        // Each third of the draws is biased, either toward one text being a prefix of the other or
        // toward pairs sharing their first half. Every fifth pair also gets a long common start
        // that differs only in case, so the comparison must look past that start.
        if (k % 3 == 0)
            b = a + text(); // one the start of the other
        if (k % 3 == 1)
            b = a.substr(0, a.size() / 2) + text();
        if (k % 5 == 0) // coding lines of one segment: a long start in common
            a = "   10   20Kategorie " + a, b = "   10   20kategorie " + b;
        const UCollationResult r = ucol_strcollUTF8(icu, a.data(), static_cast<int32_t>(a.size()),
                                                    b.data(), static_cast<int32_t>(b.size()), &err);
        // The collator's result is mapped onto -1, 0 and 1, and compareCaseBlind must return
        // exactly these values. ASSERT stops at the first mismatch and prints both texts.
        const int expected = r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
        ASSERT_EQ(text::compareCaseBlind(a, b), expected) << '"' << a << "\" \"" << b << '"';
    }
    ucol_close(icu);
}

// Texts that agree in their first and last eight bytes and their length (long codes that
// differ only in the middle) are told apart; numbers follow the order of first meeting, also
// while the table grows.
TEST(StringIds, TellsApartTextsThatDifferOnlyInTheMiddle) {
    // The 305 texts are added in order and must get ids 0 to 304. The second pass checks that
    // adding a text again returns its old id, and that find and text agree with that id.
    text::StringIds ids;
    std::vector<std::string> texts = {"", "a", "A", "Kategorie 0001", "kategorie 0001"};
    for (int i = 0; i < 300; ++i)
        texts.push_back("Kategorie " + std::to_string(1000 + i) + " Unterkategorie");
    for (std::uint32_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(ids.add(texts[i]), i) << texts[i];
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(ids.add(texts[i]), i);
        EXPECT_EQ(ids.find(texts[i]), i);
        EXPECT_EQ(ids.text(i), texts[i]);
    }
    EXPECT_EQ(ids.size(), texts.size());
    EXPECT_FALSE(ids.contains("Kategorie 9999 Unterkategorie"));
    // A trailing blank makes a different text, which is not found.
    EXPECT_FALSE(ids.contains("Kategorie 0001 "));
}

TEST(StringsUtil, StrictIntegerConversion) {
    struct Case {
        const char* in;
        std::optional<long long> out;
    };
    // Leading blanks and one sign are accepted and leading zeros are ignored. Trailing blanks,
    // letters, hex, decimals, an empty text and values too large for long long all give no value.
    const std::vector<Case> cases = {{"12", 12},   {"   345", 345}, {"-7", -7},
                                     {"+7", 7},    {"", {}},        {"   ", {}},
                                     {"12 ", {}},  {"1a", {}},      {"a", {}},
                                     {"0x10", {}}, {"1.5", {}},     {"99999999999999999999", {}},
                                     {"00042", 42}};
    for (const auto& c : cases)
        EXPECT_EQ(text::parseInt(c.in), c.out) << '"' << c.in << '"';
    // toIntOr0 falls back to 0 wherever parseInt would give no value.
    EXPECT_EQ(text::toIntOr0("  x"), 0);
    EXPECT_EQ(text::toIntOr0("   17"), 17);
}

TEST(StringsUtil, CodePointLengthPadAndCut) {
    // Lengths and cuts count code points, not bytes, so "Ärger" has length 5 and padding it to 7
    // adds two blanks. cpRight returns a shorter text whole, cpMid starts at zero-based index 1,
    // and cpDropRight by 4 removes the trailing separator and "prg".
    EXPECT_EQ(text::cpLength("Ärger"), 5u);
    EXPECT_EQ(text::padRight("Ärger", 7), "Ärger  ");
    EXPECT_EQ(text::padLeft("ä", 3), "  ä");
    EXPECT_EQ(text::cpLeft("Übermut", 3), "Übe");
    EXPECT_EQ(text::cpRight("     12345", 5), "12345");
    EXPECT_EQ(text::cpRight("ab", 5), "ab");
    EXPECT_EQ(text::cpDropRight("C:\\X\\prg", 4), "C:\\X");
    EXPECT_EQ(text::cpDropRight("/ä/prg", 4), "/ä");
    EXPECT_EQ(text::cpDropLeft("ÄÖÜ", 1), "ÖÜ");
    EXPECT_EQ(text::cpMid("Ärgernis", 1, 4), "rger");
    EXPECT_EQ(text::trim("  a b \t"), "a b");
    EXPECT_EQ(text::toLower("ÄRGER.TXT"), "ärger.txt");
    // Upper-casing can lengthen a text, since "ß" becomes "SS".
    EXPECT_EQ(text::toUpper("straße"), "STRASSE");
    // A lone CR and a CRLF each become a single LF.
    EXPECT_EQ(text::crToLf("a\rb\r\nc"), "a\nb\nc");
}

TEST(Csv, QuotesOnlyFieldsThatNeedItAndSplitsThemBack) {
    struct Case {
        std::vector<std::string> fields;
        std::string line;
    };
    const Case cases[] = {
        {{"", "A", "B"}, ";A;B"},
        {{"Lob", "         3", "0"}, "Lob;         3;0"},
        {{"Arbeit; Familie", "3"}, "\"Arbeit; Familie\";3"},
        {{"sagt \"nein\"", ""}, "\"sagt \"\"nein\"\"\";"},
        {{"zwei\r\nZeilen"}, "\"zwei\r\nZeilen\""},
        {{"Größe", "/$Befragte"}, "Größe;/$Befragte"},
    };
    for (const auto& c : cases) {
        // Fields are joined with ";". Only fields containing ";", a quote or a line break are
        // quoted, with inner quotes doubled, and empty fields stay unquoted. splitCsvLine must
        // give back exactly the same fields.
        EXPECT_EQ(text::csvLine(c.fields), c.line);
        EXPECT_EQ(text::splitCsvLine(c.line), c.fields) << c.line;
    }
    // Lines we did not write: text after a closing quote is kept, an open quote runs to the end.
    EXPECT_EQ(text::splitCsvLine("\"a;b\"c;d"), (std::vector<std::string>{"a;bc", "d"}));
    EXPECT_EQ(text::splitCsvLine("\"a;b"), (std::vector<std::string>{"a;b"}));
    // An empty line is one empty field, not zero fields.
    EXPECT_EQ(text::splitCsvLine(""), (std::vector<std::string>{""}));
}
