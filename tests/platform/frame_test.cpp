/*
 * Steps a test platform frame by frame and checks what happens in which frame and in what order.
 * Most tests note words in a shared log through callbacks and compare it at the end; others count
 * ticks or read the properties of a box. A frame is a sixtieth of a second, and the frame after a
 * timer or tween is made counts as its time zero, which explains the frame counts used here. Scene
 * changes, frame pacing and the random seed are checked as well.
 */
#include <gmock/gmock.h>

#include "platform/display/shape.hpp"
#include "platform/scenes/frame_pacer.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace platform;
using testing::ElementsAre;

struct Frame : testing::Test, test::TestPlatform {
  Scene& scene = showEmptyScene();
  Shape& box = addRect(scene.view, {}, {10, 10});
  std::vector<std::string> log;

  // The callback keeps its own copy of the word but points to the fixture, so it must not outlive
  // it.
  std::function<void()> note(const std::string& word) {
    return [this, word] { log.push_back(word); };
  }
};

TEST_F(Frame, RunsTimersThenTweensThenListenersThenPhysics) {
  run();
  scene.after(1ms, note("timer"));
  run();
  ASSERT_THAT(log, testing::IsEmpty()) << "a timer never fires in the frame that made it";

  scene.physics.start();
  scene.physics.addBody(box);
  // Lies exactly on the box, so the first physics step already reports a contact.
  scene.physics.addBody(addRect(scene.view, {}, {10, 10}), {.sensor = true});
  box.onCollision = [this](const Contact&) { log.emplace_back("contact"); };
  scene.frameListeners.add(scene, note("listener"));
  box.tween({.alpha = 0}, 0ms).then(note("tween"));
  run();
  EXPECT_THAT(log, ElementsAre("timer", "tween", "listener", "contact"));
}

TEST_F(Frame, RepeatingTimersKeepTheirDeadlinesUnlessTheyTickOnceAFrame) {
  int ticks = 0, slowTicks = 0;
  const Timer timer = scene.every(10ms, [&](int tick) { ticks = tick; }, {.times = 200});
  scene.every(10ms, [&](int tick) { slowTicks = tick; }, {.catchUp = false});
  run(120);
  // The first frame does not count, so 119 frames or 1983 ms have passed: 198 ticks. One more
  // frame makes it 2000 ms and 200 ticks, while the timer that does not catch up ticks once in
  // each of those 120 frames.
  EXPECT_EQ(ticks, 198);
  run();
  EXPECT_EQ(ticks, 200);
  EXPECT_EQ(slowTicks, 120);
  EXPECT_FALSE(timer.pending());
  run(10);
  EXPECT_EQ(ticks, 200);
}

TEST_F(Frame, APausedTimerGoesOnFromWhereItStood) {
  // The short pause ends before the original deadline and the long one after it; neither may
  // change the time that is left.
  for (const int pausedFrames : {3, 100}) {
    log.clear();
    const Timer timer = scene.after(500ms, note("due"));
    run(20);
    timer.pause();
    run(pausedFrames);
    timer.resume();
    // A second resume must not move the deadline again.
    timer.resume();
    // 500 ms are 30 frames. The first 20 calls used up 19 of them, these ten make 29, and the next
    // one is due.
    run(10);
    EXPECT_THAT(log, testing::IsEmpty());
    run();
    EXPECT_THAT(log, ElementsAre("due"));
  }
}

