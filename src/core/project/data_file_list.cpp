#include "core/project/data_file_list.h"

#include "core/text/paths.h"
#include "core/text/strings_util.h"

namespace torva::project {

std::filesystem::path dataFileListPath(const ProjectState& p) {
    return text::resolveInDir(p.CodDir, p.ProjectName + ".nam");
}

std::filesystem::path namFilePath(const ProjectState& p) {
    return text::resolveInDir(p.CodDir, p.NamFileName);
}

std::optional<text::Lines> readDataFileList(const std::filesystem::path& path) {
    auto lines = text::readLines(path);
    if (lines)
        std::erase_if(*lines, [](const std::string& l) { return text::trim(l).empty(); });
    return lines;
}

} // namespace torva::project
