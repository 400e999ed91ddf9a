#include "platform/audio/wav_info.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

std::int64_t WavInfo::durationMs() const {
  if (byteRate == 0) return 0;
  return std::int64_t(dataBytes) * 1000 / byteRate;
}

std::optional<WavInfo> readWavInfo(const Bytes& data) {
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WavInfo info;
  bool haveFormat = false;
  size_t pos = 12;
  while (data.size() - pos >= 8) {
    const std::uint8_t* chunk = data.data() + pos;
    std::uint32_t size = le32(chunk + 4);
    size_t avail = data.size() - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || avail < 16) return std::nullopt;
      info.channels = le16(chunk + 10);
      info.sampleRate = int(le32(chunk + 12));
      info.byteRate = le32(chunk + 16);
      info.bitsPerSample = le16(chunk + 22);
      if (info.channels == 0 || info.sampleRate <= 0 || info.byteRate == 0) return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;
      // A data chunk that claims more than the file holds plays what is there.
      info.dataBytes = std::uint32_t(std::min<size_t>(size, avail));
      return info;
    }
    // Chunks are padded to an even size; stop cleanly on a size past the end.
    size_t step = 8 + size_t(size) + (size & 1);
    if (step > data.size() - pos) return std::nullopt;
    pos += step;
  }
  return std::nullopt;
}

}  // namespace platform
