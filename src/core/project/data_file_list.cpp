/*
 * Locates, reads and checks a project's data-file list, and maps its entries to coding files.
 * readDataFileList yields the non-blank entries, and checkDataFileList and isPlainDataFileName
 * reject entries that carry paths. codingFilesOnce turns the entries into distinct coding files.
 * codingFilesToRead further drops the files still in the version-7 layout and warns about them.
 */
#include "core/project/data_file_list.h"

#include "core/app/strings_convert.h"
#include "core/app/strings_workspace.h"
#include "core/coding/coding_file.h"
#include "core/coding/convert_v7.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <unordered_set>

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

bool isPlainDataFileName(std::string_view entry) {
    // Surrounding blanks are trimmed before the check, so " a.txt " passes as a.txt.
    return text::isSafeFileName(text::trim(entry));
}

bool checkDataFileList(const text::Lines& dataFiles, Interaction& ui) {
    for (const auto& entry : dataFiles) {
        if (!isPlainDataFileName(entry)) {
            ui.inform(MessageKind::Error,
                      std::string(str::UnsafeDataFileName) + text::quotedName(entry));
            return false;
        }
    }
    return true;
}

std::vector<ProjectCodingFile> codingFilesOnce(const std::string& codDir,
                                               const text::Lines& dataFiles) {
    text::DirectoryIndex dir(codDir);
    std::vector<ProjectCodingFile> files;
    // Two entries lead to one file when their resolved names are equal ignoring case (a
    // resolved name is the existing entry's spelling when there is one).
    std::unordered_set<std::string> seen;
    for (const auto& dataFile : dataFiles) {
        // Unlike in checkDataFileList, a bad entry is skipped here without any message.
        if (!isPlainDataFileName(dataFile))
            continue;
        const std::string name = coding::codingFileName(dataFile);
        std::filesystem::path path = dir.resolve(name);
        // The key is the lowered file name, so when "A.txt" and "a.TXT" lead to the same coding
        // file name, only the first entry is kept.
        if (!seen.insert(text::toLower(path.filename().string())).second)
            continue;
        // A missing coding file still gets an entry, with exists false and the path where the file
        // would be.
        files.push_back({dataFile, path, dir.exists(name)});
    }
    return files;
}

std::vector<std::string> leaveOutOldLayout(std::vector<ProjectCodingFile>& files) {
    std::vector<std::string> names;
    std::erase_if(files, [&](const ProjectCodingFile& f) {
        // Files that do not exist are never opened and always stay in the list.
        if (!f.exists || !coding::hasV7CodingLayout(f.codingFile))
            return false;
        names.push_back(f.codingFile.filename().string());
        return true;
    });
    return names;
}

void informOldLayout(const std::vector<std::string>& names, Interaction& ui) {
    if (names.empty())
        return;
    std::string text(str::ConvertOldLayoutLeftOut);
    for (const auto& n : names)
        text.append("\r   ").append(n);
    text.append("\r").append(str::ConvertOldLayoutHint);
    ui.inform(MessageKind::Warning, text);
}

std::vector<ProjectCodingFile> codingFilesToRead(const std::string& codDir,
                                                 const text::Lines& dataFiles, Interaction& ui) {
    auto files = codingFilesOnce(codDir, dataFiles);
    informOldLayout(leaveOutOldLayout(files), ui);
    return files;
}

} // namespace torva::project
