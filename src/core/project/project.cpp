/*
 * Creates, lists, opens and switches projects, keeping ProjectState and the configuration file in
 * step. showNewProject and showOpenProject prepare the configuration a dialog works on.
 * createProject checks the typed name and the chosen data files, then writes the data-file list,
 * an initial register, the configuration and the project marker, undoing its own writes when one
 * fails. chooseProject and makeProjectCurrent make a project current by setting the derived names
 * and saving the configuration.
 */
#include "core/project/project.h"

#include "core/app/strings_coding.h"
#include "core/app/strings_project.h"
#include "core/app/strings_workspace.h"
#include "core/coding/code_register.h"
#include "core/coding/coding_file.h"
#include "core/project/data_file_list.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>

namespace torva::project {
namespace {

// The register a new project gets: the codes of the coding files of `dataFiles` (in list
// order, each coding file once) counted exactly, listed trimmed in order of first occurrence.
text::Lines initialRegister(const std::string& codDir, const text::Lines& dataFiles,
                            Interaction& ui) {
    coding::CodeCounter counter;
    // Coding files in the version-7 layout are left out of the count, and codingFilesToRead names
    // them in one warning.
    for (const auto& f : codingFilesToRead(codDir, dataFiles, ui))
        if (f.exists)
            coding::countCodingFile(f.codingFile, counter);
    text::Lines lines;
    for (const auto& e : counter.entries(true))
        lines.push_back(coding::registerLine(e));
    return lines;
}

} // namespace

ConfigFile showNewProject(AppContext& app) {
    ProjectState& p = app.Project;
    deriveDirectories(p, app.StartDir);
    ConfigFile config = ConfigFile::load(p.ProgDir);
    // Without a configuration, a fresh one is returned and no reset is applied; otherwise the
    // loaded configuration is reset for a new project.
    if (!config.exists())
        return ConfigFile::fresh(p.ProgDir);
    resetOnNewProjectShow(config, p);
    return config;
}

std::vector<std::string> listBaseFiles(const ProjectState& p) {
    auto files = text::listFiles(p.BaseDir);
    text::sortCaseBlind(files);
    return files;
}

CreateResult createProject(ProjectState& p, ConfigFile& config, std::string_view nameText,
                           std::vector<std::string> dataFiles, Interaction& ui) {
    CreateResult result;
    const std::string name = text::trim(nameText);
    // The placeholder text counts as no name, the same as a blank field.
    if (name.empty() || name == str::ProjectNamePlaceholder) {
        ui.inform(MessageKind::Message, str::ProjectNameMissing);
        result.outcome = CreateOutcome::NameMissing;
        return result;
    }
    // Sorting this copy also fixes the order in which the list file is written.
    text::sortCaseBlind(dataFiles);
    for (std::size_t i = 1; i < dataFiles.size(); ++i) {
        // Equal names sort next to each other.
        if (text::sameNameIgnoringCase(dataFiles[i - 1], dataFiles[i])) {
            // Example: choosing "b.txt", "A.txt" and "a.TXT" sorts the two a-names next to each
            // other and reports whichever of them comes second.
            ui.inform(MessageKind::Message, dataFiles[i] + std::string(str::ChosenTwice));
            result.outcome = CreateOutcome::ChosenTwice;
            return result;
        }
    }
    // The name check comes after the duplicate check, so when both the name and the list are bad,
    // the duplicate is reported.
    if (!text::isSafeFileName(name)) {
        ui.inform(MessageKind::Error,
                  std::string(str::InvalidProjectName) + text::quotedName(name));
        result.outcome = CreateOutcome::InvalidName;
        return result;
    }
    for (const auto& dataFile : dataFiles) {
        if (!text::isSafeFileName(dataFile)) {
            ui.inform(MessageKind::Error,
                      std::string(str::UnsafeDataFileName) + text::quotedName(dataFile));
            result.outcome = CreateOutcome::InvalidDataFileName;
            return result;
        }
    }

    // Written in this order, the marker last: a project appears in the list of projects only
    // when all its files are there. When a write fails, the files this call created are
    // removed, torva8.ini gets its old lines back and FileError goes on to the caller.
    const ProjectState before = p;
    const ConfigFile configBefore = config;
    const auto iniBefore = text::readLines(config.path());
    std::vector<std::filesystem::path> created;
    // The existed flag is read before writing, so a rollback removes only files this call brought
    // into being. Files that were overwritten keep their new content, except the configuration,
    // which is restored below.
    auto write = [&](const std::filesystem::path& path, auto&& doWrite) {
        const bool existed = std::filesystem::exists(path);
        doWrite();
        if (!existed)
            created.push_back(path);
        result.written.push_back(path);
    };
    try {
        p.ProjectName = name;
        // Example: the name "Study" gives the marker Study.prj and the list Study.nam.
        p.ProjectLabel = name + ".prj";
        p.NamFileName = name + ".nam";
        config.set(2, p.ProjectName);
        config.set(8, p.NamFileName);

        const auto namPath = text::resolveInDir(p.CodDir, p.NamFileName);
        write(namPath, [&] { text::writeLines(namPath, dataFiles); });
        // The list is read back from disk, so the register is built from the same non-blank
        // entries that later runs will read.
        auto listed = readDataFileList(namPath);
        // This return happens inside the try, with no rollback, so the list file just written
        // stays on disk.
        if (!listed) {
            ui.inform(MessageKind::Message, str::NoDataFileList);
            result.outcome = CreateOutcome::NoDataFileList;
            return result;
        }

        result.registerLines = initialRegister(p.CodDir, *listed, ui);
        // A project whose coding files hold no codes gets no register file.
        if (!result.registerLines.empty()) {
            const auto amc = coding::registerPath(p);
            write(amc, [&] { text::writeLines(amc, result.registerLines); });
        }

        fillOnProjectCreated(config, p);
        write(config.path(), [&] { config.save(); });
        const auto marker = text::resolveInDir(p.CodDir, p.ProjectLabel);
        write(marker, [&] { config.saveAs(marker); });
    } catch (const text::FileError&) {
        std::error_code ec;
        for (const auto& f : created)
            std::filesystem::remove(f, ec);
        if (iniBefore) {
            try {
                text::writeLines(config.path(), *iniBefore);
            } catch (const text::FileError&) {
                // The error that stopped the creation is the one to report.
            }
        }
        // ProjectState and the configuration object are restored after the files, and then the
        // original FileError is rethrown.
        p = before;
        config = configBefore;
        throw;
    }
    return result;
}

std::vector<std::filesystem::path> makeProjectCurrent(ProjectState& p, ConfigFile& config,
                                                      const std::string& name) {
    // Unlike createProject, nothing here checks the name or rolls back, and no list file is
    // written.
    p.ProjectName = name;
    p.ProjectLabel = name + ".prj";
    p.NamFileName = name + ".nam";
    fillOnProjectCreated(config, p);
    config.save();
    const auto marker = text::resolveInDir(p.CodDir, p.ProjectLabel);
    config.saveAs(marker);
    return {config.path(), marker};
}

std::vector<std::string> listProjects(const std::string& codDir) {
    auto files = text::listFiles(codDir);
    // Only the ending is tested: names ending in prj are kept, in whatever letter case they are
    // written.
    std::erase_if(files, [](const std::string& f) { return !text::endsWith(f, "prj"); });
    text::sortCaseBlind(files);
    return files;
}

ConfigFile showOpenProject(ProjectState& p) {
    ConfigFile config = ConfigFile::load(p.ProgDir);
    if (config.exists())
        readOnOpenProjectShow(p, config);
    return config;
}

OpenResult chooseProject(AppContext& app, ConfigFile& config, const std::string& prjName) {
    ProjectState& p = app.Project;
    ProjectState derived;
    deriveDirectories(derived, app.StartDir);
    if (!config.exists()) {
        // Nothing to read the directories from: the derived ones are written, with the
        // lines a configuration without a project holds.
        config = ConfigFile::fresh(derived.ProgDir);
        resetOnNewProjectShow(config, derived);
    }
    // Four code points are dropped from the chosen marker name, so "Study.prj" gives "Study".
    p.ProjectName = text::cpDropRight(prjName, 4);
    p.ProjectLabel = prjName;
    p.NamFileName = p.ProjectName + ".nam";
    config.set(2, p.ProjectName);
    // A line that is missing or empty would leave the program without a directory.
    auto dir = [&](int line, const std::string& fallback) {
        // A line holding only blanks, or NoValue, is replaced in the configuration by the derived
        // directory, so the saved file holds it too.
        std::string v = config.get(line);
        if (text::trim(v).empty() || v == str::NoValue) {
            config.set(line, fallback);
            return fallback;
        }
        return v;
    };
    p.BaseDir = dir(3, derived.BaseDir);
    p.CodDir = dir(4, derived.CodDir);
    p.McoDir = dir(5, derived.McoDir);
    p.ResDir = dir(6, derived.ResDir);
    p.ProgDir = dir(7, derived.ProgDir);
    config.set(8, p.NamFileName);
    config.save();

    OpenResult result;
    result.configPath = config.path();
    // dataFiles stays empty when the list file is missing; the configuration has already been
    // saved by then.
    result.dataFiles = readDataFileList(namFilePath(p));
    return result;
}

} // namespace torva::project
