#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/physics/body.hpp"

class b2World;

namespace platform {

struct Spring {
  /// In hertz.
  double frequency = 0;
  double dampingRatio = 0;
};

/// The rigid bodies of one scene. Bodies never sleep, and one that is removed reports nothing more,
/// not even the end of its contacts.
///
/// Contact handlers run inside the step. They may remove objects and bodies, but not add bodies or
/// joints: that throws std::logic_error.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  void start() { running_ = true; }
  /// Bodies keep their velocities.
  void pause() { running_ = false; }
  /// Pauses and takes every body away.
  void stop();
  /// In metres per second squared.
  void setGravity(Vec2 gravity);

  /// Replaces the body that the object had.
  Body& addBody(Node& node, const BodyDef& def = {});
  /// Joints last as long as both of their bodies. A spring rests at the bodies' present distance.
  void addSpring(Body& a, Body& b, Spring spring);
  void addWeld(Body& a, Body& b, Vec2 anchor, double frequency);

  /// Moves bodies after their objects, simulates one frame, and moves objects after their bodies.
  void step();

  int bodyCount() const;
  /// The real time spent so far in moving bodies and in Box2D's steps.
  std::chrono::nanoseconds solverTime() const { return solverTime_; }

 private:
  friend class Body;
  class Reporter;

  void discard(b2Body& body);
  void requireUnlocked() const;
  template <class Visit>
  void forEachBody(Visit visit);

  std::unique_ptr<Reporter> reporter_;
  std::unique_ptr<b2World> world_;
  std::vector<b2Body*> discarded_;
  bool running_ = false;
  std::chrono::nanoseconds solverTime_{};
};

}  // namespace platform
