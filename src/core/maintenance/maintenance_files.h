#pragma once
// What the maintenance operations share: they rewrite every coding file of a project, one
// after the other, each file once, with a backup written before the file it protects.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/project/data_file_list.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

// The progress of file k (counted from 1) of n: k × 100 / n, rounded.
int filePercent(std::size_t k, std::size_t n);

// A code that can be stored: no line break (it would split its coding line) and no "|" (the
// register would cut it there). Shows MaintBadCode and gives false otherwise.
bool checkStorableCode(std::string_view code, Interaction& ui);

// The position texts of a coding line (its first ten characters, or the whole of a shorter
// line) followed by another code.
std::string withCode(std::string_view line, std::string_view code);

// The code column of a coding line with blanks removed at both ends.
std::string_view trimmedCode(std::string_view line);

// Visits the coding files of the listed data files, each coding file once (the first entry
// leading to it wins), in list order; the progress of each is shown before its visit.
void forEachCodingFile(const std::string& codDir, const text::Lines& dataFiles, Interaction& ui,
                       const std::function<void(const project::ProjectCodingFile&)>& visit);

// The files an operation wrote, in the order it wrote them (the batch commands print them).
using Written = std::vector<std::filesystem::path>;

} // namespace torva::maintenance
