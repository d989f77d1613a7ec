/*
 * Answers a login with success after a short timer, and offers a message for copying in a panel.
 * Login and dialog answers go through one listener list, from which each login first removes the
 * listener of the login before.
 */
#include "platform/services/local_social_login.hpp"

#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/platform.hpp"

namespace platform {
namespace {

void addQuote(Group& content, double width, const std::string& message) {
  constexpr double padding = 40;
  const TextStyle style{.size = 60, .color = panel_colors::text, .wrapWidth = width - 2 * padding};
  // The text comes first because its wrapped height sets the size of the box, which then has to be
  // moved behind it.
  const double textHeight = addText(content, {}, message, style).bounds().height();
  auto& box = content.add<Shape>(Vec2{}, Size{width, textHeight + 2 * padding}, 14);
  box.fill.color = panel_colors::raised;
  box.toBack();
}

}  // namespace

void LocalSocialLogin::login(const std::string& /*appId*/, const Owner& owner, Listener listener) {
  latestLogin_.cancel();
  latestLogin_ = listeners_.add(owner, std::move(listener));
  // The timer belongs to this object's own owner_, since the callback uses this; the caller's
  // owner governs the listener.
  platform_.overlay.timers.after(owner_, 1ms, [this] { listeners_.notify({SocialAnswer::Kind::login}); });
}

void LocalSocialLogin::showDialog(const std::string& /*dialog*/, const std::string& message) {
  // The content callback runs before show returns and may refer to message, but the button runs
  // later and needs its own copy.
  dialog_.show({.title = "INVITE FRIENDS",
                .text = "Copy this message and paste it wherever your friends are.",
                .content = [&message](Group& content, double width) { addQuote(content, width, message); },
                .buttons = {{"Copy", [this, message] { copy(message); }},
                            {"Cancel", [this] { endDialog("cancelled"); }}}});
}

void LocalSocialLogin::copy(const std::string& message) {
  endDialog(platform_.backend.setClipboard(message) ? "copied to the clipboard"
                                                    : "the clipboard is not available");
}

void LocalSocialLogin::endDialog(const std::string& response) {
  listeners_.notify({SocialAnswer::Kind::dialogEnded, response});
}

}  // namespace platform
