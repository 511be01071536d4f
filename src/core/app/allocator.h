#pragma once
// The memory allocator's settings for the program's long runs.

namespace torva {

// Keeps memory that a run frees for the run's next allocations instead of handing it back to
// the system at once. A search over many coding files reads, indexes and drops one file after
// the other; by default each file's memory went back to the system and was fetched again,
// page by page, for the next file, which cost more than the search itself. Freed memory is
// still returned beyond a few dozen MB, so the peak stays what the largest file needs. Called
// once at start-up (before any other thread exists).
void keepFreedMemoryForReuse();

} // namespace torva
