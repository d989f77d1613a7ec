#include "game/level/weapons/blast.hpp"

#include "game/level/enemies/enemy.hpp"

namespace game {

using namespace platform;

void spawnblast(LevelState& level, Vec2 centre, const Sound& sound) {
  auto& blast = level.sceneview.add<Actor>(centre, Size{552, 410}, Typ::boom);
  blast.fill.picture = &level.frame("boom.png");
  level.physics.addBody(blast, {.type = BodyType::fixed, .shape = Circle{300}, .sensor = true});
  level.play(sound);
  killOnTouch(level, blast);

  // The body lasts one physics step: walking into the fading picture is safe.
  blast.after(1ms, [&blast] { blast.removeBody(); });
  blast.tweenAway({.alpha = 0}, 200ms);
}

}  // namespace game
