#include "coding/player_factory.h"

#include "vlc_player.h"

namespace torva::gui {

std::unique_ptr<media::Player> makeVlcPlayer() {
    return std::make_unique<media::VlcPlayer>();
}

} // namespace torva::gui
