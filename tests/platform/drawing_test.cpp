/*
 * Draws scenes off a test platform and compares single pixels of the result with the expected
 * colours. Points given to pixelAt are in content units, while a screenshot is indexed in window
 * pixels, two units to a pixel at the usual window size. The tests go from plain shapes and
 * picture fills through the hidden background, sheets, the atlas and texts to letterboxing, saved
 * groups and particles. Where an optimisation must not be visible, the same scene is drawn with
 * and without it and compared as a whole.
 */
#include <gmock/gmock.h>

#include "platform/display/backdrop.hpp"
#include "platform/display/emitter.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace platform;

constexpr Pixel nothing{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

// Each colour channel may be off by 3, which leaves room for rounding when colours are blended.
// Alpha is not compared, so expected pixels may leave it out.
MATCHER_P(Looks, expected, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.red, expected.red) && near(arg.green, expected.green) && near(arg.blue, expected.blue);
}

/// Red on the left half, blue on the right.
Bitmap twoHalves(int side = 64) {
  Bitmap bitmap({side, side});
  for (int y = 0; y < side; ++y) {
    // Columns below side / 2 are red: with a side of 8 these are 0 to 3, and 4 to 7 are blue.
    for (int x = 0; x < side; ++x) bitmap.at(x, y) = x < side / 2 ? red : blue;
  }
  return bitmap;
}

struct Drawing : testing::Test, test::TestPlatform {
  Scene& scene = showEmptyScene();
};

TEST_F(Drawing, ShapesFollowOrderAnchorRotationScaleAndAlpha) {
  Shape& back = addRect(scene.view, {400, 400}, {200, 200}, rgb(255, 0, 0));
  Shape& front = addCircle(scene.view, {400, 400}, 100, rgb(0, 0, 255));
  EXPECT_THAT(pixelAt({400, 400}), Looks(blue));
  // The point is 90 units from the centre both ways: inside the square, which reaches to 500, but
  // about 127 away and so outside the circle of radius 100.
  EXPECT_THAT(pixelAt({490, 490}), Looks(red));
  back.toFront();
  back.alpha = 0.5;
  // Half of the red now lies over the blue circle, which gives 0.5 * 255 in both channels.
  EXPECT_THAT(pixelAt({400, 400}), Looks(Pixel{128, 0, 127}));
  back.remove();
  front.visible = false;
  EXPECT_THAT(pixelAt({400, 400}), Looks(nothing));

  auto& group = scene.view.add<Group>();
  group.moveTo({1000, 800});
  group.setScale(2);
  Shape& hand = addRect(group, {}, {100, 20}, rgb(255, 0, 0));
  hand.anchor.x = 0;
  hand.rotation = 90;
  hand.stroke = {8, rgb(0, 0, 255)};
  // The group doubles the 100 by 20 bar, and the quarter turn about its left end makes it hang
  // from y 800 to 1000, with its sides at x 980 and 1020. So 980 is still fill, 1022 lies on the
  // stroke just beyond the side, and the place where the unturned bar would be stays empty.
  EXPECT_THAT(pixelAt({1000, 980}), Looks(red));
  EXPECT_THAT(pixelAt({1022, 900}), Looks(blue));
  EXPECT_THAT(pixelAt({1100, 800}), Looks(nothing));
}

TEST_F(Drawing, FillsScaleShiftMirrorRepeatTintAndBrighten) {
  const Picture picture(twoHalves());
  struct Case {
    Fill fill;
    double x;
    Pixel expected;
  };
  // The shape is 800 wide, so a scale of 0.25 gives tiles of 200, one of them from -100 to 100. At
  // 250 the point is 150 into its tile and blue, at 350 it is 50 into the next one and red. An
  // offset of 0.25 reads a quarter tile further on: 70 goes from 0.85 to 1.1, which wraps to 0.1
  // and is red. Colour multiplies, 0.5 * 255 = 128, whereas brightness adds 0.4 * 255 = 102 and
  // stops at 255.
  for (auto [fill, x, expected] : {
           Case{{}, -300, red},
           Case{{.scale = {-1, 1}}, -300, blue},
           Case{{.scale = {0.25, 1}, .repeat = true}, 250, blue},
           Case{{.scale = {0.25, 1}, .repeat = true}, 350, red},
           Case{{.scale = {0.25, 1}, .offset = {0.25, 0}, .repeat = true}, 70, red},
           Case{{.scale = {-0.25, 1}, .offset = {0.25, 0}, .repeat = true}, -70, red},
           Case{{.color = grey(0.5)}, 300, Pixel{0, 0, 128}},
           Case{{.brightness = 0.4}, 300, Pixel{102, 102, 255}},
       }) {
    Shape& shape = addRect(scene.view, contentCentre, {800, 200});
    shape.fill = fill;
    // The assignment above replaces the whole fill, so the picture has to be set after it.
    shape.fill.picture = &picture;
    EXPECT_THAT(pixelAt(contentCentre + Vec2{x, 0}), Looks(expected)) << "at " << x;
    shape.remove();
  }
}

