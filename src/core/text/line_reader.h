#pragma once
// The lines of a text file read front to back in pieces, decoded as readLines decodes them:
// memory stays that of one piece and one line, however large the file. A long run over
// files of unknown size (the intercoder comparison) reads through this instead of loading
// each file whole.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torva::text {

class LineReader {
public:
    // A line longer than this is cut to as many bytes (at a character boundary); the rest of
    // it is skipped.
    static constexpr std::size_t DefaultMaxLineBytes = 64 * 1024;

    // Opens the file; throws FileError when it exists but cannot be opened or read. An absent
    // file has no lines (exists() is false).
    explicit LineReader(const std::filesystem::path& path,
                        std::size_t maxLineBytes = DefaultMaxLineBytes);

    bool exists() const { return exists_; }

    // The next line in UTF-8 (valid UTF-8 stays, anything else is read as Windows-1252);
    // false at the end of the file. The view holds until the next call. CR LF, LF and CR end a
    // line; the empty rest after the last line end is no line.
    bool next(std::string_view& line);

private:
    bool refill();
    bool take(std::string_view raw, std::string_view& line);
    bool takeCarry(std::string_view& line);
    void keep(std::string_view piece);

    std::filesystem::path path_;
    std::ifstream in_;
    bool exists_ = false;
    bool eof_ = false;
    std::size_t maxLine_;
    std::unique_ptr<char[]> buf_; // PieceBytes, not cleared: every byte used is read first
    std::size_t pos_ = 0, end_ = 0;
    bool pendingCr_ = false;
    bool cut_ = false;    // the line being gathered reached maxLine_
    bool inLine_ = false; // a line has begun in an earlier piece
    std::string carry_;   // the part of a line from earlier pieces
    std::string decoded_; // the last line, when it had to be decoded
    // A UTF-16 file is decoded whole (such files are small exports of other programs).
    std::vector<std::string> whole_;
    std::size_t wholeAt_ = 0;
    bool utf16_ = false;
};

} // namespace torva::text
