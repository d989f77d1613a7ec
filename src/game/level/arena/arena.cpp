/*
 * Turns an arena plan into the scene's background, side panels and blocks. makeBlocks goes through
 * the plan in order and gives each block its body and bricks, and adds the jump points as soon as
 * the marked blocks stand.
 */
#include "game/level/arena/arena.hpp"

#include "game/level/arena/bricks.hpp"
#include "game/level/arena/jump_points.hpp"
#include "game/level/arena/layouts.hpp"
#include "game/level/arena/solids.hpp"
#include "game/shell/levels.hpp"
#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

// A body's corners are relative to the block's centre: with the centre at x = 100, a solid that
// starts at 60 gets a corner at -40.
void makeSolid(LevelState& level, Actor& block, const Bounds& solid) {
  const Vec2 centre = block.bounds().centre();
  const Polygon corners{Vec2{solid.left, solid.top} - centre, Vec2{solid.right, solid.top} - centre,
                        Vec2{solid.right, solid.bottom} - centre, Vec2{solid.left, solid.bottom} - centre};
  level.physics.addBody(block,
                        {.type = BodyType::fixed, .shape = Polygons{corners}, .friction = 1, .bounce = 0});
}

}  // namespace

void makeBackground(LevelState& level) {
  level.background =
      &addImage(level.sceneview, levelBackground(level.scene.platform.system), contentCentre, backgroundSize);
  level.background->alpha = 0;
}

void makeSidePanels(LevelState& level) {
  // With W = 800 and the screen's left at -100 a panel is 400 + 100 = 500 wide. The right panel
  // reuses that width, measured inward from its own edge.
  const Size size{layout::W / 2 - level.screen.left, level.screen.bottom - layout::B};
  addRect(level.sceneview, {level.screen.left, layout::B}, size, palette::night).anchor = {0, 0};
  addRect(level.sceneview, {level.screen.right, layout::B}, size, palette::night).anchor = {1, 0};
}

void makeBlocks(LevelState& level) {
  // One bricklayer serves the whole loop, since it counts walls and grounds as they come.
  Bricklayer bricklayer(level.arena);
  for (const BlockPlan& plan : level.arena.blocks) {
    auto& block = level.sceneview.add<Actor>(plan.position, plan.size, plan.typ);
    block.subtyp = plan.subtyp;
    block.anchor = plan.anchor;
    block.visible = plan.presence != BlockPlan::Presence::invisible;
    if (plan.hasBody()) makeSolid(level, block, solidOf(plan, level.arena, level.screen));
    bricklayer.texturefill(block, plan);

    level.blocks.emplace_back(block);
    // Equality makes this happen once, and it relies on level.blocks being empty when the loop
    // starts.
    if (level.blocks.size() == level.arena.markedBlocks) initJumppoints(level);
  }
}

}  // namespace game
