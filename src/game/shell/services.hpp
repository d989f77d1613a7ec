#pragma once

#include "platform/services/audio_session.hpp"
#include "platform/services/game_service.hpp"
#include "platform/services/social_login.hpp"

namespace game {

/// What the game asks of the system beyond the engine.
struct Services {
  platform::GameService& gameService;
  platform::SocialLogin& socialLogin;
  platform::AudioSession& audioSession;
};

}  // namespace game