TEST_F(Drawing, AFineGrainedPictureShownSmallIsAveraged) {
  Bitmap stripes({512, 512});
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) stripes.at(x, y) = x % 8 < 4 ? red : blue;
  }
  const Picture picture(stripes);
  addImage(scene.view, picture, {500, 500}, {90, 90});
  // Some 11 columns of the picture fall on one pixel of the screen, more than a full pair of
  // stripes. Taking a single column for it would give plain red or plain blue at some of these
  // points.
  for (const double x : {490, 492, 494, 496}) EXPECT_THAT(pixelAt({x, 500}), Looks(Pixel{127, 0, 127}));
}

TEST(Backdrop, LeavesOutWhatIsHidden) {
  // The corners are given right to left, so the area must not depend on their order.
  Backdrop backdrop({.x = 400, .y = 0}, {.x = 0, .y = 400});
  backdrop.hide({100, 100, 200, 200});
  // Overlaps the first rectangle from 160 to 200 and reaches past the right edge at 400. Together
  // they hide 300 by 100 within the backdrop, and the overlap must not be taken off twice.
  backdrop.hide({160, 100, 900, 200});
  const std::vector<Vertex> triangles = backdrop.triangles();
  const auto side = [&](std::size_t from, std::size_t to) {
    return Vec2{triangles[to].x - triangles[from].x, triangles[to].y - triangles[from].y};
  };
  double filled = 0;
  // Half the cross product of two sides is a triangle's area. The absolute value makes the winding
  // irrelevant; triangles that overlap would make the sum too large.
  for (std::size_t i = 0; i < triangles.size(); i += 3)
    filled += std::abs(cross(side(i, i + 1), side(i, i + 2))) / 2;
  EXPECT_EQ(filled, 400 * 400 - 300 * 100);
}

TEST_F(Drawing, LeavingOutTheHiddenBackgroundDoesNotShow) {
  Bitmap gradient({256, 256});
  for (int y = 0; y < 256; ++y) {
    // The colour changes with both coordinates, so a piece of background drawn with shifted
    // picture coordinates shows up in the comparison.
    for (int x = 0; x < 256; ++x) gradient.at(x, y) = {std::uint8_t(x), std::uint8_t(y), 200, 255};
  }
  Bitmap pierced = twoHalves();
  // One transparent pixel is enough to let the background show through this picture.
  pierced.at(10, 10).alpha = 0;
  const Picture sky(gradient), solid(twoHalves()), holed(pierced);

  Shape& speck = addRect(scene.view, contentCentre, {2, 2});
  addImage(scene.view, sky, contentCentre, {2200, 1600}).fill.scale.x = -1;
  int count = 0;
  const auto block = [&](const Fill& fill) -> Shape& {
    // Places the blocks in rows of four: number 5 is in row 1, column 1, with its centre at
    // (751.3, 750.7). The fractions put edges between whole pixels, where a hole cut too large
    // would leave a seam.
    const auto [row, column] = std::div(count++, 4);
    Shape& shape = addRect(scene.view, {300 + 451.3 * column, 300 + 450.7 * row}, {333, 301});
    shape.fill = fill;
    return shape;
  };
  // The blocks cover the sky in different ways: some fully, others with a hole, translucent, with
  // rounded corners or turned. Behind the latter the sky must still be drawn.
  block({});
  block({.picture = &solid, .scale = {-0.3, 0.3}, .repeat = true});
  block({.picture = &holed, .repeat = true});
  block({.picture = &solid, .scale = {0.5, 0.5}});
  block({.picture = &solid, .scale = {0, 1}, .repeat = true});
  block({.color = {1, 1, 1, 0.5}});
  block({}).alpha = 0.9;
  block({}).cornerRadius = 80;
  block({}).rotation = 20;

  // With the speck as the rearmost thing, the background is drawn whole.
  const Bitmap whole = platform.screenshot();
  // From here on the mirrored sky is the rearmost thing, and what lies hidden behind the blocks
  // may be left out of it.
  speck.remove();
  const Bitmap cut = platform.screenshot();
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x)
      ASSERT_THAT(cut.at(x, y), Looks(whole.at(x, y))) << x << ", " << y;
  }
}

