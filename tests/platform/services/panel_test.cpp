/*
 * Checks which taps close a panel, what happens to panels in a slot, and that long texts fit. The
 * fixture puts a zone behind everything that counts touches, so a test can tell whether a panel
 * let one through.
 */
#include "platform/services/panel.hpp"

#include <gmock/gmock.h>

#include "platform/display/shape.hpp"
#include "support/overlay_texts.hpp"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

struct Panels : testing::Test, test::TestPlatform {
  Panels() : TestPlatform({.screen = {1920, 800}}) {
    addHitZone(showEmptyScene().view, contentCentre, {9000, 9000}).onTouch = [this](const Touch&) {
      ++touchesOnScene;
      return true;
    };
  }

  int touchesOnScene = 0;
};

TEST_F(Panels, OnlyAButtonClosesOneThatHasButtonsAndItsActionMayOpenTheNext) {
  PanelSlot slot(platform);
  slot.show({.title = "First", .buttons = {{"Stay"}, {"On", [&] { slot.show({.title = "Second"}); }}}});
  // A negative x lies left of the content, in the margin of the wide screen. Neither this tap nor
  // the one on the panel itself may close it.
  tap({-800, 10});
  tap(contentCentre + Vec2{0, -100});
  EXPECT_THAT(overlayTexts(*this), ElementsAre("First", "Stay", "On"));

  // The action replaces the slot's panel while that panel's own button is being handled.
  tapOverlayText(*this, "On");
  run();
  EXPECT_THAT(overlayTexts(*this), ElementsAre("Second", "Tap to close"));
  tap({-800, 10});
  EXPECT_THAT(overlayTexts(*this), IsEmpty());
  EXPECT_EQ(touchesOnScene, 0);

  // With no panel left the zone is reached, which shows that the 0 above was no accident.
  press(contentCentre);
  EXPECT_EQ(touchesOnScene, 1);
}

TEST_F(Panels, TheOneInFrontTakesTheTapAndASlotTakesItsPanelAlong) {
  int answers = 0;
  {
    PanelSlot slot(platform);
    slot.show({.buttons = {{"OK", [&] { ++answers; }}}});
    showPanel(platform, {.buttons = {{"OK"}}});
    // Both panels have this button. The later one is in front and goes; the slot's stays, its
    // action not run, until the slot ends.
    tapOverlayText(*this, "OK");
    EXPECT_THAT(overlayTexts(*this), ElementsAre("OK"));
  }
  EXPECT_THAT(overlayTexts(*this), IsEmpty());
  EXPECT_EQ(answers, 0);
}

TEST_F(Panels, ALongTextLeavesTheButtonsOnTheScreen) {
  // Without spaces there is no word boundary to wrap at.
  showPanel(platform, {.title = "Long", .text = std::string(2000, 'w'), .buttons = {{"OK"}}});
  for (const Text* text : test::textsIn(platform.overlay.view)) {
    const Bounds area = text->toContent()(text->localBounds());
    EXPECT_GT(area.top, 0);
    EXPECT_LT(area.bottom, contentSize.height);
  }
}

}  // namespace
