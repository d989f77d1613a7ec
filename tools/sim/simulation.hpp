#pragma once

#include <memory>
#include <string>

#include "game/desktop_services.hpp"
#include "game/game.hpp"
#include "platform/core/launch.hpp"
#include "platform/core/temporary_directory.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "sim/pilot.hpp"

namespace sim {

enum class PilotKind { none, bot, monkey };

struct Setup {
  std::string scene;
  game::Hero hero = game::Hero::tekko;
  std::uint64_t seed = 1;
  platform::PixelSize screen{1024, 768};
  std::filesystem::path resources = platform::resourceDirectory("skarnel");
  /// A throw-away directory unless given.
  std::filesystem::path documents;
  PilotKind pilot = PilotKind::none;
  /// Keeps the hero protected, so that nothing ends the play.
  bool immortal = false;
  platform::Console console{std::cout, std::cerr};
};

/// The whole game without a window. The same setup always gives the same play.
class Simulation {
 public:
  /// Runs start-up and builds the scene.
  explicit Simulation(const Setup& setup);

  /// The pilot's input, then one frame.
  void step();
  /// Throws std::runtime_error when an object's position is not finite, the hero or an enemy has got
  /// behind a side panel, or the pilot has been trying for too long to leave the scene.
  void checkHealth();

  platform::Platform& platform() { return platform_; }
  game::GameState& gamestate() { return game_.gamestate(); }

 private:
  void enterScene();

  bool immortal_;
  platform::TemporaryDirectory scratch_;
  platform::SdlBackend backend_;
  platform::Platform platform_;
  game::DesktopServices desktop_{platform_};
  game::Game game_{platform_, desktop_.services()};
  std::unique_ptr<Pilot> pilot_;
  platform::Lifetime scene_;
};

}  // namespace sim
