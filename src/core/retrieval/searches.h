#pragma once
// The eight searches of the retrieval, each for one coding file: they append the file's block
// to the listing. The search codes are the catalogue's lines as listed (untrimmed); they are
// trimmed for matching.

#include "core/retrieval/coding_index.h"
#include "core/retrieval/listing.h"
#include "core/text/text_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace torva::retrieval {

enum class SearchMode {
    Particular = 10,  // particular codes
    Nested = 20,      // segments nested inside the code's segments
    Containing = 21,  // segments containing the code's segments
    Overlapping = 22, // segments overlapping the code's segments
    Multiple = 23,    // other codes on exactly the same segment
    Sequence = 24,    // segments within the critical distance
    Usage = 30,       // catalogue codes used and not used
    Frequency = 40,   // frequencies of codes
};

// True for the eight mode numbers of the retrieval.
bool isSearchMode(long long mode);

// The title of a mode's file block header.
std::string_view searchTitle(SearchMode mode);

struct SearchSettings {
    SearchMode mode = SearchMode::Particular;
    bool bySpeaker = false;   // "getrennt nach Sprechercodes"
    bool countMissing = true; // "Fehlende Daten berücksichtigen" (mode 40)
    long long distance = 0;   // the critical distance (mode 24)
};

// Appends the block of one data file to `out`.
void searchFile(const SearchSettings& settings, const CodingIndex& file, std::string_view dataFile,
                const std::vector<std::string>& searchCodes, LineSink& out);
void searchFile(const SearchSettings& settings, const CodingIndex& file, std::string_view dataFile,
                const std::vector<std::string>& searchCodes, text::Lines& out);

// The single searches (searchFile dispatches to them).
void searchParticular(const CodingIndex& file, std::string_view dataFile,
                      const std::vector<std::string>& searchCodes, bool bySpeaker, LineSink& out);
void searchStructure(SearchMode mode, const CodingIndex& file, std::string_view dataFile,
                     const std::vector<std::string>& searchCodes, bool bySpeaker, LineSink& out);
void searchSequences(const CodingIndex& file, std::string_view dataFile,
                     const std::vector<std::string>& searchCodes, bool bySpeaker,
                     long long distance, LineSink& out);
void searchUsage(const CodingIndex& file, std::string_view dataFile,
                 const std::vector<std::string>& searchCodes, bool bySpeaker, LineSink& out);
void searchFrequencies(const CodingIndex& file, std::string_view dataFile,
                       const std::vector<std::string>& searchCodes, bool bySpeaker,
                       bool countMissing, LineSink& out);

// " " + count right-aligned in 10 characters + ": " + code.
std::string frequencyLine(long long count, std::string_view code);

} // namespace torva::retrieval