TEST_F(Frame, ATimerMayCancelItselfInTheMiddleOfCatchingUp) {
  int ticks = 0;
  Timer timer;
  timer = scene.every(1ms, [&](int) {
    if (++ticks == 3) timer.cancel();
  });
  // Some 33 ms pass, so the timer has more ticks to catch up on when the third one cancels it.
  run(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Frame, ATweenStartsFromWhatItFindsAfterItsDelayAndEndsExactly) {
  box.tween({.x = 0.3, .scale = 1.2}, 500ms, {.delay = 100ms}).then(note("done"));
  run(3);
  // Still within the delay of six frames, so the tween must start from 100 and not from the
  // earlier value.
  box.x = 100;
  run(19);
  // 21 frames count, less 6 of delay: 15 of 30, halfway between 100 and 0.3.
  EXPECT_NEAR(box.x, 50.15, 1e-9);

  scene.tweens.pauseAll();
  box.tween({.alpha = 0.5}, 100ms);
  run(60);
  EXPECT_NEAR(box.x, 50.15, 1e-9);
  EXPECT_EQ(box.alpha, 0.5) << "a tween that is started during a pause runs";

  scene.tweens.resumeAll();
  run(5);
  EXPECT_NEAR(box.x, 100 - 99.7 * 2 / 3, 1e-9) << "a paused tween goes on from where it stood";
  run(10);
  EXPECT_EQ(box.x, 0.3);
  EXPECT_EQ(box.yScale, 1.2);

  box.tween({.x = 50}, 100ms).then(note("cancelled"));
  scene.tweens.cancelAll();
  run(60);
  EXPECT_THAT(log, ElementsAre("done"));
}

TEST(Easing, BendsTheWayItsNameSays) {
  EXPECT_NEAR(ease(Easing::inSine, 0.5), 0.2929, 1e-4);
  EXPECT_EQ(ease(Easing::inCubic, 0.5), 0.125);
  EXPECT_EQ(ease(Easing::outQuad, 0.5), 0.75);
  // This curve first swings back below 0 and later overshoots 1.
  EXPECT_LT(ease(Easing::inOutBack, 0.2), 0);
  EXPECT_NEAR(ease(Easing::inOutBack, 0.5), 0.5, 1e-9);
  EXPECT_GT(ease(Easing::inOutBack, 0.8), 1);
}

TEST_F(Frame, RemovingAGroupEndsEverythingThatItsChildrenOwn) {
  auto& group = scene.view.add<Group>();
  Shape& child = addRect(group, {}, {10, 10});
  const Handle<Shape> handle = child;
  scene.physics.addBody(child);
  child.every(1ms, [&](int) {
    log.emplace_back("tick");
    // Destroys the timer's owner from within the timer's own callback. The ticks still to be
    // caught up must not follow, nor may the tween or the listener, which come later in the same
    // frame.
    group.remove();
  });
  child.tween({.x = 1}, 50ms).then(note("tween"));
  run();
  scene.frameListeners.add(child, note("listener"));

  run(10);
  EXPECT_THAT(log, ElementsAre("tick"));
  EXPECT_FALSE(handle);
  EXPECT_EQ(scene.physics.bodyCount(), 0);
}

TEST_F(Frame, AWalkSurvivesRemovingAddingAndReordering) {
  for (const double x : {1, 2, 3}) addRect(scene.view, {x, 0}, {10, 10});
  std::vector<double> visited;
  scene.view.forEachChild([&](Node& child) {
    visited.push_back(child.x);
    // At the first child this removes the one at x = 2 before the walk gets there. Children added
    // on the way, at x = 9, are not visited.
    if (&child == &box) scene.view[2].remove();
    child.toFront();
    addRect(scene.view, {9, 0}, {10, 10});
    child.remove();
  });
  EXPECT_THAT(visited, ElementsAre(0, 1, 3));
}

TEST_F(Frame, TwoRequestsBuildOneSceneAndThatBeforeTheOldOneGoes) {
  struct Visit : Scene {
    Visit(Frame& test, const std::string& name) : Scene(test.platform), farewell(test.note("~" + name)) {
      test.log.push_back(name);
      after(100ms, test.note("timer of " + name));
    }
    ~Visit() override { farewell(); }
    std::function<void()> farewell;
  };
  for (const std::string name : {"a", "b", "c"}) {
    platform.scenes.add(name, [this, name] { return std::make_unique<Visit>(*this, name); });
  }

  platform.scenes.gotoScene("a");
  run();
  platform.scenes.gotoScene("b");
  // Replaces the request for "b", which is therefore never built. "a" goes before its timer is
  // due.
  platform.scenes.gotoScene("c");
  runFor(1s);
  platform.scenes.close();
  EXPECT_THAT(log, ElementsAre("a", "c", "~a", "timer of c", "~c"));
  EXPECT_THROW(platform.scenes.gotoScene("d"), std::invalid_argument);
}

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplayAndDropsAStall) {
  const FramePacer::Clock::time_point start;
  for (const int hertz : {30, 50, 60, 75, 144}) {
    FramePacer pacer(start);
    int steps = 0;
    // Whatever the display's rate, ten seconds make 600 steps: two a frame at 30 Hz, and at 144 Hz
    // often none.
    for (int i = 0; i <= 10 * hertz; ++i) steps += pacer.takeDueSteps(start + i * 1'000'000'000ns / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;

    // Ten seconds late would be 600 steps. Only five are given, and the next call shows that the
    // rest is dropped, not owed.
    EXPECT_EQ(pacer.takeDueSteps(start + 20s), 5);
    EXPECT_EQ(pacer.takeDueSteps(start + 20s + 1ms), 0);
  }
}

TEST(Dice, DifferFromLaunchToLaunchUnlessASeedIsGiven) {
  test::TestPlatform app;
  const auto firstDraw = [&app](PlatformConfig config) {
    return Platform(app.backend, std::move(config)).random.fraction();
  };
  EXPECT_NE(firstDraw({}), firstDraw({}));
  // Zero counts as a given seed and not as a missing one.
  EXPECT_EQ(firstDraw({.seed = 0}), firstDraw({.seed = 0}));
}

}  // namespace
