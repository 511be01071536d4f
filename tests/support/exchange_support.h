#pragma once
// Test support for the REFI-QDA exchange: a project written into a temporary installation
// tree, archives written with the core's zip frame, and a snapshot of a whole tree to show
// that a refused import wrote nothing.

#include "core/app/project_state.h"
#include "core/exchange/zip_archive.h"
#include "temp_tree.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace torva::test {

// The project state of `name` in the tree, as if it were current.
inline ProjectState projectIn(const TempTree& tree, const std::string& name) {
    ProjectState p;
    deriveDirectories(p, tree.prg());
    p.ProjectName = name;
    p.ProjectLabel = name + ".prj";
    p.NamFileName = name + ".nam";
    return p;
}

inline AppContext appIn(const TempTree& tree) {
    AppContext app;
    app.StartDir = tree.prg();
    deriveDirectories(app.Project, tree.prg());
    return app;
}

// Writes an archive with the given entries (name, content), deflated.
inline void writeArchive(const std::filesystem::path& path,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
    exchange::ZipWriter zip(path);
    for (const auto& [name, bytes] : entries)
        zip.addBytes(name, bytes, true, 0);
    zip.close();
}

inline std::string archiveEntry(const std::filesystem::path& path, const std::string& name) {
    exchange::ZipReader zip(path);
    const auto* e = zip.find(name);
    return e ? zip.read(*e) : std::string("<missing " + name + ">");
}

// The demo installation's data files and code directory copied into the tree, with memos
// added: one of three lines with an empty one between, two of one segment, one on the
// transcript.
inline void copyDemo(const TempTree& tree, const std::filesystem::path& demo) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(demo))
        if (e.is_regular_file())
            fs::copy_file(e.path(), tree.path() / e.path().filename());
    for (const auto& e : fs::directory_iterator(demo / "cod"))
        fs::copy_file(e.path(), tree.path() / "cod" / e.path().filename());
    writeFile(tree.path() / "cod" / "Demo.ame",
              crlf({"interview1.mp3|a|   42|b|Arbeit|c|Der Druck steigt.@  @Nachfragen!@",
                    "interview2.mp3|a|  175|b|Ärger|c|Ärger über die Chefin@",
                    "interview2.mp3|a|  175|b|Ärger|c|zweites Memo@",
                    "transkript1.txt|a|   19|b|Zukunft|c|Angst vor dem Alter@"}));
}

// The files of the demo project that an export and import bring back.
inline const std::vector<std::string> kDemoProjectFiles = {
    "interview1.mp3",     "interview2.mp3",     "interview3.ogg",     "transkript1.txt",
    "cod/Demo.nam",       "cod/Demo.amc",       "cod/Demo.ame",       "cod/interview1.aco",
    "cod/interview2.aco", "cod/interview3.aco", "cod/transkript1.aco"};

// Every file below `root` with its content (directories as "<dir>").
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const auto rel = std::filesystem::relative(e.path(), root).string();
        out[rel] = e.is_directory() ? std::string("<dir>") : readFile(e.path());
    }
    return out;
}

} // namespace torva::test
