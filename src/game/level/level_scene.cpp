/*
 * Builds one play in an arena and registers a scene for each of the five layouts. The constructor
 * makes the objects first and then starts the intro, the timers and the listeners, since these
 * reach the objects through plain pointers in LevelState. The registered factories hold references
 * to the platform and the game state, so both must outlive them.
 */
#include "game/level/level_scene.hpp"

#include "game/level/arena/arena.hpp"
#include "game/level/arena/lava.hpp"
#include "game/level/arena/layouts.hpp"
#include "game/level/hud/ammo.hpp"
#include "game/level/hud/caption.hpp"
#include "game/level/hud/controls.hpp"
#include "game/level/hud/intro.hpp"
#include "game/level/hud/scoreboard.hpp"
#include "game/level/play/frame_loop.hpp"
#include "game/level/play/input.hpp"
#include "game/level/play/player_contacts.hpp"
#include "game/level/powerups/boxes.hpp"
#include "game/level/weapons/buried_shots.hpp"
#include "game/shell/levels.hpp"

namespace game {

using namespace platform;

LevelScene::LevelScene(Platform& platform, GameState& gamestate, Layout layout)
    : Scene(platform), levelstate(*this, gamestate, layout(screen.origin())) {
  // The listeners below capture this reference to a member, so they stay valid for as long as the
  // scene does.
  LevelState& level = levelstate;
  physics.start();
  physics.setGravity({0, 50});

  // From back to front.
  makeBackground(level);
  makeJoystickImages(level);
  makeSidePanels(level);
  makeAmmoText(level);
  makeStickAndButtons(level);
  makeBlocks(level);
  makeAmmoGroup(level);
  makeCaption(level);
  if (level.arena.lava) makeLava(level, *level.arena.lava);
  makePlayer(level);
  makePauseControl(level);
  level.player->toFront();
  makeScoreboard(level);

  startIntro(level);
  refreshammo(level);
  if (level.arena.rules.startsWithBox) spawnpowerup(level);
  startSpawning(level);
  watchForBuriedShots(level);
  level.mainListener = frameListeners.add(*this, [&level] { mainLoop(level); });
  listenToPlayerContacts(level);
  listenToInput(level);
}

void addLevelScenes(Platform& platform, GameState& gamestate) {
  constexpr std::array<LevelScene::Layout, levelCount> layouts{level1, level2, level3, level4, level5};
  int number = 0;
  for (const LevelScene::Layout layout : layouts) {
    // The layout is captured by value because the loop variable is gone when the scene is built.
    // Each call makes a new LevelScene, so a replay starts from fresh state.
    platform.scenes.add(fmt::format("level{}", ++number), [&platform, &gamestate, layout] {
      return std::make_unique<LevelScene>(platform, gamestate, layout);
    });
  }
}

LevelState* currentLevel(const Platform& platform) {
  // The cast gives null for another kind of scene and also when there is no current scene.
  auto* scene = dynamic_cast<LevelScene*>(platform.scenes.current());
  return scene ? &scene->levelstate : nullptr;
}

}  // namespace game
