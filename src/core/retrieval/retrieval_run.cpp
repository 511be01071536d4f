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
    return std::string(str::RetFile) + std::string(name) + std::string(str::RetNotFound);
}

bool listsSpeakerCodes(const std::vector<std::string>& codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [](const std::string& c) { return coding::isSpeakerCode(c); });
}

// After the last data file of a frequency search: the table, the listing copy, the editor,
// the "_DT.CSV" file and the message where it went.
void finishFrequencies(AppContext& app, const RetrievalRequest& request, Interaction& ui,
                       const RetrievalHooks& hooks, WorkFileWriter& work, RetrievalResult& result) {
    const ProjectState& p = app.Project;
    result.table = buildFrequencyTable(app.OutputLines);
    if (hooks.onTable)
        hooks.onTable(*result.table);

    const std::string name = catalogueName(request.catalogueFile);
    const auto copy = text::resolveInDir(p.ResDir, name + std::string(str::RetListingSuffix));
    text::writeLines(copy, app.OutputLines);
    work.update(app.OutputLines);
    result.written.push_back(copy);
    if (hooks.openEditor)
        hooks.openEditor(work.path());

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
                             const RetrievalHooks& hooks) {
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

    const SearchSettings& settings = request.settings;
    WorkFileWriter work(p);
    bool speakerCodesShown = false;
    std::vector<std::string> wanted;
    for (const auto& c : request.searchCodes)
        wanted.push_back(text::trim(c));
    auto stop = [&](RetrievalOutcome outcome) {
        result.outcome = outcome;
        if (work.written())
            result.written.insert(result.written.begin(), work.path());
        return result;
    };
    for (std::size_t i = 0; i < dataFiles->size(); ++i) {
        const std::string& dataFile = (*dataFiles)[i];
        if (hooks.onFile && !hooks.onFile(i, dataFiles->size(), text::toLower(dataFile)))
            return stop(RetrievalOutcome::Stopped);
        const std::string codingName = coding::codingFileNameLower(dataFile);
        if (!text::existsInDir(p.CodDir, codingName)) {
            // The work file keeps the blocks of the files before.
            ui.inform(MessageKind::Message, notFound(codingName));
            return stop(RetrievalOutcome::MissingCodingFile);
        }
        const CodingIndex file(coding::loadCodingFile(text::resolveInDir(p.CodDir, codingName)),
                               wanted);
        if (settings.mode == SearchMode::Frequency && settings.bySpeaker && !speakerCodesShown &&
            listsSpeakerCodes(request.searchCodes)) {
            ui.inform(MessageKind::Message, str::RetSpeakerCodesCounted);
            speakerCodesShown = true;
        }
        searchFile(settings, file, dataFile, request.searchCodes, app.OutputLines);
        work.update(app.OutputLines);
        ui.progress(static_cast<int>(100 * (i + 1) / dataFiles->size()), text::toLower(dataFile));
    }
    result.written.push_back(work.path());

    if (settings.mode == SearchMode::Frequency) {
        finishFrequencies(app, request, ui, hooks, work, result);
        return result;
    }
    if (hooks.openEditor)
        hooks.openEditor(work.path());
    app.OutputLines.clear();
    return result;
}

} // namespace torva::retrieval
