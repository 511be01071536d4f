#pragma once
// What the maintenance operations share: they rewrite every coding file of a project, one
// after the other, each file once, with a backup written before the file it protects.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/project/data_file_list.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::maintenance {

// A code that can be stored: no line break (it would split its coding line) and no "|" (the
// register would cut it there). Shows MaintBadCode and gives false otherwise.
bool checkStorableCode(std::string_view code, Interaction& ui);

// The position texts of a coding line (its first ten characters, or the whole of a shorter
// line) followed by another code.
std::string withCode(std::string_view line, std::string_view code);

// The code column of a coding line with blanks removed at both ends.
std::string_view trimmedCode(std::string_view line);

// How a visit of the coding files ended.
struct Visited {
    std::size_t visited = 0; // coding files visited
    std::size_t total = 0;
    bool stopped = false; // the hooks asked to stop before the next one

    // The coding files left out for their version-7 layout.
    std::size_t oldLayout = 0;
};

// Visits the coding files of the listed data files, each coding file once (the first entry
// leading to it wins), in list order. Before each visit the hooks are asked whether to go on
// and get the data file with the share of files visited. A visit writes a file whole or not
// at all, so a stopped run leaves every file old or new. A coding file still in the version-7
// layout is not visited: the files left out are named once, before the first visit.
Visited forEachCodingFile(const std::string& codDir, const text::Lines& dataFiles, Interaction& ui,
                          const RunHooks& hooks,
                          const std::function<void(const project::ProjectCodingFile&)>& visit);

// After a run that stopped: "Abgebrochen nach k von n Dateien. ..."
void informStopped(const Visited& v, Interaction& ui);

// The last message of a run that changed coding lines: "12 Codierungen in 5 Dateien" + `done`
// (" gelöscht.", " ersetzt.", " hinzugefügt."), singular for one.
void informCounts(long long codings, std::size_t files, std::string_view done, Interaction& ui);

// "5 Dateien", "1 Datei".
std::string filesText(std::size_t files);

// An OK that has nothing to work on says so ("Kein Code ausgewählt."): false then.
bool checkChosen(bool chosen, Interaction& ui);

// The files an operation wrote, in the order it wrote them (the batch commands print them).
using Written = std::vector<std::filesystem::path>;

} // namespace torva::maintenance
