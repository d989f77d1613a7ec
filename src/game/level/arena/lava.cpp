/*
 * Builds the lava pool with its sensor and its embers, leaves both in the level state for other
 * code, and starts the endless drift of the pattern.
 */
#include "game/level/arena/lava.hpp"

#include "game/lib/pex.hpp"

namespace game {

using namespace platform;

namespace {

constexpr double tile = 100;

/// The pattern slides along without end, and heaves as it goes.
void driftlava(Shape& pool, double heave) {
  Vec2& offset = pool.fill.offset;
  pool.stage()
      .tweens.start(pool, {{&offset.x, offset.x + 0.5}, {&offset.y, offset.y + heave}}, 4000ms)
      .then([&pool, heave] { driftlava(pool, -heave); });
}

}  // namespace

void makeLava(LevelState& level, const LavaPlan& plan) {
  const Platform& platform = level.scene.platform;
  const EmitterParams embers =
      pex::load(platform.directories.resources, plan.particles, std::string(plan.particleTexture));

  auto& pool = level.sceneview.add<Actor>(plan.position, plan.size);
  // The type stays `none`, so only the subtype tells the pool from other actors.
  pool.subtyp = Subtyp::ghost;
  // Keeps the tiles square: a pool of 397 by 34 gets a scale of about 0.25 by 2.94.
  pool.fill = {.scale = {tile / pool.width, tile / pool.height}, .repeat = true};
  pool.setPicture(plan.picture);
  level.physics.addBody(pool, {.type = BodyType::fixed, .sensor = true});
  platform.console.print("{}", pool.width);
  level.lavapool = &pool;

  level.lavaemitter = &level.sceneview.add<Emitter>(embers, level.random.fork());
  level.lavaemitter->moveTo(plan.position);
  level.lavaemitter->xScale = plan.emitterXScale;

  driftlava(pool, 0.1);
}

}  // namespace game
