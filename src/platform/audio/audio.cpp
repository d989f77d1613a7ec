/*
 * Keeps a record for each channel of its occupant, end and volume, and passes plays, stops and
 * volumes on to the mixer. Whether a channel is busy is judged by game time, which `step`
 * advances, and not by asking the device. Each `occupy` raises the channel's serial; a `Playback`
 * remembers the one it was given, so an old handle goes dead once its channel is reused.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

bool Playback::playing() const {
  return audio_ && audio_->channels_[channel_].serial == serial_ &&
         audio_->channels_[channel_].end > audio_->now_;
}

double Playback::volume() const { return playing() ? audio_->channels_[channel_].volume : 0; }

void Playback::setVolume(double volume) const {
  if (!playing()) return;
  // Without this a running fade would overwrite the new volume at the next `step`.
  audio_->channels_[channel_].fade.reset();
  audio_->channels_[channel_].volume = volume;
  audio_->applyVolume(channel_);
}

void Playback::fade(double volume, Duration duration) const {
  // Starts from the present volume, so a fade that replaces another goes on without a jump.
  if (playing()) audio_->channels_[channel_].fade = {this->volume(), volume, audio_->now_, duration};
}

void Playback::stop() const {
  if (!playing() || channel_ == Audio::musicChannel) return;
  audio_->channels_[channel_].end = audio_->now_;
  audio_->mixer_.stop(channel_);
}

Sound Audio::loadSound(std::string_view path) { return {std::string(path), mixer_.load(directory_ / path)}; }

Music Audio::loadStream(std::string_view path) {
  return {std::string(path), mixer_.openStream(directory_ / path)};
}

Playback Audio::play(const Sound& sound) {
  ++playCounts_[sound.path];
  // The channel that has been free the longest: the device lags a little behind game time.
  const auto* quietest =
      std::ranges::min_element(channels_.data(), &channels_[musicChannel], {}, &Channel::end);
  // Even the earliest end is still ahead, so no voice is free; the empty `Playback` ignores every
  // call.
  if (quietest->end > now_) return {};

  const int channel = static_cast<int>(quietest - channels_.data());
  const Playback playback = occupy(channel, now_ + sound.clip.length);
  mixer_.play(channel, sound.clip);
  return playback;
}

Playback Audio::loop(const Music& music) {
  ++playCounts_[music.path];
  const Playback playback = occupy(musicChannel, Duration::max());
  mixer_.loopStream(music.stream);
  return playback;
}

void Audio::setMasterVolume(double volume) {
  masterVolume_ = volume;
  for (int channel = 0; channel <= musicChannel; ++channel) applyVolume(channel);
}

void Audio::step() {
  now_ += frameTime;
  for (int index = 0; index <= musicChannel; ++index) {
    Channel& channel = channels_[index];
    if (!channel.fade) continue;
    const Fade fade = *channel.fade;
    const std::chrono::duration<double> elapsed = now_ - fade.start;
    const bool arrived = now_ - fade.start >= fade.length;
    // Half a second into a two-second fade from 1 to 0 the ratio is 0.25 and the volume 0.75. A
    // fade of zero length has arrived at once, so nothing is divided by zero.
    channel.volume = arrived ? fade.to : std::lerp(fade.from, fade.to, elapsed / fade.length);
    if (arrived) channel.fade.reset();
    applyVolume(index);
  }
}

Playback Audio::occupy(int channel, Duration end) {
  // The fresh record also puts the volume back to 1 and drops a fade that the last occupant left
  // behind.
  channels_[channel] = {.serial = channels_[channel].serial + 1, .end = end};
  applyVolume(channel);
  return {*this, channel, channels_[channel].serial};
}

void Audio::applyVolume(int channel) {
  // Each factor is limited by itself: a master volume of 2 and a channel at 0.5 give 0.5, not 1.
  const double volume = std::clamp(channels_[channel].volume, 0.0, 1.0) * std::clamp(masterVolume_, 0.0, 1.0);
  if (channel == musicChannel) {
    mixer_.setStreamVolume(volume);
  } else {
    mixer_.setVolume(channel, volume);
  }
}

}  // namespace platform
