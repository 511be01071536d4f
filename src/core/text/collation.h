#pragma once
// The one case-blind order of the program: ICU collator, root locale, secondary strength
// (letter case ignored, accents not: umlauts sort beside their base letters). Spaces sort
// before digits, so the space-padded position fields of coding lines order numerically.

#include <string>
#include <string_view>
#include <vector>

namespace torva::text {

// <0, 0, >0 like strcmp, on UTF-8 texts.
int compareCaseBlind(std::string_view a, std::string_view b);

inline bool lessCaseBlind(std::string_view a, std::string_view b) {
    return compareCaseBlind(a, b) < 0;
}

// Stable ascending sort by compareCaseBlind (equal texts keep their order).
void sortCaseBlind(std::vector<std::string>& lines);

// Adds texts to a selection that keeps itself sorted case-blind; a text already there is not
// added again.
void addToSelection(std::vector<std::string>& selection, const std::vector<std::string>& codes);

} // namespace torva::text
