#pragma once

#include "game/shell/services.hpp"
#include "platform/services/local_game_service.hpp"
#include "platform/services/local_social_login.hpp"
#include "platform/storage/files.hpp"

namespace game {

/// The desktop's form of every service that the game uses:
///
///     DesktopServices desktop(platform);
///     Game game(platform, desktop.services());
class DesktopServices {
 public:
  /// Throws std::runtime_error when another game runs on the same documents.
  explicit DesktopServices(platform::Platform& platform);

  Services services() { return {gameService_, socialLogin_, audioSession_}; }

 private:
  /// A game loads its files at launch and writes them whole, so two would erase each other's results.
  platform::DirectoryLock documents_;
  platform::LocalGameService gameService_;
  platform::LocalSocialLogin socialLogin_;
  platform::DesktopAudioSession audioSession_;
};

}  // namespace game
