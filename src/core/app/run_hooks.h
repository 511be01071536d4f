#pragma once
// What a long run over the project's files tells its caller and asks it, besides the messages
// and questions of Interaction: how far it is, and before each data file whether to go on.
// Every run over the data files takes one (retrieval, table analysis, linkage, agreement,
// code maintenance, the REFI-QDA exchange, the version-7 conversion). The dialogs show the
// progress and stop the run when the window is closed; a batch command passes empty hooks
// (nothing shown, never stopped).
//
// A run asks only where every file is whole: before a data file, never while one is written.
// A step that must not be interrupted (moving an import's files into place) names itself in
// the progress, with a percent of its own so that the display shows it at once, before it
// begins, and asks nothing until it has ended.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace torva {

struct RunHooks {
    // How far the run is: the percent done (0 to 100) and what it works on now. A run over the
    // data files reports before each one the share of files done and the file; once all are
    // done it reports 100 with an empty item (nothing new to name).
    std::function<void(int percent, std::string_view item)> onProgress;
    // Asked before each data file: false stops the run there.
    std::function<bool()> keepGoing;
    // The run's listing stands complete in the work file: open it in the editor.
    std::function<void(const std::filesystem::path& workFile)> openEditor;
    // Called after each file of a change of many files is prepared and after each one is put
    // in place (the kill tests end the process there).
    std::function<void()> onFileStep;

    void progress(int percent, std::string_view item) const {
        if (onProgress)
            onProgress(percent, item);
    }
    // True when the caller asks the run to stop before the next data file.
    bool stopped() const { return keepGoing && !keepGoing(); }
    void openWork(const std::filesystem::path& workFile) const {
        if (openEditor)
            openEditor(workFile);
    }
};

// The share of `count` items that `done` items make, in whole percent (100 when there are
// none).
inline int percentDone(std::size_t done, std::size_t count) {
    return count == 0 ? 100 : static_cast<int>(done * 100 / count);
}

} // namespace torva
