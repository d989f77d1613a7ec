/*
 * Plays the game through its simulation and checks the outcome from the dump, the scene names seen
 * and the health check. Most fixture tests call start and then runFor, which steps frame by frame
 * and ends with the parsed dump. The last two tests spoil a level by hand and call checkHealth
 * directly. One test runs the simulator as a separate process instead, since a signal's default
 * action ends the whole process that gets it.
 */
#include "sim/simulation.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <set>
#include <sstream>
#include <thread>

#include "game/level/enemies/spawning.hpp"
#include "game/level/level_scene.hpp"
#include "platform/core/temporary_directory.hpp"
#include "sim/dump.hpp"

namespace {

using namespace platform;
using sim::PilotKind;

struct Simulator : testing::Test {
  sim::Simulation& start(sim::Setup setup) {
    setup.resources = ASSETS_DIRECTORY;
    setup.console = {out, out};
    // The earlier simulation, if there is one, is destroyed here, so references taken from it die
    // with the next start. The set of visited scenes is kept.
    return simulation.emplace(setup);
  }
  /// Answers with the dump.
  nlohmann::json runFor(Duration time) {
    // A time that is no multiple of frameTime is rounded up, since a frame is stepped while
    // anything is left. checkHealth throws, so a bad state fails the test at the frame where it
    // arises and not at the end.
    for (; time > Duration::zero(); time -= frameTime) {
      simulation->step();
      simulation->checkHealth();
      visited.insert(simulation->platform().scenes.currentName());
    }
    return nlohmann::json::parse(sim::dump(simulation->platform(), simulation->gamestate()));
  }

  // Declared before the simulation, and so destroyed after it, because the simulation's console
  // refers to it.
  std::ostringstream out;
  std::optional<sim::Simulation> simulation;
  std::set<std::string> visited;
};

TEST_F(Simulator, TheSameSeedGivesTheSamePlayWhetherOrNotItIsDrawn) {
  for (const PilotKind pilot : {PilotKind::bot, PilotKind::monkey}) {
    const auto play = [&](std::uint64_t seed, bool drawn) {
      start({.scene = "level2", .hero = game::Hero::zombie, .seed = seed, .pilot = pilot});
      runFor(15s);
      // Taken halfway, so that 15 s of play follow in which a state or random sequence disturbed
      // by drawing would show up in the final dump.
      if (drawn) simulation->platform().screenshot();
      return runFor(15s);
    };
    const nlohmann::json first = play(5, false);
    EXPECT_EQ(first, play(5, true));
    EXPECT_NE(first, play(6, false));
  }
}

TEST_F(Simulator, TheDumpListsTheViewWithItsTags) {
  start({.scene = "level5"});
  const nlohmann::json dump = runFor(2s);
  EXPECT_EQ(dump["scene"], "level5");
  EXPECT_EQ(dump["lives"], 3);
  EXPECT_EQ(dump["spawninterval"], 68);
  EXPECT_EQ(dump["sounds"]["snd/wav/spawnenemy.wav"], 1);
  const auto object = [](const char* text) { return nlohmann::json::parse(text); };
  EXPECT_EQ(
      dump["objects"][0],
      object(
          R"({"typ": null, "subtyp": null, "left": -450.5, "top": -335.5, "right": 2498.5, "bottom": 1871.5})"));
  EXPECT_THAT(
      dump["objects"].get<std::vector<nlohmann::json>>(),
      testing::Contains(object(
          R"({"typ": "ground", "subtyp": "wall", "left": 898, "top": 1264, "right": 1160, "bottom": 1604})")));
}

TEST_F(Simulator, TheBotScoresTakesBoxesAndPlaysOnAfterLosing) {
  start({.scene = "menu", .pilot = PilotKind::bot});
  const nlohmann::json dump = runFor(8min);
  const game::Options& record = simulation->gamestate().options;
  EXPECT_GE(record[game::Slot::deaths], 2);
  EXPECT_GE(record[game::Slot::bestscore], 10);
  // The dump is const and must not be indexed with a missing key, so value gives 0 for a sound
  // that was not played.
  EXPECT_GT(dump["sounds"].value("snd/wav/powerup pickup.wav", 0), 0);
  EXPECT_GT(dump["sounds"].value("snd/wav/weapon - ninja.wav", 0), 20) << "it fetches its five knives back";
}

TEST_F(Simulator, TheMonkeyGetsThroughEveryScreen) {
  start({.scene = "menu", .pilot = PilotKind::monkey});
  runFor(20min);
  EXPECT_THAT(visited, testing::IsSupersetOf({"menu", "settings", "gameover"}));
  EXPECT_THAT(visited, testing::Contains(testing::StartsWith("level")));
}

TEST_F(Simulator, NothingEndsAnImmortalPlay) {
  start({.scene = "level2", .immortal = true});
  runFor(3min);
  // Matches the whole set, so a single frame in any other scene fails the test.
  EXPECT_THAT(visited, testing::ElementsAre("level2"));
}

/// Starts the program with SIGINT and SIGTERM at their defaults, and its output thrown away.
pid_t startSimulator(const std::vector<std::string>& arguments) {
  // By convention the program's own path comes first and a null pointer last. The pointers borrow
  // the strings of the arguments, which outlive the call.
  std::vector<char*> argv{const_cast<char*>(SIMULATOR)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The still empty set becomes the child's signal mask, so nothing is blocked. The same set then
  // names the two signals to reset, because an ignored signal would stay ignored in the new
  // program. Neither attribute counts without its flag below.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawn(&child, SIMULATOR, &files, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns its error number instead of setting errno. Throwing waits until the
  // attributes and file actions are released.
  if (error != 0) throw std::system_error(error, std::generic_category(), SIMULATOR);
  return child;
}

/// Whether `condition` came true before `limit`, looking every 10 ms.
bool within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(10ms);
  }
  // One more look, for a condition that came true during the last sleep.
  return condition();
}

