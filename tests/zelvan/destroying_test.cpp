/*
 * Checks that a callback may destroy the SDK that is calling it. Each case starts one operation
 * and passes it a callback that resets host.sdk, which may happen inside the call, in an answer
 * from the server or at a tap. The loop then lets the host run on, so that work left over from the
 * operation has its chance to touch the destroyed SDK.
 */
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

json entry(const std::string& id) { return productEntry(id, "a/b/c/" + id + ".png"); }

/// Each starts something whose callback is `destroy`.
using Start = std::function<void(TestHost&, std::function<void()> destroy)>;

TEST(Callbacks, AnyOfThemMayDestroyTheSdk) {
  const DeadPort offline;
  const auto loadProducts = [](TestHost& host, const std::function<void()>& destroy) {
    host.sdk->catalogue.loadProducts([destroy](const json&, const Catalogue::Buy&) { destroy(); });
  };
  const std::vector<std::pair<std::string, Start>> cases{
      {"products offline",
       [&](TestHost& host, auto destroy) {
         // The port has to change before the launch, so that the SDK starts with the dead one.
         host.config.probePort = offline.port();
         host.launch();
         loadProducts(host, destroy);
       }},
      {"no catalogue", [&](TestHost& host, auto destroy) { loadProducts(host, destroy); }},
      {"products downloaded",
       [&](TestHost& host, auto destroy) {
         host.server.serve("/store/7/", {json({entry("sword")}).dump()});
         host.server.serve("/media/a/b/c/sword.png", {"picture"});
         loadProducts(host, destroy);
       }},
      {"picture failed",
       [&](TestHost& host, auto destroy) {
         // The sword's picture is not served, so one download fails beside one that succeeds, and
         // the callback must still come.
         host.server.serve("/store/7/", {json({entry("sword"), entry("shield")}).dump()});
         host.server.serve("/media/a/b/c/shield.png", {"picture"});
         loadProducts(host, destroy);
       }},
      {"buy",
       [](TestHost& host, auto destroy) {
         // Here the destruction comes two callbacks deep: buy is called from within the callback
         // of loadProducts.
         host.sdk->catalogue.loadProducts(
             [destroy](const json&, const Catalogue::Buy& buy) { buy("sword", 20, "gold", destroy); });
       }},
      {"custom table",
       [](TestHost& host, auto destroy) {
         host.sdk->catalogue.loadCustom("settings.json", [destroy](const auto&) { destroy(); });
       }},
      {"scheduled",
       [](TestHost& host, auto destroy) {
         host.sdk->notifications.dailyNotifications("tips", {{"A", "one"}}, {20, 0}, destroy);
       }},
      {"shared",
       [](TestHost& host, auto destroy) {
         // The title callback is left empty, so the destruction waits for the result of the
         // sharing that the two taps bring about.
         host.sdk->notifications.checkDailyNotifications(
             {"one", "notify.mp3", {{"message", "one"}, {"title", "A"}}}, {},
             [destroy](const std::string&) { destroy(); });
         host.tap("Share");
         host.tap("Copy");
       }},
      {"more apps",
       [](TestHost& host, auto destroy) {
         host.server.serve("/moreapps/1/", {"[]"});
         host.sdk->promotion.moreapps([destroy](const json&) { destroy(); });
       }},
      {"promoted",
       [](TestHost& host, auto destroy) {
         host.sdk->promotion.isPromoted(host.server.url("/promo"), "320", [destroy](bool) { destroy(); });
       }},
  };
  for (const auto& [name, start] : cases) {
    TestHost host;
    bool destroyed = false;
    start(host, [&] {
      // The SDK's own code may still be on the stack here. The flag is set after the reset, so it
      // also tells that the destructor returned.
      host.sdk.reset();
      destroyed = true;
    });
    host.settle();
    host.app.runFor(2s);
    host.settle();
    EXPECT_TRUE(destroyed) << name;
  }
}

}  // namespace
}  // namespace zelvan
