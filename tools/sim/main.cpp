/*
 * The command line front end of the simulation. Options are gathered into a request, the
 * simulation is built from it and stepped frame by frame with a health check after each step, and
 * then the screenshot and the dump are written if asked for. Failures travel as exceptions out of
 * simulate, which runs under runProgram, so a failed check leaves neither file written.
 */
#include <fstream>
#include <iostream>
#include <optional>

#include "platform/core/launch.hpp"
#include "sim/dump.hpp"
#include "sim/simulation.hpp"

namespace {

using namespace platform;

constexpr std::string_view help =
    R"(Usage: skarnel-sim --scene NAME --frames N [--hero KEY] [--seed N] [--screen WxH] [--documents DIR]
                   [--bot | --monkey] [--immortal] [--screenshot FILE.png] [--dump FILE.json]

Runs the game without a window, as fast as it can. The same arguments always give the same result.

  --scene NAME     menu, settings, gameover, or level1 to level5
  --frames N       how many frames of 1/60 s to run
  --hero KEY       tekko (the default), flappy, vader, brusk, ironman, spiderman, zombie or joker
  --seed N         of all random draws (1)
  --screen WxH     the size of the screen (1024x768)
  --documents DIR  where the saved record is kept (a throw-away directory)
  --bot            play to score, and start the next play when one ends
  --monkey         touch and type at random
  --immortal       nothing ends the play
  --screenshot F   draw the last frame into F
  --dump F         write the state after the last frame to F

It fails when a position is not finite, when the hero or an enemy gets behind a side panel, or when
the bot or the monkey cannot leave a scene.
)";

struct Request {
  sim::Setup setup;
  // Optional so that a missing --frames differs from --frames 0, which is valid and shows the
  // scene as built, before its first step.
  std::optional<std::uint64_t> frames;
  // An empty path means that no such file is wanted; the same goes for the dump.
  std::filesystem::path screenshot;
  std::filesystem::path dump;
  bool help = false;
};

// Options may come in any order, and a repeated one overrides the earlier value, except for the
// pilots. Whether the required ones were given is left to the caller, so that --help can stand
// alone.
Request readRequest(CommandLine& commandLine) {
  Request request;
  sim::Setup& setup = request.setup;
  while (commandLine.next()) {
    if (commandLine.is("--scene")) {
      setup.scene = commandLine.text();
    } else if (commandLine.is("--frames")) {
      request.frames = commandLine.number();
    } else if (commandLine.is("--hero")) {
      const auto hero = game::heroByKey(commandLine.text());
      // The hero is dereferenced right after, so this call must not return.
      if (!hero) commandLine.rejectValue("a hero's key");
      setup.hero = *hero;
    } else if (commandLine.is("--seed")) {
      setup.seed = commandLine.number();
    } else if (commandLine.is("--screen")) {
      setup.screen = commandLine.size();
    } else if (commandLine.is("--documents")) {
      setup.documents = commandLine.text();
    } else if (commandLine.is("--bot") || commandLine.is("--monkey")) {
      // Any second pilot option is refused, even the same one twice.
      if (setup.pilot != sim::PilotKind::none) throw UsageError("give only one of --bot and --monkey");
      setup.pilot = commandLine.is("--bot") ? sim::PilotKind::bot : sim::PilotKind::monkey;
    } else if (commandLine.is("--immortal")) {
      setup.immortal = true;
    } else if (commandLine.is("--screenshot")) {
      request.screenshot = commandLine.text();
    } else if (commandLine.is("--dump")) {
      request.dump = commandLine.text();
    } else if (commandLine.is("--help")) {
      request.help = true;
    } else {
      commandLine.rejectOption();
    }
  }
  return request;
}

void requireWritten(bool written, const std::filesystem::path& file) {
  if (!written) throw std::runtime_error("cannot write " + file.string());
}

void simulate(CommandLine& commandLine) {
  const Request request = readRequest(commandLine);
  // Comes before the check for required options, or --help alone would be a usage error.
  if (request.help) {
    std::cout << help;
    return;
  }
  if (request.setup.scene.empty() || !request.frames) throw UsageError("--scene and --frames are required");

  sim::Simulation simulation(request.setup);
  for (std::uint64_t frame = 0; frame < *request.frames; ++frame) {
    simulation.step();
    // Checked after each frame, so that a run stops at the first bad state, before later frames
    // can hide it.
    simulation.checkHealth();
  }

  Platform& platform = simulation.platform();
  if (!request.screenshot.empty()) {
    requireWritten(platform.backend.images().savePng(platform.screenshot(), request.screenshot),
                   request.screenshot);
  }
  if (!request.dump.empty()) {
    std::ofstream file(request.dump);
    // A full disk may show only when the buffer is written out, hence the flush before the state
    // is tested. A file that could not be opened fails here too.
    requireWritten((file << sim::dump(platform, simulation.gamestate())).flush().good(), request.dump);
  }
}

}  // namespace

int main(int argc, char** argv) { return runProgram("skarnel-sim", argc, argv, simulate); }
