/*
 * Shows the heroes as a row of cards that swipes and taps turn, and starts a level with the one in
 * the centre. The cards keep their index in cards_; turning moves centre_, and card() counts
 * places from there. touch() remembers where a finger came down and release() decides what the
 * gesture meant. locked_ makes it ignore releases while a move runs, and stays set once a hero is
 * chosen.
 */
#include "game/screens/carousel.hpp"

#include <cmath>

#include "game/shell/levels.hpp"
#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

/// Between two cards; the centre card has twice as much to either side.
constexpr double spacing = 200;
constexpr double centreScale = 2.25;
constexpr double swipeDistance = 100;
constexpr int tapZonesASide = 5;

Text& addCaption(Group& view, double belowCentre, TextStyle style) {
  Text& caption = addText(view, contentCentre + Vec2{0, belowCentre}, "", std::move(style));
  caption.anchor.y = 0;
  return caption;
}

double restingX(int place) {
  // The extra spacing makes room for the large centre card: place 1 rests 400 from the centre,
  // place 2 at 600, and place -1 at -400.
  return contentCentre.x + (place == 0 ? 0 : place * spacing + std::copysign(spacing, place));
}

/// The place of the card in whose tap zone `x` lies, or 0 for none. A zone reaches from its card's inner
/// edge to that of the next card, both excluded.
int tapZoneAt(double x) {
  const double distance = std::abs(x - contentCentre.x);
  for (int place = 1; place <= tapZonesASide; ++place) {
    // Place 1 covers distances between 350 and 550, place 2 those between 550 and 750. Measuring
    // the distance serves both sides, so 600 to the left gives -2.
    const double innerEdge = restingX(place) - contentCentre.x - 50;
    if (distance > innerEdge && distance < innerEdge + spacing) return x > contentCentre.x ? place : -place;
  }
  return 0;
}

bool onCentrePanel(Vec2 point) {
  const Vec2 offset = point - contentCentre;
  return std::abs(offset.x) < Carousel::centrePanel.width / 2 &&
         std::abs(offset.y) < Carousel::centrePanel.height / 2;
}

}  // namespace

Carousel::Carousel(Scene& scene, GameState& gamestate)
    : scene_(scene),
      gamestate_(gamestate),
      name_(addCaption(scene.view, 251, {gamestate.font, 44.5, palette::night})),
      description_(addCaption(scene.view, 341, {gamestate.font, 39, palette::night, 900})) {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    // The heroes repeat along the row, and centreHero() relies on the same remainder.
    const HeroInfo& info = heroes[i % heroCount];
    cards_[i] = addImage(scene.view, info.frontimage, contentCentre, {100, 100});
    if (info.mirrored) cards_[i]->fill.scale.x = -1;
    if (info.hero == Hero::flappy) cards_[i]->y -= 15;
  }
  setposition();
  showCaption();
}

void Carousel::touch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) touchStart_ = touch.point;
  // The lock counts only when the finger lifts, so a touch that began during a move can still act
  // after it.
  if (touch.phase == TouchPhase::ended && touchStart_ && !locked_) release(*touchStart_, touch.point.x);
}

// Adding cardCount keeps the index from going negative for places left of the centre.
Shape& Carousel::card(int place) const { return *cards_[(centre_ + place + cardCount) % cardCount]; }

const HeroInfo& Carousel::centreHero() const { return heroes[centre_ % heroCount]; }

void Carousel::setposition() {
  for (int place = -cardCount / 2; place < cardCount / 2; ++place) card(place).x = restingX(place);
  card(0).setScale(centreScale);
}

void Carousel::showCaption() {
  name_.setText(std::string(centreHero().name));
  description_.setText(std::string(centreHero().description));
}

// Swipes are tested first, so a drag of more than 100 turns the row even within one tap zone. A
// tap has to begin and end in the same zone, whereas the centre panel looks at the start alone.
void Carousel::release(Vec2 start, double endX) {
  if (endX > start.x + swipeDistance) {
    rotatemenu2(Direction::right);
  } else if (endX < start.x - swipeDistance) {
    rotatemenu2(Direction::left);
  } else if (const int place = tapZoneAt(start.x); place != 0 && place == tapZoneAt(endX)) {
    fetch(place);
  } else if (onCentrePanel(start)) {
    choose();
  }
}

void Carousel::rotatemenu2(Direction direction) {
  step(direction, 500ms, Easing::inOutBack).then([this] { locked_ = false; });
}

// Leaves the lock set, as fetch() lifts it after the last turn.
void Carousel::rotatemenumanual(Direction direction) { step(direction, 100ms, Easing::linear); }

// Moves every card by one place and returns the last card's tween, which stands for all of them
// since they share one duration.
Tween Carousel::step(Direction direction, Duration duration, Easing easing) {
  scene_.platform.audio.play(gamestate_.transition);
  locked_ = true;
  const int sign = static_cast<int>(direction);
  const int incoming = -sign;

  // Out of sight, one card joins the end of the row that the others move away from.
  const int wrapping = direction == Direction::left ? cardCount / 2 - 1 : -cardCount / 2;
  // The previous turn in this direction left this card at the opposite end of the row, although
  // its place is now at this one.
  card(wrapping).x = card(wrapping + sign).x - sign * spacing;

  Tween move;
  for (int place = -cardCount / 2; place < cardCount / 2; ++place) {
    // The gaps beside the centre are twice as wide, so the card leaving it and the one arriving
    // travel 400 instead of 200.
    const bool atCentre = place == 0 || place == incoming;
    const TweenTarget target{.x = card(place).x + sign * spacing * (atCentre ? 2 : 1),
                             .scale = place == incoming ? centreScale : 1};
    move = card(place).tween(target, duration, {.easing = easing});
  }

  // Changed after the loop, because card() counts from it.
  centre_ = (centre_ + incoming + cardCount) % cardCount;
  showCaption();
  return move;
}

void Carousel::fetch(int place) {
  locked_ = true;
  if (place == 4) scene_.platform.console.print("inside");

  const int steps = std::abs(place);
  const auto turn = [this, steps, direction = place > 0 ? Direction::left : Direction::right](int count) {
    rotatemenumanual(direction);
    if (count == steps) scene_.timers.after(owner_, 200ms, [this] { locked_ = false; });
  };
  if (steps == 1) {
    turn(1);
  } else {
    // The interval has to exceed the 100 ms of a turn, since step() works out its targets from
    // where the cards are at that moment.
    scene_.timers.every(owner_, 135ms, turn, {.times = steps});
  }
}

void Carousel::choose() {
  locked_ = true;
  scene_.platform.audio.play(gamestate_.clickSND);
  gamestate_.character = centreHero().hero;
  // From 2.25 down to 2 and back, like a pressed button.
  card(0).tween({.scale = 2}, 100ms).then([this] {
    card(0).tween({.scale = centreScale}, 200ms).then([this] { zoomIntoLevel(); });
  });
}

void Carousel::zoomIntoLevel() {
  Shape& curtain = addRect(scene_.view, contentCentre, backgroundSize, palette::black);
  curtain.alpha = 0;
  curtain.tween({.alpha = 1}, 1000ms);

  // The curtain was added later and would cover the card.
  card(0).toFront();
  // Lasts 200 ms longer than the curtain's fade, so the screen behind the card is black before the
  // level is opened.
  card(0).tween({.y = contentCentre.y - 160, .scale = 3}, 1200ms).then([this] {
    goToRandomLevel(scene_.platform);
  });
}

}  // namespace game
