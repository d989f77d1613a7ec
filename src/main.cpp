/*
 * Reads the command line, builds the window backend, the platform on top of it, the desktop
 * services and the game, and then hands control to the backend. `runProgram` calls `play` and
 * turns its exceptions into an exit status. The locals are destroyed in reverse order, so the game
 * goes before the services and the platform that it was built from.
 */
#include <iostream>
#include <optional>

#include "game/desktop_services.hpp"
#include "game/game.hpp"
#include "platform/core/launch.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/storage/files.hpp"

namespace {

using namespace platform;

constexpr std::string_view appName = "skarnel";

constexpr std::string_view help = R"(Usage: skarnel [--window WxH] [--fullscreen] [--documents DIR]

  --window WxH     the size of the window (1280x720)
  --fullscreen     fill the screen
  --documents DIR  where the saved record is kept ($XDG_DATA_HOME/skarnel)
  --help           show this text

Drag the joystick to run. The button A on the screen or the space bar jumps;
the button B or the key C fires.
)";

void play(CommandLine& commandLine) {
  Directories directories{.resources = resourceDirectory(appName)};
  WindowConfig window{.title = "Skarnel", .icon = directories.resources / "icon.png"};
  while (commandLine.next()) {
    if (commandLine.is("--window")) {
      window.size = commandLine.size();
    } else if (commandLine.is("--fullscreen")) {
      window.fullscreen = true;
    } else if (commandLine.is("--documents")) {
      directories.documents = commandLine.text();
    } else if (commandLine.is("--help")) {
      std::cout << help;
      // Leaves before the backend is built, so asking for help opens no window.
      return;
    } else {
      commandLine.rejectOption();
    }
  }
  // Waits until the options are read, so that the default is looked up only when none was given.
  if (directories.documents.empty()) directories.documents = defaultDocumentsDirectory(appName);

  SdlBackend backend(window);
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch() / 1s);
  Platform platform(backend, {.directories = directories, .seed = seed});
  game::DesktopServices desktop(platform);
  // Starts empty so that the game can be built inside the callback below and still be there during
  // `run`.
  std::optional<game::Game> game;
  backend.openWindowDuring([&] { game.emplace(platform, desktop.services()); });
  backend.run(platform);
}

}  // namespace

int main(int argc, char** argv) { return runProgram(appName, argc, argv, play); }
