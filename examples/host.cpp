// A host of the SDK: it counts its launches, lists the service's products and shows an ad. Escape brings
// up the exit prompt. With --headless it opens no window, and ends once the products are listed. What stops
// it, such as another host on the same documents, is told in one line.

#include <iostream>
#include <string>
#include <vector>

#include "platform/display/text.hpp"
#include "platform/net/url.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "zelvan/desktop_services.hpp"
#include "zelvan/zelvan.hpp"

namespace {

int host(std::vector<std::string> arguments) {
  const bool headless = std::erase(arguments, "--headless") > 0;
  const auto server = arguments.size() == 2 ? platform::parseUrl(arguments[1]) : std::nullopt;
  if (!server) {
    std::cerr << "usage: zelvan-host [--headless] DOCUMENTS_DIRECTORY http://SERVICE/\n";
    return 2;
  }

  zelvan::Config config = zelvan::Config::built();
  config.serverAddress = arguments[1];
  config.probeHost = server->host;
  config.probePort = server->port;

  platform::SdlBackend backend({.title = "A host of zelvan", .headless = headless});
  platform::Platform app(backend, {.directories = {.resources = ".", .documents = arguments[0]}});
  zelvan::DesktopServices desktop(app);
  zelvan::Zelvan sdk(app, desktop.all(), config);
  sdk.settings.initSettings("settings");
  sdk.cloud.initCloud(7);

  platform::Text& page = platform::addText(app.overlay.view, platform::contentCentre, "", {.size = 64});
  const auto say = [&](const std::string& line) {
    app.console.print("{}", line);
    page.setText(page.text() + line + "\n");
  };

  const double launches = sdk.settings.getDisplays("launch");
  say(fmt::format("Launch {}", launches));
  if (launches >= 3) sdk.retention.appRater("123456789", "Enjoying it?", "Please take a moment to rate us.");
  sdk.retention.dailyBonus();
  sdk.exitPrompt.setExitAd();

  sdk.catalogue.loadProducts([&](const nlohmann::json& products, const zelvan::Catalogue::Buy&) {
    say(fmt::format("Products: {}", products.size()));
    for (const auto& product : products.items()) say(product.key());
    if (headless) {
      app.requestExit();
    } else {
      sdk.ads.getAd();
    }
  });

  backend.run(app);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return host({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "zelvan-host: " << error.what() << '\n';
    return 1;
  }
}
