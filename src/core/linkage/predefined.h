#pragma once
// The twelve predefined linkage structures of the general analysis (dialog f_lipre and the
// batch command `linkage`): their slots, distances, checks, description lines and patterns.

#include "core/app/strings.h"
#include "core/linkage/engine.h"

#include <string>
#include <vector>

namespace torva::linkage {

// A structure as the dialog shows it: its radio button, caption, panel, code slots (in fill
// order), operator labels with their captions and distance fields.
struct StructureInfo {
    int number;
    const char* radio;
    str::Text caption;
    const char* panel;
    std::vector<const char*> slotNames;
    std::vector<std::pair<const char*, str::Text>> labels;
    std::vector<const char*> distances;
    std::size_t requiredSlots; // the first slots that must be filled
};

// Structures 1 to 12 in order.
const std::vector<StructureInfo>& predefinedStructures();
const StructureInfo* predefinedStructure(int number);

struct PredefinedRequest {
    int structure = 1;
    std::vector<std::string> codes;     // the slot texts in fill order ("" for an empty slot)
    std::vector<std::string> distances; // the distance fields in the structure's order
    std::string sequenceField;          // the sequence-code field as typed
};

// The heading of the listing: the title line and the structure's description lines, then the
// separator block.
text::Lines predefinedHeading(const PredefinedRequest& r);

// Whether the structure's instances make sequence lines (some structures only list what
// they find).
bool formsSequences(int structure);

// The analysis for a request; `sequenceCode` is what the insertion question gave.
Analysis predefinedAnalysis(const PredefinedRequest& r, const std::string& sequenceCode);

// The whole run as OK starts it: the insertion question, then the run over the project.
LinkageResult runPredefined(AppContext& app, const PredefinedRequest& r, Interaction& ui,
                            const RunHooks& hooks);

// The separator block that ends every heading: "", " " + 70 "=", " ".
void appendSeparator(text::Lines& out);

} // namespace torva::linkage
