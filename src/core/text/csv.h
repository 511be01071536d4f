#pragma once
// Lines of ";"-separated tables (data tables, truth tables, the agreement tables). A field
// that holds the separator, a double quote or a line break is enclosed in double quotes with
// its quotes doubled, as spreadsheets expect; every other field stands as it is, so tables
// of plain codes and numbers read exactly as they always did.

#include <string>
#include <string_view>
#include <vector>

namespace torva::text {

// The fields joined by `sep`, each quoted where it needs it.
std::string csvLine(const std::vector<std::string>& fields, char sep = ';');

// The fields of one line; quoted fields lose their quotes. A line without quotes splits at
// every `sep`.
std::vector<std::string> splitCsvLine(std::string_view line, char sep = ';');

} // namespace torva::text
