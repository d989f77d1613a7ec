#include "zelvan/core/config.hpp"

namespace zelvan {

Config Config::built() {
  return {.serverAddress = ZELVAN_SERVER_ADDR,
          .probeHost = ZELVAN_PROBE_HOST,
          .fullScreenAndroidId = ZELVAN_FULL_SCREEN_ANDROID_ID,
          .videoAppId = ZELVAN_VIDEO_APP_ID,
          .shareLink = ZELVAN_SHARE_LINK,
          .nookAppNumber = ZELVAN_NOOK_APP_NUMBER};
}

}  // namespace zelvan
