#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

enum class Hero { tekko, flappy, vader, brusk, ironman, spiderman, zombie, joker };

inline constexpr std::size_t heroCount = 8;

/// One thing for each of a hero's four sounds.
template <class T>
struct HeroSoundSet {
  T death;
  T jump;
  T weapon;
  /// The game-over jingle.
  T over;
};

struct HeroInfo {
  Hero hero;
  std::string_view key;
  std::string_view name;
  std::string_view description;
  /// Standing.
  std::string_view frontimage;
  /// Running to the right.
  std::string_view profileimage;
  /// Whether `frontimage` must be mirrored to face right.
  bool mirrored;
  /// Throws at the start of a play.
  int ammo;
  /// The leaderboard everywhere but on Android.
  std::string_view board;
  HeroSoundSet<std::string_view> sounds;
};

/// In the order of the enum, which is that of the hero-select carousel.
extern const std::array<HeroInfo, heroCount> heroes;

constexpr std::size_t indexOf(Hero hero) { return static_cast<std::size_t>(hero); }
inline const HeroInfo& infoOf(Hero hero) { return heroes[indexOf(hero)]; }
std::optional<Hero> heroByKey(std::string_view key);

}  // namespace game
