#pragma once
// What a killed run leaves behind is put right at the next start of the program or of a
// batch command, before anything else is read or written: a change of many files whose
// journal stands is completed, prepared files of a change that never got its journal, the
// staging folder of a killed import and the temporary archive of a killed export are removed.

#include "core/app/interaction.h"
#include "core/app/project_state.h"

namespace torva {

// Says once (an information message) when a change was completed or rolled back.
void recoverInterruptedChanges(const ProjectState& p, Interaction& ui);

} // namespace torva