TEST(SimulatorProgram, EndsAtOnceOnSigintOrSigtermAsAnyProgramDoes) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // New for each signal, so the record left by the first child cannot pass for the start of the
    // second.
    const TemporaryDirectory documents;
    // Hours of an immortal play, where enemies pile up.
    const pid_t child = startSimulator(
        {"--scene", "level2", "--immortal", "--frames", "10000000", "--documents", documents.path()});
    // The record is written once the program has started up.
    EXPECT_TRUE(within(60s, [&] { return std::filesystem::exists(documents.path() / "options"); }));
    kill(child, signal);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended, which also
    // reaps it. The wait stops at that first success, so a reaped child is not asked for again.
    if (!within(10s, [&] { return waitpid(child, &status, WNOHANG) == child; })) {
      // A child that outlasts the signal is killed and reaped, and the status then names SIGKILL,
      // which fails the check below.
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    // Holds when the signal itself ended the child. A handler that tidied up and exited with a
    // code would not pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
  }
}

TEST_F(Simulator, APositionThatIsNotFiniteFailsTheRun) {
  start({.scene = "level1"});
  (*game::currentLevel(simulation->platform())->ammogroup)[0].y = std::nan("");
  EXPECT_THROW(simulation->checkHealth(), std::runtime_error);
}

TEST_F(Simulator, AnybodyButAGhostBehindASidePanelFailsTheRun) {
  start({.scene = "level1"});
  game::LevelState& level = *game::currentLevel(simulation->platform());
  const auto putEnemy = [&level](game::Subtyp subtyp) -> Node& {
    game::Enemy& enemy = game::addEnemy(level, game::kindOf(subtyp), {1900, 1400});
    game::enterPlay(level, enemy);
    return enemy;
  };
  putEnemy(game::Subtyp::ghost);
  EXPECT_NO_THROW(simulation->checkHealth());

  Node& frog = putEnemy(game::Subtyp::frog);
  EXPECT_THROW(simulation->checkHealth(), std::runtime_error);
  // The frog has to go first, or the next throw could be its doing and not the player's.
  frog.remove();
  level.player->moveTo({100, 1400});
  EXPECT_THROW(simulation->checkHealth(), std::runtime_error);
}

}  // namespace
