/*
 * Loads a page over HTTP, turns its HTML into lines of text and draws those that fit on a sheet in
 * the middle of the view. An address passes through `navigate`, which asks the listener, to
 * `receive`, which goes back to `navigate` for a redirect or hands the page's lines to `show`.
 * Drawing rebuilds the page from `lines_` and `firstLine_`, so a drag or a new page changes these
 * and draws again. The listener may remove the view while it is asked, so nothing may touch the
 * view afterwards unless `ask` gave true.
 */
#include "platform/services/web/text_web_view.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/net/url.hpp"

namespace platform {
namespace {

constexpr int maxRedirects = 10;

constexpr double fontSize = 48;
constexpr double lineHeight = 84;
constexpr double widestSheet = 1900;
constexpr double sideMargin = 72;
constexpr double topMargin = 24;
constexpr Color paper = rgb(246, 244, 238);
constexpr Color ink = rgb(30, 32, 44);
constexpr Color linkInk = rgb(20, 84, 200);
constexpr Color scrollInk = rgb(170, 170, 176);

}  // namespace

TextWebView::TextWebView(Group& parent, HttpClient& http, Vec2 position, Size size, Vec2 anchor)
    : WebView(parent), http_(http), background_(addRect(*this, {}, size, paper)), page_(add<Group>()) {
  moveTo(position);
  // The anchor shifts the local bounds, so the origin need not be the middle of the view. That is
  // why the drawing starts from the centre of `localBounds()`.
  background_.anchor = anchor;
  onTouch = [this](const Touch& touch) { return drag(touch); };
  onTap = [] { return true; };
}

void TextWebView::request(const std::string& address) {
  after(1ms, [this, address] { navigate(address, "other"); });
}

bool TextWebView::ask(const WebEvent& event) {
  // A copy, because a listener may replace itself.
  const auto listener = onRequest;
  return (!listener || listener(event)) && alive();
}

void TextWebView::navigate(const std::string& address, const std::string& type, int redirects) {
  // Asked before the scheme is looked at, so that the listener also hears of a link such as
  // "mailto:", which the view itself cannot load.
  if (!ask({address, type})) return;
  if (!isWebAddress(address)) {
    // A tap on such a link leaves its page as it is.
    if (type != "link") fail("Not an http or https address");
    return;
  }
  // The client must not follow redirects itself: each one has to come back through `receive`, so
  // that the listener is asked about its address too.
  http_.request(loading_.emplace(), {.url = address, .followRedirects = false},
                [this, address, redirects](const HttpResponse& response) {
                  if (alive()) receive(address, response, redirects);
                });
}

void TextWebView::receive(const std::string& address, const HttpResponse& response, int redirects) {
  if (response.ok()) {
    // The font is monospaced.
    const double characterWidth = stage().typesetter.measure("MMMMMMMMMM", "", fontSize).width / 10;
    // A sheet of 1900 leaves 1756 between its margins; with characters 28.8 wide that is 60 whole
    // columns. The limit at 0 matters because a negative number cannot be converted to an unsigned
    // one.
    const double columns = std::max(sheetWidth() - 2 * sideMargin, 0.0) / characterWidth;
    // After redirects this is the last address, the one that the page's relative links start from.
    address_ = address;
    show(pageLines(parseHtml(response.text), static_cast<std::size_t>(columns)));
    ask({.type = "loaded"});
    return;
  }
  // A response that is not ok but names a location counts as a redirect, and a relative location
  // starts from the address that answered. Ten redirects are followed; the eleventh fails.
  const auto target = response.location.empty() ? std::nullopt : resolveUrl(address, response.location);
  if (!target) {
    fail(response.error);
  } else if (redirects == maxRedirects) {
    fail("Too many redirects");
  } else {
    navigate(*target, "redirect", redirects + 1);
  }
}

void TextWebView::fail(const std::string& reason) {
  show({{"The page could not be loaded."}, {reason}});
  ask({.type = "failed", .reason = reason});
}

void TextWebView::show(std::vector<PageLine> lines) {
  lines_ = std::move(lines);
  firstLine_ = 0;
  drawLines();
}

double TextWebView::sheetWidth() const { return std::min(background_.width, widestSheet); }

int TextWebView::linesInView() const {
  // A height of 1080 has room for (1080 - 48) / 84 = 12 lines. A view too low for one line still
  // shows one, and the result is 0 only when there are no lines.
  const double room = std::max((background_.height - 2 * topMargin) / lineHeight, 1.0);
  return static_cast<int>(std::min(room, static_cast<double>(lines_.size())));
}

void TextWebView::drawLines() {
  page_.removeChildren();
  const Bounds area = localBounds();
  const int shown = linesInView();
  if (shown == 0) return;

  // The sheet keeps the text legible where the background is off.
  const double height = std::min(shown * lineHeight + 2 * topMargin, area.height());
  addRect(page_, area.centre(), {sheetWidth(), height}, paper).cornerRadius = std::min(24.0, height / 2);
  for (int i = 0; i < shown; ++i) {
    // The lines lie evenly about the middle: three of them at -84, 0 and +84.
    addLine(lines_[firstLine_ + i], area.centre().y + (i - (shown - 1) / 2.0) * lineHeight);
  }

  if (const auto total = static_cast<double>(lines_.size()); shown < total) {
    // The bar covers the same share of the sheet as the shown lines do of the page. With 12 of 48
    // lines it is a quarter as high, and at the first line its middle is 0.375 of the height above
    // the centre, so it starts at the sheet's top edge.
    const double middle = area.centre().y + height * ((firstLine_ + shown / 2.0) / total - 0.5);
    const double x = area.centre().x + sheetWidth() / 2 - 24;
    addRect(page_, {x, middle}, {14, height * shown / total}, scrollInk).cornerRadius = 7;
  }
}

void TextWebView::addLine(const PageLine& line, double y) {
  Text& text = addText(page_, {localBounds().centre().x, y}, line.text,
                       {.size = fontSize, .color = line.link ? linkInk : ink});
  if (!line.link) return;

  const double width = text.bounds().width();
  addRect(page_, {text.x, y + fontSize * 0.6}, {width, 3}, linkInk);
  // An invisible area takes the taps. It is a full line high, so those of links on neighbouring
  // lines meet without a gap. The link is copied because `lines_` may be replaced.
  addRect(page_, text.position(), {width + lineHeight, lineHeight}, {.alpha = 0}).onTap =
      [this, link = *line.link] {
        if (const auto address = resolveUrl(address_, link)) navigate(*address, "link");
        return true;
      };
}

bool TextWebView::drag(const Touch& touch) {
  if (touch.phase == TouchPhase::began) dragOrigin_ = touch.point.y + firstLine_ * lineHeight;
  if (touch.phase != TouchPhase::moved) return true;

  // Rounded toward where the page is, so that the wobble of a tap moves nothing.
  const int moved = static_cast<int>((dragOrigin_ - touch.point.y) / lineHeight - firstLine_);
  // The upper limit cannot fall below 0, as `linesInView` is at most the number of lines.
  const int first = std::clamp(firstLine_ + moved, 0, static_cast<int>(lines_.size()) - linesInView());
  if (first != firstLine_) {
    firstLine_ = first;
    drawLines();
  }
  return true;
}

WebView& TextWebViews::create(Vec2 position, Size size, Vec2 anchor) {
  return views_.keep(overlay_.view.add<TextWebView>(http_, position, size, anchor));
}

}  // namespace platform
