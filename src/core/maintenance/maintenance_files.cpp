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

Visited forEachCodingFile(const std::string& codDir, const text::Lines& dataFiles,
                          const RunHooks& hooks,
                          const std::function<void(const project::ProjectCodingFile&)>& visit) {
    const auto files = project::codingFilesOnce(codDir, dataFiles);
    Visited v;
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
