#pragma once
// The run functions of the batch commands, one group per file.

#include "cli.h"

namespace torva::cli {

// projects and coding

// memos

// catalogues and retrieval

// QCA

} // namespace torva::cli
