#include "zelvan/ads/promotion.hpp"

#include <optional>

#include "platform/storage/json_store.hpp"

namespace zelvan {
namespace {

using platform::HttpResponse;

std::optional<std::string_view> bannerWidthIn(std::string_view page) {
  constexpr std::string_view marker = "Z2E_bannerWidth = '";
  constexpr std::size_t length = 3;
  for (std::size_t at = page.find(marker); at != std::string_view::npos; at = page.find(marker, at + 1)) {
    const std::string_view rest = page.substr(at + marker.size());
    if (rest.size() > length && rest.substr(length).starts_with("';")) return rest.substr(0, length);
  }
  return std::nullopt;
}

}  // namespace

void Promotion::moreapps(std::function<void(const nlohmann::json&)> callback) {
  get(cloud_.addressOf("moreapps/", std::to_string(MORE_APPS_ID)),
      [callback = std::move(callback)](const HttpResponse& response) {
        if (response.ok()) callback(platform::parseJson(response.text).value_or(nullptr));
      });
}

void Promotion::isPromoted(const std::string& address, std::string width,
                           std::function<void(bool)> callback) {
  get(address, [width = std::move(width), callback = std::move(callback)](const HttpResponse& response) {
    callback(response.ok() && bannerWidthIn(response.text) == width);
  });
}

void Promotion::appPromo() {
  getText(cloud_.addressOf("addecision/", std::to_string(APP_PROMO)), [](const std::string&) {});
}

}  // namespace zelvan
