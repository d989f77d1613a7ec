#pragma once

#include <optional>
#include <string>

#include "platform/core/random.hpp"
#include "platform/display/shape.hpp"

namespace game {

struct SparkSettings {
  struct Image {
    std::string file;
    platform::Size size;
  };

  /// The mean distance that a particle flies; each one differs by up to 30 %.
  double radiusRange = 0;
  /// The side of a square particle.
  double thickness = 0;
  platform::Duration particleDuration{};
  double initAlpha = 1;
  double endAlpha = 0;
  /// Takes the place of the squares.
  std::optional<Image> particleImage;
};

/// Sends single particles from a point to a random spot on a ring around it.
class SparkEmitter {
 public:
  SparkEmitter(platform::Random& random, SparkSettings settings)
      : random_(random), settings_(std::move(settings)) {}

  /// Without a colour, every particle draws its own. Until the first call they are white.
  void setColor(std::optional<platform::Color> color = std::nullopt) { color_ = color; }
  void Activate() { isactive_ = true; }
  /// Particles in flight finish normally.
  void Deactivate() { isactive_ = false; }
  void Destroy() { Deactivate(); }

  void emit(platform::Group& parent, platform::Vec2 from);

  /// Angle 0 points straight down and 90 to the left.
  static platform::Vec2 VecFromAngleFixed(double angle, double length = 1) {
    return platform::unitVector(angle + 90) * length;
  }

 private:
  platform::Color nextColor();

  platform::Random& random_;
  SparkSettings settings_;
  std::optional<platform::Color> color_ = platform::white;
  bool isactive_ = true;
};

inline SparkEmitter createEmitter(platform::Random& random, SparkSettings settings) {
  return {random, std::move(settings)};
}

}  // namespace game
