/*
 * Builds a whole WAV file in memory: a 44-byte header written field by field, low byte first, then
 * 16-bit samples of one sine tone. The pitch is hashed from the name, so a name keeps its tone
 * from run to run.
 */
#include "art/placeholder_sound.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace art {

namespace {

void put32(platform::Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(platform::Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(platform::Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

platform::Bytes placeholderSound(std::string_view className, int milliseconds) {
  constexpr std::uint32_t rate = 22050;
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : className) hash = (hash ^ c) * 16777619u;
  const double pitch = 330.0 + (hash % 24) * 30.0;  // 330..1020 Hz
  // 300 ms gives 6615 samples; zero or less counts as 1 ms, which gives 22.
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(std::max(milliseconds, 1)) / 1000;
  // Normally 220 samples, but at most half the sound, so the two ramps never overlap.
  const std::uint32_t fade = std::min<std::uint32_t>(rate / 100, samples / 2);

  platform::Bytes b;
  b.reserve(44 + samples * 2);
  putTag(b, "RIFF");
  // The size after this field and its tag: the 44-byte header less 8, plus the samples.
  put32(b, 36 + samples * 2);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, rate);
  put32(b, rate * 2);
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    double env = 1.0;
    if (i < fade) env = static_cast<double>(i) / fade;
    else if (samples - i <= fade) env = static_cast<double>(samples - i) / fade;
    double v = std::sin(2 * M_PI * pitch * i / rate) * env * 0.3;
    put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
  }
  return b;
}

}  // namespace art