TEST(Sheets, FramesDoNotBleedAndBrokenFilesAreNamed) {
  const TemporaryDirectory resources;
  test::TestPlatform rig({.resources = resources.path()});
  ASSERT_TRUE(rig.backend.images().savePng(twoHalves(8), resources.path() / "sheet.png"));
  // The copies have the same content under other names, so an error message can be matched to the
  // file that caused it.
  std::filesystem::copy_file(resources.path() / "sheet.png", resources.path() / "small.png");
  std::filesystem::copy_file(resources.path() / "sheet.png", resources.path() / "cut.png");
  // Twenty bytes end inside the header chunk of a PNG file, so the file exists but cannot be
  // decoded.
  std::filesystem::resize_file(resources.path() / "cut.png", 20);
  Pictures& pictures = rig.platform.pictures;

  constexpr std::array frames{SheetFrame{"left", 0, 0, 4, 8}, SheetFrame{"right", 4, 0, 4, 8}};
  Group& view = rig.showEmptyScene().view;
  addImage(view, pictures.loadSheet("sheet.png", frames)[0], {500, 500}, {400, 400});
  addImage(view, pictures.loadSheet("sheet.png", frames)[1], {1000, 500}, {400, 400});
  // Both points lie just inside the edge at which the two frames touch in the sheet: the left
  // image ends at 700 and the right one begins at 800. As one picture column is 100 units wide
  // here, mixing in the neighbour would be plain to see.
  EXPECT_THAT(rig.pixelAt({698, 500}), Looks(red));
  EXPECT_THAT(rig.pixelAt({802, 302}), Looks(blue));

  const auto names = [](const char* file) {
    return testing::ThrowsMessage<ResourceError>(testing::HasSubstr(file));
  };
  // Starts at column 4 and is 5 wide, so it needs 9 columns of a picture that has 8.
  constexpr std::array beyond{SheetFrame{"beyond", 4, 0, 5, 8}};
  EXPECT_THAT([&] { pictures.load("absent.png"); }, names("absent.png"));
  // Asking for the bitmap as well lets the test pass whether the error comes on loading or on
  // first use.
  EXPECT_THAT([&] { pictures.load("cut.png").bitmap(); }, names("cut.png"));
  EXPECT_THAT([&] { pictures.loadSheet("small.png", beyond)[0].bitmap(); }, names("small.png"));
}

TEST(Atlas, KeepsMorePicturesApartThanOnePageHolds) {
  const TemporaryDirectory resources;
  test::TestPlatform rig({.resources = resources.path()});
  Group& view = rig.showEmptyScene().view;
  // Neighbouring shades differ by 8 in red and in blue, more than the matcher tolerates, so a
  // mixed-up picture cannot pass. At 29 the values are 232 and 23, still within a byte.
  const auto shadeOf = [](int i) { return Pixel{std::uint8_t(8 * i), 0, std::uint8_t(255 - 8 * i), 255}; };
  for (int i = 0; i < 30; ++i) {
    // The sizes run from 300 by 200 to 213 by 316, so the pictures do not fit together as equal
    // tiles.
    Bitmap plain({300 - 3 * i, 200 + 4 * i});
    // Fills the bitmap as one run, which relies on its rows following each other in memory without
    // gaps.
    std::fill_n(&plain.at(0, 0), plain.width() * plain.height(), shadeOf(i));
    const std::string file = std::to_string(i) + ".png";
    ASSERT_TRUE(rig.backend.images().savePng(plain, resources.path() / file));
    // Each picture covers the one before it except for a strip 60 units, or 30 pixels, wide.
    addImage(view, file, {60.0 * i, 0}, {400, 400}).anchor = {0, 0};
  }
  const Bitmap shot = rig.platform.screenshot();
  for (int i = 0; i < 30; ++i) {
    // Looks at the first column of each picture, in its first and last row, since a neighbour on
    // the page would bleed in at the edges.
    for (const int y : {0, 199}) EXPECT_THAT(shot.at(30 * i, y), Looks(shadeOf(i))) << i;
  }
}

