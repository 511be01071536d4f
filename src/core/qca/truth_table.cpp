/*
 * Reads truth tables into bit-set configurations and turns configurations back into letter
 * strings. parseTruthTable reuses headerConditions from the table files and checks the last label
 * against the case count. It turns each row's letters into bits and records the distinct
 * configurations in first-seen order. loadTruthTable adds the file reading and error messages
 * through loadTableWith.
 */
#include "core/qca/truth_table.h"

#include "core/app/strings_qca.h"
#include "core/qca/table_file.h"
#include "core/text/csv.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <bitset>

namespace torva::qca {

// Bit c chooses capital or small for condition c: configuration 5 with 4 conditions gives "AbCd".
std::string configurationText(Configuration config, int conditions) {
    std::string s;
    for (int c = 0; c < conditions; ++c)
        s += conditionLetter(c, (config >> c) & 1U);
    return s;
}

std::optional<TruthTable> parseTruthTable(const text::Lines& lines, std::string_view fileName,
                                          std::string& error) {
    const std::string name(fileName);
    const auto found = headerConditions(lines, name, error);
    if (!found)
        return std::nullopt;
    const int conditions = *found;
    // The case count stands as the label of the last line; a table whose labels are not the
    // case numbers is not one we wrote, and its rows could not be named in the report.
    const std::size_t count = lines.size() - 1;
    const std::string lastLabel = text::trim(text::splitCsvLine(lines.back()).front());
    const auto label = text::parseInt(lastLabel);
    // Only the last label is checked: 8 case lines need "8" there, and the labels of other lines
    // are never read. A table holding only its header gives count 0 and is refused.
    if (count == 0 || !label || *label != static_cast<long long>(count)) {
        error = std::string(str::BadLastLabel1) + name + std::string(str::BadLastLabel2) +
                std::to_string(count) + std::string(str::BadLastLabel3) + lastLabel +
                std::string(str::BadLastLabel4);
        return std::nullopt;
    }
    TruthTable table;
    table.fileName = name;
    table.conditions = conditions;
    table.cases.reserve(count);
    // 4096 bits, one for each configuration possible with up to 12 conditions, so every config
    // read here is a valid index.
    std::bitset<(1U << kMaxConditions)> seen;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        auto fields = text::splitCsvLine(lines[r]);
        Configuration config = 0;
        for (int c = 0; c < conditions; ++c) {
            const std::size_t f = static_cast<std::size_t>(c) + 1;
            // A missing field reads as empty and is therefore refused below.
            const std::string cell = f < fields.size() ? text::trim(fields[f]) : std::string();
            const std::string capital = conditionLetter(c, true);
            const std::string small = conditionLetter(c, false);
            // A capital letter sets the condition's bit and a small one leaves it clear; anything
            // else refuses the table, naming the 1-based case row r.
            if (cell == capital) {
                config = static_cast<Configuration>(config | (1U << c));
            } else if (cell != small) {
                error = std::string(str::BadTruthValue1) + name + std::string(str::BadTruthValue2) +
                        std::to_string(r) + std::string(str::BadTruthValue3) + capital +
                        std::string(str::BadTruthValue4) + cell + std::string(str::BadTruthValue5) +
                        capital + std::string(str::BadTruthValue6) + small +
                        std::string(str::BadTruthValue7);
                return std::nullopt;
            }
        }
        table.cases.push_back(config);
        // Duplicates stay in cases but enter configurations once: rows AB, ab, AB give cases 3, 0,
        // 3 and configurations 3, 0.
        if (!seen.test(config)) {
            seen.set(config);
            table.configurations.push_back(config);
        }
    }
    return table;
}

std::optional<TruthTable> loadTruthTable(const std::filesystem::path& path, Interaction& ui) {
    return loadTableWith(path, ui, &parseTruthTable);
}

} // namespace torva::qca
