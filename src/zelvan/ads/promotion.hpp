#pragma once

#include "zelvan/core/cloud.hpp"
#include "zelvan/core/feature.hpp"

namespace zelvan {

/// Helps the host to promote the maker's other applications.
class Promotion : public Feature {
 public:
  Promotion(const Context& context, const Cloud& cloud)
      : Feature(context), APP_PROMO(context.platform.system.isAndroid() ? 22 : 21), cloud_(cloud) {}

  const int APP_PROMO;

  /// `callback` gets the list as the service sent it, or null for an answer that is not JSON. It is not
  /// called when the request fails.
  void moreapps(std::function<void(const nlohmann::json&)> callback);
  /// Whether the page at the address announces a banner of that width, a text of three characters.
  void isPromoted(const std::string& address, std::string width, std::function<void(bool)> callback);
  /// Asks the ad decision for `APP_PROMO`; the answer has no effect.
  void appPromo();

 private:
  const Cloud& cloud_;
};

}  // namespace zelvan
