#pragma once

#include <string>

#include "platform/audio/mixer.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/text.hpp"

namespace platform {

/// What the engine needs of the machine that it runs on.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual Canvas& canvas() = 0;
  virtual Typesetter& typesetter() = 0;
  virtual Mixer& mixer() = 0;
  virtual const ImageCodec& images() const = 0;

  /// False when frames are drawn only on request.
  virtual bool hasWindow() const = 0;
  /// In pixels.
  virtual PixelSize windowSize() = 0;
  /// Keeps the screen from dimming and locking.
  virtual void keepAwake(bool awake) = 0;

  virtual bool setClipboard(const std::string& text) = 0;
};

}  // namespace platform
