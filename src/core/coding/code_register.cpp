#include "core/coding/code_register.h"

#include "core/app/strings_coding.h"
#include "core/coding/coding_file.h"
#include "core/coding/coding_line.h"
#include "core/coding/convert_v7.h"
#include "core/project/data_file_list.h"
#include "core/text/collation.h"
#include "core/text/paths.h"
#include "core/text/strings_util.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace torva::coding {
namespace {

// Register lines from entries, sorted case-blind (stable, so codes that differ only in
// letter case keep their order of first occurrence and stand next to each other).
text::Lines sortedRegister(const std::vector<RegisterEntry>& entries) {
    text::Lines lines;
    lines.reserve(entries.size());
    for (const auto& e : entries)
        lines.push_back(registerLine(e));
    text::sortCaseBlind(lines);
    return lines;
}

} // namespace

std::string registerLine(const RegisterEntry& e) {
    return e.code + "|" + std::to_string(e.count);
}

std::string_view registerCode(std::string_view line) {
    return line.substr(0, line.find('|'));
}

long long registerCount(std::string_view line) {
    auto bar = line.find('|');
    return bar == std::string_view::npos ? 0 : text::toIntOr0(text::trim(line.substr(bar + 1)));
}

std::filesystem::path registerPath(const ProjectState& p) {
    return text::resolveInDir(p.CodDir, p.ProjectName + ".amc");
}

text::Lines loadRegister(const std::filesystem::path& path) {
    return text::readLinesOrEmpty(path);
}

std::vector<std::string> loadRegisterCodes(const std::filesystem::path& path) {
    std::vector<std::string> codes;
    for (const auto& l : loadRegister(path))
        codes.emplace_back(registerCode(l));
    return codes;
}

void CodeCounter::add(std::string_view code) {
    auto it = index_.find(code);
    if (it != index_.end()) {
        ++entries_[it->second].count;
        return;
    }
    if (code == NoCode || text::trim(code).empty())
        return;
    index_.emplace(std::string(code), entries_.size());
    entries_.push_back({std::string(code), 1});
}

std::vector<RegisterEntry> CodeCounter::entries(bool trimmed) const {
    if (!trimmed)
        return entries_;
    std::vector<RegisterEntry> out = entries_;
    for (auto& e : out)
        e.code = text::trim(e.code);
    return out;
}

bool countCodingFile(const std::filesystem::path& codingFile, CodeCounter& counter) {
    auto lines = readCodingFile(codingFile);
    if (!lines)
        return false;
    for (const auto& l : *lines)
        counter.add(codeField(l));
    return true;
}

std::size_t CodeCounter::add(std::string_view code, long long count) {
    auto it = index_.find(code);
    if (it != index_.end()) {
        entries_[it->second].count += count;
        return it->second;
    }
    if (code == NoCode || text::trim(code).empty())
        return NoEntry;
    index_.emplace(std::string(code), entries_.size());
    entries_.push_back({std::string(code), count});
    return entries_.size() - 1;
}

// ---- The counts of each coding file, kept between rebuilds ------------------------------------

