/*
 * Walks through the arguments once and turns failures into messages and exit statuses. `next`
 * takes an option, and `text`, `number` or `size` then takes the argument after it as the value.
 * Both are remembered because the error messages quote them.
 */
#include "platform/core/launch.hpp"

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <optional>

namespace platform {
namespace {

// Takes decimal digits only: an empty text, a sign or a number beyond 64 bits fails in
// `from_chars`, and "12a" is refused because parsing stops before its end.
std::optional<std::uint64_t> toNumber(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace

bool CommandLine::next() {
  if (rest_.empty()) return false;
  option_ = take();
  return true;
}

std::string_view CommandLine::text() {
  value_ = rest_.empty() ? "" : take();
  if (value_.empty()) throw UsageError(fmt::format("{} needs a value", option_));
  return value_;
}

std::uint64_t CommandLine::number() {
  const auto number = toNumber(text());
  if (!number) rejectValue("a whole number");
  return *number;
}

PixelSize CommandLine::size() {
  static constexpr int shortest = 16;
  static constexpr int longest = 8192;
  const auto side = [this](std::string_view text) {
    // Text that is no number becomes 0, which lies below the shortest side, so one check refuses
    // both.
    const std::uint64_t pixels = toNumber(text).value_or(0);
    if (pixels < shortest || pixels > longest) {
      rejectValue(fmt::format("WIDTHxHEIGHT, each from {} to {}", shortest, longest));
    }
    return static_cast<int>(pixels);
  };
  const std::string_view both = text();
  const std::size_t cross = both.find('x');
  // "1280x720" is split into "1280" and "720". Without an "x" the second side is empty and
  // refused; in "1280x720x2" it is "720x2", which is no number.
  return {side(both.substr(0, cross)), side(cross == std::string_view::npos ? "" : both.substr(cross + 1))};
}

void CommandLine::rejectOption() const { throw UsageError(fmt::format("unknown option \"{}\"", option_)); }

void CommandLine::rejectValue(std::string_view expected) const {
  throw UsageError(fmt::format("{} takes {}, not \"{}\"", option_, expected, value_));
}

std::string_view CommandLine::take() {
  const std::string_view argument = rest_.front();
  rest_ = rest_.subspan(1);
  return argument;
}

int runProgram(std::string_view name, int argc, char** argv,
               const std::function<void(CommandLine&)>& program) {
  // `UsageError` is itself a `std::exception`, so its handler has to come first to give status 2
  // and the hint at --help.
  try {
    // Drops the program's own name, unless `argc` is 0 and there is none.
    CommandLine commandLine(std::span(argv, argc).subspan(argc > 0 ? 1 : 0));
    program(commandLine);
    return 0;
  } catch (const UsageError& error) {
    std::cerr << name << ": " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

std::filesystem::path resourceDirectory(std::string_view appName) {
  // Starts from the program's real location, so the working directory and the way it was called
  // make no difference.
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::path beside = programs / "assets";
  if (is_directory(beside)) return beside;
  return (programs / DATA_FROM_PROGRAMS / fmt::format("{}-assets", appName)).lexically_normal();
}

}  // namespace platform
