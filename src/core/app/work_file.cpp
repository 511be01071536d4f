/*
 * Resolves and writes the work file in the project's result directory, finds executables on a
 * colon-separated search list, and builds an ordered list of programs to open a result with,
 * without duplicates. editorCandidates asks findProgram about the default editor path, the
 * environment's editor, the configured EditorPath and the desktop opener in that order; the
 * one-argument overload reads TORVA8_EDITOR and PATH from the process environment.
 */
#include "core/app/work_file.h"

#include "core/app/strings.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"
#include "core/text/text_file.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace torva {

std::filesystem::path workFilePath(const ProjectState& s) {
    return text::resolveInDir(s.ResDir, str::WorkFileName);
}

std::filesystem::path saveWorkFile(const ProjectState& s, const std::vector<std::string>& lines) {
    auto path = workFilePath(s);
    text::writeLines(path, lines);
    return path;
}

namespace {
// The file must be a regular file and executable by this process; the error_code overload turns a
// failed stat into false instead of an exception.
bool isExecutableFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}
} // namespace

std::string findProgram(const std::string& name, const char* pathEnv) {
    if (name.empty())
        return {};
    // A name with a slash is treated as a path: it is checked as given and never looked up on the
    // list.
    if (name.find('/') != std::string::npos)
        return isExecutableFile(name) ? name : std::string();
    if (pathEnv == nullptr)
        return {};
    for (const auto& dir : text::split(pathEnv, ':')) {
        // Empty entries of the list (a leading colon or "a::b") are skipped, so they never stand
        // for the current directory.
        if (dir.empty())
            continue;
        std::string candidate = text::joinPath(dir, name);
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

std::vector<std::string> editorCandidates(const ProjectState& s, const char* envEditor,
                                          const char* pathEnv) {
    std::vector<std::string> out;
    // Empty strings are ignored and a duplicate keeps its first position, so the default editor
    // named again through the environment is listed once.
    auto add = [&](const std::string& p) {
        if (!p.empty() && std::find(out.begin(), out.end(), p) == out.end())
            out.push_back(p);
    };
    std::string def(str::DefaultEditorPath);
    if (isExecutableFile(def))
        add(def);
    if (envEditor != nullptr && *envEditor != '\0') {
        std::string found = findProgram(envEditor, pathEnv);
        // An environment editor that cannot be found is still listed as given, whereas an unfound
        // EditorPath is dropped.
        add(found.empty() ? std::string(envEditor) : found);
    }
    if (s.EditorPath != def) {
        std::string found = findProgram(s.EditorPath, pathEnv);
        if (!found.empty())
            add(found);
    }
    add(findProgram(kDesktopOpener, pathEnv));
    return out;
}

std::vector<std::string> editorCandidates(const ProjectState& s) {
    return editorCandidates(s, std::getenv("TORVA8_EDITOR"), std::getenv("PATH"));
}

} // namespace torva
