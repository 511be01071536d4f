#include "core/maintenance/maintenance_files.h"

#include "core/app/strings_maintenance.h"
#include "core/coding/coding_line.h"
#include "core/text/strings_util.h"

namespace torva::maintenance {

bool checkStorableCode(std::string_view code, Interaction& ui) {
    if (code.find_first_of("\r\n|") == std::string_view::npos)
        return true;
    ui.inform(MessageKind::Message, std::string(str::MaintBadCode) + std::string(code));
    return false;
}

Visited forEachCodingFile(const std::string& codDir, const text::Lines& dataFiles, Interaction& ui,
                          const RunHooks& hooks,
                          const std::function<void(const project::ProjectCodingFile&)>& visit) {
    auto files = project::codingFilesOnce(codDir, dataFiles);
    const auto oldLayout = project::leaveOutOldLayout(files);
    project::informOldLayout(oldLayout, ui);
    Visited v;
    v.oldLayout = oldLayout.size();
    v.total = files.size();
    for (const auto& f : files) {
        if (hooks.stopped()) {
            v.stopped = true;
            break;
        }
        hooks.progress(percentDone(v.visited, v.total), f.dataFile);
        visit(f);
        ++v.visited;
    }
    if (!v.stopped)
        hooks.progress(100, {});
    return v;
}

void informStopped(const Visited& v, Interaction& ui) {
    ui.inform(MessageKind::Information,
              std::string(str::MaintStoppedAfter) + std::to_string(v.visited) +
                  std::string(str::MaintStoppedOf) + std::to_string(v.total) +
                  std::string(str::MaintStoppedRest));
}

std::string filesText(std::size_t files) {
    return std::to_string(files) +
           std::string(files == 1 ? str::MaintFilesOne : str::MaintFilesMany);
}

void informCounts(long long codings, std::size_t files, std::string_view done, Interaction& ui) {
    ui.inform(MessageKind::Information,
              std::to_string(codings) +
                  std::string(codings == 1 ? str::MaintCodingsOne : str::MaintCodingsMany) +
                  filesText(files) + std::string(done));
}

bool checkChosen(bool chosen, Interaction& ui) {
    if (!chosen)
        ui.inform(MessageKind::Information, str::MaintNothingChosen);
    return chosen;
}

std::string withCode(std::string_view line, std::string_view code) {
    const std::string_view column = coding::codeField(line);
    std::string out(line.substr(0, line.size() - column.size()));
    out += code;
    return out;
}

std::string_view trimmedCode(std::string_view line) {
    return text::trimView(coding::codeField(line));
}

} // namespace torva::maintenance
