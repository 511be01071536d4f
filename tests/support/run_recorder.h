#pragma once
// Hooks for a long run in tests: they keep every progress report and every work file the run
// would open, and answer "stop" from a chosen question on (questions counted from 0, one
// before each data file).

#include "core/app/run_hooks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace torva::test {

struct RunRecorder {
    std::vector<std::string> items;
    std::vector<int> percents;
    std::vector<std::string> opened;
    std::size_t asked = 0;
    std::optional<std::size_t> stopAt;

    // The recorder must outlive the run.
    RunHooks hooks() {
        RunHooks h;
        h.onProgress = [this](int percent, std::string_view item) {
            percents.push_back(percent);
            items.emplace_back(item);
        };
        h.keepGoing = [this] {
            const std::size_t question = asked++;
            return !(stopAt && question >= *stopAt);
        };
        h.openEditor = [this](const std::filesystem::path& p) { opened.push_back(p.string()); };
        return h;
    }
};

// What a maintenance run says when it was stopped before the second of two files.
inline const std::string StoppedAfterOneOfTwo =
    "Abgebrochen nach 1 von 2 Dateien.\rDie übrigen Dateien sind unverändert, das Coderegister "
    "ist auf dem Stand der Dateien.";

} // namespace torva::test
