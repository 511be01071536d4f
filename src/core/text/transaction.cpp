/*
 * Makes a change to many files land as one. Each new version is written and flushed beside its
 * target and recorded as a step. commit() then writes one journal naming every rename and removal,
 * flushes it, makes the renames, flushes their directories, makes the removals and deletes the
 * journal. steps_ and byTarget_ together hold one prepared file per target, and removals_ holds
 * the paths to delete. Steps must be added before commit(). On a later start,
 * completeInterruptedChanges replays the journals of ended processes, or deletes the prepared
 * files that an unreadable journal names.
 */
#include "core/text/transaction.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace torva::text {
namespace {

namespace fs = std::filesystem;

// A journal's name is the prefix, the pid, "-" and a per-process counter, so processOfName can
// find its owner. readJournal rejects a journal that lacks the header or the end line.
constexpr std::string_view JournalPrefix = ".torva8-journal-";
constexpr std::string_view JournalHeader = "TORVA8-Journal 1";
constexpr std::string_view JournalEnd = "Ende";

// When no absolute form can be made, the path is used as given; lexically_normal drops "." and
// ".." parts without touching the disk.
fs::path absoluteOf(const fs::path& p) {
    std::error_code ec;
    auto a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

// A bare name such as "a.txt" has an empty parent, so "." is returned and that directory still
// gets flushed.
fs::path directoryOf(const fs::path& p) {
    fs::path dir = p.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Flushes a directory's entries (the renames made in it) to the disk.
void syncDirectory(const fs::path& dir) {
    // A directory that cannot be opened is skipped without an error, and the result of fsync is
    // not checked.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// errno is read right after the failed rename, before anything else can change it.
void renameInto(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw FileError(cannotWriteMessage(to, errno));
}

// A path in the journal: no line break or tab can stand in one of its lines.
std::string journalPath(const fs::path& p) {
    // Paths are stored absolute, so a later start in another working directory reads them the same
    // way. A tab or line break would split an entry, so such a path throws before any file is
    // changed.
    const std::string s = absoluteOf(p).string();
    if (s.find_first_of("\r\n\t") != std::string::npos)
        throw FileError(cannotWriteMessage(p, EINVAL));
    return s;
}

struct JournalEntry {
    char kind = 'R'; // R: rename prepared -> target, X: remove
    fs::path first, second;
};

// The journal's entries, or nothing when it is not complete.
std::optional<std::vector<JournalEntry>> readJournal(const fs::path& path) {
    // A journal cut short lacks the end line, so it counts as unreadable just like a missing one.
    auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    std::vector<std::string> lines;
    forEachLine(*bytes, [&](std::string_view l) { lines.emplace_back(l); });
    if (lines.size() < 2 || lines.front() != JournalHeader || lines.back() != JournalEnd)
        return std::nullopt;
    std::vector<JournalEntry> entries;
    // Only the lines between the header and the end are read. For example, "R\t/p/.a.tmp\t/p/a"
    // gives first "/p/.a.tmp" and second "/p/a". A line shorter than three characters, or one of
    // another kind, rejects the whole journal.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() < 3 || l[1] != '\t')
            return std::nullopt;
        JournalEntry e;
        e.kind = l[0];
        const std::string rest = l.substr(2);
        if (e.kind == 'R') {
            const auto tab = rest.find('\t');
            if (tab == std::string::npos)
                return std::nullopt;
            e.first = rest.substr(0, tab);
            e.second = rest.substr(tab + 1);
        } else if (e.kind == 'X') {
            e.first = rest;
        } else {
            return std::nullopt;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

// Puts the journal's files in place: each rename not yet made is made (a prepared file that
// is gone was renamed before), the directories are flushed, then the removals are made.
void completeEntries(const std::vector<JournalEntry>& entries,
                     const std::function<void()>& afterStep) {
    // The set flushes each target directory once, however many targets it holds.
    std::set<fs::path> dirs;
    for (const auto& e : entries) {
        if (e.kind != 'R')
            continue;
        std::error_code ec;
        // A prepared file that is gone was renamed before a kill, so replaying a journal twice
        // does no harm. A failed rename throws, which leaves the later entries undone and the
        // journal in place.
        if (fs::exists(fs::symlink_status(e.first, ec))) {
            renameInto(e.first, e.second);
            if (afterStep)
                afterStep();
        }
        dirs.insert(directoryOf(e.second));
    }
    // The renames are flushed before any removal, so a removal never reaches the disk ahead of the
    // new files.
    for (const auto& d : dirs)
        syncDirectory(d);
    for (const auto& e : entries) {
        if (e.kind != 'X')
            continue;
        std::error_code ec;
        // A removal left undone by a kill is made by the next start's cleaning.
        fs::remove_all(e.first, ec);
    }
}

void removeJournal(const fs::path& journal) {
    ::unlink(journal.c_str());
    // Flushing the directory makes the deletion last, so a later start does not replay the
    // journal.
    syncDirectory(directoryOf(journal));
}

} // namespace

// For example, ".torva8-journal-4711-3" with the journal prefix keeps "4711" and returns 4711. No
// digits, more than nine digits, or any other character gives -1.
long long processOfName(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix)
        return -1;
    std::string_view digits = name.substr(prefix.size());
    digits = digits.substr(0, digits.find('-'));
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoll(std::string(digits));
}

bool ownedByLiveProcess(long long pid) {
    // Zero, negative ids (the -1 of processOfName among them) and this process's own id all count
    // as not running.
    if (pid <= 0 || pid == ::getpid())
        return false;
    // Signal 0 only tests whether the process exists; EPERM means it exists but may not be
    // signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A name with the prefix but no readable pid gives -1, which counts as ended, so that entry is
// removed too. Iteration stops at the first error, and failed removals are ignored.
void removeLeftByEndedProcesses(const fs::path& dir, std::string_view prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || ownedByLiveProcess(processOfName(name, prefix)))
            continue;
        std::error_code rm;
        fs::remove_all(it->path(), rm);
    }
}

Transaction::Transaction(fs::path journalDir, std::function<void()> afterStep)
    : journalDir_(std::move(journalDir)), afterStep_(std::move(afterStep)) {}

// Without commit() the prepared files are deleted; after commit() nothing is undone.
Transaction::~Transaction() {
    if (!committed_)
        discard();
}

void Transaction::stepDone() const {
    if (afterStep_)
        afterStep_();
}

void Transaction::write(const fs::path& target, std::string_view bytes) {
    // If writing fails, f's destructor removes the temporary file and no step is added; release()
    // keeps the destructor from removing it on success.
    AtomicFile f(target);
    f.write(bytes);
    addStep(f.release(), target);
    stepDone();
}

void Transaction::addStep(const fs::path& prepared, const fs::path& target) {
    // Targets are keyed by their path string, so two spellings of one file count as two targets. A
    // repeated target keeps the position of its first write.
    const auto [at, added] = byTarget_.emplace(target.string(), steps_.size());
    if (added) {
        steps_.push_back({prepared, target});
        return;
    }
    // A second version of the same file replaces the first.
    ::unlink(steps_[at->second].prepared.c_str());
    steps_[at->second].prepared = prepared;
}

void Transaction::writeLines(const fs::path& target, const Lines& lines) {
    write(target, linesAsWritten(lines));
}

void Transaction::keepAsBackup(const fs::path& target, const fs::path& backup) {
    const fs::path prepared = temporaryPathFor(backup);
    // A hard link gives the backup the current content without copying. Because the new version
    // later replaces target by rename, the linked file keeps the old content.
    if (::link(target.c_str(), prepared.c_str()) == 0) {
        addStep(prepared, backup);
        stepDone();
        return;
    }
    // No second name on this file system: the backup is a copy.
    const auto bytes = readBytes(target);
    // An absent target throws; otherwise the copy becomes an ordinary step through write().
    if (!bytes)
        throw FileError(cannotReadMessage(target, errno));
    write(backup, *bytes);
}

void Transaction::place(const fs::path& prepared, const fs::path& target) {
    struct stat from {
    }, to{};
    // rename works only within one device, so the prepared file's device is compared with that of
    // the target's directory. If either stat fails, the file is copied instead.
    if (::stat(prepared.c_str(), &from) == 0 && ::stat(directoryOf(target).c_str(), &to) == 0 &&
        from.st_dev == to.st_dev) {
        // The staged file reaches the disk before the journal names it.
        if (const int fd = ::open(prepared.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        addStep(prepared, target);
        return;
    }
    const auto bytes = readBytes(prepared);
    if (!bytes)
        throw FileError(cannotReadMessage(prepared, errno));
    write(target, *bytes);
}

std::optional<fs::path> Transaction::preparedFor(const fs::path& target) const {
    const auto it = byTarget_.find(target.string());
    if (it == byTarget_.end())
        return std::nullopt;
    return steps_[it->second].prepared;
}

void Transaction::removeAfterwards(const fs::path& path) {
    removals_.push_back(path);
}

void Transaction::commit() {
    // Calling commit() again does nothing, and an empty change writes no journal.
    if (committed_)
        return;
    if (empty()) {
        committed_ = true;
        return;
    }
    // The whole journal is built in memory first, so a path rejected by journalPath throws while
    // no file has changed yet; the destructor then discards the steps.
    std::string journal(JournalHeader);
    journal += "\r\n";
    std::vector<JournalEntry> entries;
    for (const auto& s : steps_) {
        journal.append("R\t").append(journalPath(s.prepared)).append("\t");
        journal.append(journalPath(s.target)).append("\r\n");
        entries.push_back({'R', s.prepared, s.target});
    }
    for (const auto& r : removals_) {
        journal.append("X\t").append(journalPath(r)).append("\r\n");
        entries.push_back({'X', r, {}});
    }
    journal.append(JournalEnd).append("\r\n");
    // A journal of its own for every change: one left by a commit that failed halfway is not
    // overwritten by the next.
    static std::atomic<unsigned> changes{0};
    const fs::path journalFile =
        journalDir_ /
        (std::string(JournalPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++changes));
    // writeBytes puts the journal in place whole or not at all. The directory flush makes the
    // journal's name last before any rename starts.
    writeBytes(journalFile, journal);
    syncDirectory(journalDir_);
    // From here on the change is made, by this process or by the next start.
    committed_ = true;
    stepDone();
    completeEntries(entries, afterStep_);
    removeJournal(journalFile);
}

// Errors from unlink are ignored, and the planned removals are forgotten as well.
void Transaction::discard() noexcept {
    for (const auto& s : steps_)
        ::unlink(s.prepared.c_str());
    steps_.clear();
    byTarget_.clear();
    removals_.clear();
}

Recovered completeInterruptedChanges(const fs::path& journalDir) {
    Recovered r;
    std::vector<fs::path> journals;
    std::error_code ec;
    for (fs::directory_iterator it(journalDir, ec), end; !ec && it != end; it.increment(ec)) {
        // A journal whose process still runs is left alone; that process is completing it.
        const long long pid = processOfName(it->path().filename().string(), JournalPrefix);
        if (pid > 0 && !ownedByLiveProcess(pid))
            journals.push_back(it->path());
    }
    // Names compare as text, so "…-4711-10" sorts before "…-4711-9".
    std::sort(journals.begin(), journals.end());
    for (const auto& j : journals) {
        const auto entries = readJournal(j);
        if (entries) {
            // A failed rename throws out of this loop, so the later journals are left for another
            // start.
            completeEntries(*entries, {});
            ++r.completed;
        } else {
            // Only the prepared files it names, which are temporaries of our naming, go.
            const auto bytes = readBytes(j);
            forEachLine(bytes ? std::string_view(*bytes) : std::string_view(),
                        [&](std::string_view l) {
                            // An R line without a second tab takes the whole rest as the prepared
                            // path. Only paths whose file name starts with "." are deleted.
                            if (l.size() < 3 || l.substr(0, 2) != "R\t")
                                return;
                            const std::string rest(l.substr(2, l.find('\t', 2) - 2));
                            const fs::path prepared(rest);
                            if (prepared.filename().string().starts_with("."))
                                ::unlink(prepared.c_str());
                        });
            ++r.rolledBack;
        }
        // Both a replayed and a rolled-back journal are removed.
        removeJournal(j);
    }
    return r;
}

} // namespace torva::text
