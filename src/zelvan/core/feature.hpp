#pragma once

#include "platform/display/owned_nodes.hpp"
#include "platform/platform.hpp"
#include "zelvan/core/config.hpp"
#include "zelvan/core/services.hpp"
#include "zelvan/core/settings_store.hpp"

namespace zelvan {

using namespace std::chrono_literals;

struct Context {
  platform::Platform& platform;
  Services services;
  Config config;
  SettingsStore& settings;
};

/// What the parts of the SDK have in common. A feature's timers, requests, listeners and display objects
/// outlast any scene, and end with the feature.
class Feature {
 public:
  explicit Feature(const Context& context)
      : platform_(context.platform),
        console_(context.platform.console),
        services_(context.services),
        config_(context.config),
        settings_(context.settings) {}

 protected:
  ~Feature() = default;

  void after(platform::Duration delay, std::function<void()> action) {
    platform_.overlay.timers.after(owner_, delay, std::move(action));
  }

  void get(const std::string& address, std::function<void(const platform::HttpResponse&)> listener) {
    services_.http->request(owner_, {.url = address}, std::move(listener));
  }

  /// For a request whose failure is only printed. An error status is a failure too.
  void getText(const std::string& address, std::function<void(const std::string&)> listener) {
    get(address, [this, listener = std::move(listener)](const platform::HttpResponse& response) {
      if (response.ok()) {
        listener(response.text);
      } else {
        console_.print("Network error!");
      }
    });
  }

  platform::Platform& platform_;
  const platform::Console& console_;
  const Services& services_;
  const Config& config_;
  SettingsStore& settings_;
  platform::Owner owner_;
  platform::OwnedNodes nodes_;
};

}  // namespace zelvan
