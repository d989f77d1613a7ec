/*
 * Walks the system's list of interfaces anew on each call and answers false when it cannot be had;
 * a running interface need not reach the internet.
 */
#include "platform/services/desktop_network_status.hpp"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

bool DesktopNetworkStatus::isConnected() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    connected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return connected;
}

}  // namespace platform
