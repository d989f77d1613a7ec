#pragma once

#include <chrono>
#include <string>

namespace platform {

/// Opens a TCP connection and closes it again. It blocks for `timeout` at most, name look-up included.
bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout);

}  // namespace platform
