#pragma once

#include <fmt/format.h>

#include <ostream>

namespace platform {

/// Where progress lines (`print`) and complaints (`warn`) go, one line a call.
class Console {
 public:
  Console(std::ostream& out, std::ostream& errors) : out_(&out), errors_(&errors) {}

  template <class... Args>
  void print(fmt::format_string<Args...> format, Args&&... args) const {
    *out_ << fmt::format(format, std::forward<Args>(args)...) << std::endl;
  }

  template <class... Args>
  void warn(fmt::format_string<Args...> format, Args&&... args) const {
    *errors_ << fmt::format(format, std::forward<Args>(args)...) << std::endl;
  }

 private:
  std::ostream* out_;
  std::ostream* errors_;
};

}  // namespace platform
