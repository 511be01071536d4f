#pragma once
// The result listing every analysis writes: a block per data file with its header, speaker
// headers when results are separated by speaker, a marker line per search code and count
// lines.
//
// How an analysis writes its listing (the work file ResDir/work.}}}):
//
//     retrieval::ListingFile listing(app.Project);      // the work file; nothing touched yet
//     listing.alsoWriteTo(resDir / "x.txt");            // optional: a named copy, same lines
//     for (each data file) {
//         writeFileHeader(listing, title, dataFile);    // the shared line shapes
//         listing.add(" 3 Fund(e)");                     // or add(text::Lines), push_back(...)
//     }
//     const auto path = listing.finish();               // the work file is replaced at once
//
// The lines are streamed to a temporary file beside the work file as they come, so memory
// does not grow with the listing. finish() puts the new file in place atomically: a program
// killed at any moment leaves the old work file or the new one, never a part. A ListingFile
// destroyed without finish() (an error thrown meanwhile) leaves the old work file as it was.
// A run that stops early (the user closed the window, a coding file is missing) calls
// finish() with the lines it has.
//
// Small results that are built in memory anyway can still use saveWorkFile(project, lines)
// (core/app/work_file.h).

#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torva::retrieval {

// The three code markers. The pilcrow is written as the UTF-8 character "¶", so that the work
// file stays valid UTF-8; the DEL byte 7F is valid UTF-8 as it is.
inline constexpr std::string_view MarkerSlash = "/--> ";
inline constexpr std::string_view MarkerDel = "\x7F--> ";
inline constexpr std::string_view MarkerPilcrow = "\xC2\xB6--> ";

// " " + title + " in " + ">>" + data file + "<<".
std::string fileHeaderLine(std::string_view title, std::string_view dataFile);
// " " + as many "-" as (title + " in " + data file) has characters, plus 4.
std::string fileHeaderDashes(std::string_view title, std::string_view dataFile);
// Where listing lines go: a file being streamed (ListingFile) or a list in memory
// (LinesSink). The vector spellings push_back / emplace_back are there so that code written
// for a text::Lines reads the same.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void add(std::string_view line) = 0;
    // One line made of the parts one after the other (without building it first where the
    // sink can help it).
    virtual void addJoined(std::initializer_list<std::string_view> parts);
    void add(const text::Lines& lines) {
        for (const auto& l : lines)
            add(l);
    }
    void push_back(std::string_view line) { add(line); }
    void emplace_back(std::string_view line) { add(line); }
};

// Copies the few bytes of a line's part: most parts are shorter than 32 bytes, where a call
// of memcpy costs more than the copy.
inline void copyLinePart(char* to, std::string_view part) {
    const std::size_t n = part.size();
    const char* from = part.data();
    if (n > 16 && n <= 32) {
        char a[16], b[16];
        std::memcpy(a, from, 16);
        std::memcpy(b, from + n - 16, 16);
        std::memcpy(to, a, 16);
        std::memcpy(to + n - 16, b, 16);
    } else if (n >= 8 && n <= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n > 0 && n < 4) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    } else if (n > 32) {
        std::memcpy(to, from, n);
    }
}

// Appends the lines to a list in memory.
class LinesSink final : public LineSink {
public:
    explicit LinesSink(text::Lines& lines) : lines_(lines) {}
    using LineSink::add;
    void add(std::string_view line) override { lines_.emplace_back(line); }
    void addJoined(std::initializer_list<std::string_view> parts) override;

private:
    text::Lines& lines_;
};

// A listing streamed into a file (UTF-8, CR LF), put in place atomically by finish().
class ListingFile final : public LineSink {
public:
    // A listing that will replace `path`. Throws text::FileError when its directory cannot
    // be written.
    explicit ListingFile(std::filesystem::path path);
    // A listing that will replace the project's work file.
    explicit ListingFile(const ProjectState& p);
    ~ListingFile() override;
    ListingFile(const ListingFile&) = delete;
    ListingFile& operator=(const ListingFile&) = delete;

