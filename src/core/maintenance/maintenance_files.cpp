#include "core/maintenance/maintenance_files.h"

#include "core/app/strings_maintenance.h"
#include "core/coding/coding_line.h"
#include "core/text/strings_util.h"

namespace torva::maintenance {

int filePercent(std::size_t k, std::size_t n) {
    if (n == 0)
        return 100;
    return static_cast<int>((k * 200 + n) / (2 * n));
}

bool checkStorableCode(std::string_view code, Interaction& ui) {
    if (code.find_first_of("\r\n|") == std::string_view::npos)
        return true;
    ui.inform(MessageKind::Message, std::string(str::MaintBadCode) + std::string(code));
    return false;
}

void forEachCodingFile(const std::string& codDir, const text::Lines& dataFiles, Interaction& ui,
                       const std::function<void(const project::ProjectCodingFile&)>& visit) {
    const auto files = project::codingFilesOnce(codDir, dataFiles);
    std::size_t k = 0;
    for (const auto& f : files) {
        ui.progress(filePercent(++k, files.size()), f.dataFile);
        visit(f);
    }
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
