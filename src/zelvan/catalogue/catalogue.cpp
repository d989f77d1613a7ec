#include "zelvan/catalogue/catalogue.hpp"

#include <utility>

#include "platform/net/tcp_probe.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json_store.hpp"

namespace zelvan {
namespace {

using nlohmann::json;
using platform::DownloadEvent;
using Phase = DownloadEvent::Phase;

constexpr auto probeTimeout = 1s;

std::string describe(const DownloadEvent& event) {
  const std::int64_t transferred = event.bytesTransferred;
  const std::int64_t estimated = event.bytesEstimated;
  if (event.phase == Phase::began) {
    return estimated > 0 ? fmt::format("Download starting, estimated size: {}", estimated)
                         : "Download starting, size unknown";
  }
  if (event.phase == Phase::progress) {
    return estimated > 0 ? fmt::format("Download progress: {} of estimated: {}", transferred, estimated)
                         : fmt::format("Download progress: {}", transferred);
  }
  return fmt::format("Download complete, total bytes transferred: {}", transferred);
}

}  // namespace

/// One call of `loadProducts`.
struct Catalogue::Load {
  /// Empty once it has been called.
  OnDone onDone;
  OnProgress onProgress;
  int downloads = 0;
  int begun = 0;
  int over = 0;
};

Catalogue::~Catalogue() {
  if (awaited_.empty()) return;
  // A save of any other key has put them in the file.
  for (const std::string& id : awaited_) products().erase(id);
  save();
}

json& Catalogue::products() {
  json& stored = settings_.getSettings("products", json::object());
  if (!stored.is_object()) stored = json::object();
  return stored;
}

void Catalogue::save() {
  // Moved out and back in: a copy would take the place of the records that the host refers to.
  settings_.setSettings("products", std::move(products()), Persist::yes);
}

void Catalogue::loadProducts(OnDone onDone, OnProgress onProgress) {
  products();
  const auto load = std::make_shared<Load>(Load{std::move(onDone), std::move(onProgress)});
  if (!isConnected()) {
    finish(*load);
    return;
  }
  get(cloud_.addressOf("store/"), [this, load](const platform::HttpResponse& response) {
    if (response.ok()) addNewProducts(load, response.text);
    if (load->downloads == 0) finish(*load);
  });
}

void Catalogue::addNewProducts(const std::shared_ptr<Load>& load, const std::string& answer) {
  const json entries = platform::parseJson(answer).value_or(nullptr);
  if (!entries.is_array()) {
    console_.print("Catalogue not read: it is no JSON array");
    return;
  }
  for (const json& entry : entries) {
    try {
      Product product = readProduct(entry);
      if (!products().contains(product.id)) add(load, std::move(product));
    } catch (const BadProduct& fault) {
      console_.print("Product skipped: {}", fault.what());
    }
  }
}

void Catalogue::add(const std::shared_ptr<Load>& load, Product product) {
  ++load->downloads;
  awaited_.insert(product.id);
  products()[product.id] = std::move(product.record);

  const auto listener = [this, load, id = product.id, number = 0](const DownloadEvent& event) mutable {
    if (event.phase == Phase::began) number = ++load->begun;
    if (event.phase == Phase::ended || event.phase == Phase::failed) {
      endDownload(load, id, event.phase == Phase::ended);
    }
    // Last, since it may destroy the catalogue.
    if (event.phase != Phase::failed && load->onProgress) {
      load->onProgress(fmt::format("{}, file {} of {}", describe(event), number, load->downloads));
    }
  };
  services_.http->download(owner_, cloud_.SERVER_MEDIA + product.imagePath,
                           platform_.directories.documents / product.imageFile, listener);
}

void Catalogue::endDownload(const std::shared_ptr<Load>& load, const std::string& id, bool arrived) {
  awaited_.erase(id);
  if (!arrived) products().erase(id);
  if (++load->over == load->downloads) {
    save();
    after(1000ms, [this, load] { finish(*load); });
  }
  if (!arrived) finish(*load);
}

void Catalogue::finish(Load& load) {
  if (const OnDone onDone = std::exchange(load.onDone, nullptr)) {
    onDone(products(), std::bind_front(&Catalogue::buy, this));
  }
}

void Catalogue::buy(const std::string&, double, const std::string& currencyKey,
                    const std::function<void()>& callback) {
  settings_.getSettings(currencyKey, 0);
  buyCallback = callback;
  callback();
}

void Catalogue::loadCustom(const std::string& name,
                           const std::function<void(const std::optional<json>&)>& callback) const {
  callback(platform::parseTable(platform::readFile(platform_.directories.documents / name).value_or("")));
}

bool Catalogue::isConnected() const {
  const bool connected = platform::canConnect(config_.probeHost, config_.probePort, probeTimeout);
  console_.print("{}", connected ? "Internet access is available" : "Internet access is not available");
  return connected;
}

}  // namespace zelvan
