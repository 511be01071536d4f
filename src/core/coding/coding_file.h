#pragma once
// Coding files (".aco"): one per data file, in the code directory, one coding line per
// coded segment and code, sorted case-blind (that is by start, end, code).

#include "core/app/interaction.h"
#include "core/coding/coding_line.h"
#include "core/text/text_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

// The coding file name of a data file: its name without the last 3 characters, + "aco"
// (interview1.mp3 gives interview1.aco).
std::string codingFileName(std::string_view dataFile);

// codingFileName in lower case, the form some readers use.
std::string codingFileNameLower(std::string_view dataFile);

// The coding file of a data file in `codDir`, found without regard to letter case (a data
// file list entry Interview1.MP3 finds interview1.aco).
std::filesystem::path codingFilePath(const std::string& codDir, std::string_view dataFile);

// The lines of a coding file, each converted to UTF-8 from its detected encoding. Lines
// that are empty after removing blanks are no coding lines and are dropped. An absent file
// gives an empty list.
text::Lines loadCodingFile(const std::filesystem::path& path);
// The same, but nothing when the file does not exist.
std::optional<text::Lines> readCodingFile(const std::filesystem::path& path);

// Drops the lines that are empty after removing blanks (the loader's rule).
void dropBlankLines(text::Lines& lines);
// True for a line the loader drops.
bool isBlankLine(std::string_view line);

// The same as parsed coding lines.
std::vector<CodingLine> readCodingLines(const std::filesystem::path& path);

// Sorts coding lines case-blind (stable).
void sortCodingLines(text::Lines& lines);
// The same where every line but those of `moved` (indexes, each once) stands in order already:
// only those are compared.
void sortCodingLinesAround(text::Lines& lines, std::vector<std::uint32_t> moved);

// Sorts the lines and writes the whole file (UTF-8, CR LF, atomic).
void saveCodingFile(const std::filesystem::path& path, text::Lines lines);

// ---- Saving a segment ----------------------------------------------------------------------

enum class SaveSegmentOutcome {
    Saved,
    NothingEntered,     // all three code entries empty
    InvalidNumber,      // a position that is not an integer
    PositionOutOfRange, // a position outside 0 to 99999
    EndBeforeStart,     // "bis" smaller than "von"
    CodeWithBar,        // a code holding "|"
};

// A code that is to be stored must not hold "|": the register reads a code only up to its
// first "|", so the rest would be lost everywhere. False, after the message, when it does.
bool checkStorableCode(std::string_view code, Interaction& ui);

// A number typed into an entry field; blanks around it do not make it invalid. Nothing,
// after the platform's message ("x" is an invalid integer), when it is no whole number.
std::optional<long long> parseTypedInteger(std::string_view typed, Interaction& ui);

// Saves a segment as the coding workspace does: checks the entries, codes and positions
// (showing the workspace's messages), appends one formatted line per code and saves the coding file
// sorted. Nothing is written unless the outcome is Saved.
SaveSegmentOutcome saveSegment(const std::filesystem::path& codingFile, std::string_view start,
                               std::string_view end, const std::array<std::string, 3>& entries,
                               Interaction& ui);

// Removes the first line that equals `wanted` when both are trimmed; false when none does.
bool removeFirstCodingLine(text::Lines& lines, std::string_view wanted);

} // namespace torva::coding
