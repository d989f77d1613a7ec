#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

using namespace std::chrono_literals;

/// Game time, in a unit that holds both a millisecond and a frame exactly.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr int framesPerSecond = 60;
inline constexpr Duration frameTime = Duration(1s) / framesPerSecond;
inline constexpr double frameSeconds = 1.0 / framesPerSecond;

/// The calendar's time, as opposed to game time.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

}  // namespace platform
