#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvan {

inline constexpr std::string_view AD_NETWORK_LINK = "adcountrynetwork/";
inline constexpr int MORE_APPS_ID = 1;

/// The addresses of the maker's ad and catalogue service.
class Cloud {
 public:
  explicit Cloud(const std::string& serverAddress)
      : SERVER_ADDR(serverAddress), SERVER_MEDIA(serverAddress + "media/") {}

  const std::string SERVER_ADDR;
  const std::string SERVER_MEDIA;
  /// The host's number at the service.
  std::optional<int> APPLICATION_ID;

  /// The ads of the service and its catalogue need this first.
  void initCloud(int applicationNumber) { APPLICATION_ID = applicationNumber; }
  const std::string& get_media() const { return SERVER_MEDIA; }

  /// The address of one item of a collection such as "ads/". The item cannot add to the path.
  std::string addressOf(std::string_view collection, std::string_view item) const;
  /// That of the host's own item. Throws std::logic_error before `initCloud`.
  std::string addressOf(std::string_view collection) const;
};

}  // namespace zelvan
