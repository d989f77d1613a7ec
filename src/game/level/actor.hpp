#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/display/shape.hpp"

namespace game {

enum class Typ {
  none,
  player,
  enemy,
  ground,
  mini,
  wall,
  jumppoint,
  powerup,
  bullet,
  collectable,
  particle,
  boom
};

/// An enemy's kind (none for the plain red one), or a block's peculiarity. Lava counts as a ghost.
enum class Subtyp { none, frog, big, ghost, thief, gentleman, wall, tak, plat };

/// Nothing for `none`.
std::optional<std::string_view> nameOf(Typ typ);
std::optional<std::string_view> nameOf(Subtyp subtyp);

/// The values of Node::tag in a level.
enum NodeTag { actorTag = 1, grupaTag };

/// Whatever takes part in the play and must be told apart on contact.
struct Actor : platform::Shape {
  Actor(platform::Group& parent, platform::Vec2 position, platform::Size size, Typ typ = Typ::none)
      : Shape(parent, position, size), typ(typ) {
    tag = actorTag;
  }

  bool isWall() const { return typ == Typ::wall || subtyp == Subtyp::wall; }

  Typ typ;
  Subtyp subtyp = Subtyp::none;
  /// Until it is killed or spent. Only active objects cross the screen's edges.
  bool active = false;
  /// Its life, fuse or homing, which the end of play cancels.
  platform::Timer timer;
};

inline Actor* asActor(platform::Node& node) {
  return node.tag == actorTag ? static_cast<Actor*>(&node) : nullptr;
}

inline Typ typOf(platform::Node& node) {
  const Actor* actor = asActor(node);
  return actor ? actor->typ : Typ::none;
}

inline bool isAnyOf(platform::Node& node, std::initializer_list<Typ> typs) {
  return std::ranges::find(typs, typOf(node)) != typs.end();
}

/// Makes a `T` that is a circle.
template <class T, class... Args>
T& addRound(platform::Group& parent, platform::Vec2 position, double radius, Args&&... args) {
  T& round = parent.add<T>(position, platform::Size{2 * radius, 2 * radius}, std::forward<Args>(args)...);
  round.cornerRadius = radius;
  return round;
}

}  // namespace game
