#pragma once
// The data-file list (".nam") of a project: one data file name per line (file name only;
// the data files lie in BaseDir), in the order every analysis goes through them.

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::project {

// CodDir / ProjectName + ".nam", found without regard to letter case.
std::filesystem::path dataFileListPath(const ProjectState& p);
// CodDir / NamFileName (the name line 8 of the configuration gives), found the same way.
std::filesystem::path namFilePath(const ProjectState& p);

// The data file names, converted to UTF-8; blank lines are no entries. Nothing when the
// file does not exist.
std::optional<text::Lines> readDataFileList(const std::filesystem::path& path);

// True when a list entry is a plain file name: no path (absolute, with a separator or ".."),
// no control character, not only dots. Other entries would lead an analysis to files outside
// the installation's directories.
bool isPlainDataFileName(std::string_view entry);

// Every analysis checks the list it has read: on the first entry that is not a plain file
// name it shows "Ungültiger Dateiname in der Dateiliste des Projekts (mit Pfadangabe): " +
// the entry and returns false (the analysis does nothing).
bool checkDataFileList(const text::Lines& dataFiles, Interaction& ui);

// A data file of the list with the coding file it leads to.
struct ProjectCodingFile {
    std::string dataFile; // as the list spells it
    std::filesystem::path
        codingFile; // the existing file (found ignoring case) or where it would be
    bool exists = false;
};

// The coding files of the listed data files, each coding file once: when several entries
// lead to the same coding file (names that differ only in letter case, or a recording and
// its transcript), only the first entry in list order gets it. An entry that is not a plain
// file name leads to no file and is left out. Every whole-project operation
// goes through this list, so that no coding file is read, counted or rewritten twice. The
// code directory is listed once.
std::vector<ProjectCodingFile> codingFilesOnce(const std::string& codDir,
                                               const text::Lines& dataFiles);

// Takes the existing coding files that are still in the version-7 layout out of `files` and
// gives their names, in list order. Only their first lines are read.
std::vector<std::string> leaveOutOldLayout(std::vector<ProjectCodingFile>& files);

// The warning that names the coding files left out for their version-7 layout, once for a
// run, and points to the conversion. Nothing is shown for no names.
void informOldLayout(const std::vector<std::string>& names, Interaction& ui);

// The coding files a run over the whole project reads (maintenance, retrieval, tables,
// linkage, agreement, export): codingFilesOnce without the files still in the version-7
// layout, which are named in one warning. A version-7 file read as a version-8 one would give
// codes such as "150Begrüßung".
std::vector<ProjectCodingFile> codingFilesToRead(const std::string& codDir,
                                                 const text::Lines& dataFiles, Interaction& ui);

} // namespace torva::project
