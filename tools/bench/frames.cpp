// What a frame costs. The two sides of each ratio are measured in turns, so that both meet the same
// load on the machine, and the median of the turns is reported.
#include <sstream>
#include <utility>

#include "bench/draw_fully.hpp"
#include "game/level/enemies/spawning.hpp"
#include "game/level/level_scene.hpp"
#include "sim/simulation.hpp"

namespace {

using namespace game;
using namespace platform;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
Milliseconds timed(Work work) {
  const auto begun = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - begun;
}

double median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

void report(std::string_view name, double value) { fmt::print("{} {:.2f}\n", name, value); }

/// Level 2 with a steady number of enemies of all kinds.
class Crowd {
 public:
  Crowd(int enemies, std::uint64_t seed)
      : simulation_({.scene = "level2", .seed = seed, .immortal = true, .console = {ignored_, std::cerr}}) {
    level().timers.forEach(&Timer::cancel);
    // Without stomps, whose debris would soon outnumber the enemies.
    level().player->onPreCollision = nullptr;
    // They come over some seconds, so that they spread through the arena.
    for (int frame = 1; frame <= 600; ++frame) {
      fillUp(std::min(enemies, enemies * frame / 300));
      simulation_.step();
    }
  }

  struct Cost {
    Milliseconds frame{};
    Milliseconds physics{};
  };

  /// The mean over a second of play.
  Cost measure() {
    const auto solverTimeBefore = level().physics.solverTime();
    Milliseconds total{};
    for (int frame = 0; frame < framesPerSecond; ++frame) total += timed([this] { simulation_.step(); });
    return {total / framesPerSecond,
            Milliseconds(level().physics.solverTime() - solverTimeBefore) / framesPerSecond};
  }

  Platform& platform() { return simulation_.platform(); }
  LevelState& level() { return *currentLevel(platform()); }

 private:
  void fillUp(int enemies) {
    LevelState& state = level();
    while (state.enemycount < enemies) {
      const Vec2 place = state.random.pick(state.arena.spawnpoints) - Vec2{0, 50};
      enterPlay(state, addEnemy(state, drawKind(state.random, 10), place));
    }
  }

  std::ostringstream ignored_;
  sim::Simulation simulation_;
};

void measureFrames() {
  std::vector<double> frames, overheads, growths;
  // Where a crowd gathers differs from play to play, and with it the cost.
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    Crowd small(200, seed);
    Crowd large(800, seed);
    for (int turn = 0; turn < 5; ++turn) {
      const Crowd::Cost cost = small.measure();
      frames.push_back(cost.frame.count());
      overheads.push_back(cost.frame / cost.physics);
      growths.push_back(large.measure().frame / cost.frame);
    }
  }
  report("frame_200_ms", median(frames));
  report("frame_vs_physics", median(overheads));
  report("growth_200_to_800", median(growths));
}

/// The second of two draws, so that the driver's threads are awake and its textures made.
Milliseconds timeDrawing(Platform& platform) {
  bench::drawFully(platform);
  return timed([&platform] { bench::drawFully(platform); });
}

Milliseconds drawBackgroundAlone(Crowd& crowd) {
  std::vector<Node*> hidden;
  crowd.level().sceneview.forEachChild([&](Node& child) {
    if (&child != crowd.level().background && std::exchange(child.visible, false)) hidden.push_back(&child);
  });
  const Milliseconds time = timeDrawing(crowd.platform());
  for (Node* child : hidden) child->visible = true;
  return time;
}

void measureDrawing() {
  Crowd crowd(50, 1);
  std::vector<double> frames, ratios;
  for (int turn = 0; turn < 201; ++turn) {
    crowd.measure();
    const Milliseconds busy = timeDrawing(crowd.platform());
    frames.push_back(busy.count());
    ratios.push_back(busy / drawBackgroundAlone(crowd));
  }
  report("draw_ms", median(frames));
  report("draw_vs_background", median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
  return runProgram("skarnel-bench", argc, argv, [](CommandLine&) {
    measureFrames();
    measureDrawing();
  });
}
