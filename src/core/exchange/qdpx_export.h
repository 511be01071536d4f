#pragma once
// Export of the current project as a REFI-QDA project archive (".qdpx"): a zip archive with
// "project.qde" (QDA-XML project 1.0) and the data files under "sources/".
//
// The mapping: every code of the coding files is a Code of the CodeBook; each data file is a
// source (transcripts TextSource with their plain text, recordings AudioSource or
// VideoSource); the coded segments with equal positions are one selection with one Coding per
// coding line; a memo is a Note referred to from the Coding it belongs to (data file, start,
// code); profile codes "/Name: value" are also Variables with one Case per data file. GUIDs
// are name-based, so an unchanged project always gives the same project.qde.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
#include "core/text/text_file.h"

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::exchange {

inline constexpr std::string_view QdaNamespace = "urn:QDA-XML:project:1.0";
inline constexpr std::string_view ProjectEntry = "project.qde";
inline constexpr std::string_view SourcesFolder = "sources/";
inline constexpr std::string_view InternalPrefix = "internal://";
// Nested codes travel as one name of their path: "Emotionen > Sorge > Zukunftsangst".
inline constexpr std::string_view CodePathSeparator = " > ";

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TempFile = std::unique_ptr<std::FILE, CloseFile>;

struct ExchangeCounts {
    std::size_t sources = 0;
    std::size_t codes = 0;
    std::size_t codings = 0;
    std::size_t memos = 0;
};

// What goes into the archive, prepared without writing anything.
struct ExportPlan {
    struct Member {
        std::string entry;          // name in the archive
        std::filesystem::path file; // a data file taken as it is, or
        std::string bytes;          // content prepared in memory (plain texts)
        bool deflate = true;
    };
    TempFile projectXml; // an unnamed temporary file, read from its start
    std::string projectXmlText() const;
    std::vector<Member> members; // the data files (project.qde comes first in the archive)
    std::time_t time = 0;        // the project's creation time, for every entry
    ExchangeCounts counts;
    std::vector<std::string> notExported;
    std::vector<std::string> freeNotes; // memos without their coding: notes of the project
};

// The person exporting: the login name from the environment, "TORVA 8" without one.
std::string exportingUser();

// Prepares the export of the project `p` over its data files; the hooks get the progress of
// the data files (0 to 50 percent) and are asked before each one. Nothing when they stop it.
std::optional<ExportPlan> planExport(const ProjectState& p, const text::Lines& dataFiles,
                                     std::string_view userName, const RunHooks& hooks);

enum class ExportOutcome {
    Exported,
    NoProject,
    NoDataFileList,
    Declined,
    Stopped, // the hooks asked to stop: an existing archive stays as it was
    Failed,  // no folder for the archive, or it could not be written (after the message)
};

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Exported;
    std::filesystem::path archive;
    ExchangeCounts counts;
    std::vector<std::string> notExported;
    std::vector<std::string> freeNotes;
};

// Exports the current project to `archive` (asking before an existing file is replaced) and
// shows one closing message with what was exported and what could not be. The archive is
// written to a temporary file and renamed at the end; the hooks are asked between the data
// files while the export is prepared and while the archive is written.
ExportResult exportProject(const ProjectState& p, const std::filesystem::path& archive,
                           Interaction& ui, const RunHooks& hooks);

// The closing message's list: at most `limit` items, then how many more.
std::string listForMessage(const std::vector<std::string>& items, std::size_t limit = 15);

// An archive is written under a name of the program's own in its folder, ".torva8-export-" +
// process id + "-" + its name, and renamed when complete. Removes what exports of processes
// that have ended left in `dir` (libzip's temporaries of those names included).
void removeKilledExports(const std::filesystem::path& dir);

} // namespace torva::exchange
