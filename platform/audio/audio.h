#pragma once
// Sound: effects and music played from an art library's WAV data by class
// name. One interface; the desktop plays through SDL_mixer, tests record.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/symbol.h"

namespace platform {

// Names one playing sound. Once the sound ends or is stopped the handle is
// stale and every call with it does nothing.
struct SoundHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SoundHandle&) const = default;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Volume 0..1 (clamped). A loop plays until stopped. Missing or unplayable
  // data gives an empty handle and one log line.
  virtual SoundHandle play(std::shared_ptr<const Bytes> data, std::string className, double volume, bool loop) = 0;
  virtual void setVolume(SoundHandle sound, double volume) = 0;
  virtual void stop(SoundHandle sound) = 0;
  virtual void stopAll() = 0;
  virtual bool isPlaying(SoundHandle sound) const = 0;
  // Drops decoded data nothing plays; the memory-reclaim request lands here.
  virtual void reclaimMemory() {}
};

// Plays the library's sound of that class name; logs when the art lacks it.
SoundHandle playSound(Audio& audio, const SymbolLibrary& library, std::string_view className, double volume,
                      bool loop);

// Volumes from the game are clamped to 0..1; NaN is silence.
double clampVolume(double v);

}  // namespace platform
