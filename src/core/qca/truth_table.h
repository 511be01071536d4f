#pragma once
// A truth table as the minimisation reads it: each case's configuration as a bit set
// (bit i set: condition i is true, its capital letter), and the distinct configurations in
// the order of their first occurrence.

#include "core/app/interaction.h"
#include "core/text/text_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::qca {

using Configuration = std::uint16_t;

struct TruthTable {
    std::string fileName; // the file's name in the result directory
    int conditions = 0;
    std::vector<Configuration> cases;          // row 1 first
    std::vector<Configuration> configurations; // distinct, first occurrence first
};

// The configuration's letters in column order, for example "AbCd".
std::string configurationText(Configuration config, int conditions);

// Reads the lines of a truth table. The number of cases is the label of the last line, which
// must be the case count; every cell must be its condition's letter, capital or small
// (surrounding blanks are ignored). Refuses anything else, and tables without conditions or
// with more than 12, with `error` naming the file.
std::optional<TruthTable> parseTruthTable(const text::Lines& lines, std::string_view fileName,
                                          std::string& error);

// Reads a truth table file; a refusal or a missing file is reported as an error message.
std::optional<TruthTable> loadTruthTable(const std::filesystem::path& path, Interaction& ui);

} // namespace torva::qca
