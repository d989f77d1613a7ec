#pragma once

#include <map>

#include "zelvan/core/first_page.hpp"
#include "zelvan/core/outside_links.hpp"

namespace zelvan {

/// In the device's local time.
struct TimeOfDay {
  int hour = 0;
  int minute = 0;
};

/// Schedules messages, and handles notifications when they arrive.
class LocalNotifications : public Feature {
 public:
  LocalNotifications(const Context& context, OutsideLinks& links) : Feature(context), links_(links) {}

  /// From the start of this minute to the next moment at that time of day.
  std::chrono::seconds _getTimeTo(int hour, int minute) const;

  /// Schedules one message a day, in the order of their titles, and then calls `onScheduled`; but only the
  /// first time in the life of the settings file that it is called for a service. `flag` has no effect.
  void dailyNotifications(const std::string& service,
                          const std::map<std::string, std::string>& messagesByTitle, TimeOfDay time,
                          const std::function<void()>& onScheduled = {}, bool flag = false);
  void oneTimeNotification(double hours, const std::string& message, const std::string& title);

  /// Opens the address that a notification carries in a web view, unless one is open already. The view
  /// goes again if that page cannot be loaded.
  void onNotification(const platform::Notification& event);
  /// Shows a daily message that has arrived in an alert, from which the user can share it.
  void checkDailyNotifications(const platform::Notification& event,
                               const std::function<void(const std::string& title)>& onTitle,
                               const std::function<void(const std::string& result)>& onShare);

 private:
  void scheduleMessage(std::chrono::duration<double> delay, const std::string& message,
                       const std::string& title);
  /// True when nothing is left for the view to do.
  bool handleRequest(platform::WebView& view, FirstPage& firstPage, const platform::WebEvent& event);
  void share(const std::string& message, const std::function<void(const std::string&)>& onShare);

  OutsideLinks& links_;
  platform::Handle<platform::WebView> view_;
};

}  // namespace zelvan