    using LineSink::add;
    void add(std::string_view line) override;
    // Inline: the searches list millions of lines through here.
    void addJoined(std::initializer_list<std::string_view> parts) override {
        ++lines_;
        std::size_t n = 2;
        for (auto p : parts)
            n += p.size();
        if (kept_ != nullptr || used_ + n > BufferSize) {
            addSlowly(parts);
            return;
        }
        char* at = buffer_.get() + used_;
        for (auto p : parts) {
            copyLinePart(at, p);
            at += p.size();
        }
        at[0] = '\r';
        at[1] = '\n';
        used_ += n;
    }

    // Whole lines prepared elsewhere, each ending in CR LF (a long listing held back in a
    // temporary file and added in pieces: a piece may end inside a line); `lines` more are
    // counted. They are not kept in keepLinesIn's list.
    void addBytes(std::string_view bytes, std::size_t lines);

    // Another file that receives the same lines (a named copy of the listing); it is
    // replaced by finish() too. Call it before the first line.
    void alsoWriteTo(std::filesystem::path path);
    // Keeps every line in `lines` as well (for small listings that are read again, such as
    // the code frequencies the frequency table is built from).
    void keepLinesIn(text::Lines* lines) { kept_ = lines; }

    std::size_t lineCount() const { return lines_; }
    // Replaces the file (and its copies, copies first) with the lines added; returns the
    // file's path. Throws text::FileError when a file cannot be written (the files not yet
    // replaced stay as they were).
    const std::filesystem::path& finish();
    // The copies given to alsoWriteTo.
    std::vector<std::filesystem::path> copyPaths() const;
    // Gives up the copies (they stay as they were); the file itself is still to be finished.
    void dropCopies() noexcept;
    // Drops the lines: every file stays as it was.
    void discard() noexcept;
    bool finished() const { return finished_; }
    const std::filesystem::path& path() const { return path_; }

private:
    // Bytes gathered before they go to the files: large enough for few system calls, small
    // enough not to matter beside the searches' own memory.
    static constexpr std::size_t BufferSize = 1 << 16;

    void addSlowly(std::initializer_list<std::string_view> parts);
    void put(std::string_view bytes);
    void flush();

    std::filesystem::path path_;
    std::vector<std::unique_ptr<text::AtomicFile>> files_; // the file first, then its copies
    // The bytes not yet written: used_ of BufferSize.
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t lines_ = 0;
    text::Lines* kept_ = nullptr;
    bool finished_ = false;
};

// Both lines of the file block header.
void writeFileHeader(LineSink& out, std::string_view title, std::string_view dataFile);
void writeFileHeader(text::Lines& out, std::string_view title, std::string_view dataFile);

// " ", then " " + "/$  Segment: " + speaker.
void writeSpeakerHeader(LineSink& out, std::string_view speaker);
void writeSpeakerHeader(text::Lines& out, std::string_view speaker);
// The code-sequence form: "----- ", then " " + "/$  Segment: " + speaker.
void writeSequenceSpeakerHeader(LineSink& out, std::string_view speaker);
void writeSequenceSpeakerHeader(text::Lines& out, std::string_view speaker);

// marker + code.
std::string markerLine(std::string_view marker, std::string_view code);
// " " + count + " Fund(e)".
std::string countLine(long long count);

// The older way to write the work file of a long run from a growing list in memory (kept for
// callers that hold their lines anyway; a new listing streams through ListingFile): brought
// up to date after every data file. The first update of
// a run replaces the file whole; later ones append only the lines added since, so a run over
// many files does not rewrite an ever longer file each time. When the file on disk is not
// what this writer left (someone saved over it meanwhile), it is written whole again.
class WorkFileWriter {
public:
    explicit WorkFileWriter(const ProjectState& p);

    // Makes the work file hold `lines`. Throws text::FileError when it cannot be written.
    void update(const text::Lines& lines);

    bool written() const { return written_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void rewrite(const text::Lines& lines);

    std::filesystem::path path_;
    bool written_ = false;
    std::size_t lineCount_ = 0;
    std::uintmax_t byteCount_ = 0;
};

} // namespace torva::retrieval
