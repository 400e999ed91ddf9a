#pragma once
// Just enough of a RIFF/WAVE header to know how long a sound lasts, read
// defensively: art data are outside data.
#include <cstdint>
#include <optional>

#include "platform/display/symbol.h"

namespace platform {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t byteRate = 0;
  std::uint32_t dataBytes = 0;
  std::int64_t durationMs() const;
};

// nullopt for anything that is not a well-formed PCM-like WAVE file.
std::optional<WavInfo> readWavInfo(const Bytes& data);

}  // namespace platform
