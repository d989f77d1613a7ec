#pragma once

#include <gmock/gmock.h>

#include "platform/storage/files.hpp"
#include "support/http_server.hpp"
#include "support/overlay_texts.hpp"
#include "zelvan/desktop_services.hpp"
#include "zelvan/zelvan.hpp"

namespace test {

using nlohmann::json;

/// A product of the catalogue as the service lists it, with its picture at `image`.
inline json productEntry(const std::string& id, const std::string& image) {
  return {
      {"fields",
       {{"product_id", id}, {"product_image", image}, {"name", "N"}, {"description", "D"}, {"effect", 3}}}};
}

/// The services that only a phone has. It notes every call in words; the tests send its events.
struct Phone final : platform::NetworkStatus, platform::Opener, platform::AdsPlugin, platform::FullScreenAds {
  static const char* nameOf(platform::AdUnit unit) {
    return unit == platform::AdUnit::banner ? "banner" : "interstitial";
  }

  bool isConnected() const override { return connected; }
  void open(const std::string& address) override { calls.push_back("open " + address); }

  void init(const std::string& network, const std::string& identifier, const platform::Owner&,
            std::function<void(const platform::AdEvent&)> listener) override {
    calls.push_back(fmt::format("init {} {}", network, identifier));
    send = std::move(listener);
  }
  void load(platform::AdUnit unit, const std::string& unitId, bool testMode) override {
    calls.push_back(fmt::format("load {} {}{}", nameOf(unit), unitId, testMode ? " test" : ""));
  }
  bool isInterstitialLoaded() const override { return interstitialLoaded; }
  void show(platform::AdUnit unit, platform::Vec2 position, const std::string& unitId) override {
    calls.push_back(
        fmt::format("show {} {} at {:.0f},{:.0f}", nameOf(unit), unitId, position.x + 0, position.y + 0));
  }
  void hideBanner() override { calls.emplace_back("hide"); }
  void showVideo(bool backButtonEnabled) override {
    calls.push_back(fmt::format("video {}", backButtonEnabled));
  }

  void start(const std::map<std::string, std::string>& ids) override {
    calls.push_back("start " + json(ids).dump());
  }
  void setAudience(const Audience& audience) override {
    calls.push_back(fmt::format("audience {}-{} {}", audience.minAge, audience.maxAge,
                                fmt::join(audience.interests, ",")));
  }
  void showFullScreen() override { calls.emplace_back("full screen"); }
  Link createAdLink() override { return Link{5}; }
  void openAdLink(Link link) override { calls.push_back(fmt::format("ad link {}", static_cast<int>(link))); }

  /// The calls since it was last asked.
  std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

  bool connected = true;
  bool interstitialLoaded = false;
  std::function<void(const platform::AdEvent&)> send;
  std::vector<std::string> calls;
};

/// Application 7 of a service on loopback, on the desktop's services but for those of a Phone.
struct TestHost {
  explicit TestHost(const PlatformOptions& options = {}) : app(options) { launch(); }

  /// Makes the SDK anew from `services` and `config`, on the same files.
  void launch() {
    sdk = std::make_unique<zelvan::Zelvan>(app.platform, services, config);
    sdk->settings.initSettings("settings");
    sdk->cloud.initCloud(7);
  }

  void settle() { test::settle(desktop.http); }
  /// Lets a web view that was just made ask for its page, and get it.
  void loadViews() {
    app.run(2);
    settle();
  }
  void tap(const std::string& label) {
    tapOverlayText(app, label);
    settle();
  }

  /// Expects that something first holds when that much game time has passed.
  void expectAfter(platform::Duration time, const std::function<bool()>& condition) {
    app.runFor(time - 2 * platform::frameTime);
    EXPECT_FALSE(condition()) << "too early";
    app.run(3);
    EXPECT_TRUE(condition()) << "too late";
  }

  platform::WebView* webView() const {
    const platform::Group& overlay = app.platform.overlay.view;
    return overlay.empty() ? nullptr : dynamic_cast<platform::WebView*>(&overlay[overlay.size() - 1]);
  }
  /// The overlay's texts as one line.
  std::string shown() const { return fmt::format("{}", fmt::join(overlayTexts(app), "|")); }
  std::string takePrinted() { return std::exchange(app.out, {}).str(); }
  std::optional<std::string> document(const std::string& name) const {
    return platform::readFile(app.platform.directories.documents / name);
  }
  json savedSettings() const { return json::parse(document("settings.json").value()); }

  /// The notifications that arrive when the calendar moves on.
  std::vector<platform::Notification> arrivalsAfter(std::chrono::seconds time) {
    std::vector<platform::Notification> arrived;
    const platform::Owner listener;
    desktop.notifications.listeners.add(listener, [&](const auto& event) { arrived.push_back(event); });
    app.now += time;
    app.run(5);
    return arrived;
  }

  HttpServer server;
  TestPlatform app;
  Phone phone;
  zelvan::DesktopServices desktop{app.platform, {.silence = 60s}};
  zelvan::Services services = [this] {
    zelvan::Services all = desktop.all();
    all.network = &phone;
    all.opener = &phone;
    all.adsPlugin = &phone;
    all.fullScreenAds = &phone;
    return all;
  }();
  zelvan::Config config{.serverAddress = server.url(),
                        .probeHost = "127.0.0.1",
                        .probePort = server.port(),
                        .fullScreenAndroidId = "full-id",
                        .videoAppId = "video-id",
                        .shareLink = "https://share.example/"};
  /// On the heap, so that the sanitizers catch a use of it after a callback has destroyed it.
  std::unique_ptr<zelvan::Zelvan> sdk;
};

struct SdkTest : testing::Test, TestHost {};

/// An ad page of the service, with the given values in place of a plain banner's.
inline Reply adPage(std::map<std::string, std::string> values = {}) {
  values.insert({{"type", "Banner"},
                 {"width", "320"},
                 {"height", "50"},
                 {"ad_id", "9"},
                 {"img", "<img src='Come back &amp; play'>"},
                 {"a", "<a href='market://details?id=x'>x</a>"}});
  std::string page = "<html><body>";
  for (const auto& [name, value] : values) {
    if (name == "img" || name == "a") {
      page += value;
    } else if (!value.empty()) {
      page += fmt::format("<div id=\"{}\">{}</div>", name, value);
    }
  }
  return {page + "</body></html>"};
}

}  // namespace test
