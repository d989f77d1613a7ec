#include "zelvan/retention/local_notifications.hpp"

#include <ctime>

namespace zelvan {
namespace {

using namespace platform;

std::string customText(const Notification& event, const std::string& key) {
  return event.custom.contains(key) ? event.custom.at(key) : "";
}

}  // namespace

std::chrono::seconds LocalNotifications::_getTimeTo(int hour, int minute) const {
  const std::time_t now = std::chrono::system_clock::to_time_t(platform_.clock());
  std::tm local{};
  localtime_r(&now, &local);
  const auto today = 1h * (hour - local.tm_hour) + 1min * (minute - local.tm_min);
  return today < 0min ? today + 24h : today;
}

void LocalNotifications::dailyNotifications(const std::string& service,
                                            const std::map<std::string, std::string>& messagesByTitle,
                                            TimeOfDay time, const std::function<void()>& onScheduled, bool) {
  // Misspelt in the settings files that are out there.
  const std::string key = "notfication_daily_service_" + service;
  const bool unset = settings_.getSettings(key, "unset") == "unset";
  std::chrono::seconds delay = _getTimeTo(time.hour, time.minute);
  console_.print("Timeto: {} seconds, {:.14g} hours", delay.count(), delay / 1.0h);
  if (!unset) return;

  for (const auto& [title, message] : messagesByTitle) {
    scheduleMessage(delay, message, title);
    delay += 24h;
  }
  settings_.setSettings(key, "set", Persist::yes);
  if (onScheduled) onScheduled();
}

void LocalNotifications::oneTimeNotification(double hours, const std::string& message,
                                             const std::string& title) {
  scheduleMessage(hours * 1h, message, title);
}

void LocalNotifications::scheduleMessage(std::chrono::duration<double> delay, const std::string& message,
                                         const std::string& title) {
  services_.notifications->schedule(
      delay, {.alert = message, .sound = "notify.mp3", .custom = {{"message", message}, {"title", title}}});
}

void LocalNotifications::onNotification(const Notification& event) {
  if (!event.custom.contains("url") || view_) return;
  WebView& view = nodes_.keep(services_.webViews->create({0, 0}, contentSize, {0, 0}));
  view_ = view;
  view.onRequest = [this, &view, firstPage = std::make_shared<FirstPage>(view, console_)](
                       const WebEvent& request) { return !handleRequest(view, *firstPage, request); };
  view.request(event.custom.at("url"));
}

bool LocalNotifications::handleRequest(WebView& view, FirstPage& firstPage, const WebEvent& event) {
  firstPage.hear(event);
  const bool storeLink = event.url && isStoreLink(*event.url);
  if (storeLink && links_.follow(*event.url, 2000ms)) {
    fadeAway(view);
  } else if (storeLink) {
    firstPage.giveUp("It is a store link that was not opened");
  }
  if (event.type) console_.print("The event.type is {}", *event.type);
  return storeLink || !event.url;
}

void LocalNotifications::checkDailyNotifications(const Notification& event,
                                                 const std::function<void(const std::string&)>& onTitle,
                                                 const std::function<void(const std::string&)>& onShare) {
  if (event.custom.empty()) return;
  const std::string title = customText(event, "title");
  const std::string message = customText(event, "message");
  const Lifetime sdk = owner_.lifetime();
  if (onTitle) onTitle(title);
  if (!sdk.alive()) return;
  services_.alerts->show(
      owner_, {title, message, {{"OK"}, {"Share", [this, message, onShare] { share(message, onShare); }}}});
}

void LocalNotifications::share(const std::string& message,
                               const std::function<void(const std::string&)>& onShare) {
  services_.popups->share(
      owner_, {"twitter", message, config_.shareLink}, [this, onShare](const PopupEvent& event) {
        const std::string result =
            fmt::format("{}-{}-{}", event.name, event.type, event.action.value_or("none"));
        console_.print("{}", result);
        if (onShare) onShare(result);
      });
}

}  // namespace zelvan
