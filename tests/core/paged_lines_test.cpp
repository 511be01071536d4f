// Reading a text file in pages: the line index built piece by piece, lines read back from
// disk, and the search through the file.
#include "core/text/paged_lines.h"

#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torva;
using text::PagedLines;
using torva::test::TempDir;
using torva::test::writeFile;

namespace {

std::vector<std::string> allLines(PagedLines& f) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < f.lineCount(); ++i)
        out.push_back(f.line(i));
    return out;
}

} // namespace

TEST(PagedLines, LinesAsTheTextReaderSeesThem) {
    TempDir dir;
    const auto path = dir.path() / "work.}}}";
    // every kind of line end, an empty line, Windows-1252, the byte 7F, a rest without end
    const std::string bytes = "\xEF\xBB\xBF"
                              "eins\r\nzwei\nd\xE4nisch\r\r\n\x7F--> X\r\nEnde";
    writeFile(path, bytes);
    for (std::size_t step : {std::size_t(1), std::size_t(2), std::size_t(5), std::size_t(1000)}) {
        SCOPED_TRACE(step);
        PagedLines f(path);
        while (!f.indexMore(step)) {
        }
        EXPECT_EQ(allLines(f), text::decodeLines(bytes));
        EXPECT_EQ(allLines(f),
                  (std::vector<std::string>{"eins", "zwei", "dänisch", "", "\x7F--> X", "Ende"}));
        EXPECT_EQ(f.longestLine(), 7u);
    }
    // the empty rest after the last line end is no line; an empty file has none
    writeFile(path, "a\r\n\r\n");
    PagedLines two(path);
    two.indexMore(1 << 20);
    EXPECT_EQ(allLines(two), (std::vector<std::string>{"a", ""}));
    writeFile(path, "");
    PagedLines none(path);
    EXPECT_TRUE(none.indexMore(10));
    EXPECT_EQ(none.lineCount(), 0u);
    EXPECT_THROW(PagedLines(dir.path() / "fehlt"), text::FileError);
}

TEST(PagedLines, ManyBlocksReadInAnyOrderWhileTheIndexGrows) {
    TempDir dir;
    const auto path = dir.path() / "big.txt";
    std::string bytes;
    const std::size_t n = 10'000;
    for (std::size_t i = 0; i < n; ++i)
        bytes += "Zeile " + std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    writeFile(path, bytes);
    PagedLines f(path);
    f.indexMore(5000);
    EXPECT_FALSE(f.indexed());
    const std::size_t early = f.lineCount();
    ASSERT_GT(early, 100u);
    ASSERT_LT(early, n);
    EXPECT_EQ(f.line(early - 1), "Zeile " + std::to_string(early - 1));
    while (!f.indexMore(3333)) {
    }
    ASSERT_EQ(f.lineCount(), n);
    for (std::size_t i : {n - 1, std::size_t(0), std::size_t(64), std::size_t(63), early - 1,
                          std::size_t(5000), n / 2 + 7})
        EXPECT_EQ(f.line(i), "Zeile " + std::to_string(i)) << i;
    EXPECT_EQ(f.line(n), "");
}

TEST(PagedLines, OverlongLinesAreCutAtACharacter) {
    TempDir dir;
    const auto path = dir.path() / "long.txt";
    // "ä" is two bytes: the cut falls inside the last one that would fit
    std::string longLine = "a";
    while (longLine.size() < PagedLines::MaxLineBytes + 100)
        longLine += "ä";
    writeFile(path, longLine + "\r\nnach\r\n");
    PagedLines f(path);
    f.indexMore(1 << 20);
    ASSERT_EQ(f.lineCount(), 2u);
    const std::string shown = f.line(0);
    EXPECT_EQ(shown.size(), PagedLines::MaxLineBytes - 1);
    EXPECT_EQ(shown, longLine.substr(0, PagedLines::MaxLineBytes - 1));
    EXPECT_EQ(f.longestLine(), PagedLines::MaxLineBytes);
    EXPECT_EQ(f.line(1), "nach");
}

TEST(PagedLines, FindSearchesTheFileFromALine) {
    TempDir dir;
    const auto path = dir.path() / "work.}}}";
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += (i == 10 || i == 2990 ? "  12-  40: Ärger\r\n" : "  12-  40: Angst\r\n");
    bytes += "letzte";
    writeFile(path, bytes);
    PagedLines f(path);
    f.indexMore(100); // the search indexes as far as it reads
    EXPECT_EQ(f.find("Ärger", 0), std::optional<std::size_t>(10));
    EXPECT_EQ(f.find("Ärger", 10), std::optional<std::size_t>(10));
    EXPECT_EQ(f.find("Ärger", 11), std::optional<std::size_t>(2990));
    EXPECT_EQ(f.line(2990), "  12-  40: Ärger");
    EXPECT_EQ(f.find("letzte", 0), std::optional<std::size_t>(3000));
    EXPECT_EQ(f.find("Ärger", 2991), std::nullopt);
    EXPECT_EQ(f.find("nirgends", 0), std::nullopt);
    EXPECT_EQ(f.find("", 0), std::nullopt);
    EXPECT_EQ(f.find("Angst", 5000), std::nullopt);
}
