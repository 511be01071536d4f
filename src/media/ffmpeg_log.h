#pragma once
// FFmpeg's own log stays silent: it writes English lines to standard error, and what fails is
// told to the user by the program in its own words.

namespace torva::media {

// Silences FFmpeg's log once for the whole process; cheap to call again.
void quietFfmpegLog();

} // namespace torva::media
