#pragma once
// The thirteen speaker comparison structures (dialog f_lipre2 and the batch command
// `speakers`): speaker 1 utters something, whereupon speaker 2 answers with something.

#include "core/app/strings.h"
#include "core/linkage/engine.h"

#include <array>
#include <string>
#include <vector>

namespace torva::linkage {

// A structure as the dialog shows it: its caption, the code edits it uses (3 to 8, for
// Edit3 .. Edit8) and the operator labels it shows with their captions.
struct SpeakerStructureInfo {
    int number;
    str::Text caption;
    std::vector<int> edits;
    std::vector<std::pair<const char*, str::Text>> labels;
};

const std::vector<SpeakerStructureInfo>& speakerStructures();
const SpeakerStructureInfo* speakerStructure(int number);

struct SpeakerRequest {
    int structure = 1;
    std::string speaker1;            // Edit1
    std::string speaker2;            // Edit2
    std::array<std::string, 6> edit; // Edit3 .. Edit8
    const std::string& code(int editNumber) const {
        return edit[static_cast<std::size_t>(editNumber - 3)];
    }
};

text::Lines speakerHeading(const SpeakerRequest& r);
Analysis speakerAnalysis(const SpeakerRequest& r);
LinkageResult runSpeakers(AppContext& app, const SpeakerRequest& r, Interaction& ui,
                          const RunHooks& hooks);

} // namespace torva::linkage
