#pragma once
// What the maintenance operations share: they rewrite every coding file of a project, one
// after the other, each file once, with a backup written before the file it protects.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/coding/code_register.h"
#include "core/project/data_file_list.h"
#include "core/text/string_ids.h"
#include "core/text/text_file.h"
#include "core/text/transaction.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
// A coding file the change leaves as it was is named as well: it stands as the change left it.
using Written = std::vector<std::filesystem::path>;

// A coding file as it stands before a change: its bytes and its lines as the loader gives them
// (a change may take them over).
struct CodingFileBefore {
    std::string bytes;
    text::Lines lines;
    bool asWritten = true;  // the bytes are the lines as the program writes them
    std::string normalized; // otherwise: the lines as the program writes them
    bool inOrder = false;   // asWritten, and the lines are sorted (checked with `checkOrder`)
};
CodingFileBefore readCodingFileBefore(const std::filesystem::path& codingFile,
                                      bool checkOrder = false);

// Sorts the lines of a change of `before` in which only the lines of `moved` (indexes) were
// altered or added: the others are compared only where the file was not in order.
void sortChangedLines(const CodingFileBefore& before, text::Lines& lines,
                      std::vector<std::uint32_t> moved);

// One change of a project's coding files (and the files that go with it: backups, the
// register, an index) made as one transaction: everything is prepared first and put in place
// by commit(), so that a killed run leaves the project as it was or as it is after the whole
// change, never a part of it.
class CodingFilesChange {
public:
    // How the change's register comes about: rebuilt from the coding files (their counts are
    // kept as each file is prepared) or edited by the operation (the files are counted only
    // when a stopped run rebuilds it after all).
    enum class Register { Rebuilt, Edited };
    CodingFilesChange(const ProjectState& p, const RunHooks& hooks,
                      Register reg = Register::Rebuilt);

    // `codingFile` takes `lines`; with `backup` that file gets the content as loaded. A file
    // whose content stays the same is not rewritten (its backup is written as a copy); a
    // changed one becomes its own backup by a rename where its bytes are its lines as written.
    void rewrite(const std::filesystem::path& codingFile, const CodingFileBefore& before,
                 const text::Lines& lines, const std::filesystem::path* backup = nullptr);
    // `codingFile` takes `lines`, which come from elsewhere (a backup): the file is read only
    // where it may hold them already (its size is theirs), so as not to rewrite it then.
    void restore(const std::filesystem::path& codingFile, const text::Lines& lines);
    // Any other file of the change.
    void write(const std::filesystem::path& file, const text::Lines& lines);
    // The register rebuilt from the coding files as they will stand, written with the change.
    coding::RebuildResult rebuildRegister(Interaction& ui);
    // Puts everything in place.
    void commit();

private:
    const ProjectState& p_;
    text::Transaction t_;
    // Counts the codes of a coding file from the bytes written for its lines.
    void count(const std::filesystem::path& codingFile, std::string_view written);

    Register register_;
    // Each counted file's codes as numbers into `codes_`, with their counts: a few bytes per
    // code and file, however many files a change holds.
    text::StringIds codes_;
    std::vector<char> noCode_;              // per number: a text that is no code ("@", blank)
    std::vector<std::uint32_t> fileCounts_; // per number: its count in the file being counted
    // (number, count) per code of a file: eight bytes each (a file holds fewer than 2^32 lines)
    std::unordered_map<std::string, std::vector<std::pair<std::uint32_t, std::uint32_t>>> counts_;
    std::vector<std::filesystem::path> uncounted_; // rewritten, not yet counted
};

} // namespace torva::maintenance
