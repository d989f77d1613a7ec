/*
 * Opens a page in an overlay window with a bar on top, holding the host's name and a close button,
 * and a text view under it. When the view requests an address, the window asks the listener: a
 * refusal removes the window, and consent puts the page's host in the bar. Closing also removes
 * the window, and tells the listener afterwards.
 */
#include "platform/services/web/text_web_popup.hpp"

#include "platform/net/url.hpp"
#include "platform/services/web/text_web_view.hpp"

namespace platform {
namespace {

constexpr double barHeight = 140;
constexpr double barMargin = 48;
constexpr Size closeSize{280, 96};
constexpr Color barColor = rgb(30, 32, 44);
constexpr Color closeColor = rgb(74, 80, 108);

/// Whose a host is shows at its end, and that must fit beside the button.
std::string shortened(const std::string& host) {
  constexpr std::size_t longest = 45;
  if (host.size() <= longest) return host;
  // Counted in bytes: a host of 50 loses its first 5, and a few more if the cut falls within a
  // character.
  std::size_t start = host.size() - longest;
  // From the beginning of a character.
  while (start < host.size() && (static_cast<unsigned char>(host[start]) & 0xC0) == 0x80) ++start;
  return "..." + host.substr(start);
}

}  // namespace

class TextWebPopup::Window final : public Group {
 public:
  Window(Group& parent, const Bounds& screen, const Owner& owner, AddressListener listener)
      : Group(parent), owner_(owner.lifetime()), listener_(std::move(listener)), host_(addBar(screen)) {
    // Touches and taps that no child handles stop here and do not reach what lies under the
    // window.
    onTouch = [](const Touch&) { return true; };
    onTap = [] { return true; };
    // Checked each frame, so the window also goes when its owner ends without any request or tap.
    stage().frameListeners.add(*this, [this] {
      if (!owner_.alive()) remove();
    });
  }

  bool ask(const std::string& address) {
    // The order matters: the listener must not be called once its owner has ended.
    if (!owner_.alive() || !listener_(address)) {
      remove();
      return false;
    }
    // The user is about to trust this page, and should see whose it is.
    if (const auto url = parseUrl(address)) host_.setText(shortened(url->host));
    return true;
  }

  /// The listener hears of it in the next frame, when it is free to open another popup.
  void dismiss() {
    remove();
    // The window is removed by the time this runs, so the callback takes copies and does not use
    // this. The owner may end in between and is checked again.
    stage().after(1ms, [owner = owner_, listener = listener_] {
      if (owner.alive()) listener(std::string(dismissed));
    });
  }

 private:
  Text& addBar(const Bounds& screen) {
    const double middle = screen.top + barHeight / 2;
    addRect(*this, {screen.centre().x, middle}, {screen.width(), barHeight}, barColor);
    Text& host = addText(*this, {screen.left + barMargin, middle}, "", {.size = 44, .color = grey(0.8)});
    host.anchor.x = 0;

    Shape& close =
        addRect(*this, {screen.right - barMargin - closeSize.width / 2, middle}, closeSize, closeColor);
    close.cornerRadius = 20;
    close.onTap = [this] {
      dismiss();
      return true;
    };
    addText(*this, close.position(), "Close", {.size = 44});
    return host;
  }

  Lifetime owner_;
  AddressListener listener_;
  Text& host_;
};

TextWebPopup::~TextWebPopup() {
  // Only removed, not dismissed: the listener is not told when the popup itself is destroyed.
  if (window_) window_->remove();
}

void TextWebPopup::open(const Owner& owner, const std::string& address, AddressListener listener) {
  // The earlier listener still hears that its window was dismissed, after the new one has been
  // opened.
  if (window_) window_->dismiss();
  const Bounds screen = platform_.screen().bounds();
  Window& window = platform_.overlay.view.add<Window>(screen, owner, std::move(listener));
  window_ = window;

  auto& view = window.add<TextWebView>(http_, Vec2{screen.left, screen.top + barHeight},
                                       Size{screen.width(), screen.height() - barHeight}, Vec2{0, 0});
  // Set before the first request, so that the opening address can be asked about as well. An event
  // without an address passes without a question. The view is a child of the window, which is why
  // it may refer to it.
  view.onRequest = [&window](const WebEvent& event) { return !event.url || window.ask(*event.url); };
  view.request(address);
}

}  // namespace platform
