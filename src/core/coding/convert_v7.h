#pragma once
// Conversion of version-7 projects. Version 7 kept coding files, the code register and the
// memo file in fixed-width columns:
//
//     coding line    1-10 start, 11-20 end, 21-80 code
//     register line  1-80 code, 81-90 count
//     memo line      1-64 data file, 65-74 position, 75-134 code, 135 to the end text
//
// The user copies the old project's files into the code directory and converts them in place
// in three steps: choose the project file, convert the coding files, convert register and
// memos. Nothing is lost: a file is converted only when every line of it is in the old layout
// (a converted file never is, so a second run changes nothing), and before it is rewritten
// its original bytes are kept once under its name + ".v7".

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::coding {

// ---- Single lines ----------------------------------------------------------------------------

// Why a line is not in the version-7 layout; None when it is.
enum class V7LineFault {
    None,
    NoPositions,
    PositionTooLarge,
    RegisterBar,
    MemoTooShort,
    MemoBar,
    AlreadyConverted, // the whole file: it is the conversion of its own ".v7" copy
    CopyDiffers,      // the whole file: its ".v7" copy holds another version; both stay
};

// Checks and converts one line of each kind. The check comes first; the conversion of a line
// that fails it is not meaningful.
V7LineFault checkV7CodingLine(std::string_view line);
std::string convertV7CodingLine(std::string_view line);

// True when a coding file is still in the version-7 layout, so that no run reads it as a
// version-8 file: its first lines (up to three, from the file's first kilobyte; the rest is
// not read) pass checkV7CodingLine, and no ".v7" copy beside it says it was converted.
bool hasV7CodingLayout(const std::filesystem::path& codingFile);

V7LineFault checkV7RegisterLine(std::string_view line);
std::string convertV7RegisterLine(std::string_view line);

V7LineFault checkV7MemoLine(std::string_view line);
std::string convertV7MemoLine(std::string_view line);

// ---- The project -----------------------------------------------------------------------------

// The opening of the dialog: the configuration's lines 2 to 10 (when the file exists), then
// the project files of the code directory, sorted case-blind. Nothing, after the warning
// "Kein Projekt vorhanden!", when there is none.
std::optional<std::vector<std::string>> openV7Conversion(ProjectState& p, Interaction& ui);

struct V7Project {
    std::string projectFile;           // the project file's name as the code directory spells it
    std::string projectName;           // its line 2
    std::string namFileName;           // its line 8: the data-file list
    text::Lines dataFiles;             // the list's entries
    std::vector<std::string> overview; // what the dialog shows of the project
};

// Reads a chosen project file of `codDir`: its project name, its data-file list and which of
// the project's files are there. Nothing, after a message, when the project file names no
// project or its data-file list does not exist.
std::optional<V7Project> readV7Project(const std::string& codDir, std::string_view projectFile,
                                       Interaction& ui);

// ---- The two conversion steps ----------------------------------------------------------------

struct V7SkippedFile {
    std::string name;
    std::size_t line = 0; // the first line that is not in the old layout (from 1); 0 for all
    V7LineFault fault = V7LineFault::None;
};

struct V7StepResult {
    std::vector<std::string> oldView;           // what the dialog shows in Ocode
    std::vector<std::string> newView;           // and in Ncode
    std::vector<std::filesystem::path> written; // each new ".v7" copy, then the converted file
    std::vector<V7SkippedFile> skipped;
    bool stopped = false; // the hooks stopped the step between two files
};

// Converts the coding file of every listed data file that has one. Files that are not in the
// old layout are left alone and named in one message at the end. The hooks are asked before
// each file; a stopped step leaves the files not reached as they were (converting them later
// does no harm to those done).
V7StepResult convertV7CodingFiles(const std::string& codDir, const V7Project& project,
                                  Interaction& ui, const RunHooks& hooks);

// Converts the project's register and memo file (each when it exists), the same way.
V7StepResult convertV7RegisterAndMemos(const std::string& codDir, const V7Project& project,
                                       Interaction& ui, const RunHooks& hooks);

// The end message naming every file left alone and why.
std::string v7SkippedMessage(const std::vector<V7SkippedFile>& skipped);

} // namespace torva::coding
