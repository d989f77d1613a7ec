/*
 * Shows sharing and rating requests as panels with text made from the request. Both buttons of a
 * share end in one report to the listener, which is not called once the owner has ended; a rating
 * reports nothing.
 */
#include "platform/services/panel_popups.hpp"

#include "platform/platform.hpp"
#include "platform/services/panel.hpp"

namespace platform {

void PanelPopups::share(const Owner& owner, const ShareRequest& request,
                        std::function<void(const PopupEvent&)> listener) {
  const auto report = [lifetime = owner.lifetime(), listener = std::move(listener)](const char* action) {
    if (lifetime.alive()) listener({"popup", "social", action});
  };
  // Runs on a tap, long after share has returned, so it holds the text and the report by value. A
  // clipboard that refuses the text is reported as "cancelled".
  const auto copy = [&backend = platform_.backend, text = request.message + " " + request.link, report] {
    report(backend.setClipboard(text) ? "copied" : "cancelled");
  };
  showPanel(platform_, {.title = "Share on " + request.service,
                        .text = request.message + "\n\n" + request.link,
                        .buttons = {{"Copy", copy}, {"Cancel", [report] { report("cancelled"); }}}});
}

void PanelPopups::rate(const RatingRequest& request) {
  std::string text = "This computer has no app store.\nYou can rate the app on your phone.\n";
  if (!request.iosAppId.empty()) text += fmt::format("\niOS: app {}", request.iosAppId);
  if (!request.androidStores.empty()) {
    text += fmt::format("\nAndroid: {}", fmt::join(request.androidStores, ", "));
  }
  showPanel(platform_, {.title = "Thank you!", .text = text, .buttons = {{"Close"}}, .width = 1500});
}

}  // namespace platform
