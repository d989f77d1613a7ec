#pragma once

#include "platform/display/screen.hpp"
#include "platform/display/stage.hpp"
#include "platform/physics/world.hpp"

namespace platform {

class Platform;

/// One visit of a screen: its constructor builds it, and when it is destroyed its objects, bodies,
/// timers, tweens and listeners all go with it.
class Scene : public Stage {
 public:
  explicit Scene(Platform& platform);
  ~Scene() override { strike(); }

  Platform& platform;
  /// The window's shape when the scene was built.
  const Screen screen;
  World physics;

 private:
  void simulate() final { physics.step(); }
};

}  // namespace platform
