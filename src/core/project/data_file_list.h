#pragma once
// The data-file list (".nam") of a project: one data file name per line (file name only;
// the data files lie in BaseDir), in the order every analysis goes through them.

#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>

namespace torva::project {

// CodDir / ProjectName + ".nam", found without regard to letter case.
std::filesystem::path dataFileListPath(const ProjectState& p);
// CodDir / NamFileName (the name line 8 of the configuration gives), found the same way.
std::filesystem::path namFilePath(const ProjectState& p);

// The data file names, converted to UTF-8; blank lines are no entries. Nothing when the
// file does not exist.
std::optional<text::Lines> readDataFileList(const std::filesystem::path& path);

} // namespace torva::project
