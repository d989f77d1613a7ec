/*
 * Keeps waiting notifications sorted by due time and rewrites their file after each addition or
 * delivery. The constructor loads the file before it registers the frame listener. That listener
 * delivers one notification a frame at most, so several overdue ones arrive in successive frames,
 * the earliest first.
 */
#include "platform/services/stored_notifications.hpp"

#include <nlohmann/json.hpp>

#include "platform/platform.hpp"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view fileName = "notifications.json";

}  // namespace

StoredNotifications::StoredNotifications(Platform& platform)
    : platform_(platform), files_(platform.directories.documents, platform.console) {
  load();
  platform.overlay.frameListeners.add(owner_, [this] { deliverNext(); });
}

void StoredNotifications::schedule(std::chrono::duration<double> delay, Notification notification) {
  // Stored as a point in time rather than a remaining delay, so the entry keeps its meaning after
  // a restart.
  waiting_.emplace(secondsNow() + delay.count(), std::move(notification));
  save();
}

double StoredNotifications::secondsNow() const {
  return std::chrono::duration<double>(platform_.clock().time_since_epoch()).count();
}

void StoredNotifications::load() {
  files_.loadTable(fileName, [this](const json& table) {
    try {
      // get_ref throws for anything but an array, which the catch below treats like a bad entry.
      for (const json& entry : table.get_ref<const json::array_t&>()) {
        waiting_.emplace(entry.at("due").get<double>(),
                         Notification{entry.at("alert"), entry.at("sound"), entry.at("custom")});
      }
      return true;
    } catch (const json::exception&) {
      // Entries before the bad one are already in the map; the file counts as a whole or not at
      // all.
      waiting_.clear();
      return false;
    }
  });
}

void StoredNotifications::save() {
  json table = json::array();
  for (const auto& [due, content] : waiting_) {
    table.push_back(
        {{"due", due}, {"alert", content.alert}, {"sound", content.sound}, {"custom", content.custom}});
  }
  files_.saveTable(table, fileName);
}

void StoredNotifications::deliverNext() {
  if (waiting_.empty() || waiting_.begin()->first > secondsNow()) return;
  const Notification notification = std::move(waiting_.extract(waiting_.begin()).mapped());
  // Saved before the sound and the listeners run, so the file no longer holds this one if the
  // application ends during them.
  save();
  if (!notification.sound.empty()) play(notification.sound);
  listeners.notify(notification);
}

void StoredNotifications::play(const std::string& sound) {
  try {
    // A sound is loaded at its first use and then kept. A failed load stores nothing, so the next
    // notification tries again.
    if (!sounds_.contains(sound)) sounds_.emplace(sound, platform_.audio.loadSound(sound));
    platform_.audio.play(sounds_.at(sound));
  } catch (const ResourceError& error) {
    // The host may ship without it.
    platform_.console.warn("{}", error.what());
  }
}

}  // namespace platform
