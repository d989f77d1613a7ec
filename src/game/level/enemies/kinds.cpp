/*
 * Holds the table of enemy kinds and decides which kind and how many hit points a new enemy gets.
 * drawKind finds the pool for the current spawn interval, draws one of its choices and looks the
 * result up through kindOf. The references returned point into the constant table, so they stay
 * valid for the whole run.
 */
#include "game/level/enemies/kinds.hpp"

#include <array>

#include "game/shell/palette.hpp"

namespace game {
namespace {

using enum Subtyp;
using namespace palette;

// Fields left out take EnemyKind's defaults; a missing speed or lives is drawn for each enemy in
// enterPlay. The order of entries is free, since kindOf searches by subtyp.
constexpr std::array enemyKinds{
    EnemyKind{.subtyp = none,
              .picture = "img/red.png",
              .points = 1,
              .kills = &Statistics::redkills,
              .debris = {black, red, white}},
    EnemyKind{.subtyp = frog,
              .picture = "img/blue.png",
              .gravityScale = 1,
              .points = 1,
              .kills = &Statistics::frogkills,
              .debris = {black, cyan, black}},
    EnemyKind{.subtyp = big,
              .picture = "img/Pink.png",
              .size = 180,
              .density = 5,
              .gravityScale = 1,
              .speed = 3,
              .lives = 5,
              .points = 5,
              .kills = &Statistics::bigkills,
              .debris = {white, pink, black}},
    EnemyKind{.subtyp = ghost,
              .picture = "img/yellow.png",
              .density = 0.1,
              .gravityScale = 0,
              .lives = 1,
              .points = 2,
              .kills = &Statistics::ghostkills,
              .debris = {black, yellow, black}},
    EnemyKind{.subtyp = thief,
              .picture = "img/Thief.png",
              .speed = 14,
              .points = 2,
              .kills = &Statistics::thiefkills,
              .debris = {white, black, white}},
    EnemyKind{.subtyp = gentleman,
              .picture = "img/orange.png",
              .points = 5,
              .kills = &Statistics::gentlemankills,
              .debris = {orange, black, white}},
};

/// From this spawn interval upward, one of `choices` is drawn: those that `others` does not name are
/// the plain red enemy.
struct Pool {
  // The lowest interval at which this pool applies.
  int spawninterval;
  // May exceed the number of kinds named, which makes red likelier, but not the 16 slots of
  // `others`.
  int choices;
  std::array<Subtyp, 16> others;
};

// Must stay in falling order, because drawKind takes the first pool whose threshold is reached. An
// interval of 57 misses 58 and gets the pool of 56: frog, ghost or red, one chance in three each.
// The pool of 48 has 16 choices and names five, so red comes up 11 times in 16. The final 0
// catches all lower intervals down to zero.
constexpr std::array pools{
    Pool{66, 1, {}},
    Pool{64, 2, {frog}},
    Pool{62, 2, {big}},
    Pool{60, 2, {ghost}},
    Pool{58, 3, {frog, big}},
    Pool{56, 3, {frog, ghost}},
    Pool{54, 3, {frog, thief}},
    Pool{52, 3, {frog, gentleman}},
    Pool{50, 3, {big, ghost}},
    Pool{48, 16, {frog, big, ghost, thief, gentleman}},
    Pool{46, 3, {big, gentleman}},
    Pool{44, 4, {frog, big, ghost}},
    Pool{42, 4, {frog, big, thief}},
    Pool{40, 4, {frog, big, gentleman}},
    Pool{0, 6, {frog, big, ghost, thief, gentleman}},
};

}  // namespace

// The result of the search is used unchecked, so every subtyp asked for needs an entry in
// enemyKinds.
const EnemyKind& kindOf(Subtyp subtyp) { return *std::ranges::find(enemyKinds, subtyp, &EnemyKind::subtyp); }

const EnemyKind& drawKind(platform::Random& random, int spawninterval) {
  const Pool& pool =
      *std::ranges::find_if(pools, [=](const Pool& pool) { return spawninterval >= pool.spawninterval; });
  return kindOf(pool.others.at(random.between(0, pool.choices - 1)));
}

// The upper limit is 1 above an interval of 58, 2 from 58 down to 49, and 3 from 48 down.
int drawLives(platform::Random& random, int spawninterval) {
  return random.between(1, spawninterval > 58 ? 1 : spawninterval > 48 ? 2 : 3);
}

}  // namespace game
