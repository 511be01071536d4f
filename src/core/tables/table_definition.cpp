/*
 * Implements table definitions: turning a definition into the lines of its file and back, the
 * dialog's edits with their checks, and loading and saving definition files in the project's code
 * directory. definitionLines and parseDefinition share one layout: four counts, then the codes of
 * levels 1 to 3, then the rows. The add functions report a refusal through the Interaction and
 * leave the definition unchanged. addRow inserts into rows that are already sorted, and
 * loadDefinition sorts the rows it reads with the same case-blind order, so a loaded definition
 * can be edited directly. Load and save report a failure once through the Interaction and return
 * it as an outcome.
 */
#include "core/tables/table_definition.h"

#include "core/app/strings_retrieval.h"
#include "core/app/strings_tables.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_line.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::tables {

namespace {

// Indexed by level minus one; columnLabel takes the index-th character, so a level has exactly as
// many labels as its string has characters.
constexpr std::array<str::Text, 3> Labels = {str::TabLabels1, str::TabLabels2, str::TabLabels3};
constexpr std::array<str::Text, 3> FullMessages = {str::TabLevel1Full, str::TabLevel2Full,
                                                   str::TabLevel3Full};

bool isBlank(std::string_view code) {
    return text::trimView(code).empty();
}

} // namespace

// Expects a level from 1 to 3; an index past the label string gives an empty label instead of
// reading out of range.
std::string columnLabel(int level, std::size_t index) {
    const str::Text letters = Labels[std::size_t(level - 1)];
    return index < letters.size() ? std::string(1, letters[index]) : std::string();
}

// Example: two level-1 codes and one row give "2", "0", "0", "1", then the two codes, then the
// row, which is seven lines in the order parseDefinition reads them.
text::Lines definitionLines(const TableDefinition& d) {
    text::Lines lines;
    for (const auto& level : d.levels)
        lines.push_back(std::to_string(level.size()));
    lines.push_back(std::to_string(d.rows.size()));
    for (const auto& level : d.levels)
        lines.insert(lines.end(), level.begin(), level.end());
    lines.insert(lines.end(), d.rows.begin(), d.rows.end());
    return lines;
}

