/*
 * Plays the menu's chase as a state machine that animation() advances by one tick at a time. A
 * state that has to wait switches to `waiting` and leaves the next state to a timer or tween.
 * After each round reset() brings in the next kind of enemy and starts again at `flight`, so
 * `approach` and `alarm` play just once. The states move the figures and set running_ and dir_,
 * from which animateOpaska() dresses the hero.
 */
#include "game/screens/attract.hpp"

#include <array>
#include <cstdlib>

#include "game/shell/debris.hpp"
#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

struct ChaserKind {
  std::string_view picture;
  double size;
  bool hops;
  BurstColors colors;
};

// In order of appearance. The constructor shows the first one with a fixed size of 100, which has
// to match its entry here.
constexpr std::array chaserKinds{
    ChaserKind{"img/red.png", 100, false, {palette::charcoal, palette::red, palette::white}},
    ChaserKind{"img/Pink.png", 180, false, {palette::white, palette::pink, palette::charcoal}},
    ChaserKind{"img/orange.png", 100, false, {palette::orange, palette::charcoal, palette::white}},
    ChaserKind{"img/blue.png", 100, true, {palette::charcoal, palette::cyan, palette::charcoal}},
};

constexpr Duration tick = 10ms;
/// At a true hundred ticks a second the enemy would outrun every shuriken.
constexpr Repeat onceAFrame{.catchUp = false};

/// Units a tick.
constexpr double flightStep = -17;
constexpr double chaseStep = 14;

constexpr int burstColumns = 4;

// 90 above the enemy's first position; moveEnemy() then shifts both by the same step.
Vec2 markHome(const Bounds& screen) { return {screen.right + 50, screen.bottom - 140}; }

}  // namespace

Attract::Attract(Scene& scene, const GameState& gamestate)
    : scene_(scene),
      gamestate_(gamestate),
      screen_(scene.screen.bounds()),
      headband_(scene.view),
      menuhero_(addImage(scene.view, infoOf(Hero::tekko).frontimage,
                         {screen_.left - 50.5, screen_.bottom - 50}, {101, 101})),
      menuenemy_(addImage(scene.view, chaserKinds[0].picture, {screen_.right + 50, screen_.bottom - 50},
                          {100, 100})),
      alertmark_(addText(scene.view, markHome(screen_), "!", {gamestate.font, 90, palette::orange})) {
  menuhero_.fill.color = grey(0.9);
  menuenemy_.tag = menuEnemyTag;
  alertmark_.alpha = 0;

  // Just below the screen, to catch the chips.
  Shape& floor = addRect(scene.view, {contentCentre.x, screen_.bottom + 5}, {screen_.width(), 10});
  scene.physics.addBody(floor, {.type = BodyType::fixed});

  scene.timers.every(
      owner_, tick, [this](int) { animation(); }, onceAFrame);
}

void Attract::animateOpaska() {
  const HeroInfo& look = infoOf(Hero::tekko);
  const bool rightward = dir_ == Side::right;
  menuhero_.setPicture(running_ ? look.profileimage : look.frontimage);
  menuhero_.fill.scale.x = running_ && rightward ? 1 : -1;

  headband_.follow(menuhero_, 31);
  if (running_) headband_.show(rightward ? Side::left : Side::right);
  // Standing gives the angles 90 and -90, running right 180 and 0, running left 0 and -180, so the
  // ribbons trail behind him.
  const double wind = !running_ ? 0 : rightward ? 90 : -90;
  headband_.swing(90 + wind, -90 + wind);
}

void Attract::animation() {
  switch (attractstate_) {
    case State::waiting: break;
    case State::approach: approach(); break;
    case State::alarm: alarm(); break;
    case State::flight:
      runAll(flightStep);
      // The enemy runs behind the hero here, so once it is out of sight he is too. On the way back
      // the order is reversed and he follows it.
      if (menuenemy_.x < screen_.left - 100) attractstate_ = State::pause;
      break;
    case State::pause:
      // Set before the timer starts, or every further tick would start another one.
      attractstate_ = State::waiting;
      scene_.timers.after(owner_, 2000ms, [this] { attractstate_ = State::comeback; });
      break;
    case State::comeback:
      runAll(chaseStep);
      if (menuenemy_.x > contentCentre.x) {
        throwStar();
        attractstate_ = State::exit;
      }
      break;
    case State::exit:
      runAll(chaseStep);
      if (menuhero_.x > screen_.right + 105) attractstate_ = State::clear;
      break;
    case State::clear:
      menustar_->remove();
      // The body is needed just from throwStar() to here; the next round adds a new one.
      menuenemy_.removeBody();
      attractstate_ = State::rest;
      break;
    case State::rest:
      attractstate_ = State::waiting;
      scene_.timers.after(owner_, scene_.platform.random.between(5000, 10000) * 1ms, [this] { reset(); });
      break;
  }
}

