#pragma once

namespace sim {

/// Plays in a person's place. It may look at anything, but acts through touches and keys alone.
class Pilot {
 public:
  virtual ~Pilot() = default;

  /// The input of one frame.
  virtual void act() = 0;
};

}  // namespace sim
