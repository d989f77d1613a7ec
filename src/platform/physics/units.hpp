#pragma once

#include <box2d/box2d.h>

#include "platform/core/geometry.hpp"

namespace platform {

/// Sets how high everything jumps: with gravity 50, the hero clears the 300 between two ledges.
inline constexpr double unitsPerMetre = 30;

inline float toMetres(double units) { return static_cast<float>(units / unitsPerMetre); }
inline b2Vec2 toMetres(Vec2 units) { return {toMetres(units.x), toMetres(units.y)}; }
inline Vec2 toUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * unitsPerMetre; }
/// Forces, impulses and gravity are given in Box2D's own units.
inline b2Vec2 unscaled(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace platform
