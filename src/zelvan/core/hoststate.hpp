#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zelvan {

/// What the SDK and its host share; both read and write it.
struct HostState {
  /// The host's count of bonus uses, to which the daily bonus adds.
  std::int64_t uses = 0;
  /// The host's language code, such as "pl".
  std::string lng;
  /// From a social-network user's name to "logged" or "unlogged".
  std::map<std::string, std::string> twitterusers;
};

}  // namespace zelvan
