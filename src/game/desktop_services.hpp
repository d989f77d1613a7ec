#pragma once

#include "game/shell/services.hpp"
#include "platform/services/local_game_service.hpp"
#include "platform/services/local_social_login.hpp"

namespace game {

/// The desktop's form of every service that the game uses:
///
///     DesktopServices desktop(platform);
///     Game game(platform, desktop.services());
class DesktopServices {
 public:
  explicit DesktopServices(platform::Platform& platform);

  Services services() { return {gameService_, socialLogin_, audioSession_}; }

 private:
  platform::LocalGameService gameService_;
  platform::LocalSocialLogin socialLogin_;
  platform::DesktopAudioSession audioSession_;
};

}  // namespace game
