#pragma once
// The retrieval run shared by the dialog f_retc and the batch command `retrieve`: every data
// file of the project, in list order, is searched in its coding file; the blocks stream into
// the work file, which is replaced when the run ends or stops (a killed run leaves the old
// one), and code frequencies end in the frequency table with its listing copy and "_DT.CSV"
// file.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/retrieval/frequency_table.h"
#include "core/retrieval/searches.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torva::retrieval {

struct RetrievalRequest {
    SearchSettings settings;
    std::string catalogueFile;            // the chosen catalogue's file name (topics.cco)
    std::vector<std::string> searchCodes; // its lines, as listed
};

// What the caller does between the steps; every hook may be left empty.
struct RetrievalHooks {
    // Before each data file: its position (from 0), the number of files and its name in lower
    // case. Returning false stops the run before that file (the user closed the window).
    std::function<bool(std::size_t index, std::size_t count, const std::string& name)> onFile;
    // The work file is complete: open it in the editor.
    std::function<void(const std::filesystem::path& workFile)> openEditor;
    // Code frequencies: the table is set up (to be shown), before it is saved.
    std::function<void(const FrequencyTable& table)> onTable;
};

enum class RetrievalOutcome {
    Completed,
    NoSearchCodes,      // no catalogue chosen, or an empty one
    NoProject,          // no project open: no data-file list named
    NoDataFileList,     // "Datei " + NamFileName + " nicht gefunden!"
    EmptyDataFileList,  // the list names no data file
    MissingCodingFile,  // "Datei " + coding file + " nicht gefunden!"; the run ends there
    UnsafeDataFileList, // an entry names a path, not a file name: nothing is searched
    Stopped,            // onFile returned false
};

struct RetrievalResult {
    RetrievalOutcome outcome = RetrievalOutcome::Completed;
    // Every file written, the work file first (only when it was written in this run).
    std::vector<std::filesystem::path> written;
    std::optional<FrequencyTable> table;
};

// Runs one search over the project. Messages go to `ui`, and so does the progress after each
// data file (100 when the last one is searched, before the frequency table is finished). A
// frequency table that would replace an existing file is asked for first; " NEIN " keeps the
// old file (the table is still shown and the listing copy written). a file that cannot be written
// throws text::FileError (after the files written before it).
RetrievalResult runRetrieval(AppContext& app, const RetrievalRequest& request, Interaction& ui,
                             const RetrievalHooks& hooks = {});

} // namespace torva::retrieval
