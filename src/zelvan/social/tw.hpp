#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/alerts.hpp"
#include "zelvan/core/hoststate.hpp"
#include "zelvan/core/settings_store.hpp"
#include "zelvan/social/twitterfacade.hpp"

namespace zelvan::tw {

/// The maker's registered application, as the SDK was built with it.
Consumer makersConsumer();

/// What the posting needs of its host. All of it must outlive the posting.
struct Host {
  platform::Platform& platform;
  platform::HttpClient& http;
  platform::Alerts& alerts;
  TwitterFacade& twitter;
  /// Open or not.
  SettingsStore& settings;
  HostState& hoststate;
  /// Asks the host's item store to give the user an item.
  std::function<void(const std::string& item)> getItem;
};

/// Posts recommendations of the maker's word game, and rewards each user's first one.
class Posting {
 public:
  explicit Posting(Host host) : host_(std::move(host)) {}

  /// Draws a message in the host's language.
  std::string losuj();
  /// Initialises the client as the maker's application and posts a message.
  void postTo();
  /// Posts a message with "tolvik-fb-screen.jpg" of the documents directory. The client must have been
  /// initialised, by `postTo` or by the host.
  void postScreen();
  /// The name of the user who is logged in.
  std::optional<std::string> getActTwit() const;

 private:
  void onPosted();
  void markLogged(const std::string& name);
  void saveLogged(const std::string& name);
  /// A callback for the client, which may outlive this object.
  std::function<void()> guarded(std::function<void()> callback) const;

  Host host_;
  platform::Owner owner_;
};

}  // namespace zelvan::tw
