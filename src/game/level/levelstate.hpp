#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/level/arena_plan.hpp"
#include "game/level/player.hpp"
#include "game/lib/lib_emitter.hpp"
#include "game/shell/gamestate.hpp"
#include "game/shell/headband.hpp"
#include "platform/display/emitter.hpp"
#include "platform/display/text.hpp"

namespace game {

struct Enemy;

/// Collision groups, whose members never touch each other. The enemies', with their shots and the
/// hero's spent ones; and the hero's, with most of its shots and the debris.
inline constexpr int enemyfilter = -1;
inline constexpr int playerfilter = -2;

/// The frames from one throw of the hero's weapon to the next.
inline constexpr int cooldownFrames = 20;

/// The timers that a pause holds and the end of play cancels. All others run on.
struct LevelTimers {
  platform::Timer spawntimer;
  platform::Timer difficultytimer;
  platform::Timer poweruptimer;
  platform::Timer lasertimer;
  platform::Timer sawtimer;
  platform::Timer reloadingtimer;
  platform::Timer shieldtimer;
  platform::Timer speedtimer;

  void forEach(void (platform::Timer::*action)() const) const {
    for (const auto* timer : {&spawntimer, &difficultytimer, &poweruptimer, &lasertimer, &sawtimer,
                              &reloadingtimer, &shieldtimer, &speedtimer}) {
      (timer->*action)();
    }
  }
};

/// What the player touches. The pictures take no input; the zones over them do.
struct Controls {
  /// Pushed left, released, pushed right.
  std::array<platform::Shape*, 3> joystickimages{};
  AnalogStick* analogstick = nullptr;
  platform::Shape* firebutton = nullptr;
  platform::Shape* jumpbutton = nullptr;
  platform::Shape* firezone = nullptr;
  platform::Shape* jumpzone = nullptr;
  platform::Shape* pausezone = nullptr;
  platform::Shape* pausepopup = nullptr;
};

/// The state of one play. A plain pointer in it names an object that is made while the scene is
/// built and stays until the scene goes.
struct LevelState {
  LevelState(platform::Scene& scene, GameState& gamestate, ArenaPlan arena);
  LevelState(const LevelState&) = delete;
  LevelState& operator=(const LevelState&) = delete;

  Hero hero() const { return gamestate.character; }
  bool facingLeft() const { return controls.analogstick->getAngle() == AnalogStick::left; }
  /// -1 to the left, 1 to the right.
  double facing() const { return facingLeft() ? -1 : 1; }
  platform::Playback play(const platform::Sound& sound) const { return scene.platform.audio.play(sound); }
  const platform::Picture& frame(std::string_view name) const { return gamestate.sheets.frame(name); }

  platform::Scene& scene;
  platform::Group& sceneview;
  platform::World& physics;
  platform::Random& random;
  GameState& gamestate;
  const ArenaPlan arena;
  /// The visible screen, whose opposite edges are joined.
  const platform::Bounds screen;

  // The course of the play.
  bool paused = false;
  bool roundover = false;
  int score = 0;
  Statistics statistics;
  LevelTimers timers;
  /// Ticks of `spawntimer` from one enemy to the next. It falls with time, and sets the difficulty.
  int spawninterval = 68;
  /// Frames from 0 to 10; frogs hop at 10.
  int hopcounter = 0;
  /// Frames from 0 to 20; enemies look for the shorter way only on some of them.
  int steercounter = 0;
  /// The frame loop and the keyboard.
  platform::Subscription mainListener;
  platform::Subscription keyListener;

  // The arena.
  platform::Shape* background = nullptr;
  std::vector<platform::Handle<Actor>> blocks;
  Actor* lavapool = nullptr;
  platform::Emitter* lavaemitter = nullptr;
  int powerupcount = 0;

  // The enemies.
  /// Those that have faded in, oldest first.
  std::vector<platform::Handle<Enemy>> enemies;
  /// Those that are alive or fading in.
  int enemycount = 0;
  std::optional<int> lastspawnpoint;

  // The hero.
  Player* player = nullptr;
  const platform::Picture* frontimage = nullptr;
  const platform::Picture* profileimage = nullptr;
  std::optional<Headband> headband;
  /// Set by a lost life until the hero has recovered, stomps or takes a box.
  bool hurtlock = false;

  // The weapons.
  /// Frames since the last throw, up to `cooldownFrames`.
  int shotcooldown = 0;
  bool fireheld = false;
  /// From taking a laser until it has run out.
  bool laseractive = false;
  platform::Playback laseraudio;
  /// While the chainsaw runs or reloads.
  bool sawbusy = false;
  const platform::EmitterParams trailparams;
  SparkEmitter sparkemitter;

  // The display.
  Controls controls;
  std::array<platform::Shape*, 5> lifeicons{};
  int shownlives = 0;
  platform::Text* scoretext = nullptr;
  platform::Text* poweruplabel = nullptr;
  platform::Text* ammotext = nullptr;
  platform::Group* ammogroup = nullptr;
  /// The chainsaw's; null for the other heroes.
  platform::Shape* reloadbar = nullptr;
};

/// The heading from one point to another in degrees, from 0 up to 360: 0 is up and 90, also for no
/// step at all, is to the right.
double headingangle(platform::Vec2 from, platform::Vec2 to);

/// In a straight line, not across the screen's edges.
inline double objectdistance(const platform::Node& a, const platform::Node& b) {
  return (b.position() - a.position()).length();
}

}  // namespace game
