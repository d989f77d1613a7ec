/*
 * Steers the hero through touches and keys, though it reads the level's state directly. Outside a
 * level it taps a button once a second until a play begins. Within one, it looks for the nearest
 * enemy and prize each frame, chooses a goal, pushes the stick towards it or along the roaming
 * side, and then decides on jumping and firing. Counters kept between frames hold a roaming
 * direction or a burst of fire for a while.
 */
#include "sim/bot.hpp"

#include <utility>

#include "game/level/level_scene.hpp"
#include "game/level/weapons/blob.hpp"

namespace sim {

using namespace game;
using namespace platform;

namespace {

constexpr int stickFinger = 0;
constexpr int buttonFinger = 1;

/// Ways from the hero to the nearest things of interest.
struct Outlook {
  std::optional<Vec2> enemy;
  std::optional<Vec2> prize;
};

Outlook lookAround(const LevelState& level) {
  Outlook outlook;
  const auto consider = [&level](std::optional<Vec2>& nearest, const Node& thing) {
    Vec2 way = thing.position() - level.player->position();
    // Takes the shorter way round: with a width of 1000, a thing 900 to the right becomes 100 to
    // the left.
    way.x = std::remainder(way.x, level.screen.width());
    // Another floor is farther off than it looks.
    const auto effort = [](Vec2 v) { return std::abs(v.x) + 3 * std::abs(v.y); };
    if (!nearest || effort(way) < effort(*nearest)) nearest = way;
  };
  level.sceneview.forEachChild([&](Node& node) {
    if (liveEnemy(node)) consider(outlook.enemy, node);
    if (isAnyOf(node, {Typ::powerup, Typ::collectable})) consider(outlook.prize, node);
    if (const Blob* blob = asBlob(node); blob && blob->iddle && !blob->empty())
      consider(outlook.prize, (*blob)[0]);
  });
  return outlook;
}

}  // namespace

void Bot::act() {
  if (!scene_.alive()) {
    // Without this the next pushStick would send a move for a touch that began in the old scene.
    if (stickHeld_) platform_.touch({TouchPhase::cancelled, {}, stickFinger});
    stickHeld_ = false;
    scene_ = platform_.scenes.current()->lifetime();
    framesInScene_ = 0;
  }
  ++framesInScene_;
  if (LevelState* level = currentLevel(platform_)) {
    play(*level);
  } else if (framesInScene_ % framesPerSecond == 0) {
    startPlay();
  }
}

void Bot::startPlay() {
  const std::string& scene = platform_.scenes.currentName();
  const Vec2 button = contentCentre + (scene == "settings" ? Vec2{} : Vec2{470, 200});
  platform_.touch({TouchPhase::began, button, buttonFinger});
  platform_.touch({TouchPhase::ended, button, buttonFinger});
}

void Bot::play(LevelState& level) {
  const Player& player = *level.player;
  const auto [enemy, prize] = lookAround(level);
  const bool armed = player.ammo > 0 || player.power || level.laseractive;
  const bool threatened = enemy && std::abs(enemy->y) < 150 && std::abs(enemy->x) < 600;
  // A prize comes first unless an enemy is close and the hero is armed. With neither about, the
  // goal stays empty and the hero roams.
  const std::optional<Vec2> goal = (threatened && armed) || !prize ? enemy : prize;

  if (--roamFrames_ <= 0) {
    roamSide_ = random_.between(0, 1) == 0 ? -1 : 1;
    roamFrames_ = random_.between(40, 150);
  }
  // What looks near may lie behind a ledge, so a bot that gets nowhere roams for a while.
  const int haul = level.score + player.ammo;
  // The comparison is with the frame before, so firing lowers the mark and a later pickup still
  // counts as gain.
  fruitlessFrames_ = std::exchange(lastHaul_, haul) < haul ? 0 : fruitlessFrames_ + 1;
  // At 60 frames a second, fruitless frames 0 to 239 chase the goal, 240 to 479 roam, and 480 to
  // 719 chase again.
  const bool givenUp = fruitlessFrames_ / (4 * framesPerSecond) % 2 == 1;
  // Negative y is up. The last 15 frames of a roaming spell ignore the goal.
  const bool inReach = !givenUp && goal && goal->y > -340 && goal->y < 120 && roamFrames_ > 15;
  pushStick(level, inReach ? std::copysign(1.0, goal->x) : roamSide_);

  const bool blocked = std::abs(player.x - lastX_) < 2;
  const bool climbing = goal && goal->y < -90 && random_.between(1, 12) == 1;
  const bool dodging = threatened && std::abs(enemy->x) < 260;
  if ((blocked || climbing || dodging) && player.body()->verticallyAtRest()) jump();
  lastX_ = player.x;

  if (fireFrames_ > 0) {
    // The key goes up as the count reaches 0, so the next press comes a frame later at the
    // earliest.
    if (--fireFrames_ == 0) holdFire(false);
  } else if (threatened || player.power || random_.between(1, 240) == 1) {
    holdFire(true);
    fireFrames_ = level.laseractive ? 60 : 8;
  }
}

void Bot::pushStick(const LevelState& level, double side) {
  const Vec2 point = level.controls.analogstick->toContent()(Vec2{100 * side, 0});
  // While the intro has zoomed in, the stick is out of reach.
  if (!stickHeld_ && !level.screen.contains(point)) return;
  platform_.touch({stickHeld_ ? TouchPhase::moved : TouchPhase::began, point, stickFinger});
  stickHeld_ = true;
}

void Bot::holdFire(bool held) { platform_.key({held ? KeyPhase::down : KeyPhase::up, "c"}); }

void Bot::jump() {
  platform_.key({KeyPhase::down, " "});
  platform_.key({KeyPhase::up, " "});
}

}  // namespace sim
