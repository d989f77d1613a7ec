#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/core/geometry.hpp"

namespace platform {

/// The command line is wrong; the message says how.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Hands out a program's options one by one. The value readers throw UsageError.
class CommandLine {
 public:
  explicit CommandLine(std::span<char*> arguments) : rest_(arguments) {}

  /// Goes on to the next option, and answers false when there is none.
  bool next();
  bool is(std::string_view name) const { return option_ == name; }

  std::string_view text();
  std::uint64_t number();
  /// Given as WIDTHxHEIGHT.
  PixelSize size();

  [[noreturn]] void rejectOption() const;
  [[noreturn]] void rejectValue(std::string_view expected) const;

 private:
  std::string_view take();

  std::span<char*> rest_;
  std::string_view option_;
  std::string_view value_;
};

/// The body of a `main`: turns any exception into one line on stderr and an exit status other than 0.
int runProgram(std::string_view name, int argc, char** argv,
               const std::function<void(CommandLine&)>& program);

/// "assets" beside the running program, as in a build directory; else "appName-assets" in the
/// installation's data directory, where plain "appName" may be the documents directory.
std::filesystem::path resourceDirectory(std::string_view appName);

}  // namespace platform
