#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/lifetime.hpp"

namespace platform {

struct ShareRequest {
  /// The social network, such as "twitter".
  std::string service;
  std::string message;
  std::string link;
};

struct PopupEvent {
  std::string name;
  std::string type;
  /// What the user did, where the system tells.
  std::optional<std::string> action;
};

struct RatingRequest {
  std::string iosAppId;
  std::string nookAppNumber;
  std::vector<std::string> androidStores;
};

/// The system's own dialogs for sharing a message and for rating the application.
class Popups {
 public:
  virtual ~Popups() = default;

  /// `listener` hears the outcome, unless `owner` has ended by then.
  virtual void share(const Owner& owner, const ShareRequest& request,
                     std::function<void(const PopupEvent&)> listener) = 0;
  virtual void rate(const RatingRequest& request) = 0;
};

}  // namespace platform
