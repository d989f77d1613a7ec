/*
 * Runs the game headless, one frame per call. The constructor brings up the platform, the pilot
 * and the first scene; after that step feeds in the pilot's input, carries out a scene change and
 * advances the platform. checkHealth is separate, and callers run it after a step to turn a broken
 * state into an exception.
 */
#include "sim/simulation.hpp"

#include "game/level/arena/solids.hpp"
#include "game/level/enemies/enemy.hpp"
#include "game/level/level_scene.hpp"
#include "sim/bot.hpp"
#include "sim/monkey.hpp"

namespace sim {

using namespace game;
using namespace platform;

namespace {

// Walks the tree below the node and stops at the first value that is infinite or not a number.
bool isFinite(Node& node) {
  bool finite = std::isfinite(node.x) && std::isfinite(node.y) && std::isfinite(node.rotation);
  if (const Group* group = node.asGroup()) {
    for (std::size_t i = 0; finite && i < group->size(); ++i) finite = isFinite((*group)[i]);
  }
  return finite;
}

/// Ghosts pass through blocks, and so does everything once the arena collapses.
void requireNobodyFell(const LevelState& level) {
  if (level.roundover) return;
  if (isBehindSidePanel(level.player->position()))
    throw std::runtime_error("the hero is behind a side panel");
  // A handle may be empty, so it is tested before use.
  for (const Handle<Enemy>& enemy : level.enemies) {
    if (enemy && !enemy->is(Subtyp::ghost) && isBehindSidePanel(enemy->position())) {
      throw std::runtime_error("an enemy is behind a side panel");
    }
  }
}

}  // namespace

Simulation::Simulation(const Setup& setup)
    : immortal_(setup.immortal),
      backend_({.size = setup.screen, .headless = true}),
      platform_(backend_, {.directories = {setup.resources,
                                           setup.documents.empty() ? scratch_.path() : setup.documents},
                           .seed = setup.seed,
                           .console = setup.console}) {
  // The pilot draws from a fork, so its own draws do not shift those of the game.
  if (setup.pilot == PilotKind::bot) pilot_ = std::make_unique<Bot>(platform_, platform_.random.fork());
  if (setup.pilot == PilotKind::monkey) pilot_ = std::make_unique<Monkey>(platform_, platform_.random.fork());

  platform_.systemListeners.notify(SystemEvent::applicationStart);
  // Set before the scene is built, so that a level starts with the chosen hero.
  gamestate().character = setup.hero;
  platform_.scenes.gotoScene(setup.scene);
  platform_.scenes.change();
}

void Simulation::step() {
  if (pilot_) pilot_->act();
  // Input may have asked for another scene, which must be in place before enterScene looks at it.
  platform_.scenes.change();
  if (!scene_.alive()) enterScene();
  platform_.step();
}

void Simulation::enterScene() {
  scene_ = platform_.scenes.current()->lifetime();
  if (LevelState* level = currentLevel(platform_); level && immortal_) {
    // Between the timers, which may end a shield, and the contacts.
    level->scene.frameListeners.add(level->scene, [level] { level->player->inv = true; });
  }
}

void Simulation::checkHealth() {
  Scene& scene = *platform_.scenes.current();
  const std::string& name = platform_.scenes.currentName();
  if (!isFinite(scene.view)) throw std::runtime_error("a position in " + name + " is not finite");

  const LevelState* level = currentLevel(platform_);
  if (level) requireNobodyFell(*level);
  const Duration patience = level ? 60min : 5min;
  // Time is counted by the scene's own timers. An immortal play in a level has no limit, since
  // nothing ends it, and without a pilot nobody is trying to leave.
  if (pilot_ && !(level && immortal_) && scene.timers.now() > patience) {
    throw std::runtime_error(name + " cannot be left");
  }
}

}  // namespace sim
