/*
 * Refuses a data-file name with a path in it, reads the current project's data-file list and
 * returns the listed entry that matches the name ignoring case, so the project's own spelling is
 * used.
 */
#include "cli/cli.h"

#include "core/app/strings_coding.h"
#include "core/project/data_file_list.h"
#include "core/text/paths.h"

#include <algorithm>

namespace torva::cli {

std::optional<std::string> listedDataFile(CliContext& ctx, const std::string& dataFile) {
    // Called only for its UsageError on a path; an empty extension appends nothing.
    fileArgument(dataFile, "");
    auto list = project::readDataFileList(project::namFilePath(ctx.app.Project));
    if (!list) {
        ctx.ui.inform(MessageKind::Message, str::NoDataFileList);
        return std::nullopt;
    }
    auto it = std::find_if(list->begin(), list->end(), [&](const std::string& listed) {
        return text::sameNameIgnoringCase(listed, dataFile);
    });
    if (it == list->end()) {
        ctx.ui.inform(MessageKind::Error, std::string(str::DataFileNotInProject) + dataFile);
        return std::nullopt;
    }
    return *it;
}

} // namespace torva::cli
