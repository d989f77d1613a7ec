#pragma once

#include <string>

namespace platform {

/// Hands an address to whatever program the system has for it.
class Opener {
 public:
  virtual ~Opener() = default;

  /// It trusts the address: whoever got that from outside checks its scheme first.
  virtual void open(const std::string& address) = 0;
};

}  // namespace platform
