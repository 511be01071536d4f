// Reading a text file front to back in pieces: the same lines as reading it whole, whatever
// falls on the border of two pieces, and bounded lines.
#include "core/text/line_reader.h"

#include "core/text/text_file.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torva;
using torva::test::TempDir;
using torva::test::writeFile;

namespace {

std::vector<std::string> readAll(const std::filesystem::path& p,
                                 std::size_t maxLine = text::LineReader::DefaultMaxLineBytes) {
    text::LineReader r(p, maxLine);
    std::vector<std::string> out;
    std::string_view line;
    while (r.next(line))
        out.emplace_back(line);
    return out;
}

constexpr std::size_t Piece = 1 << 20; // the reader's piece

} // namespace

TEST(LineReader, SameLinesAsTheWholeFileReader) {
    const std::string nearBorder(Piece - 1, 'a');
    // Lines of 0 to 19 bytes, so that their ends fall on every place of an eight-byte word.
    std::string everyPlace;
    for (int n = 0; n < 20; ++n)
        everyPlace += std::string(static_cast<std::size_t>(n), static_cast<char>('a' + n)) +
                      (n % 3 == 0   ? "\r\n"
                       : n % 3 == 1 ? "\n"
                                    : "\r");
    struct Case {
        std::string name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"line ends of every kind", "a\r\nb\nc\rd"},
        {"empty lines kept, empty rest dropped", "\r\n\n\ra\r\n"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF"
                                  "eins\r\nzwei"},
        {"Windows-1252 line beside UTF-8", "\xC4rger\r\n\xC3\x84rger\r\n"},
        {"UTF-16 LE", std::string("\xFF\xFE"
                                  "a\0\r\0\n\0b\0",
                                  10)},
        {"CR LF split by the border", nearBorder + "\r\nnext\r\n"},
        {"CR at the border, no LF", nearBorder + "\rnext"},
        {"line across the border", nearBorder + "bcdef\r\nnext"},
        {"line end right after the border", nearBorder + "b\nc"},
        {"last line without end at the border", std::string(Piece, 'z')},
        {"line ends at every place of a word", everyPlace},
        {"line ends at every place of a word, with a mark",
         "\xEF\xBB\xBF" + everyPlace + "\xC3\x84rger und mehr\r\nende"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto p = dir.path() / "f.txt";
        writeFile(p, c.bytes);
        // Lines as long as a piece are kept whole here, to compare them with the whole file's.
        const auto lines = readAll(p, 2 * Piece);
        EXPECT_TRUE(lines == text::decodeLines(c.bytes)) << lines.size() << " lines";
    }
}

TEST(LineReader, AbsentFileHasNoLinesAndLongLinesAreCut) {
    TempDir dir;
    text::LineReader none(dir.path() / "none.txt");
    std::string_view line;
    EXPECT_FALSE(none.exists());
    EXPECT_FALSE(none.next(line));

    // "x" and then two-byte characters: the cut after 65,536 bytes would split one, which
    // goes whole; the rest of the line is skipped, the next line read as it is.
    std::string umlauts;
    for (int i = 0; i < 40000; ++i)
        umlauts += "ä";
    const auto p = dir.path() / "long.txt";
    writeFile(p, "x" + umlauts + "\r\nnext\r\n" + std::string(3 * Piece, ' '));
    std::string expected = "x";
    for (int i = 0; i < 32767; ++i)
        expected += "ä";
    EXPECT_TRUE(readAll(p) ==
                (std::vector<std::string>{expected, "next", std::string(65536, ' ')}));
}
