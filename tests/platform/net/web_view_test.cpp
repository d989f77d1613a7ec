/*
 * Checks how a page becomes lines of text and how a popup loads, shows and leaves pages. The
 * fixture joins a local HTTP server, a test platform and a client; opening or tapping starts work
 * that settle then carries through. The popup's callback records the addresses it is asked about
 * and refuses those ending in /refused, so a test can compare what was asked with what the server
 * was sent.
 */
#include <gmock/gmock.h>

#include "platform/services/web/page_lines.hpp"
#include "platform/services/web/text_web_popup.hpp"
#include "support/http_server.hpp"
#include "support/overlay_texts.hpp"

namespace platform {
namespace {

using namespace test;
using namespace testing;

TEST(PageLines, WrapTheTextAndGiveLinksTheirOwnLines) {
  // At ten characters a line, "One two three" breaks after "two", and twelve ż make ten and two
  // although ż takes two bytes. A link whose picture has no alt text shows its address.
  const HtmlNode page = parseHtml(
      "<title>t</title><script>run()</script><h1>One  <b>two</b>\n three</h1>żżżżżżżżżżżż"
      "<A HREF=a>Go <img alt=there></A> or <a href=b><img src=p></a>");
  EXPECT_THAT(pageLines(page, 10),
              ElementsAre(PageLine{"One two"}, PageLine{"three"}, PageLine{"żżżżżżżżżż"}, PageLine{"żż"},
                          PageLine{"Go there", "a"}, PageLine{"or"}, PageLine{"b", "b"}));
}

struct Popup : Test {
  void open(const std::string& path) {
    popup.open(*owner, server.url(path), [this](const std::string& address) {
      asked.push_back(address);
      return !address.ends_with("/refused");
    });
    app.run(2);
    settle(http);
  }

  void tap(const std::string& label) {
    tapOverlayText(app, label);
    settle(http);
  }

  HttpServer server;
  TestPlatform app;
  HttpClient http{app.platform.overlay, {.silence = 60s}};
  TextWebPopup popup{app.platform, http};
  // Optional, so that a test can end the owner while the popup still exists.
  std::optional<Owner> owner{std::in_place};
  std::vector<std::string> asked;
};

TEST_F(Popup, AsksBeforeEveryAddressAndClosesOnARefusal) {
  server.serve("/start", redirectTo("in/page"));
  server.serve("/in/page", {"<p>Welcome</p><a href='file:///etc/passwd'>Local</a><a href='next'>Next</a>"});
  server.serve("/in/next", redirectTo("/refused"));
  open("/start");
  // The callback accepts this address, yet the page stays as it was.
  tap("Local");
  EXPECT_THAT(overlayTexts(app), ElementsAre("127.0.0.1", "Close", "Welcome", "Local", "Next"));

  tap("Next");
  EXPECT_THAT(asked, ElementsAre(server.url("/start"), server.url("/in/page"), "file:///etc/passwd",
                                 server.url("/in/next"), server.url("/refused")));
  // The last redirect was asked about but not fetched.
  EXPECT_THAT(server.targets(), ElementsAre("/start", "/in/page", "/in/next"));
  EXPECT_FALSE(popup.isOpen());
}

TEST_F(Popup, ShowsTheEndOfALongHostInWholeCharacters) {
  for (const std::string letter : {"a", "ż"}) {
    std::string name;
    for (int i = 0; i < 3000; ++i) name += letter;
    server.serve("/login", redirectTo("http://bank.example." + name + ".localhost:1/"));
    open("/login");
    // SizeIs counts bytes. The dots and .localhost take 13 of the 48, which leaves 35: room for 17
    // whole two-byte letters. A cut inside a letter would break the expected start.
    EXPECT_THAT(overlayTexts(app).at(0),
                AllOf(StartsWith("..." + letter + letter), EndsWith(letter + ".localhost"), SizeIs(Le(48))));
  }
}

TEST_F(Popup, TellsOfAPageThatFailsAndReportsBeingClosed) {
  server.serve("/loop", redirectTo("/loop"));
  open("/loop");
  EXPECT_THAT(overlayTexts(app), IsSupersetOf({"The page could not be loaded.", "Too many redirects"}));

  tap("Close");
  app.run(2);
  // Closing is reported through the same callback as the addresses.
  EXPECT_EQ(asked.back(), WebPopup::dismissed);
  EXPECT_THAT(overlayTexts(app), IsEmpty());
}

TEST_F(Popup, ScrollsALongPageAndEndsWithItsOwner) {
  std::string page;
  for (int i = 1; i <= 20; ++i) page += "<p>" + std::to_string(i);
  server.serve("/", {page});
  open("/");
  // Contains compares whole texts, so "10" does not count as "1".
  EXPECT_THAT(overlayTexts(app), AllOf(Contains("1"), Not(Contains("20"))));

  app.press({1000, 1400});
  app.slide({1000, 300});
  app.lift({1000, 300});
  EXPECT_THAT(overlayTexts(app), AllOf(Contains("20"), Not(Contains("1"))));

  owner.reset();
  app.run();
  EXPECT_FALSE(popup.isOpen());
}

}  // namespace
}  // namespace platform
