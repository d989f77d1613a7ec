/*
 * Produces random input from its own generator, so a seed repeats it. Each finger is either up or
 * at a remembered place, which keeps its touches in a valid order: began, moves, then ended or
 * cancelled. Keys have no such memory, so a release may come without a press.
 */
#include "sim/monkey.hpp"

namespace sim {

using namespace platform;

void Monkey::act() {
  for (int id = 0; id < static_cast<int>(fingers_.size()); ++id) {
    // Now and then a finger does several things within one frame.
    while (oneIn(8)) moveFinger(id);
  }
  constexpr std::array keys{" ", " ", "c", "c", "c", "back", "volumeUp", "x"};
  while (oneIn(6)) platform_.key({oneIn(2) ? KeyPhase::down : KeyPhase::up, random_.pick(keys)});
}

void Monkey::moveFinger(int id) {
  std::optional<Vec2>& finger = fingers_.at(id);
  if (!finger) {
    finger = anywhere();
    platform_.touch({TouchPhase::began, *finger, id});
  } else if (oneIn(2)) {
    // One move in five leaps anywhere; the others shift the finger by 0.15 of a random offset from
    // the centre.
    finger = oneIn(5) ? anywhere() : *finger + (anywhere() - contentCentre) * 0.15;
    platform_.touch({TouchPhase::moved, *finger, id});
  } else {
    platform_.touch({oneIn(8) ? TouchPhase::cancelled : TouchPhase::ended, *finger, id});
    finger.reset();
  }
}

Vec2 Monkey::anywhere() {
  const Bounds screen = platform_.screen().bounds();
  return {screen.left + random_.fraction() * screen.width(),
          screen.top + random_.fraction() * screen.height()};
}

}  // namespace sim
