#pragma once
// The result listing every analysis writes: a block per data file with its header, speaker
// headers when results are separated by speaker, a marker line per search code and count
// lines. The lines go into OutputLines and from there into the work file.

#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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
// Both lines of the file block header.
void writeFileHeader(text::Lines& out, std::string_view title, std::string_view dataFile);

// " ", then " " + "/$  Segment: " + speaker.
void writeSpeakerHeader(text::Lines& out, std::string_view speaker);
// The code-sequence form: "----- ", then " " + "/$  Segment: " + speaker.
void writeSequenceSpeakerHeader(text::Lines& out, std::string_view speaker);

// marker + code.
std::string markerLine(std::string_view marker, std::string_view code);
// " " + count + " Fund(e)".
std::string countLine(long long count);

// The work file of a long run, brought up to date after every data file. The first update of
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
