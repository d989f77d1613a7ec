/*
 * Drives the hero carousel, a ring of sixteen cards that shows eight heroes twice, and checks its
 * order, its timing and its choice. The tests keep their own count of the centre card and compare
 * the whole ring with it through expectAtRest. The sound of a step serves to count turns. Several
 * tests touch the screen during a movement, because the carousel must ignore swipes until it has
 * come to rest.
 */
#include "support/screens.hpp"

namespace {

using namespace game;
using namespace platform;
using test::click;
using testing::ElementsAre;

constexpr Vec2 back{200, 1436};
const std::string stepSound = "snd/wav/transition.wav";

struct HeroSelect : testing::Test, test::Screens {
  /// Wide enough for all ten tap zones.
  HeroSelect() : Screens({.screen = {1280, 720}}) { show("settings"); }

  // Sends no movement between the two, so the scene has the start and the end to judge by.
  void drag(Vec2 from, Vec2 to) {
    press(from);
    lift(to);
  }
  // Ends 700 units lower as well, so that a swipe must be judged by its horizontal part.
  void swipe(double distance) { drag(contentCentre, contentCentre + Vec2{distance, 700}); }
  std::string shownName() { return sceneTexts().at(0); }
  int steps() const { return timesPlayed(stepSound); }

  /// That card, counted from 0, is at the centre with its caption, and the ring stands in order around it.
  void expectAtRest(int centre) {
    const std::vector<Shape*> cards = shapesOfWidth(100);
    ASSERT_EQ(cards.size(), 16);
    for (int place = -7; place <= 6; ++place) {
      // The mask wraps in both directions: with card 0 at the centre, place -1 is card 15.
      const int index = (centre + place) & 15;
      // The enlarged centre card needs room, so its neighbours stand 400 away and the next ones
      // 600.
      const double offset = place == 0 ? 0 : place * 200 + (place > 0 ? 200 : -200);
      EXPECT_EQ(cards[index]->position(), (Vec2{1024 + offset, index % 8 == 1 ? 753.0 : 768.0})) << place;
      EXPECT_EQ(cards[index]->xScale, place == 0 ? 2.25 : 1) << place;
    }
    // The two cards at the back may wait on either side, so just their distance is checked.
    for (const int place : {7, 8}) EXPECT_GE(std::abs(cards[(centre + place) & 15]->x - 1024), 1600);
    const HeroInfo& hero = heroes[centre & 7];
    EXPECT_THAT(sceneTexts(), ElementsAre(hero.name, hero.description));
  }
};

TEST_F(HeroSelect, SwipesTurnTheRingOneCardAtATimeAndKeepItInOrder) {
  int centre = 0;
  expectAtRest(centre);
  // Runs past a full turn both ways, and 17 + 20 + 1 + 1 + 2 + 3 gives the 44 steps expected
  // below.
  for (const int run : {17, -20, 1, -1, 2, -3}) {
    for (int i = 0; i < std::abs(run); ++i) {
      // 101 is barely a swipe and 900 a very long one; both must turn the ring by a single card.
      swipe(run > 0 ? -101 : 900);
      centre += run > 0 ? 1 : -1;
      EXPECT_EQ(shownName(), heroes[centre & 7].name) << "the caption changes at once";
      runFor(480ms);
      // Comes shortly before the turn ends, and must neither start another nor delay the rest.
      swipe(300);
      runFor(30ms);
      expectAtRest(centre);
    }
  }
  EXPECT_EQ(steps(), 44);
}

TEST_F(HeroSelect, ATapFetchesACardInQuickStepsAndHoldsTheLockMeanwhile) {
  int centre = 0;
  for (const int place : {1, 2, 3, 4, 5, -1, -2, -3, -4, -5}) {
    SCOPED_TRACE(place);
    const int count = std::abs(place);
    const int before = steps();
    // Hits the card at its resting offset: place 1 gives x 1424, place -5 gives -176.
    tap({1024 + place * 200 + std::copysign(200, place), 300});
    EXPECT_EQ(steps() - before, count == 1 ? 1 : 0);
    // A single step starts at once and takes 180 ms. Longer ways add 135 ms per card, so three
    // cards need 405 + 180 = 585 ms.
    runFor((count == 1 ? 0ms : count * 135ms) + 180ms);
    EXPECT_EQ(steps() - before, count);
    swipe(300);
    run(3);
    expectAtRest(centre += place);
  }
  EXPECT_EQ(out.str(), "34\ninside\n");
}

TEST_F(HeroSelect, TouchesThatMeanNothingLeaveItFree) {
  drag({1424, 100}, {1424, 768});  // From outside the band, before any touch began on it.
  drag({1560, 768}, {1590, 768});  // From one zone into the next.
  drag({1250, 768}, {1350, 768});  // Exactly 100 is no swipe.
  for (const Vec2 spot : {Vec2{1574, 768}, Vec2{1206, 768}, Vec2{1024, 958}, Vec2{2380, 768}}) tap(spot);
  runFor(2s);
  EXPECT_EQ(steps() + timesPlayed(click), 0);

  // The same drag as the first one above, which did nothing then.
  drag({1424, 100}, {1424, 768});
  EXPECT_EQ(shownName(), "FLAPPY SQUARE") << "judged from the last start on the band: a swipe";
}

TEST_F(HeroSelect, EitherCardOfAHeroChoosesItAndZoomsIntoALevel) {
  for (const double side : {1, -1}) {
    gamestate.character = Hero::tekko;
    show("settings");
    // 1000 units from the centre is place 4 or -4, that is card 4 or 12. Both stand for hero 4, as
    // 12 & 7 is 4.
    tap({1024 + side * 1000, 768});
    runFor(1s);
    // Exactly 100 sideways is still no swipe, so this counts as a tap on the centre card although
    // the finger leaves it.
    drag({1200, 950}, {1300, 10});
    EXPECT_EQ(gamestate.character, Hero::ironman);

    runFor(1400ms);
    const int before = steps();
    swipe(300);
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(pixelAt({-330, 10}), (Pixel{0, 0, 0, 255}));
    runFor(100ms);
    run();
    const Node& front = scene().view[scene().view.size() - 1];
    EXPECT_EQ(std::pair(front.position(), front.xScale), std::pair(Vec2{1024, 608}, 3.0));
    run();
    EXPECT_THAT(sceneName(), test::isLevel());
  }
  EXPECT_EQ(timesPlayed(click), 2);
}

TEST_F(HeroSelect, GoingBackDropsWhatTheCarouselHadLeftToDo) {
  // The first tap begins a walk of five cards, the second a zoom into a level; both are unfinished
  // after 400 ms.
  for (const Vec2 busy : {Vec2{2224, 768}, contentCentre}) {
    tap(busy);
    runFor(400ms);
    const int before = steps();
    gamestate.character = Hero::zombie;
    tap(back);
    run();
    EXPECT_EQ(sceneName(), "menu");

    show("settings");
    // Long enough for a leftover step or scene change to show itself.
    runFor(3s);
    EXPECT_EQ(sceneName(), "settings");
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(gamestate.character, Hero::zombie);
    expectAtRest(0);
  }
}

TEST_F(HeroSelect, TheHiddenZoneSavesNumberedPictures) {
  const auto picture = [this](int number) {
    return scratch.path() / fmt::format("ostateczny{}.png", number);
  };
  const auto take = [this] {
    tap({100, 100});
    run();
    tap({100, 100});
    runFor(200ms);
  };
  take();
  take();
  EXPECT_TRUE(exists(picture(3)));
  const Bitmap saved = backend.images().decode(picture(2));
  EXPECT_EQ(saved.size(), (PixelSize{1280, 720}));
  EXPECT_EQ(saved.at(570, 285), (Pixel{0, 22, 30, 255})) << "the centre panel";

  remove(picture(2));
  show("settings");
  take();
  // A scene shown afresh fills the gap at 2 and does not go on to 4.
  EXPECT_TRUE(exists(picture(2)));
  EXPECT_FALSE(exists(picture(4)));
}

}  // namespace
