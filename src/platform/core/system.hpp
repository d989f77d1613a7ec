#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct SystemInfo {
  std::string platformName = "Linux";
  /// "device" or "simulator".
  std::string environment = "device";
  /// The horizontal screen density in dots per inch, which only Android reports.
  std::optional<double> androidXDpi;

  bool isAndroid() const { return platformName == "Android"; }
};

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

constexpr std::string_view nameOf(SystemEvent event) {
  switch (event) {
    case SystemEvent::applicationStart: return "applicationStart";
    case SystemEvent::applicationSuspend: return "applicationSuspend";
    case SystemEvent::applicationResume: return "applicationResume";
    case SystemEvent::applicationExit: return "applicationExit";
  }
  return {};
}

struct Directories {
  /// The read-only files that ship with the application.
  std::filesystem::path resources;
  /// Private to the application and kept across launches.
  std::filesystem::path documents;
};

/// A file that ships with the application is missing or broken. The message names it.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
