#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/lifetime.hpp"

namespace platform {

struct Alert {
  struct Button {
    std::string label;
    /// Runs once the alert has closed; may be empty.
    std::function<void()> action;
  };

  std::string title;
  std::string message;
  std::vector<Button> buttons;
};

/// Messages that lie over the application until one of their buttons is clicked.
class Alerts {
 public:
  virtual ~Alerts() = default;

  /// No action runs after `owner` has ended.
  virtual void show(const Owner& owner, Alert alert) = 0;
};

}  // namespace platform
