/*
 * Gives drawing code one set of named opaque colours: channels are written from 0 to 255 and `rgb`
 * divides them by 255 at compile time, so that 51 becomes 0.2, while alpha keeps its default of 1.
 */
#pragma once

#include "platform/core/color.hpp"

namespace game::palette {

using platform::black;
using platform::white;

inline constexpr platform::Color night = platform::rgb(0, 22, 30);
inline constexpr platform::Color charcoal = platform::rgb(51, 51, 51);
inline constexpr platform::Color red = platform::rgb(251, 57, 30);
inline constexpr platform::Color orange = platform::rgb(247, 90, 33);
inline constexpr platform::Color yellow = platform::rgb(244, 244, 55);
inline constexpr platform::Color lime = platform::rgb(192, 237, 3);
inline constexpr platform::Color green = platform::rgb(51, 204, 0);
inline constexpr platform::Color cyan = platform::rgb(8, 207, 225);
inline constexpr platform::Color pink = platform::rgb(253, 78, 162);

}  // namespace game::palette
