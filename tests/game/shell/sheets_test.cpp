/*
 * Checks the lookup of frames by name and the table of heroes. Frames are compared by size and by
 * the pixel they leave at the centre of an empty scene, which is read beforehand for comparison.
 * The heroes must be reachable by key and have pictures that load.
 */
#include "game/shell/sheets.hpp"

#include <gtest/gtest.h>

#include "game/shell/heroes.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace game;
using namespace platform;

TEST(Sheets, FindAFrameInEitherSheetAndShowNothingForAnUnknownName) {
  test::TestPlatform app;
  const Sheets sheets(app.platform.pictures);
  EXPECT_EQ(sheets.frame("Game Over.png").bitmap().size(), (PixelSize{1124, 788}));
  EXPECT_EQ(sheets.frame("logo.png").bitmap().size(), (PixelSize{503, 644}));

  Scene& scene = app.showEmptyScene();
  const Pixel bare = app.pixelAt(contentCentre);
  sheets.loadImg(scene.view, "no such frame.png", contentCentre, {500, 500});
  EXPECT_EQ(app.pixelAt(contentCentre), bare);
  // Shifted by 50, the picture covers the centre only if stretched: 500 wide reaches 250 to the
  // side, 35 wide just 17.5.
  sheets.loadImg(scene.view, "Life.png", contentCentre + Vec2{50, 0}, {500, 500});
  EXPECT_NE(app.pixelAt(contentCentre), bare) << "stretched far beyond its 35 pixels";
}

TEST(Heroes, StandInTheOrderOfTheirEnumAndHaveTheirPictures) {
  test::TestPlatform app;
  for (const HeroInfo& info : heroes) {
    // Compares addresses, so the lookup must lead back to this very entry of the table.
    EXPECT_EQ(&infoOf(heroByKey(info.key).value()), &info);
    EXPECT_NO_THROW(app.platform.pictures.load(info.frontimage));
    EXPECT_NO_THROW(app.platform.pictures.load(info.profileimage));
  }
  EXPECT_EQ(heroByKey("nobody"), std::nullopt);
}

}  // namespace
