#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/level/actor.hpp"

namespace game {

/// The left and the right end of a block.
enum class End { lewa, prawa };

/// What a block is for, as far as its bricks care.
enum class Role { none, filler, platforma1, platforma2, top, srodek };

struct BlockPlan {
  enum class Presence { solid, invisible, decoration };

  bool hasBody() const { return presence != Presence::decoration; }
  platform::Bounds extent() const {
    const platform::Vec2 corner = position - platform::Vec2{anchor.x * size.width, anchor.y * size.height};
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  }

  Typ typ = Typ::ground;
  /// Of the anchor.
  platform::Vec2 position;
  platform::Size size;
  platform::Vec2 anchor{0.5, 0.5};
  Presence presence = Presence::solid;
  Subtyp subtyp = Subtyp::none;

  // These only place the bricks.
  Role role = Role::none;
  /// Toward the left the pattern is mirrored.
  End direction = End::prawa;
  /// The shorter of two pillars.
  bool podrole = false;
  /// The right one of two small blocks.
  bool prawy = false;
};

/// The jump point beside one end of a marked block.
struct Post {
  /// From the block's end to the post's middle.
  double gap = 120;
  double width = 40;
  double height = 450;
  /// Raises its bottom edge.
  double lift = 0;
  bool small = false;
  bool removed = false;
};

struct PostChange {
  /// Counted from 1.
  std::size_t block = 0;
  Post left;
  Post right;
};

/// Where the joints of a ground's bricks lie: `x` bricks on from a joint at one end, or from a
/// brick in the middle.
struct BrickPhase {
  std::optional<End> side;
  double x = 0;
};

struct LavaPlan {
  platform::Vec2 position;
  platform::Size size;
  std::string_view picture;
  std::string_view particles;
  std::string_view particleTexture;
  double emitterXScale = 1;
  bool stopsWithThePlay = false;
};

/// The opening close-up pans down to `panY` and then, after a pause, zooms out.
struct IntroPlan {
  platform::Duration panTime{};
  double panY = 0;
  platform::Duration pause{};
};

/// The few rules that are not the same in every arena.
struct ArenaRules {
  bool startsWithBox = false;
  bool raisesPauseZone = true;
  bool smallBlocksLiftBigEnemies = false;
  /// An enemy turns at a wall whose top is above its feet, not only above its middle.
  bool wallsReachFeet = false;
  platform::Duration wallTurnTime = std::chrono::milliseconds(1500);
  bool frogsTurnAtOnce = false;
  /// A picture file that takes the place of the sheet's playing card.
  std::optional<std::string_view> cardFile;
};

/// Everything in which one level differs from another.
struct ArenaPlan {
  std::vector<BlockPlan> blocks;
  /// The first so many blocks get jump points.
  std::size_t markedBlocks = 0;
  /// Marked blocks that are not listed get the standard posts.
  std::vector<PostChange> postChanges;
  /// The foot of one more jump point.
  std::optional<platform::Vec2> extraJumpPoint;

  /// An enemy appears standing on one of these.
  std::vector<platform::Vec2> spawnpoints;
  /// A box stands half the eighth block's height above one of these.
  std::vector<platform::Vec2> poweruppoints;

  /// For the grounds in build order; any further ones have a brick in their middle.
  std::vector<BrickPhase> groundPhases;
  double smallBlockPhase = 0.4;
  /// Of the bricks and the pause icon.
  platform::Color tint;

  std::optional<LavaPlan> lava;
  IntroPlan intro;
  ArenaRules rules;
};

}  // namespace game
