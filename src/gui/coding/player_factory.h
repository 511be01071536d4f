#pragma once
// Where the coding workspace gets its player from: the libVLC player in the program, a fake
// in the workspace tests.

#include "media/player.h"

#include <functional>
#include <memory>

namespace torva::gui {

using PlayerFactory = std::function<std::unique_ptr<media::Player>()>;

// The libVLC player (which reports itself unavailable when libVLC cannot be loaded).
std::unique_ptr<media::Player> makeVlcPlayer();

} // namespace torva::gui