// A missing count line stays 0, and a negative or non-numeric count becomes 0, so a count can
// never start a read that runs backwards.
TableDefinition parseDefinition(const text::Lines& lines) {
    std::array<std::size_t, 4> counts{};
    for (std::size_t i = 0; i < counts.size() && i < lines.size(); ++i)
        counts[i] = static_cast<std::size_t>(std::max(0LL, text::toIntOr0(lines[i])));
    TableDefinition d;
    // Codes start after the four count lines, or at the end of the lines when the file is shorter
    // than that.
    std::size_t at = std::min<std::size_t>(4, lines.size());
    auto take = [&](std::vector<std::string>& into, std::size_t n) {
        // The count is clamped to the lines left: a count of 5 with 3 lines left takes those 3 and
        // leaves `at` at the end, so every later level and the rows come out empty.
        const std::size_t end = at + std::min(n, lines.size() - at);
        into.assign(lines.begin() + static_cast<std::ptrdiff_t>(at),
                    lines.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    };
    for (std::size_t l = 0; l < 3; ++l)
        take(d.levels[l], counts[l]);
    take(d.rows, counts[3]);
    return d;
}

// Uses the error_code overload so that a failing check yields nothing instead of throwing.
std::optional<std::vector<std::string>> registerCodes(const ProjectState& p) {
    const auto path = coding::registerPath(p);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::vector<std::string> codes;
    for (const auto& line : coding::loadRegister(path)) {
        const auto bar = line.find('|');
        codes.push_back(bar == std::string::npos ? std::string() : line.substr(0, bar));
    }
    text::sortCaseBlind(codes);
    return codes;
}

std::string nothingCodedMessage(const ProjectState& p) {
    // The label is only set when a project was created or opened in this session; the name
    // read at start-up stands in for it.
    return std::string(str::TabNothingCoded) +
           (p.ProjectLabel.empty() ? p.ProjectName : p.ProjectLabel);
}

// Checks run in the dialog's order: a full level is reported first, even for a code that would
// fail a later check, and the speaker check comes before the "/" check.
AddOutcome addColumn(TableDefinition& d, int level, const std::string& code, Interaction& ui) {
    auto& codes = d.level(level);
    auto refuse = [&](AddOutcome outcome, std::string_view message) {
        ui.inform(MessageKind::Message, message);
        return outcome;
    };
    if (codes.size() >= MaxColumns[std::size_t(level - 1)])
        return refuse(AddOutcome::LevelFull, FullMessages[std::size_t(level - 1)]);
    if (level > 1 && coding::isSpeakerCode(code))
        return refuse(AddOutcome::SpeakerBelowLevel1, str::TabSpeakerOnLevel1);
    if (!text::startsWith(code, "/"))
        return refuse(AddOutcome::NotProfileCode, str::TabOnlyProfileCodes);
    if (isBlank(code))
        return refuse(AddOutcome::BlankCode, str::TabBlankCode);
    codes.push_back(code);
    return AddOutcome::Added;
}

bool removeColumn(TableDefinition& d, int level, std::size_t index) {
    auto& codes = d.level(level);
    if (index >= codes.size())
        return false;
    codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

AddOutcome addRow(TableDefinition& d, const std::string& code, Interaction& ui) {
    if (isBlank(code)) {
        ui.inform(MessageKind::Message, str::TabBlankCode);
        return AddOutcome::BlankCode;
    }
    // upper_bound places the code after any case-blind equal ones, so equal codes keep the order
    // they were added in; this relies on rows already being sorted.
    const auto at = std::upper_bound(
        d.rows.begin(), d.rows.end(), code,
        [](const std::string& a, const std::string& b) { return text::lessCaseBlind(a, b); });
    d.rows.insert(at, code);
    return AddOutcome::Added;
}

bool removeRow(TableDefinition& d, std::size_t index) {
    if (index >= d.rows.size())
        return false;
    d.rows.erase(d.rows.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool checkNewDefinition(const TableDefinition& d, Interaction& ui) {
    // Only level 1 and the rows are checked; levels 2 and 3 may be empty.
    if (d.level(1).size() < 2) {
        ui.inform(MessageKind::Message, str::TabNothingChosen);
        return false;
    }
    if (d.rows.empty()) {
        ui.inform(MessageKind::Message, str::TabNoRows);
        return false;
    }
    return true;
}

std::vector<std::string> listDefinitions(const ProjectState& p) {
    return text::listByMask(p.CodDir, str::TabMask);
}

LoadResult loadDefinition(const ProjectState& p, std::string_view chosen, Interaction& ui) {
    LoadResult r;
    auto fail = [&](LoadOutcome outcome, const std::string& message) {
        ui.inform(MessageKind::Message, message);
        r.outcome = outcome;
        return r;
    };
    // An empty directory is reported before the chosen name is looked at.
    if (listDefinitions(p).empty())
        return fail(LoadOutcome::NoDefinitions, std::string(str::TabNothingToEdit));
    const std::string name = text::trim(chosen);
    if (name.empty() || name == str::TabMask)
        return fail(LoadOutcome::NoneChosen, std::string(str::TabNoneChosen));
    // A name that fails isSafeFileName is handled as not found and gets the same Missing message.
    const auto lines = text::isSafeFileName(name)
                           ? text::readLines(text::resolveInDir(p.CodDir, name))
                           : std::nullopt;
    if (!lines)
        return fail(LoadOutcome::Missing,
                    std::string(str::TabDefinition) + name + std::string(str::TabNotFound));
    r.definition = parseDefinition(*lines);
    // A file written elsewhere may hold more columns than a level has, or unsorted rows: the
    // definition is used as the dialog could have made it.
    for (std::size_t l = 0; l < 3; ++l)
        if (r.definition.levels[l].size() > MaxColumns[l])
            r.definition.levels[l].resize(MaxColumns[l]);
    text::sortCaseBlind(r.definition.rows);
    // The stored name is taken from the resolved path rather than from the chosen text.
    r.fileName = text::resolveInDir(p.CodDir, name).filename().string();
    return r;
}

SaveResult saveDefinition(const ProjectState& p, std::string_view typedName,
                          const TableDefinition& d, Interaction& ui) {
    SaveResult r;
    r.shownName = std::string(typedName);
    const std::string name = text::trim(typedName);
    auto fail = [&](SaveOutcome outcome, std::string_view message) {
        ui.inform(MessageKind::Message, message);
        r.outcome = outcome;
        return r;
    };
    if (name.empty())
        return fail(SaveOutcome::NoName, str::TabNoName);
    // The typed text, untrimmed, loses its last four characters for the name field: "Tab.ata" is
    // shown as "Tab".
    if (name.find('.') != std::string::npos) {
        // The user confirms again with what is left.
        r.shownName = text::cpDropRight(typedName, 4);
        return fail(SaveOutcome::NameWithDot, str::TabNoExtension);
    }
    if (!text::isSafeFileName(name))
        return fail(SaveOutcome::UnsafeName, str::CatUnsafeName);
    const std::string file = name + std::string(str::TabExtension);
    // Only an existing file asks the question; declining clears the shown name and writes nothing.
    if (text::existsInDir(p.CodDir, file) &&
        !ui.ask(str::TabQuestionTitle,
                std::string(str::TabExists1) + name + std::string(str::TabExists2))) {
        r.shownName.clear();
        r.outcome = SaveOutcome::Declined;
        return r;
    }
    r.path = text::resolveInDir(p.CodDir, file);
    // The outcome stays at its default Saved once the lines are written.
    text::writeLines(r.path, definitionLines(d));
    return r;
}

} // namespace torva::tables
