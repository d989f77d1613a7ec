/*
 * Turns the two enums that describe an actor into text, one switch for each. "wall" is an answer
 * of both, so the text alone does not tell which enum it came from.
 */
#include "game/level/actor.hpp"

namespace game {

std::optional<std::string_view> nameOf(Typ typ) {
  switch (typ) {
    case Typ::none: break;
    case Typ::player: return "player";
    case Typ::enemy: return "enemy";
    case Typ::ground: return "ground";
    case Typ::mini: return "mini";
    case Typ::wall: return "wall";
    case Typ::jumppoint: return "jumppoint";
    case Typ::powerup: return "powerup";
    case Typ::bullet: return "bullet";
    case Typ::collectable: return "collectable";
    case Typ::particle: return "particle";
    case Typ::boom: return "boom";
  }
  // Reached by `none`, and by an enumerator that has no case above. There is no default, so
  // compilers that check switches can report a forgotten one.
  return std::nullopt;
}

std::optional<std::string_view> nameOf(Subtyp subtyp) {
  switch (subtyp) {
    case Subtyp::none: break;
    case Subtyp::frog: return "frog";
    case Subtyp::big: return "big";
    case Subtyp::ghost: return "ghost";
    case Subtyp::thief: return "thief";
    case Subtyp::gentleman: return "gentleman";
    case Subtyp::wall: return "wall";
    case Subtyp::tak: return "tak";
    case Subtyp::plat: return "plat";
  }
  return std::nullopt;
}

}  // namespace game
