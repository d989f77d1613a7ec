#pragma once

#include <array>
#include <optional>

#include "game/shell/gamestate.hpp"
#include "platform/display/text.hpp"

namespace game {

/// The ring of hero cards, with the name and description of the one at its centre. A swipe turns it by
/// one card, a tap on a card beside the centre fetches that card, and a tap on the centre card chooses
/// its hero and starts a level.
class Carousel {
 public:
  /// A touch that starts within this of the screen's centre is on the centre card.
  static constexpr platform::Size centrePanel{363, 378};

  /// Adds the texts and the cards to the scene, which must outlive it.
  Carousel(platform::Scene& scene, GameState& gamestate);

  void touch(const platform::Touch& touch);

 private:
  /// Every hero is there twice, so that the row runs off both edges of the widest screen.
  static constexpr int cardCount = 2 * heroCount;

  /// Which way the cards move, as a sign on x.
  enum class Direction { left = -1, right = 1 };

  /// The card that many places after the centre card in the ring, or before it if negative.
  platform::Shape& card(int place) const;
  const HeroInfo& centreHero() const;
  void setposition();
  void showCaption();

  void release(platform::Vec2 start, double endX);
  /// The animated step of a swipe.
  void rotatemenu2(Direction direction);
  /// The quick step of a tap.
  void rotatemenumanual(Direction direction);
  /// Gives one of the moves, which all end together.
  platform::Tween step(Direction direction, platform::Duration duration, platform::Easing easing);
  void fetch(int place);
  void choose();
  void zoomIntoLevel();

  platform::Scene& scene_;
  GameState& gamestate_;
  platform::Text& name_;
  platform::Text& description_;
  std::array<platform::Handle<platform::Shape>, cardCount> cards_;

  int centre_ = 0;
  /// A step places cards from where they stand, so it may start only while they are at rest.
  bool locked_ = false;
  /// Of the last touch that began; it stays after that touch has ended.
  std::optional<platform::Vec2> touchStart_;
  platform::Owner owner_;
};

}  // namespace game
