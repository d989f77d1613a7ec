#include "platform/core/random.hpp"

#include <cassert>

namespace platform {

Random Random::fromSystem() {
  std::random_device system;
  return Random(std::uniform_int_distribution<std::uint64_t>()(system));
}

int Random::between(int low, int high) {
  assert(low <= high);
  // With 64 random bits for at most 32 bits of range, the remainder's bias is below 2^-32.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(engine_() % count));
}

double Random::fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

}  // namespace platform
