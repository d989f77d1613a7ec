/*
 * Loads the sounds that scenes share and moves the player's record between memory and disk.
 * Options turns the record into a JSON table and back, while files_ reads and writes it under one
 * name. loadOptions() also decides whether this is a first launch.
 */
#include "game/shell/gamestate.hpp"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr std::string_view optionsFile = "options";
/// The record's length without the reserved slots at its end, which a first launch prints.
constexpr int slotsBeforeReserve = 34;

}  // namespace

GameState::GameState(platform::Platform& platform)
    : sheets(platform.pictures),
      font(platform.system.isAndroid() ? "OCRAStd" : "OCR A Std"),
      music(platform.audio.loadStream("snd/mp3/themeFinal.mp3")),
      clickSND(platform.audio.loadSound("snd/wav/click.wav")),
      enemyhitSND(platform.audio.loadSound("snd/wav/enemyhit.wav")),
      enemykillSND(platform.audio.loadSound("snd/wav/enemykill.wav")),
      explosionSND(platform.audio.loadSound("snd/wav/explosion.wav")),
      poweruppickupSND(platform.audio.loadSound("snd/wav/powerup pickup.wav")),
      respawnplayerSND(platform.audio.loadSound("snd/wav/respawnplayer.wav")),
      spawnenemySND(platform.audio.loadSound("snd/wav/spawnenemy.wav")),
      transition(platform.audio.loadSound("snd/wav/transition.wav")),
      shurikenSND(platform.audio.loadSound("snd/wav/shuriken.wav")),
      laserSND(platform.audio.loadSound("snd/mp3/laser.mp3")),
      missileSND(platform.audio.loadSound("snd/wav/missile.wav")),
      console_(platform.console),
      files_(platform.directories.documents, platform.console) {
  platform::Audio& audio = platform.audio;
  for (const HeroInfo& info : heroes) {
    // Stored at the hero's own index, where heroSounds() looks it up. The values must follow the
    // field order of HeroSoundSet: death, jump, weapon, over.
    heroSounds_[indexOf(info.hero)] = {audio.loadSound(info.sounds.death), audio.loadSound(info.sounds.jump),
                                       audio.loadSound(info.sounds.weapon),
                                       audio.loadSound(info.sounds.over)};
  }
}

bool GameState::saveOptions() { return files_.saveTable(options.toTable(), optionsFile); }

void GameState::loadOptions() {
  // Valid JSON is not enough: [0, 3] is accepted though short, while [0, "x"] counts as no record.
  // A table that passes here also converts below, so the result can be dereferenced.
  const auto isRecord = [](const nlohmann::json& table) { return Options::fromTable(table).has_value(); };
  const std::optional<nlohmann::json> table = files_.loadTable(optionsFile, isRecord);
  options = table ? *Options::fromTable(*table) : Options();
  pierwszy = !table;
  if (table) return;

  console_.print("{}", slotsBeforeReserve);
  // Saving the zeros at once gives the next launch a record to find, so that it is not taken for a
  // first one.
  saveOptions();
}

}  // namespace game
