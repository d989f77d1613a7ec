#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

/// The numeric addresses of a host, best first. None when it is unknown or the answer misses the deadline.
std::vector<std::string> resolveHost(const std::string& host, std::chrono::steady_clock::time_point deadline);

}  // namespace platform
