/*
 * Turns the current scene into indented JSON text, with one entry for each direct child of its
 * view. Values that exist only in a level are read from its state, and null or the last play's
 * score stands in elsewhere. The ordered JSON type keeps the keys as written here, so equal states
 * give equal text.
 */
#include "sim/dump.hpp"

#include <nlohmann/json.hpp>

#include "game/level/level_scene.hpp"
#include "game/screens/attract.hpp"

namespace sim {

using namespace game;
using namespace platform;
using Json = nlohmann::ordered_json;

namespace {

Json orNull(std::optional<std::string_view> name) { return name ? Json(*name) : Json(); }

Json describe(Node& node) {
  const Actor* actor = asActor(node);
  const Bounds bounds = node.bounds();
  // Enemies shown in the menu carry a tag of their own and are reported as ordinary ones.
  return {{"typ", orNull(nameOf(node.tag == menuEnemyTag ? Typ::enemy : typOf(node)))},
          {"subtyp", orNull(nameOf(actor ? actor->subtyp : Subtyp::none))},
          {"left", bounds.left},
          {"top", bounds.top},
          {"right", bounds.right},
          {"bottom", bounds.bottom}};
}

}  // namespace

std::string dump(const Platform& platform, const GameState& gamestate) {
  // Made an array at once, since a view without children would otherwise give null instead of [].
  Json objects = Json::array();
  platform.scenes.current()->view.forEachChild([&objects](Node& node) { objects.push_back(describe(node)); });

  const LevelState* level = currentLevel(platform);
  const Json state{{"scene", platform.scenes.currentName()},
                   {"score", level ? level->score : gamestate.score},
                   {"lives", level ? Json(level->player->lives) : Json()},
                   {"spawninterval", level ? Json(level->spawninterval) : Json()},
                   {"sounds", platform.audio.playCounts()},
                   {"objects", objects}};
  return state.dump(1) + '\n';
}

}  // namespace sim
