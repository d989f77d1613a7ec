#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.hpp"
#include "platform/display/group.hpp"
#include "platform/display/picture.hpp"

namespace platform {

/// An emitter's parameter table: "maxParticles", "particleLifespan", "speed", "gravityx",
/// "startColorRed" and so on. A missing number counts as 0, and an absurd one is limited.
struct EmitterParams {
  std::map<std::string, double, std::less<>> numbers;
  std::optional<std::string> textureName;
  /// A picture of the resource directory; without one the particles are plain squares.
  std::optional<std::string> textureFileName;
};

/// A source of particles, which move with it. It emits from the moment it is made.
class Emitter : public Node {
 public:
  Emitter(Group& parent, const EmitterParams& params, const Random& random);

  void start() { state_ = State::playing; }
  /// Freezes the particles too.
  void pause() { state_ = State::paused; }
  /// Lets the particles that are out live to their end.
  void stop() { state_ = State::stopped; }

  std::size_t particleCount() const { return particles_.size(); }

  Bounds localBounds() const override { return {}; }
  void paint(Painter& painter, const Transform& toPixels, double opacity) const override;

 private:
  enum class State { playing, paused, stopped };

  /// A value that each particle draws for itself.
  struct Varied {
    double mean = 0;
    double variance = 0;
  };
  /// A value that changes evenly over a particle's life.
  template <class T>
  struct Ramp {
    T start{};
    T finish{};
  };
  enum Quantity { red, green, blue, cover, size, spin, radius, quantities };

  struct Recipe {
    explicit Recipe(const EmitterParams& params);

    /// Radial particles circle the emitter; the others fly under gravity.
    bool radial;
    std::size_t maxParticles;
    /// In seconds; the emitter has no end unless it is above 0.
    double duration;
    Varied life, x, y, angle, speed, radialAcceleration, tangentialAcceleration, turnRate;
    Vec2 gravity;
    std::array<Ramp<Varied>, quantities> ramps;
    Blend blend;
  };

  struct Particle {
    double age = 0;
    double life = 0;
    Vec2 position;
    Vec2 velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double angle = 0;
    double turnRate = 0;
    std::array<Ramp<double>, quantities> ramps{};

    double now(Quantity quantity) const;
  };

  void step();
  void emit();
  void advance(Particle& particle) const;
  double draw(Varied value) { return value.mean + value.variance * (2 * random_.fraction() - 1); }

  Recipe recipe_;
  const Picture* picture_ = nullptr;
  Random random_;
  State state_ = State::playing;
  double age_ = 0;
  /// Particles that are due but not yet a whole one.
  double owed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace platform
