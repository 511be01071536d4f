/*
 * Builds the libVLC-backed player that is used when no factory is given.
 */
#include "gui/coding/player_factory.h"

#include "media/vlc_player.h"

namespace torva::gui {

std::unique_ptr<media::Player> makeVlcPlayer() {
    return std::make_unique<media::VlcPlayer>();
}

} // namespace torva::gui
