// Lets the bot play 200 times, as every hero in turn, and fails if memory has grown since the 20th.
#include <unistd.h>

#include <fstream>

#include "bench/draw_fully.hpp"
#include "sim/simulation.hpp"

namespace {

using namespace game;
using namespace platform;

double residentMegabytes() {
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void playUntil(sim::Simulation& simulation, int plays) {
  GameState& gamestate = simulation.gamestate();
  for (int frame = 0; gamestate.options[Slot::deaths] < plays; ++frame) {
    if (simulation.platform().scenes.currentName() == "gameover") {
      gamestate.character = heroes.at(gamestate.options[Slot::deaths] % heroCount).hero;
    }
    simulation.step();
    simulation.checkHealth();
    // Textures count too. Not by way of screenshots, whose buffers leave holes of megabytes in the heap.
    if (frame % 400 == 0) bench::drawFully(simulation.platform());
  }
}

void endure(CommandLine& /*commandLine*/) {
  // With a partly filled cache the driver may load its shader compiler late, which would pass for growth.
  SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  std::ostream ignored(nullptr);
  sim::Simulation simulation(
      {.scene = "menu", .pilot = sim::PilotKind::bot, .console = {ignored, std::cerr}});
  playUntil(simulation, 20);
  const double early = residentMegabytes();
  playUntil(simulation, 200);
  const double late = residentMegabytes();

  fmt::print("memory_after_20_plays_mb {:.1f}\nmemory_after_200_plays_mb {:.1f}\n", early, late);
  if (!(late < 1.05 * early)) throw std::runtime_error("memory has grown by more than 5 %");
}

}  // namespace

int main(int argc, char** argv) { return runProgram("skarnel-endurance", argc, argv, endure); }
