#pragma once
// Test support: a fresh temporary installation tree (prg/, cod/, mco/, res/) per test,
// removed afterwards, and small file helpers. Header-only, no Qt.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace torva::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "torva8-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// An installation tree: base/prg, base/cod, base/mco, base/mco/reg, base/res.
class TempTree : public TempDir {
public:
    TempTree() {
        for (const char* d : {"prg", "cod", "mco", "mco/reg", "res"})
            std::filesystem::create_directories(path() / d);
    }
    std::string base() const { return str(); }
    std::string prg() const { return (path() / "prg").string(); }
    std::string cod() const { return (path() / "cod").string(); }
    std::string mco() const { return (path() / "mco").string(); }
    std::string res() const { return (path() / "res").string(); }
    // The program's configuration file of this installation.
    std::filesystem::path config() const { return path() / "prg" / "torva8.ini"; }
    // The configuration as the program leaves it with the project `project` (its data-file
    // list `namFile`) open: its ten lines with the directories of this tree and the default
    // editor.
    std::string configText(const std::string& project, const std::string& namFile,
                           const std::string& editorKind = "Text") const;
    void writeConfig(const std::string& project, const std::string& namFile,
                     const std::string& editorKind = "Text") const;
};

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Joins lines with CR LF after each line, as the program writes them.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\r\n";
    return s;
}

inline std::string TempTree::configText(const std::string& project, const std::string& namFile,
                                        const std::string& editorKind) const {
    const std::string b = base();
    return crlf({"1", editorKind, project, b, b + "/cod", b + "/mco", b + "/res", b + "/prg",
                 namFile, "C:\\Program Files\\Notepad++\\notepad++.exe"});
}

inline void TempTree::writeConfig(const std::string& project, const std::string& namFile,
                                  const std::string& editorKind) const {
    writeFile(config(), configText(project, namFile, editorKind));
}

} // namespace torva::test
