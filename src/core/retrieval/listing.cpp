/*
 * Writes search listings. Header helpers build fixed text lines and add them to a LineSink, or to
 * a line list through a LinesSink. ListingFile gathers output bytes in one buffer and writes them
 * to the work file and to any copies, which are only committed by finish. WorkFileWriter keeps the
 * work file in step with a growing list of lines: it appends the new lines while the file on disk
 * still has the size it last wrote, and otherwise rewrites the file whole.
 */
#include "core/retrieval/listing.h"

#include "core/app/strings_retrieval.h"
#include "core/app/work_file.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <cstring>

namespace torva::retrieval {

std::string fileHeaderLine(std::string_view title, std::string_view dataFile) {
    std::string s;
    // The reserve covers both texts plus some room for the fixed pieces; longer fixed pieces only
    // make append grow the string.
    s.reserve(title.size() + dataFile.size() + 9);
    s.append(" ").append(title).append(str::ListIn).append(str::ListOpen).append(dataFile);
    s.append(str::ListClose);
    return s;
}

std::string fileHeaderDashes(std::string_view title, std::string_view dataFile) {
    // The dashes are counted in code points, not bytes. Example: a title of 2 characters in 3
    // bytes, a ListIn of 4 and a file name of 5 give 2 + 4 + 5 + 4 = 15 dashes after the leading
    // blank.
    const std::size_t n =
        text::cpLength(title) + text::cpLength(str::ListIn) + text::cpLength(dataFile) + 4;
    return " " + std::string(n, '-');
}

void writeFileHeader(LineSink& out, std::string_view title, std::string_view dataFile) {
    out.add(fileHeaderLine(title, dataFile));
    out.add(fileHeaderDashes(title, dataFile));
}

// The Lines overloads wrap the vector in a LinesSink and reuse the sink version, so both forms
// give the same lines.
void writeFileHeader(text::Lines& out, std::string_view title, std::string_view dataFile) {
    LinesSink sink(out);
    writeFileHeader(sink, title, dataFile);
}

void writeSpeakerHeader(LineSink& out, std::string_view speaker) {
    // A line holding one blank sets the speaker header apart from what comes before it.
    out.add(" ");
    out.add(" " + std::string(str::ListSegment) + std::string(speaker));
}

void writeSpeakerHeader(text::Lines& out, std::string_view speaker) {
    LinesSink sink(out);
    writeSpeakerHeader(sink, speaker);
}

// This is the same as writeSpeakerHeader, except that the first line is ListSequenceSpeaker
// instead of the blank line.
void writeSequenceSpeakerHeader(LineSink& out, std::string_view speaker) {
    out.add(str::ListSequenceSpeaker);
    out.add(" " + std::string(str::ListSegment) + std::string(speaker));
}

void writeSequenceSpeakerHeader(text::Lines& out, std::string_view speaker) {
    LinesSink sink(out);
    writeSequenceSpeakerHeader(sink, speaker);
}

// Joins the parts into one string and passes it to add. LinesSink pushes the joined string
// straight into its vector instead.
void LineSink::addJoined(std::initializer_list<std::string_view> parts) {
    add(text::concat(parts));
}

void LinesSink::addJoined(std::initializer_list<std::string_view> parts) {
    lines_.push_back(text::concat(parts));
}

// ---- ListingFile ------------------------------------------------------------------------------

ListingFile::ListingFile(std::filesystem::path path)
    : path_(std::move(path)), buffer_(new char[BufferSize]) {
    // files_[0] is the work file. copyPaths, dropCopies and finish treat index 1 onwards as the
    // copies.
    files_.push_back(std::make_unique<text::AtomicFile>(path_));
}

ListingFile::ListingFile(const ProjectState& p) : ListingFile(workFilePath(p)) {}

ListingFile::~ListingFile() {
    discard();
}

// A copy receives only the bytes flushed after it is added. Bytes written out before that never
// reach it.
void ListingFile::alsoWriteTo(std::filesystem::path path) {
    files_.push_back(std::make_unique<text::AtomicFile>(std::move(path)));
}

// Every file gets the same buffered bytes, then the buffer starts empty again.
void ListingFile::flush() {
    if (used_ == 0)
        return;
    for (auto& f : files_)
        f->write(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

// Appends bytes to the buffer, writing it out whenever it is full.
void ListingFile::put(std::string_view bytes) {
    while (!bytes.empty()) {
        // Copies as much as fits. Example: with 3 bytes free and 10 to add, 3 are copied and the
        // buffer is flushed, then the other 7 start a new buffer.
        const std::size_t n = std::min(bytes.size(), BufferSize - used_);
        std::memcpy(buffer_.get() + used_, bytes.data(), n);
        used_ += n;
        bytes.remove_prefix(n);
        if (used_ == BufferSize)
            flush();
    }
}

void ListingFile::addBytes(std::string_view bytes, std::size_t lines) {
    lines_ += lines;
    // Large pieces go to the files at once, without the copy into the buffer.
    if (bytes.size() >= BufferSize) {
        // Flushing first keeps the byte order, so what is buffered reaches the files before the
        // large piece does.
        flush();
        for (auto& f : files_)
            f->write(bytes);
        return;
    }
    put(bytes);
}

void ListingFile::add(std::string_view line) {
    addJoined({line});
}

void ListingFile::addSlowly(std::initializer_list<std::string_view> parts) {
    // When kept_ is set, each line written this way is also kept as a text line, without the CRLF.
    if (kept_ != nullptr) {
        LinesSink sink(*kept_);
        sink.addJoined(parts);
    }
    // The line may reach past the buffer (or be longer than it): in pieces.
    for (auto p : parts)
        put(p);
    put("\r\n");
}

const std::filesystem::path& ListingFile::finish() {
    flush();
    // The copies first: once the work file is replaced, the run counts as done.
    for (std::size_t i = files_.size(); i-- > 0;)
        files_[i]->commit();
    finished_ = true;
    return path_;
}

std::vector<std::filesystem::path> ListingFile::copyPaths() const {
    std::vector<std::filesystem::path> paths;
    for (std::size_t i = 1; i < files_.size(); ++i)
        paths.push_back(files_[i]->path());
    return paths;
}

// Discards and forgets every copy but keeps the work file, so a later finish commits only that
// file.
void ListingFile::dropCopies() noexcept {
    for (std::size_t i = 1; i < files_.size(); ++i)
        files_[i]->discard();
    files_.resize(1);
}

void ListingFile::discard() noexcept {
    for (auto& f : files_)
        f->discard();
    // Once used_ is reset, a later flush writes nothing of what was buffered.
    used_ = 0;
}

std::string markerLine(std::string_view marker, std::string_view code) {
    std::string s;
    s.reserve(marker.size() + code.size());
    s.append(marker).append(code);
    return s;
}

std::string countLine(long long count) {
    return " " + std::to_string(count) + std::string(str::ListFound);
}

// ---- WorkFileWriter ---------------------------------------------------------------------------

namespace {

std::string joinCrlf(const text::Lines& lines, std::size_t from) {
    std::size_t total = 0;
    // Each line counts two more bytes for its CRLF, so the string is reserved only once.
    for (std::size_t i = from; i < lines.size(); ++i)
        total += lines[i].size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (std::size_t i = from; i < lines.size(); ++i)
        bytes.append(lines[i]).append("\r\n");
    return bytes;
}

std::uintmax_t sizeOnDisk(const std::filesystem::path& p) {
    std::error_code ec;
    auto n = std::filesystem::file_size(p, ec);
    // A size that cannot be read comes back as the largest uintmax_t value.
    return ec ? static_cast<std::uintmax_t>(-1) : n;
}

} // namespace

WorkFileWriter::WorkFileWriter(const ProjectState& p) : path_(workFilePath(p)) {}

void WorkFileWriter::rewrite(const text::Lines& lines) {
    const std::string bytes = joinCrlf(lines, 0);
    text::writeBytes(path_, bytes);
    written_ = true;
    lineCount_ = lines.size();
    byteCount_ = bytes.size();
}

void WorkFileWriter::update(const text::Lines& lines) {
    // The file is rewritten whole when nothing has been written yet, when there are fewer lines
    // than before, or when the size on disk differs from the byte count last written.
    if (!written_ || lines.size() < lineCount_ || sizeOnDisk(path_) != byteCount_) {
        rewrite(lines);
        return;
    }
    if (lines.size() == lineCount_)
        return;
    const std::string bytes = joinCrlf(lines, lineCount_);
    // Should the append fail, whatever part reached the disk, the next update writes the file
    // whole.
    const std::uintmax_t before = byteCount_;
    byteCount_ = static_cast<std::uintmax_t>(-1);
    text::appendBytes(path_, bytes);
    lineCount_ = lines.size();
    byteCount_ = before + bytes.size();
}

} // namespace torva::retrieval
