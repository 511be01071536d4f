#include "core/retrieval/retrieval_run.h"

#include "core/app/strings_qca.h"
#include "core/app/strings_retrieval.h"
#include "core/coding/coding_file.h"
#include "core/project/data_file_list.h"
#include "core/qca/table_file.h"
#include "core/retrieval/catalogue.h"
#include "core/retrieval/listing.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::retrieval {
namespace {

std::string notFound(std::string_view name) {
    return std::string(str::RetFile) + text::quotedName(name) + std::string(str::RetNotFound);
}

bool listsSpeakerCodes(const std::vector<std::string>& codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [](const std::string& c) { return coding::isSpeakerCode(c); });
}

// After the last data file of a frequency search: the table, the listing (work file and its
// copy, from the same stream), the editor, the "_DT.CSV" file and the message where it went.
void finishFrequencies(AppContext& app, const RetrievalRequest& request, Interaction& ui,
                       const RunHooks& hooks, const ShowTable& showTable, ListingFile& work,
                       RetrievalResult& result) {
    const ProjectState& p = app.Project;
    result.table = buildFrequencyTable(app.OutputLines);
    if (showTable)
        showTable(*result.table);

    const std::string name = catalogueName(request.catalogueFile);
    work.finish();
    result.written.push_back(work.path());
    result.written.push_back(work.copyPaths().front());
    hooks.openWork(work.path());

    const std::string tableName = name + std::string(str::RetTableSuffix);
    // The name may be a data table the user saved and edited: replace it only when asked.
    if (text::existsInDir(p.ResDir, tableName) &&
        !ui.ask(str::OverwriteTitle, qca::overwriteQuestion(tableName))) {
        app.OutputLines.clear();
        return;
    }
    app.OutputLines = frequencyTableLines(*result.table);
    const auto table = text::resolveInDir(p.ResDir, tableName);
    text::writeLines(table, app.OutputLines);
    app.OutputLines.clear();
    result.written.push_back(table);
    ui.inform(MessageKind::Message,
              std::string(str::RetTableSaved) + text::joinPath(p.ResDir, tableName));
}

} // namespace

RetrievalResult runRetrieval(AppContext& app, const RetrievalRequest& request, Interaction& ui,
                             const RunHooks& hooks, const ShowTable& showTable) {
    RetrievalResult result;
    const ProjectState& p = app.Project;
    if (request.searchCodes.empty()) {
        ui.inform(MessageKind::Message, str::RetNoCodes);
        result.outcome = RetrievalOutcome::NoSearchCodes;
        return result;
    }
    app.OutputLines.clear();
    if (text::trim(p.NamFileName).empty()) {
        ui.inform(MessageKind::Message, str::RetNoProject);
        result.outcome = RetrievalOutcome::NoProject;
        return result;
    }

    const auto dataFiles = project::readDataFileList(project::namFilePath(p));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, notFound(p.NamFileName));
        result.outcome = RetrievalOutcome::NoDataFileList;
        return result;
    }
    if (dataFiles->empty()) {
        ui.inform(MessageKind::Message, str::RetEmptyFileList);
        result.outcome = RetrievalOutcome::EmptyDataFileList;
        return result;
    }
    if (!project::checkDataFileList(*dataFiles, ui)) {
        result.outcome = RetrievalOutcome::UnsafeDataFileList;
        return result;
    }

    const SearchSettings& settings = request.settings;
    // The listing streams into the work file (and, for code frequencies, into its named copy);
    // the files are replaced when the run ends or stops.
    ListingFile work(p);
    const bool frequencies = settings.mode == SearchMode::Frequency;
    if (frequencies) {
        const std::string name = catalogueName(request.catalogueFile);
        work.alsoWriteTo(text::resolveInDir(p.ResDir, name + std::string(str::RetListingSuffix)));
        // Short (one line per code and file): the table is built from it at the end.
        work.keepLinesIn(&app.OutputLines);
    }
    bool speakerCodesShown = false;
    std::vector<std::string> wanted;
    for (const auto& c : request.searchCodes)
        wanted.push_back(text::trim(c));
    // Each coding file once, found case-blind in one listing of the code directory; a second
    // list entry leading to a coding file already searched gets no block of its own.
    const auto files = project::codingFilesToRead(p.CodDir, *dataFiles, ui);
    std::size_t searched = 0;
    auto stop = [&](RetrievalOutcome outcome) {
        result.outcome = outcome;
        // The work file holds the blocks of the files searched so far; the named copy of the
        // code frequencies is made only by a complete run.
        work.dropCopies();
        if (searched > 0)
            result.written.push_back(work.finish());
        return result;
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        if (hooks.stopped())
            return stop(RetrievalOutcome::Stopped);
        hooks.progress(percentDone(i, files.size()), text::toLower(f.dataFile));
        if (!f.exists) {
            ui.inform(MessageKind::Message, notFound(coding::codingFileNameLower(f.dataFile)));
            return stop(RetrievalOutcome::MissingCodingFile);
        }
        const auto file = CodingIndex::read(f.codingFile, wanted);
        if (frequencies && settings.bySpeaker && !speakerCodesShown &&
            listsSpeakerCodes(request.searchCodes)) {
            ui.inform(MessageKind::Message, str::RetSpeakerCodesCounted);
            speakerCodesShown = true;
        }
        searchFile(settings, file, f.dataFile, request.searchCodes, work);
        ++searched;
    }
    hooks.progress(100, {});

    if (frequencies) {
        finishFrequencies(app, request, ui, hooks, showTable, work, result);
        return result;
    }
    result.written.push_back(work.finish());
    hooks.openWork(work.path());
    app.OutputLines.clear();
    return result;
}

} // namespace torva::retrieval
