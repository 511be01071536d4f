#pragma once
// The lines of a text file of any size, read in pages from disk: the result viewer shows a
// listing of gigabytes without holding it in memory.
//
// The file is indexed incrementally (indexMore), so the first lines can be shown before the
// end of the file has been read. The index keeps the byte offset of every 64th line, and the
// lines asked for are read block by block through a small cache; memory stays bounded by the
// number of lines, not by their text.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::text {

class PagedLines {
public:
    // Lines per index entry and cache block.
    static constexpr std::size_t BlockLines = 64;
    // A longer line is cut (at a character boundary) to this many bytes when it is read.
    static constexpr std::size_t MaxLineBytes = 16 * 1024;

    // Opens the file; throws FileError when it cannot be opened. Nothing is indexed yet.
    explicit PagedLines(const std::filesystem::path& path);

    // Reads up to `bytes` more of the file into the index; true when the whole file is indexed.
    bool indexMore(std::size_t bytes);
    bool indexed() const { return indexed_; }
    std::uint64_t fileSize() const { return size_; }
    std::uint64_t indexedBytes() const { return scanned_; }

    // Lines found so far (all of them once indexed): CR LF, LF and CR end a line, and the
    // empty rest after the last line end is no line.
    std::size_t lineCount() const { return lines_; }
    // The longest line found so far, in bytes (at most MaxLineBytes).
    std::size_t longestLine() const { return longest_; }

    // Line `i` (< lineCount()) decoded to UTF-8: valid UTF-8 stays, anything else is read as
    // Windows-1252; a UTF-8 byte-order mark at the start of the file is no part of it.
    std::string line(std::size_t i);

    // The first line from `from` on whose bytes contain `needle` (a UTF-8 text, compared
    // exactly); nothing when no line to the end of the file does. Indexes as far as it reads.
    // `keepGoing` is called between pieces of the file with the part searched (0 to 1); the
    // search ends without a result when it returns false.
    std::optional<std::size_t> find(std::string_view needle, std::size_t from,
                                    const std::function<bool(double)>& keepGoing = {});

private:
    using Block = std::vector<std::string>;
    const Block& block(std::size_t b);
    Block readBlock(std::size_t b);
    // From a line start on, over the bytes before `limit` or until `maxEnds` line ends are
    // passed: where the walk stopped (after the last line end passed) and the ends passed.
    struct Walk {
        std::uint64_t pos;
        std::size_t ends;
    };
    Walk walkLines(std::uint64_t start, std::uint64_t limit, std::size_t maxEnds);
    std::size_t lineAtOffset(std::uint64_t offset);
    void lineEnded(std::uint64_t nextStart);

    std::filesystem::path path_;
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::uint64_t scanned_ = 0;   // bytes of the file the index has seen
    std::uint64_t lineStart_ = 0; // where the line being scanned began
    bool pendingCr_ = false;      // the last byte scanned was a CR
    bool indexed_ = false;
    std::size_t lines_ = 0;
    std::size_t longest_ = 0;
    std::vector<std::uint64_t> blockStarts_; // offset of line 0, 64, 128, ...

    // A few blocks of decoded lines, the most recently used first.
    static constexpr std::size_t CachedBlocks = 256;
    std::list<std::pair<std::size_t, Block>> cache_;
    std::unordered_map<std::size_t, std::list<std::pair<std::size_t, Block>>::iterator> cached_;
};

} // namespace torva::text
