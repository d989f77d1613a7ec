/*
 * Builds a scene's stage from the platform's shared pictures and typesetter, and fixes its screen
 * at the present window size.
 */
#include "platform/scenes/scene.hpp"

#include "platform/platform.hpp"

namespace platform {

Scene::Scene(Platform& platform)
    : Stage(platform.pictures, platform.backend.typesetter()),
      platform(platform),
      screen(platform.backend.windowSize()) {}

}  // namespace platform
