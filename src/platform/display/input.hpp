#pragma once

#include <string>

#include "platform/core/geometry.hpp"

namespace platform {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
  TouchPhase phase = TouchPhase::began;
  /// In content coordinates.
  Vec2 point;
  /// Tells the fingers apart, from a touch's beginning to its end.
  int id = 0;
};

enum class KeyPhase { down, up };

struct Key {
  KeyPhase phase = KeyPhase::down;
  /// What the key types (" ", "c"), else its name: "back", "volumeUp", "volumeDown" and so on.
  std::string name;
};

}  // namespace platform