namespace {

// What identifies one state of a file: every write of a coding file (through a temporary file
// and a rename) gives a new inode and change time, and the size and modification time change
// with most edits made elsewhere.
struct FileStamp {
    std::uintmax_t device = 0, inode = 0, size = 0;
    long long mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileStamp s;
    s.device = static_cast<std::uintmax_t>(st.st_dev);
    s.inode = static_cast<std::uintmax_t>(st.st_ino);
    s.size = static_cast<std::uintmax_t>(st.st_size);
    s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return s;
}

struct CachedCounts {
    FileStamp stamp;
    std::vector<RegisterEntry> entries; // in order of first occurrence in the file
    bool oldLayout = false;             // still in the version-7 layout: not counted
};

class CountCache {
public:
    // The file's code counts, read again only when its stamp changed; nothing when the file
    // does not exist.
    std::optional<CachedCounts> counts(const std::filesystem::path& path) {
        const auto stamp = stampOf(path);
        std::lock_guard lock(mutex_);
        const std::string key = path.string();
        if (!stamp) {
            files_.erase(key);
            return std::nullopt;
        }
        if (auto it = files_.find(key); it != files_.end() && it->second.stamp == *stamp)
            return it->second;
        CachedCounts counted{*stamp, {}, hasV7CodingLayout(path)};
        CodeCounter counter;
        if (!counted.oldLayout && !countCodingFile(path, counter)) {
            files_.erase(key);
            return std::nullopt;
        }
        // A file changed while it was read gets a new stamp and is read again next time.
        const auto after = stampOf(path);
        counted.entries = counter.entries();
        if (after && *after == *stamp)
            files_[key] = counted;
        else
            files_.erase(key);
        return counted;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        files_.clear();
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, CachedCounts> files_;
};

CountCache& countCache() {
    static CountCache cache;
    return cache;
}

} // namespace

namespace {

RebuildResult rebuildWith(const ProjectState& p, Interaction& ui, const PendingCounts* pending,
                          text::Transaction* change) {
    RebuildResult result;
    auto dataFiles = project::readDataFileList(project::dataFileListPath(p));
    if (!dataFiles) {
        ui.inform(MessageKind::Message, str::NoDataFileList);
        result.outcome = RebuildOutcome::NoDataFileList;
        return result;
    }
    // Each file's counts in its order of first occurrence, added file by file in list order:
    // the same order of first occurrence as counting line by line, so the same register.
    CodeCounter counter;
    bool anyCodingFile = false;
    for (const auto& f : project::codingFilesOnce(p.CodDir, *dataFiles)) {
        if (!f.exists)
            continue;
        if (pending && (*pending)(f.codingFile, counter)) {
            anyCodingFile = true;
            continue;
        }
        const auto counts = countCache().counts(f.codingFile);
        if (!counts)
            continue;
        if (counts->oldLayout) {
            result.oldLayout.push_back(f.codingFile.filename().string());
            continue;
        }
        anyCodingFile = true;
        for (const auto& e : counts->entries)
            counter.add(e.code, e.count);
    }
    if (!anyCodingFile) {
        ui.inform(MessageKind::Message, str::NoProjectOrNoCodes);
        result.outcome = RebuildOutcome::NoCodingFile;
        return result;
    }
    result.lines = sortedRegister(counter.entries());
    result.path = registerPath(p);
    if (change)
        change->writeLines(result.path, result.lines);
    else
        text::writeLines(result.path, result.lines);
    return result;
}

} // namespace

RebuildResult rebuildRegister(const ProjectState& p, Interaction& ui) {
    return rebuildWith(p, ui, nullptr, nullptr);
}

RebuildResult rebuildRegister(const ProjectState& p, Interaction& ui, const PendingCounts& pending,
                              text::Transaction& change) {
    return rebuildWith(p, ui, &pending, &change);
}

void countLines(const text::Lines& codingLines,
                const std::function<void(std::string_view code, long long count)>& f) {
    // As CodeCounter counts, without a node and a string per code while counting: the codes
    // are views into the lines, kept in an open-addressed table of their indexes.
    std::vector<std::pair<std::string_view, long long>> found;
    std::size_t size = 16;
    while (size < codingLines.size() * 2)
        size *= 2;
    std::vector<std::uint32_t> slots(size, 0); // index in `found` + 1; 0 for an empty slot
    const std::hash<std::string_view> hash;
    for (const auto& l : codingLines) {
        const std::string_view code = codeField(l);
        std::size_t i = hash(code) & (size - 1);
        while (slots[i] != 0 && found[slots[i] - 1].first != code)
            i = (i + 1) & (size - 1);
        if (slots[i] != 0) {
            ++found[slots[i] - 1].second;
        } else if (code != NoCode && !text::trimView(code).empty()) {
            found.emplace_back(code, 1);
            slots[i] = static_cast<std::uint32_t>(found.size());
        }
    }
    for (const auto& [code, count] : found)
        f(code, count);
}

void forgetCodeCounts() {
    countCache().clear();
}

} // namespace torva::coding
