#pragma once
// The retrieval run shared by the dialog f_retc and the batch command `retrieve`: every data
// file of the project, in list order, is searched in its coding file; the blocks stream into
// the work file, which is replaced when the run ends or stops (a killed run leaves the old
// one), and code frequencies end in the frequency table with its listing copy and "_DT.CSV"
// file.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/app/run_hooks.h"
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

// Code frequencies: the table is set up, to be shown before it is saved.
using ShowTable = std::function<void(const FrequencyTable& table)>;

enum class RetrievalOutcome {
    Completed,
    NoSearchCodes,      // no catalogue chosen, or an empty one
    NoProject,          // no project open: no data-file list named
    NoDataFileList,     // "Datei " + NamFileName + " nicht gefunden!"
    EmptyDataFileList,  // the list names no data file
    MissingCodingFile,  // "Datei " + coding file + " nicht gefunden!"; the run ends there
    UnsafeDataFileList, // an entry names a path, not a file name: nothing is searched
    Stopped,            // the hooks asked to stop before a data file
};

struct RetrievalResult {
    RetrievalOutcome outcome = RetrievalOutcome::Completed;
    // Every file written, the work file first (only when it was written in this run).
    std::vector<std::filesystem::path> written;
    std::optional<FrequencyTable> table;
};

// Runs one search over the project. Messages go to `ui`; the hooks get each data file, named in
// lower case, before it is searched (100 once the last one is searched, before the frequency
// table is finished), and are asked before each data file whether to go on. A frequency
// table that would replace an existing file is asked for first; " NEIN " keeps the old file
// (the table is still shown and the listing copy written). A file that cannot be written
// throws text::FileError (after the files written before it).
RetrievalResult runRetrieval(AppContext& app, const RetrievalRequest& request, Interaction& ui,
                             const RunHooks& hooks, const ShowTable& showTable = {});

} // namespace torva::retrieval
