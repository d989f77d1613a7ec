#pragma once

#include <array>
#include <string>

#include "game/shell/heroes.hpp"
#include "game/shell/options.hpp"
#include "game/shell/save_files.hpp"
#include "game/shell/sheets.hpp"
#include "platform/platform.hpp"

namespace game {

using HeroSounds = HeroSoundSet<platform::Sound>;

/// The volume of `bgmusic`, but for its silence from the end of a play until the player goes on.
inline constexpr double musicVolume = 0.6;

/// What lives for the whole run, while scenes come and go.
class GameState {
 public:
  /// Loads the sheets and the sounds.
  explicit GameState(platform::Platform& platform);
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  const Sheets sheets;
  const std::string font;

  const platform::Music music;
  const platform::Sound clickSND;
  const platform::Sound enemyhitSND;
  const platform::Sound enemykillSND;
  const platform::Sound explosionSND;
  const platform::Sound poweruppickupSND;
  const platform::Sound respawnplayerSND;
  const platform::Sound spawnenemySND;
  /// A step of the hero carousel.
  const platform::Sound transition;
  const platform::Sound shurikenSND;
  const platform::Sound laserSND;
  const platform::Sound missileSND;
  /// The music as it plays.
  platform::Playback bgmusic;

  /// Not saved: every launch starts with the first hero.
  Hero character = Hero::tekko;
  /// Of the last play.
  int score = 0;
  Options options;
  /// First launch: there was no record to load, and the player has not seen the heroes yet.
  bool pierwszy = false;

  const HeroInfo& hero() const { return infoOf(character); }
  const HeroSounds& heroSounds() const { return heroSounds_[indexOf(character)]; }

  /// Loads `options`. Without a usable record it saves a new one and sets `pierwszy`; a damaged one is
  /// moved aside first.
  void loadOptions();
  /// Saves `options`. A failure is warned of, and leaves the saved record as it was.
  bool saveOptions();

 private:
  platform::Console console_;
  SaveFiles files_;
  std::array<HeroSounds, heroCount> heroSounds_;
};

}  // namespace game
