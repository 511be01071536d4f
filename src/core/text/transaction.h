#pragma once
// A change of many files made as one: the new version of every file is written and flushed
// beside it first, then a small journal in the project's code directory names every file
// that is put in place, then they are renamed into place, then the journal goes. A process
// killed before the journal stands leaves only temporary files (removed as AtomicFile's are,
// the old files stay); killed after it, the next start finds the journal and completes the
// change. So the project is always as it was before the change or as it is after it.

#include "core/text/text_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::text {

class Transaction {
public:
    // `journalDir` is where the journal is written (the code directory). `afterStep`, when
    // given, is called after each file is prepared, after the journal is written and after
    // each file is put in place (the kill tests stop a change there).
    explicit Transaction(std::filesystem::path journalDir, std::function<void()> afterStep = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // The new content of `target`, written and flushed now, put in place by commit(). A second
    // write of the same target replaces the first.
    void write(const std::filesystem::path& target, std::string_view bytes);
    void writeLines(const std::filesystem::path& target, const Lines& lines);
    // `target` as it stands now becomes `backup` when commit() puts target's new version in
    // place: the old file is renamed, not copied (a copy is written where the two lie on
    // different file systems). Call it before write(target, ...).
    void keepAsBackup(const std::filesystem::path& target, const std::filesystem::path& backup);
    // A file written and flushed already (`prepared`, of a staging folder) is put in place of
    // `target` by commit(); where the two lie on different file systems it is copied beside
    // the target first.
    void place(const std::filesystem::path& prepared, const std::filesystem::path& target);
    // `path` (a file or a folder with all it holds) is removed when the change is complete.
    void removeAfterwards(const std::filesystem::path& path);

    // Puts every prepared file in place; throws FileError when the journal cannot be written
    // (nothing is changed then). Without any prepared file nothing is written.
    void commit();
    // Drops every prepared file; the old files stay.
    void discard() noexcept;

    bool empty() const { return steps_.empty() && removals_.empty(); }
    // The prepared file that will take the place of `target`, if there is one.
    std::optional<std::filesystem::path> preparedFor(const std::filesystem::path& target) const;

private:
    struct Step {
        std::filesystem::path prepared, target;
    };
    void stepDone() const;
    void addStep(const std::filesystem::path& prepared, const std::filesystem::path& target);

    std::filesystem::path journalDir_;
    std::function<void()> afterStep_;
    std::vector<Step> steps_;
    std::unordered_map<std::string, std::size_t> byTarget_; // the step of each target
    std::vector<std::filesystem::path> removals_;
    bool committed_ = false;
};

// The process id in a name the program gives the files of one run ("<prefix><pid>" or
// "<prefix><pid>-…"); -1 for a name of another form.
long long processOfName(std::string_view name, std::string_view prefix);
// True for the id of another process that is still running.
bool ownedByLiveProcess(long long pid);
// Removes the files and folders of `dir` named "<prefix><pid>…" whose process has ended.
void removeLeftByEndedProcesses(const std::filesystem::path& dir, std::string_view prefix);

// What the completion of interrupted changes found.
struct Recovered {
    std::size_t completed = 0;  // journals whose change was completed
    std::size_t rolledBack = 0; // journals that could not be read: their prepared files removed
};

// Completes the changes whose journal lies in `journalDir` and whose process has ended:
// every file it names that is not yet in place is renamed into place, then the journal is
// removed. A journal that cannot be read (damaged by hand) is rolled back instead: the
// prepared files it names are removed and the old ones stay.
Recovered completeInterruptedChanges(const std::filesystem::path& journalDir);

} // namespace torva::text
