#pragma once

#include <optional>

#include "game/screens/carousel.hpp"

namespace game {

/// The scene "settings": hero select.
class SettingsScene final : public platform::Scene {
 public:
  SettingsScene(platform::Platform& platform, GameState& gamestate);

 private:
  void addScreenshotZone();
  /// Saves a picture of the scene in the documents directory, named by the prefix and a counter.
  void multilangscreen(const std::string& prefix);

  std::optional<Carousel> carousel_;
  /// The hidden zone, white on white, that takes a picture.
  platform::Handle<platform::Shape> scrm_;
  int screenCounter_ = 2;
};

}  // namespace game
