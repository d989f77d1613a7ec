/*
 * Sends touches to a test platform and checks which shapes hear of them and in what order. Shapes
 * made to listen write their touches and taps into one log, which heard() hands out and empties.
 * Covered are the passing down of unclaimed touches, hit testing, focus, the line between tap and
 * drag, and touches whose stage changes under them.
 */
#include <gmock/gmock.h>

#include "platform/display/shape.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace platform;
using testing::ElementsAre;

struct Input : testing::Test, test::TestPlatform {
  Input() { platform.multitouch = true; }

  /// Logs "<name> <phase>" for every touch and "<name> tap" for every tap.
  Shape& listen(Shape& shape, const std::string& name, bool claims = false) {
    shape.onTouch = [=, this](const Touch& touch) {
      // Indexed by the phase's value, so the order must follow the TouchPhase enumeration.
      constexpr std::array phases{" began", " moved", " ended", " cancelled"};
      log.push_back(name + phases.at(std::size_t(touch.phase)));
      return claims;
    };
    shape.onTap = [=, this] {
      log.push_back(name + " tap");
      return claims;
    };
    return shape;
  }
  std::vector<std::string> heard() { return std::exchange(log, {}); }
  // Taps and tells whether anything was logged. Earlier entries that were not fetched would count
  // too.
  bool hears(Vec2 point) {
    tap(point);
    return !heard().empty();
  }

  Scene& scene = showEmptyScene();
  std::vector<std::string> log;
};

TEST_F(Input, ATouchPassesDownUntilItIsClaimed) {
  listen(addRect(scene.view, {}, {100, 100}), "bottom");
  listen(addRect(scene.view, {}, {100, 100}), "middle", true);
  listen(addRect(scene.view, {}, {100, 100}), "top");
  tap({});
  // The middle shape claims the touch, so the bottom one hears nothing. Both taps come only after
  // the touch has ended for all who heard it.
  EXPECT_THAT(heard(),
              ElementsAre("top began", "middle began", "top ended", "middle ended", "top tap", "middle tap"));
}

TEST_F(Input, HitTestingFollowsShapeTransformAndVisibility) {
  auto& group = scene.view.add<Group>();
  group.moveTo({500, 500});
  group.setScale(2);
  Shape& bar = listen(addRect(group, {}, {200, 20}), "bar");
  bar.anchor.x = 0;
  bar.rotation = 45;
  // The bar is 400 units long on the screen and runs diagonally from (500, 500) to about (783,
  // 783). The second point is inside its bounding box but off the bar, the third lies behind its
  // anchored end.
  EXPECT_TRUE(hears({750, 750}));
  EXPECT_FALSE(hears({750, 500}));
  EXPECT_FALSE(hears({450, 450}));

  group.alpha = 0;
  EXPECT_FALSE(hears({750, 750}));
  // Makes the bar react although its group is fully transparent.
  bar.hitTestable = true;
  EXPECT_TRUE(hears({750, 750}));

  listen(addCircle(scene.view, {1500, 500}, 100), "disc");
  EXPECT_TRUE(hears({1595, 500}));
  // 80 units off both ways is 113 from the centre, outside the radius of 100.
  EXPECT_FALSE(hears({1580, 580}));
}

TEST_F(Input, FocusHoldsOneFingerAndLeavesTheOthersFree) {
  Shape& stick = listen(addHitZone(scene.view, {}, {100, 100}), "stick");
  listen(addHitZone(scene.view, {500, 0}, {100, 100}), "button");
  press({}, 1);
  // From now on finger 1 belongs to the stick, even above the button. Lifting it ends the focus,
  // so its next press reaches the button.
  scene.setFocus(stick, 1);
  slide({500, 0}, 1);
  press({500, 0}, 2);
  lift({500, 0}, 1);
  platform.touch({TouchPhase::cancelled, {500, 0}, 2});
  press({500, 0}, 1);
  EXPECT_THAT(heard(), ElementsAre("stick began", "stick moved", "button began", "stick ended",
                                   "button cancelled", "button began"));
}

TEST_F(Input, AFingerMayStrayALittleButADragOrATouchFromElsewhereIsNoTap) {
  listen(addRect(scene.view, {}, {400, 400}), "zone").onTouch = nullptr;
  press({});
  // This is 50 units from the start and still a tap; 70 units below is a drag, even if the finger
  // returns.
  slide({30, 40});
  lift({30, 40});
  EXPECT_THAT(heard(), ElementsAre("zone tap"));

  press({});
  slide({0, 70});
  lift({});
  // Begins 5 units outside the zone and ends inside it.
  press({205, 0});
  lift({195, 0});
  EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(Input, ATouchStaysWithTheStageThatItBeganOn) {
  listen(addRect(scene.view, {}, {100, 100}), "scene");
  press({});
  Shape& panel = listen(addRect(platform.overlay.view, {}, {100, 100}), "panel");
  lift({});
  press({});
  // With the panel gone, the end of its touch must not fall through to the scene below.
  panel.remove();
  lift({});
  EXPECT_THAT(heard(), ElementsAre("scene began", "scene ended", "scene tap", "panel began"));

  press({});
  listen(addRect(showEmptyScene().view, {}, {100, 100}), "next scene");
  lift({});
  EXPECT_THAT(heard(), ElementsAre("scene began"));
}

TEST_F(Input, WithoutMultitouchOnlyTheFirstFingerCounts) {
  platform.multitouch = false;
  listen(addRect(scene.view, {}, {100, 100}), "zone").onTap = nullptr;
  press({}, 1);
  press({}, 2);
  lift({}, 2);
  lift({}, 1);
  // With no finger down any more, the second one may be the first.
  press({}, 2);
  EXPECT_THAT(heard(), ElementsAre("zone began", "zone ended", "zone began"));
}

}  // namespace