TEST_F(Drawing, TextsWrapAtSpacesAndCentreTheirLines) {
  const TextStyle style{.size = 100, .color = rgb(255, 0, 0)};
  const Bounds word = addText(scene.view, {-900, 0}, "MMMM", style).bounds();
  TextStyle wrapped = style;
  // The limit is 1.6 words: two words do not fit on a line, but a word, a space and one more
  // letter do. The text therefore breaks into "MMMM" and "MMMM M".
  wrapped.wrapWidth = word.width() * 1.6;
  Text& text = addText(scene.view, {1000, 400}, "MMMM MMMM M", wrapped);
  text.anchor.y = 0;
  EXPECT_NEAR(text.bounds().height(), 2 * word.height(), 0.01);

  const Bitmap shot = platform.screenshot();
  const auto inkOfLine = [&](int line) {
    // Starts inside out, with the left edge beyond the right one, so that the first red pixel sets
    // both.
    Bounds ink{1e9, 0, -1e9, 0};
    // The row through the middle of the line, counted from the text's top at 400 and halved from
    // units to pixels.
    const int y = static_cast<int>(400 + (line + 0.5) * word.height()) / 2;
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.at(x, y).red > 128) ink = ink.united({2.0 * x, 0, 2.0 * x, 0});
    }
    return ink;
  };
  EXPECT_NEAR(inkOfLine(0).centre().x, 1000, 12);
  EXPECT_NEAR(inkOfLine(1).centre().x, 1000, 12);
  // The second line has a space and a letter more, which together come to two of the four letters
  // of a word.
  EXPECT_NEAR(inkOfLine(1).width() - inkOfLine(0).width(), word.width() / 2, 12);

  text.setText(std::string(13, 'M'));
  // The limit holds 6.4 letters, so 13 of them break into 6, 6 and 1.
  EXPECT_NEAR(text.bounds().height(), 3 * word.height(), 0.01) << "an overlong word is broken";
}

TEST_F(Drawing, OfATextOfAnyLengthTheBeginningIsDrawn) {
  // A wide letter, a line break, and a byte that is not valid UTF-8 on its own.
  for (const char filler : {'M', '\n', '\x80'}) {
    for (const double wrapWidth : {0, 1500}) {
      const TextStyle style{
          .size = 200, .color = rgb(255, 0, 0), .wrapWidth = wrapWidth, .align = Align::left};
      Text& text = addText(scene.view, {}, "M" + std::string(1'000'000, filler), style);
      text.anchor = {0, 0};
      const Bitmap shot = platform.screenshot();
      int ink = 0;
      // Searches the row at 100 units, the middle of the first line, over the first 140 units,
      // where the leading M stands.
      for (int x = 0; x < 70; ++x) ink += shot.at(x, 50).red > 128;
      EXPECT_GT(ink, 0) << +filler << ", " << wrapWidth;
      // A million line breaks would need far more than a hundred lines, so the layout has to stop
      // early.
      EXPECT_LT(text.bounds().height(), 100 * style.size);
      text.remove();
    }
  }
}

TEST(Letterbox, TheOriginFollowsTheWindowUpToItsLimitsAndThenBarsShow) {
  EXPECT_EQ(Screen({1024, 768}).origin(), (Vec2{0, 0}));
  // These values fit a content area of 2048 by 1536. Here 1536 / 720 units go to a pixel, the
  // window is 2730.67 units wide, and half of the surplus of 682.67 lies on the left.
  EXPECT_NEAR(Screen({1280, 720}).origin().x, -341.33, 0.01);
  EXPECT_EQ(Screen({1000, 1000}).origin(), (Vec2{0, -256}));
  // Without a limit the origin would be at -1280, as the window is 4096 units high at this scale.
  EXPECT_EQ(Screen({500, 1000}).origin(), (Vec2{0, -335}));

  test::TestPlatform rig({.screen = {1200, 384}});
  addRect(rig.showEmptyScene().view, contentCentre, {9000, 9000}, rgb(255, 0, 0));
  // At four units to a pixel the window reaches far past both points. The limit lies between them,
  // and beyond it even a shape of 9000 units is cut off by the bar.
  EXPECT_THAT(rig.pixelAt({-416, 700}), Looks(red));
  EXPECT_THAT(rig.pixelAt({-432, 700}), Looks(nothing));
}

