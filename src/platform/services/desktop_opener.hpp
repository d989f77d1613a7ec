#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/core/console.hpp"
#include "platform/services/opener.hpp"

namespace platform {

/// Starts xdg-open with the address as its one argument, and does not wait for it.
class DesktopOpener final : public Opener {
 public:
  explicit DesktopOpener(const Console& console) : console_(console) {}

  void open(const std::string& address) override;

 private:
  Console console_;
  /// Reaped at the next `open`.
  std::vector<pid_t> started_;
};

}  // namespace platform
