/*
 * Sets FFmpeg's log level to quiet once per process through std::call_once.
 */
#include "media/ffmpeg_log.h"

extern "C" {
#include <libavutil/log.h>
}

#include <mutex>

namespace torva::media {

void quietFfmpegLog() {
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace torva::media
