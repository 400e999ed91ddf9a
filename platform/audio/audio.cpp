/*
 * Looks up a sound's data by class name and passes it to the back end, with the volume as given.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform {

double clampVolume(double v) {
  // std::clamp would return NaN unchanged, since each comparison with NaN is false.
  if (std::isnan(v)) return 0;
  return std::clamp(v, 0.0, 1.0);
}

SoundHandle playSound(Audio& audio, const SymbolLibrary& library, std::string_view className, double volume,
                      bool loop) {
  auto data = library.sound(className);
  if (!data) {
    logLine("audio: no sound \"" + std::string(className) + "\" in the art");
    return {};
  }
  return audio.play(std::move(data), std::string(className), volume, loop);
}

}  // namespace platform