TEST_F(Drawing, AGroupIsSavedAloneAsItStandsOnTheScreen) {
  addRect(scene.view, {200, 200}, {100, 100}, rgb(0, 0, 255));
  auto& group = scene.view.add<Group>();
  addRect(group, {600, 200}, {100, 100}, rgb(255, 0, 0));

  ASSERT_TRUE(platform.savePicture(group, scratch.path() / "group.png"));
  const Bitmap saved = backend.images().decode(scratch.path() / "group.png");
  EXPECT_EQ(saved.size(), backend.windowSize());
  // The picture is as large as the window and the group keeps its place in it: (600, 200) in units
  // is pixel (300, 100). The blue sibling at (100, 100) must be missing.
  EXPECT_THAT(saved.at(300, 100), Looks(red));
  EXPECT_THAT(saved.at(100, 100), Looks(nothing));
  EXPECT_FALSE(platform.savePicture(group, scratch.path() / "no such folder" / "group.png"));
}

// Gives 60 opaque red particles of constant size that live for one second. Entries in `more`
// replace the defaults of the same name or add to them.
EmitterParams redSquares(std::initializer_list<std::pair<const std::string, double>> more) {
  EmitterParams params{{{"maxParticles", 60},
                        {"particleLifespan", 1},
                        {"startParticleSize", 40},
                        {"finishParticleSize", 40},
                        {"startColorRed", 1},
                        {"startColorAlpha", 1},
                        {"finishColorRed", 1},
                        {"finishColorAlpha", 1}}};
  for (const auto& [key, value] : more) params.numbers[key] = value;
  return params;
}

TEST_F(Drawing, GravityParticlesFlyChangeColourPauseAndDieOut) {
  auto& emitter = scene.view.add<Emitter>(
      redSquares({{"speed", 400}, {"gravityy", 800}, {"finishColorRed", 0}, {"finishColorBlue", 1}}),
      Random(1));
  emitter.moveTo({500, 500});
  runFor(2s);
  EXPECT_NEAR(emitter.particleCount(), 60, 1);
  EXPECT_GT(pixelAt({500, 500}).red, 240);
  // After 0.95 s a particle has moved 400 * 0.95 = 380 to the right and 800 * 0.95² / 2 = 361
  // down, and its colour is 95 % on its way to blue. Without gravity it would be at (880, 500)
  // instead.
  EXPECT_GT(pixelAt({880, 860}).blue, 220);
  EXPECT_THAT(pixelAt({880, 500}), Looks(nothing));

  emitter.pause();
  runFor(2s);
  // The pause lasts two lifetimes, and the particles are still there.
  EXPECT_NEAR(emitter.particleCount(), 60, 1);
  emitter.stop();
  runFor(1s);
  // An emitter that is stopped during a pause must also lose its particles within one lifetime.
  EXPECT_EQ(emitter.particleCount(), 0U);
  emitter.start();
  run(10);
  EXPECT_GT(emitter.particleCount(), 0U);
}

TEST_F(Drawing, RadialParticlesCircleAndCanAddTheirLight) {
  addRect(scene.view, contentCentre, contentSize, rgb(0, 0, 255));
  const EmitterParams params = redSquares({{"emitterType", 1},
                                           {"maxRadius", 200},
                                           {"minRadius", 200},
                                           {"rotatePerSecond", 180},
                                           {"blendFuncSource", 770},
                                           {"blendFuncDestination", 1}});
  scene.view.add<Emitter>(params, Random(1)).moveTo({500, 500});
  runFor(2s);
  // Half a turn a second over a life of one second takes the particles along the lower half of the
  // circle only. These blend settings add red to the blue ground instead of covering it.
  EXPECT_THAT(pixelAt({500, 700}), Looks(Pixel{255, 0, 255}));
  EXPECT_THAT(pixelAt({500, 300}), Looks(blue));
  EXPECT_THAT(pixelAt({500, 500}), Looks(blue));
}

}  // namespace
