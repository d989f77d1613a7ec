/*
 * Hands an address to a desktop helper in a child process, without a shell in between. The ids of
 * started children are kept so that a later call can collect the finished ones, and a failed start
 * is only warned about on the console.
 */
#include "platform/services/desktop_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

void DesktopOpener::open(const std::string& address) {
  // waitpid returns 0 only for a child that still runs; one just reaped, or an error, drops the
  // entry.
  std::erase_if(started_, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

  std::string program = "xdg-open";
  std::string argument = address;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

  // A browser may run for long, and must not hold on to our sockets and files.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t process = 0;
  // A leading dash would be taken for an option, so such an address starts nothing and ends in the
  // warning below.
  const int error = address.starts_with('-') ? EINVAL
                                             : posix_spawnp(&process, program.c_str(), &actions, nullptr,
                                                            arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  if (error == 0) {
    started_.push_back(process);
  } else {
    console_.warn("cannot start {}: {}", program, std::strerror(error));
  }
}

}  // namespace platform
