#pragma once

#include <map>

#include "platform/audio/audio.hpp"
#include "platform/services/notifications.hpp"
#include "platform/storage/json_store.hpp"

namespace platform {

class Platform;

/// The desktop's notifications. They wait in "notifications.json" in the documents directory, and arrive
/// with their sound in the first frame in which they are due, of this launch or a later one.
class StoredNotifications final : public Notifications {
 public:
  explicit StoredNotifications(Platform& platform);

  void schedule(std::chrono::duration<double> delay, Notification notification) override;

 private:
  /// Since the epoch.
  double secondsNow() const;
  void load();
  void save();
  void deliverNext();
  void play(const std::string& sound);

  Platform& platform_;
  JsonStore files_;
  /// By when they are due.
  std::multimap<double, Notification> waiting_;
  std::map<std::string, Sound> sounds_;
  Owner owner_;
};

}  // namespace platform
