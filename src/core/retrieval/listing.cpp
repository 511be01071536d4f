#include "core/retrieval/listing.h"

#include "core/app/strings_retrieval.h"
#include "core/app/work_file.h"
#include "core/text/strings_util.h"

namespace torva::retrieval {

std::string fileHeaderLine(std::string_view title, std::string_view dataFile) {
    std::string s;
    s.reserve(title.size() + dataFile.size() + 9);
    s.append(" ").append(title).append(str::ListIn).append(str::ListOpen).append(dataFile);
    s.append(str::ListClose);
    return s;
}

std::string fileHeaderDashes(std::string_view title, std::string_view dataFile) {
    const std::size_t n =
        text::cpLength(title) + text::cpLength(str::ListIn) + text::cpLength(dataFile) + 4;
    return " " + std::string(n, '-');
}

void writeFileHeader(text::Lines& out, std::string_view title, std::string_view dataFile) {
    out.push_back(fileHeaderLine(title, dataFile));
    out.push_back(fileHeaderDashes(title, dataFile));
}

void writeSpeakerHeader(text::Lines& out, std::string_view speaker) {
    out.emplace_back(" ");
    out.push_back(" " + std::string(str::ListSegment) + std::string(speaker));
}

void writeSequenceSpeakerHeader(text::Lines& out, std::string_view speaker) {
    out.emplace_back(str::ListSequenceSpeaker);
    out.push_back(" " + std::string(str::ListSegment) + std::string(speaker));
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
