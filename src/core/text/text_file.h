#pragma once
// Reading and writing the program's plain-text files.
//
// Every file is read whole and decoded to UTF-8 lines; every file is written as UTF-8
// with CR LF after each line, through a temporary file that is renamed over the old one.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torva::text {

using Lines = std::vector<std::string>;

// A file that cannot be read or written; what() holds the system's text.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a whole file's bytes into UTF-8 lines. A UTF-8 byte-order mark is dropped, a
// UTF-16 (LE or BE) byte-order mark decodes the file as UTF-16; otherwise each line is kept
// when it is valid UTF-8 and taken as Windows-1252 when it is not. CR LF, LF and CR all end
// a line; the empty rest after the last line end is no line.
Lines decodeLines(std::string_view bytes);
// The same; `asTheyStand` tells whether the lines are the bytes as they stand, split at their
// line ends (valid UTF-8 without a byte-order mark, as most files are).
Lines decodeLines(std::string_view bytes, bool& asTheyStand);

// Decodes one line: valid UTF-8 stays, anything else is read as Windows-1252.
std::string toUtf8(std::string_view bytes);

// Whether the bytes are UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// Calls f(line) for each line of `text`: CR LF, LF and CR all end a line; the empty rest after
// the last line end is no line.
template <typename F> void forEachLine(std::string_view text, F&& f) {
    constexpr std::uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
    std::size_t start = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // Eight bytes at a time past those that end no line.
        while (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, text.data() + i, 8);
            const std::uint64_t cr = w ^ (Ones * '\r'), lf = w ^ (Ones * '\n');
            if ((((cr - Ones) & ~cr) | ((lf - Ones) & ~lf)) & Highs)
                break;
            i += 8;
        }
        const std::size_t stop = std::min(n, i + 8);
        for (; i < stop; ++i) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                f(text.substr(start, i - start));
                if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                    ++i;
                start = i + 1;
                ++i;
                break;
            }
        }
    }
    if (start < n)
        f(text.substr(start));
}

// Decodes a whole file's bytes into UTF-8 text whose lines (forEachLine) are those of
// decodeLines. A file that is valid UTF-8 without a byte-order mark, as most are, comes back
// as it is, without being split into lines.
std::string decodeText(std::string bytes);

// The messages of a file that cannot be read or written, with the system's reason.
std::string cannotReadMessage(const std::filesystem::path& path, int err);
std::string cannotWriteMessage(const std::filesystem::path& path, int err);

// The file's bytes as they stand, or nothing when the file does not exist. Throws FileError
// when it exists but cannot be read.
std::optional<std::string> readBytes(const std::filesystem::path& path);

// The file's lines, or nothing when the file does not exist. Throws FileError when it
// exists but cannot be read.
std::optional<Lines> readLines(const std::filesystem::path& path);

// The file's text as decodeText gives it, or nothing when the file does not exist. Throws
// FileError when it exists but cannot be read.
std::optional<std::string> readText(const std::filesystem::path& path);

// The file's lines; an absent file gives an empty list.
Lines readLinesOrEmpty(const std::filesystem::path& path);

// The bytes writeLines writes for the lines: each followed by CR LF.
std::string linesAsWritten(const Lines& lines);

// Writes the lines UTF-8, each followed by CR LF, atomically: a temporary file in the same
// directory is written, flushed and renamed over `path`. When anything fails the old file
// is left as it was, the temporary file is removed, and FileError is thrown.
void writeLines(const std::filesystem::path& path, const Lines& lines);

// A file written whole and then put in place of `path` at once: the bytes go to a temporary
// file beside it (named "." + name + ".tmp" + process id + "-" + a random number); commit()
// flushes it to the disk and renames it over `path`. Until then, and when anything fails or
// the object is destroyed without commit(), the old file stays as it was and the temporary
// file is removed. A process killed meanwhile leaves its temporary file behind: the first
// AtomicFile of a later process in that directory removes it.
class AtomicFile {
public:
    // Creates the temporary file. Throws FileError when the directory cannot be written.
    explicit AtomicFile(std::filesystem::path path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws FileError (and discards the temporary file) when the bytes cannot be written.
    void write(std::string_view bytes);
    // Puts the file in place; throws FileError when that fails (the old file stays).
    void commit();
    // Drops the temporary file; the old file stays.
    void discard() noexcept;
    // Flushes the bytes to the disk and hands the temporary file over to the caller, who puts
    // it in place (a transaction renames it with the other files of its change). Throws
    // FileError (and removes the file) when that fails.
    std::filesystem::path release();

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& temporaryPath() const { return tmp_; }

private:
    [[noreturn]] void fail(int err);

    std::filesystem::path path_;
    std::filesystem::path tmp_;
    int fd_ = -1;
};

// A new temporary name beside `path`, of the naming AtomicFile uses (so that the temporaries
// of a process that was killed are removed as AtomicFile's are).
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Removes the temporary files of our naming in `dir` that no running writer owns any more
// (their process has ended; files of the older naming once they are an hour old). Returns how
// many were removed.
std::size_t removeStaleTemporaries(const std::filesystem::path& dir);

// The same, once per directory and process (every AtomicFile calls it).
void removeStaleTemporariesOnce(const std::filesystem::path& dir);

// The same for a prepared byte string (used where a file is not a list of lines).
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

// Appends the bytes to the existing file `path` (not atomic: on failure part of them may
// have reached the file). Throws FileError when the file cannot be opened or written.
void appendBytes(const std::filesystem::path& path, std::string_view bytes);

} // namespace torva::text