void Attract::approach() {
  // The gap closes by 15 a tick, 9 from the hero and 6 from the enemy.
  if ((menuenemy_.position() - menuhero_.position()).length() < 1000) {
    attractstate_ = State::alarm;
  } else {
    runHero(9);
    moveEnemy(-6);
  }
}

void Attract::alarm() {
  // The jump is over after 200 ms, while the mark fades out after 700 ms and then starts the
  // flight.
  attractstate_ = State::waiting;
  running_ = false;

  const double ground = menuenemy_.y;
  menuenemy_.tween({.y = ground - 20}, 100ms).then([this, ground] {
    menuenemy_.tween({.y = ground}, 100ms);
  });
  alertmark_.alpha = 1;
  alertmark_.tween({.alpha = 0}, 200ms, {.delay = 500ms}).then([this] { attractstate_ = State::flight; });
}

void Attract::runAll(double step) {
  runHero(step);
  moveEnemy(step);
}

void Attract::runHero(double step) {
  running_ = true;
  dir_ = step > 0 ? Side::right : Side::left;
  menuhero_.x += step;
}

void Attract::moveEnemy(double step) {
  menuenemy_.x += step;
  alertmark_.x += step;
}

void Attract::throwStar() {
  // Gives the star something to touch. The body is fixed and weightless, so the enemy's movement
  // still comes from moveEnemy().
  scene_.physics.addBody(menuenemy_, {.type = BodyType::fixed, .gravityScale = 0, .fixedRotation = true});

  Shape& star = gamestate_.sheets.img(scene_.view, "star.png", {46, 46});
  star.moveTo(menuhero_.position());
  star.fill.color = grey(0.4);
  Body& body = scene_.physics.addBody(star, {.sensor = true, .gravityScale = 0});
  body.setVelocity({static_cast<double>(scene_.platform.random.between(1100, 1900)), 0});
  body.applyAngularImpulse(-10.06);

  star.onCollision = [this](const Contact& contact) {
    if (contact.other.tag != menuEnemyTag) return;
    // Full alpha means not yet hit. Setting it to 0 hides the enemy and keeps a second contact
    // from bursting it again, until reset() restores it. The short timer moves the burst, which
    // adds chips to the scene, out of the contact handler.
    if (menuenemy_.alpha == 1) scene_.timers.after(owner_, 1ms, [this] { burst(); });
    menuenemy_.alpha = 0;
  };
  menustar_ = star;
}

void Attract::burst() {
  for (int row = 0; row < burstRows; ++row) {
    for (int column = 0; column < burstColumns; ++column) {
      Shape& chip = addRect(scene_.view, menuenemy_.position() + burstOffset(row, column), burstChipSize,
                            chaserKinds[enemykind_].colors.ofRow(row));
      throwChip(scene_, chip, {.friction = 0.2});
    }
  }
}

void Attract::reset() {
  enemykind_ = (enemykind_ + 1) % chaserKinds.size();
  const ChaserKind& kind = chaserKinds[enemykind_];

  menuhero_.moveTo({screen_.right + 50, screen_.bottom - 50});
  alertmark_.moveTo(markHome(screen_));
  // Starts 940 behind the hero, and half its size above the bottom edge so that large and small
  // kinds stand on the same line.
  menuenemy_.moveTo({screen_.right + 990, screen_.bottom - kind.size / 2});
  menuenemy_.width = menuenemy_.height = kind.size;
  menuenemy_.alpha = 1;
  menuenemy_.setPicture(kind.picture);

  // The last kind's hopping would otherwise go on setting y. The new one starts after moveTo(),
  // because it takes the current y as its ground.
  jumptimer_.cancel();
  if (kind.hops) startHopping();
  attractstate_ = State::flight;
}

void Attract::startHopping() {
  const auto hop = [this, ground = menuenemy_.y](int count) {
    constexpr int ticksUp = 7;
    // A zigzag of 14 ticks: the height is 0 at count 0, 3 at count 1, 21 at count 7, and 0 again
    // at count 14.
    menuenemy_.y = ground - 3 * (ticksUp - std::abs(count % (2 * ticksUp) - ticksUp));
  };
  jumptimer_ = scene_.timers.every(owner_, tick, hop, onceAFrame);
}

}  // namespace game
