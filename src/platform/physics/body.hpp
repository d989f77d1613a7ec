#pragma once

#include <variant>
#include <vector>

#include "platform/core/geometry.hpp"

class b2Body;

namespace platform {

class Node;
class World;

enum class ContactPhase { began, ended };

struct Contact {
  Node& other;
  ContactPhase phase = ContactPhase::began;
  /// Which polygon of the listener's own body touches, counted from 0.
  int element = 0;
};

/// The object's visible rectangle, whatever its anchor and ignoring its scale.
struct Box {};
struct Circle {
  double radius = 0;
};
/// The convex shape that 3 to 8 points span, relative to the object's centre.
using Polygon = std::vector<Vec2>;
using Polygons = std::vector<Polygon>;

enum class BodyType { dynamic, fixed };

struct BodyDef {
  BodyType type = BodyType::dynamic;
  std::variant<Box, Circle, Polygons> shape;
  double density = 0.04;
  double friction = 0.3;
  double bounce = 0.2;
  /// Bodies of one negative group never touch each other.
  int group = 0;
  /// Reports contacts, also with other sensors, and stops nothing.
  bool sensor = false;
  double gravityScale = 1;
  double linearDamping = 0;
  bool fixedRotation = false;
};

/// The physical side of a display object. Velocities are in content units and degrees per second.
/// Every operation may be used inside a contact handler.
class Body {
 public:
  Body(World& world, Node& node, const BodyDef& def);
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  double angularVelocity() const;
  void setAngularVelocity(double degreesPerSecond);
  /// Whether it neither rises nor falls. Landing leaves a trace of speed, which counts as rest only
  /// on something solid: the top of a jump does not.
  bool verticallyAtRest() const;
  /// Whether its shape, where the last step left it, reaches into a rectangle.
  bool overlaps(const Bounds& area) const;

  /// At the centre of mass; a force acts for one step.
  void applyForce(Vec2 force);
  void applyLinearImpulse(Vec2 impulse);
  void applyAngularImpulse(double impulse);

  void setGravityScale(double scale);
  void setLinearDamping(double damping);
  void setAngularDamping(double damping);
  /// Stops the spin and keeps contacts from starting one. A spin that is set afterwards stays.
  void fixRotation();
  void makeSensor();

  /// Removes the springs that hold it. Not inside a contact handler.
  void dropSprings();

 private:
  friend class World;

  bool nodeWasMoved() const;
  void followNode();
  void leadNode();

  World& world_;
  Node& node_;
  b2Body* body_ = nullptr;
  /// Where the node stood when the two last agreed.
  Vec2 position_;
  double rotation_ = 0;
};

}  // namespace platform
