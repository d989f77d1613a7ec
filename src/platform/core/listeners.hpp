#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/lifetime.hpp"

namespace platform {

/// Removes a listener before its owner ends. Dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Lifetime> owner) : owner_(std::move(owner)) {}

  void cancel() const {
    if (const auto owner = owner_.lock()) *owner = {};
  }

 private:
  std::weak_ptr<Lifetime> owner_;
};

template <class Signature>
class Listeners;

/// The listeners of one event, called in the order in which they were added. They may add and
/// remove listeners meanwhile; an added one hears the next event.
template <class Result, class... Args>
class Listeners<Result(Args...)> {
 public:
  Subscription add(const Owner& owner, std::function<Result(Args...)> listener) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner.alive(); });
    const auto& entry = entries_.emplace_back(std::make_shared<Entry>(owner.lifetime(), std::move(listener)));
    return Subscription(std::shared_ptr<Lifetime>(entry, &entry->owner));
  }

  /// Tells whether any listener answered true.
  bool notify(Args... args) const {
    bool handled = false;
    const auto present = entries_;
    for (const auto& entry : present) {
      if (!entry->owner.alive()) continue;
      if constexpr (std::is_void_v<Result>) {
        entry->listener(args...);
      } else if (entry->listener(args...)) {
        handled = true;
      }
    }
    return handled;
  }

 private:
  struct Entry {
    Entry(Lifetime owner, std::function<Result(Args...)> listener)
        : owner(std::move(owner)), listener(std::move(listener)) {}

    Lifetime owner;
    std::function<Result(Args...)> listener;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace platform
