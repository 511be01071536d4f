#pragma once
// The code register (".amc"): one line per distinct code of the project, code + "|" +
// number of coding lines carrying exactly that code (ANGST|17).

#include "core/app/interaction.h"
#include "core/app/project_state.h"
#include "core/text/text_file.h"
#include "core/text/transaction.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::coding {

struct RegisterEntry {
    std::string code;
    long long count = 0;
    bool operator==(const RegisterEntry&) const = default;
};

// code + "|" + count.
std::string registerLine(const RegisterEntry& e);
// The text before the first "|" (the whole line when it has none).
std::string_view registerCode(std::string_view line);
// The number after the first "|"; 0 when it is not a number or absent.
long long registerCount(std::string_view line);

// CodDir / ProjectName + ".amc", found without regard to letter case.
std::filesystem::path registerPath(const ProjectState& p);

// The register's lines, each converted to UTF-8 (unsorted, as stored); empty when absent.
text::Lines loadRegister(const std::filesystem::path& path);
// Only the codes (text before the first "|") of the register's lines.
std::vector<std::string> loadRegisterCodes(const std::filesystem::path& path);

// Counts codes exactly, in order of first occurrence. With `trimmed` each code is counted
// as it is but listed trimmed (the register a new project gets). "@" and codes that are
// empty after trimming are no codes.
class CodeCounter {
public:
    void add(std::string_view code);
    // The code `count` times; gives the code's entry (for addTo), or NoEntry for a text that
    // is no code.
    std::size_t add(std::string_view code, long long count);
    // `count` more to an entry add() gave.
    void addTo(std::size_t entry, long long count) { entries_[entry].count += count; }
    static constexpr std::size_t NoEntry = static_cast<std::size_t>(-1);
    std::vector<RegisterEntry> entries(bool trimmed = false) const;
    bool empty() const { return entries_.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
    std::vector<RegisterEntry> entries_;
};

// Adds the codes of every line of a coding file to the counter; false when the file does
// not exist.
bool countCodingFile(const std::filesystem::path& codingFile, CodeCounter& counter);

enum class RebuildOutcome {
    Rebuilt,
    NoDataFileList, // " Kein Textverzeichnis (*.nam) verfügbar!"
    NoCodingFile,   // "Kein Projekt geöffnet und/oder noch keine Codes!"
};

struct RebuildResult {
    RebuildOutcome outcome = RebuildOutcome::Rebuilt;
    text::Lines lines;          // the register written
    std::filesystem::path path; // where it was written
    // Coding files left out because they are still in the version-7 layout (not shown here:
    // the operation that rebuilds names them).
    std::vector<std::string> oldLayout;
};

// Rebuilds the register of the current project from the coding files of every data file
// of its data-file list and saves it sorted, replacing the old one. The code counts of each
// coding file are kept in the process and read again only from files whose size, times or
// identity changed, so a rebuild after one save reads one file; the register is the same,
// byte for byte, as counting every file anew. Run after every save,
// delete and replace in the coding workspace. Shows the failure messages; on failure the
// register file is left as it was.
RebuildResult rebuildRegister(const ProjectState& p, Interaction& ui);

// The code counts of one coding file's lines, in order of first occurrence (as a rebuild
// counts a file): `f` gets each code (a view into the lines) with its count.
void countLines(const text::Lines& codingLines,
                const std::function<void(std::string_view code, long long count)>& f);

// Adds the counts of a change's coding file as it will stand once the change is in place to
// the counter; false for a file the change does not count (it is read as it stands).
using PendingCounts =
    std::function<bool(const std::filesystem::path& codingFile, CodeCounter& counter)>;

// The same rebuild within a change of many files: the files of `pending` are counted as they
// will stand, and the register is written by `change` with the change's other files.
RebuildResult rebuildRegister(const ProjectState& p, Interaction& ui, const PendingCounts& pending,
                              text::Transaction& change);

// Forgets the kept code counts: the next rebuild reads every coding file.
void forgetCodeCounts();

} // namespace torva::coding
