#pragma once

#include <gmock/gmock.h>

#include "game/shell/levels.hpp"
#include "platform/display/shape.hpp"
#include "support/overlay_texts.hpp"
#include "support/test_game.hpp"

namespace test {

inline const std::string click = "snd/wav/click.wav";
inline auto isLevel() { return testing::MatchesRegex("level[1-5]"); }

/// The game with empty scenes in place of its levels.
struct Screens : TestGame {
  explicit Screens(const PlatformOptions& options = {}) : TestGame(options) {
    for (int level = 1; level <= game::levelCount; ++level) {
      platform.scenes.add(fmt::format("level{}", level), [this] {
        ++levelsBuilt;
        return std::make_unique<platform::Scene>(platform);
      });
    }
  }

  /// The shapes among the children of the scene's view that pass the test, back to front.
  template <class Test>
  std::vector<platform::Shape*> shapes(Test passes) {
    std::vector<platform::Shape*> found;
    scene().view.forEachChild([&](platform::Node& child) {
      auto* shape = dynamic_cast<platform::Shape*>(&child);
      if (shape && passes(*shape)) found.push_back(shape);
    });
    return found;
  }
  std::vector<platform::Shape*> shapesOfWidth(double width) {
    return shapes([width](const platform::Shape& shape) { return shape.width == width; });
  }

  std::vector<std::string> sceneTexts() {
    std::vector<std::string> texts;
    for (const platform::Text* text : textsIn(scene().view)) texts.push_back(text->text());
    return texts;
  }

  int levelsBuilt = 0;
};

}  // namespace test
