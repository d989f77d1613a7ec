#pragma once

#include "game/shell/gamestate.hpp"
#include "platform/services/social_login.hpp"

namespace game {

/// The touch listener of an invite button: when a touch ends, it logs in to the social network and opens
/// its request dialog. An answer that comes after the scene has gone does nothing.
void faceservicesPushed(const platform::Touch& touch, platform::Scene& scene, const GameState& gamestate,
                        platform::SocialLogin& network);

}  // namespace game
