#pragma once

#include <optional>
#include <vector>

#include "platform/display/owned_nodes.hpp"
#include "platform/display/shape.hpp"
#include "platform/net/http.hpp"
#include "platform/services/web/page_lines.hpp"
#include "platform/services/web/web_view.hpp"

namespace platform {

/// The desktop's web view: a page's text and its links, scrolled by dragging. It runs no scripts and
/// sends no forms.
class TextWebView final : public WebView {
 public:
  /// The client must outlive the view's requests.
  TextWebView(Group& parent, HttpClient& http, Vec2 position, Size size, Vec2 anchor);

  void request(const std::string& address) override;
  void setBackground(bool shown) override { background_.visible = shown; }

  Bounds localBounds() const override { return background_.bounds(); }

 private:
  /// Whether to go on: the listener agreed, and did not remove the view.
  bool ask(const WebEvent& event);
  void navigate(const std::string& address, const std::string& type, int redirects = 0);
  void receive(const std::string& address, const HttpResponse& response, int redirects);
  void fail(const std::string& reason);

  void show(std::vector<PageLine> lines);
  void drawLines();
  void addLine(const PageLine& line, double y);
  double sheetWidth() const;
  int linesInView() const;
  bool drag(const Touch& touch);

  HttpClient& http_;
  Shape& background_;
  Group& page_;
  /// Owns the exchange that is under way, so that the next one drops it.
  std::optional<Owner> loading_;
  std::string address_;
  std::vector<PageLine> lines_;
  int firstLine_ = 0;
  /// Where the finger would be with the page at its top.
  double dragOrigin_ = 0;
};

class TextWebViews final : public WebViews {
 public:
  TextWebViews(Stage& overlay, HttpClient& http) : overlay_(overlay), http_(http) {}

  WebView& create(Vec2 position, Size size, Vec2 anchor) override;

 private:
  Stage& overlay_;
  HttpClient& http_;
  OwnedNodes views_;
};

}  // namespace platform
