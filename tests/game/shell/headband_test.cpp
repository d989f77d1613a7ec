/*
 * Swings a headband for a given number of frames and compares the angles of its two right strips.
 * Both start from the same angle, and a new band for each case keeps earlier swings out. The left
 * strip must stay at its own target, 180.
 */
#include "game/shell/headband.hpp"

#include <gtest/gtest.h>

#include "support/test_platform.hpp"

namespace {

TEST(Headband, TurnsTheShortWayWithItsSecondStripTrailing) {
  struct Case {
    double from, target;
    int frames;
    double first, second;
  };
  test::TestPlatform app;
  platform::Group& view = app.showEmptyScene().view;
  // From -180 to 135 the short way is down from the equal angle 180, so one frame gives 175.
  for (const Case& c : {Case{180, 90, 1, 175, 185}, Case{180, 90, 99, 95, 105}, Case{0, 90, 99, 85, 75},
                        Case{-180, 135, 1, 175, 185}, Case{180, -90, 1, -175, -185},
                        Case{180, 0, 1, 175, 185}, Case{180, 174, 9, 180, 180}}) {
    game::Headband band(view);
    band.righttail1->rotation = band.righttail2->rotation = c.from;
    for (int frame = 0; frame < c.frames; ++frame) band.swing(180, c.target);
    EXPECT_EQ(std::pair(band.righttail1->rotation, band.righttail2->rotation), std::pair(c.first, c.second))
        << c.from << " to " << c.target;
    EXPECT_EQ(band.lefttail1->rotation, 180);
  }
}

}  // namespace
