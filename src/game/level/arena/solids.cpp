#include "game/level/arena/solids.hpp"

#include <array>
#include <limits>

#include "game/level/arena/layouts.hpp"

namespace game {

using namespace platform;

namespace {

/// Edges that are meant to lie on one line differ by less.
constexpr double flush = 1;
/// Whatever is shoved beyond an edge must still have ground under it until it is wrapped.
constexpr double overrun = 400;

constexpr double endless = std::numeric_limits<double>::infinity();
constexpr std::array<Bounds, 2> closedCorners{
    {{-endless, layout::B, layout::E1 - layout::brick / 2, endless},
     {layout::E2 + layout::brick / 2, layout::B, endless, endless}}};

/// Whether `other` is solid along all of the floor's height, and above or below it too.
bool isTaller(const BlockPlan& other, const Bounds& floor) {
  const Bounds extent = other.extent();
  return other.hasBody() && extent.top < floor.top + flush && extent.bottom > floor.bottom - flush &&
         extent.height() > floor.height() + flush;
}

std::vector<Bounds> without(const std::vector<Bounds>& areas, const Bounds& hole) {
  std::vector<Bounds> rest;
  for (const Bounds& area : areas) {
    const Bounds cut{std::max(area.left, hole.left), std::max(area.top, hole.top),
                     std::min(area.right, hole.right), std::min(area.bottom, hole.bottom)};
    if (cut.width() <= 0 || cut.height() <= 0) {
      rest.push_back(area);
      continue;
    }
    for (const Bounds& piece :
         {Bounds{area.left, area.top, area.right, cut.top}, Bounds{area.left, cut.top, cut.left, cut.bottom},
          Bounds{cut.right, cut.top, area.right, cut.bottom},
          Bounds{area.left, cut.bottom, area.right, area.bottom}}) {
      if (piece.width() > 0 && piece.height() > 0) rest.push_back(piece);
    }
  }
  return rest;
}

}  // namespace

Bounds solidOf(const BlockPlan& block, const ArenaPlan& arena, const Bounds& screen) {
  const Bounds drawn = block.extent();
  if (block.typ != Typ::ground) return drawn;

  Bounds solid = drawn;
  if (drawn.left < screen.left + flush) solid.left = std::min(drawn.left, screen.left - overrun);
  if (drawn.right > screen.right - flush) solid.right = std::max(drawn.right, screen.right + overrun);

  // Whoever runs at a wall is some way inside it in every step, and would catch on an end hidden there.
  for (const BlockPlan& other : arena.blocks) {
    if (!isTaller(other, drawn)) continue;
    const Bounds wall = other.extent();
    if (wall.left < drawn.left && drawn.left < wall.right) solid.left = wall.right;
    if (wall.left < drawn.right && drawn.right < wall.right) solid.right = wall.left;
  }
  return solid;
}

bool isBehindSidePanel(Vec2 point) {
  return std::ranges::any_of(closedCorners, [point](const Bounds& corner) { return corner.contains(point); });
}

std::vector<Bounds> heroRoom(const ArenaPlan& arena, const Bounds& screen, double size) {
  // First, where its centre can be. Wholly beyond an edge it is wrapped.
  const double half = size / 2;
  std::vector<Bounds> room{screen.grown(half - flush)};
  for (const Bounds& corner : closedCorners) room = without(room, corner);
  for (const BlockPlan& block : arena.blocks) {
    if (block.hasBody()) room = without(room, solidOf(block, arena, screen).grown(half));
  }
  // A mere graze does not count.
  for (Bounds& area : room) area = area.grown(half - flush);
  return room;
}

}  // namespace game
