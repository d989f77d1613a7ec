/*
 * Turns a host name into numeric address strings without keeping the caller past a deadline. A
 * numeric address is answered on the calling thread; a name goes to a detached thread, and a
 * future brings the result back.
 */
#include "platform/net/resolver.hpp"

#include <netdb.h>

#include <array>
#include <future>
#include <thread>

namespace platform {
namespace {

std::vector<std::string> lookUp(const std::string& host, int flags) {
  // Asking for one socket type keeps the same address from coming back once for each type.
  const addrinfo wanted{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};

  std::vector<std::string> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0,
                    NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  freeaddrinfo(found);
  return addresses;
}

}  // namespace

std::vector<std::string> resolveHost(const std::string& host,
                                     std::chrono::steady_clock::time_point deadline) {
  if (auto numeric = lookUp(host, AI_NUMERICHOST); !numeric.empty()) return numeric;

  // The system's resolver cannot be interrupted, so a slow one is left to finish on its own.
  std::packaged_task<std::vector<std::string>()> task([host] { return lookUp(host, 0); });
  auto answer = task.get_future();
  // A late result goes unused: the task holds its own copy of the host, and this future's
  // destructor does not wait.
  std::thread(std::move(task)).detach();
  if (answer.wait_until(deadline) != std::future_status::ready) return {};
  return answer.get();
}

}  // namespace platform
