#include "zelvan/core/cloud.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/net/url.hpp"

namespace zelvan {

std::string Cloud::addressOf(std::string_view collection, std::string_view item) const {
  return fmt::format("{}{}{}/", SERVER_ADDR, collection, platform::percentEncode(item));
}

std::string Cloud::addressOf(std::string_view collection) const {
  if (!APPLICATION_ID) throw std::logic_error("zelvan: the service is used before initCloud");
  return addressOf(collection, std::to_string(*APPLICATION_ID));
}

}  // namespace zelvan
