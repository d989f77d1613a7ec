#pragma once

namespace platform {

/// How a phone shares its speaker between applications.
class AudioSession {
 public:
  virtual ~AudioSession() = default;

  /// Without it the other two mean nothing.
  virtual bool supportsSessionProperty() const = 0;
  /// Lets other applications' audio go on alongside this one's.
  virtual void setAmbientMixMode() = 0;
  virtual bool otherAudioIsPlaying() const = 0;
};

/// A desktop mixes all applications anyway, and does not tell one about the others.
class DesktopAudioSession final : public AudioSession {
 public:
  bool supportsSessionProperty() const override { return false; }
  void setAmbientMixMode() override {}
  bool otherAudioIsPlaying() const override { return false; }
};

}  // namespace platform
