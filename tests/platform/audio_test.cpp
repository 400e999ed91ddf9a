// Sound: what the headless back end records is what the game asked for;
// stale handles are harmless; WAV headers from art are read defensively.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/audio/recording_audio.h"
#include "platform/audio/wav_info.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

using namespace platform;

namespace {

// Writes the lowest byte first, as WAV requires, whatever the byte order of the host. For example
// 8000, or 0x1F40, becomes 40 1F 00 00.
void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
// Copies exactly four characters, so the text must have at least four. The trailing space in "fmt
// " is part of the tag.
void tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(t[i]));
}

// 16-bit mono PCM of the given length, with an optional extra chunk before
// the data (odd-sized, so the padding rule matters).
Bytes makeWav(int rate, std::int64_t ms, bool extraChunk = false) {
  // Two bytes a sample on one channel: 8000 Hz for 100 ms gives 8000 * 2 * 100 / 1000 = 1600
  // bytes. The 64-bit ms widens the product before the division.
  std::uint32_t dataBytes = std::uint32_t(rate * 2 * ms / 1000);
  Bytes b;
  tag(b, "RIFF");
  // Holds the place of the RIFF size, which is filled in at the end when the length is known.
  put32(b, 0);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, std::uint32_t(rate));
  put32(b, std::uint32_t(rate * 2));
  put16(b, 2);
  put16(b, 16);
  if (extraChunk) {
    tag(b, "LIST");
    // The size says 3 but four bytes follow, because RIFF pads chunks to an even length. A reader
    // that steps by 3 alone would look for the data tag one byte too early.
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
  }
  tag(b, "data");
  put32(b, dataBytes);
  b.resize(b.size() + dataBytes, 0);
  // The size leaves out the RIFF tag and the size field itself. A 100 ms file at 8000 Hz has 44 +
  // 1600 bytes, so 1636 is stored.
  std::uint32_t riff = std::uint32_t(b.size() - 8);
  std::memcpy(b.data() + 4, &riff, 4);
  return b;
}

std::shared_ptr<const Bytes> wav(std::int64_t ms) { return std::make_shared<const Bytes>(makeWav(8000, ms)); }

}  // namespace

TEST(RecordingAudio, RecordsPlaysVolumesAndStopsInOrder) {
  RecordingAudio audio;
  auto music = audio.play(wav(100), "soundBg", 1.0, true);
  auto click = audio.play(wav(100), "clicksnd", 0.4, false);
  audio.setVolume(music, 0.25);
  audio.stop(click);
  // played() keeps a sound after it stops, with the volume it started at, whereas playing() lists
  // what still sounds, at its current volume. That is why the music shows 0.25 further down.
  ASSERT_EQ(audio.played().size(), 2u);
  EXPECT_EQ(audio.played()[0].className, "soundBg");
  EXPECT_TRUE(audio.played()[0].loop);
  EXPECT_DOUBLE_EQ(audio.played()[1].volume, 0.4);

  auto now = audio.playing();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].className, "soundBg");
  EXPECT_DOUBLE_EQ(now[0].volume, 0.25);
  EXPECT_TRUE(audio.isPlaying("soundBg"));
  EXPECT_FALSE(audio.isPlaying(click));

  using K = RecordingAudio::Event::Kind;
  std::vector<K> kinds;
  for (const auto& e : audio.events()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Play, K::Volume, K::Stop}));

  audio.stopAll();
  EXPECT_TRUE(audio.playing().empty());
  EXPECT_EQ(audio.stopAllCount(), 1);
  EXPECT_EQ(audio.played().size(), 2u);  // history stays
}

TEST(RecordingAudio, StaleAndEmptyHandlesChangeNothing) {
  RecordingAudio audio;
  auto h = audio.play(wav(100), "a", 1, false);
  audio.stop(h);
  // The count is taken after one play and one stop. Stopped, empty and never-issued handles must
  // all leave it unchanged, so a stale call is not even recorded.
  size_t events = audio.events().size();
  audio.setVolume(h, 0.5);
  audio.stop(h);
  audio.setVolume(SoundHandle{}, 0.5);
  audio.stop(SoundHandle{});
  audio.setVolume(SoundHandle{999}, 0.5);
  EXPECT_EQ(audio.events().size(), events);
  // A new sound never reuses an old handle.
  auto h2 = audio.play(wav(100), "b", 1, false);
  EXPECT_NE(h2, h);
  EXPECT_FALSE(audio.isPlaying(h));
}

TEST(RecordingAudio, VolumesAreClampedAndNaNIsSilence) {
  struct Case {
    double in, out;
  } cases[] = {{-1, 0}, {0, 0}, {0.5, 0.5}, {1, 1}, {7, 1}, {std::numeric_limits<double>::quiet_NaN(), 0},
               {std::numeric_limits<double>::infinity(), 1}};
  RecordingAudio audio;
  // Both ways of setting a volume go through the same limits, so each value is tried at the start
  // of a sound and again on the running one. NaN needs a rule of its own because no ordered
  // comparison with it holds.
  for (const auto& c : cases) {
    auto h = audio.play(wav(10), "s", c.in, true);
    EXPECT_DOUBLE_EQ(audio.volumeOf(h), c.out) << c.in;
    audio.setVolume(h, c.in);
    EXPECT_DOUBLE_EQ(audio.volumeOf(h), c.out) << c.in;
  }
}

TEST(RecordingAudio, MissingDataPlaysNothingAndSaysSo) {
  LogCapture log;
  RecordingAudio audio;
  // A null pointer and an empty buffer are treated alike: an empty handle, nothing in the history
  // and one log line each.
  EXPECT_FALSE(audio.play(nullptr, "ghost", 1, false));
  EXPECT_FALSE(audio.play(std::make_shared<const Bytes>(), "empty", 1, false));
  EXPECT_TRUE(audio.played().empty());
  EXPECT_EQ(log.count("audio: no data"), 2);

  auto lib = std::make_shared<SymbolLibrary>();
  lib->addSound("arrowsnd", makeWav(8000, 50));
  auto h = playSound(audio, *lib, "arrowsnd", 1, false);
  EXPECT_TRUE(audio.isPlaying(h));
  // An unknown name also gives an empty handle, with a log line that names the sound.
  EXPECT_FALSE(playSound(audio, *lib, "nosuchsnd", 1, false));
  EXPECT_EQ(log.count("no sound \"nosuchsnd\""), 1);
}

TEST(RecordingAudio, WithAClockEffectsEndAfterTheirLength) {
  Clock clock;
  // Given a clock, the back end ends a sound that does not loop once its WAV length has passed.
  // 1500 ms at 8000 Hz is 24000 bytes at 16000 a second, so it still plays at 1499 and is over at
  // exactly 1500.
  RecordingAudio audio(&clock);
  auto effect = audio.play(wav(1500), "door", 1, false);
  auto music = audio.play(wav(1500), "soundBg", 1, true);
  auto odd = audio.play(std::make_shared<const Bytes>(Bytes{1, 2, 3}), "notwav", 1, false);
  clock.setNow(1499);
  EXPECT_TRUE(audio.isPlaying(effect));
  clock.setNow(1500);
  EXPECT_FALSE(audio.isPlaying(effect));
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_TRUE(audio.isPlaying(odd));  // length unknown: until stopped
  EXPECT_EQ(audio.playing().size(), 2u);
}

TEST(WavInfo, ReadsLengthAndSkipsOtherChunks) {
  auto info = readWavInfo(makeWav(22050, 2000, true));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->bitsPerSample, 16);
  // 2000 ms at 22050 Hz is 88200 bytes, and 88200 / 44100 bytes a second gives back two seconds,
  // provided the padded LIST chunk was stepped over correctly.
  EXPECT_EQ(info->durationMs(), 2000);
}

TEST(WavInfo, MalformedHeadersAreRefusedNeverOverread) {
  Bytes good = makeWav(8000, 100);
  // Every truncation of a good file: no read past the end (ASan-checked).
  for (size_t n = 0; n < 60; ++n) {
    // The lengths run from 0 to 59, which covers each cut inside the 44-byte header and a few
    // inside the samples. A cut file may still be accepted, but its data size must fit what is
    // left.
    Bytes cut(good.begin(), good.begin() + std::min(n, good.size()));
    auto info = readWavInfo(cut);
    if (info) {
      EXPECT_LE(info->dataBytes, cut.size());
    }
  }
  // A data chunk claiming more than is there plays what is there.
  Bytes longClaim = good;
  longClaim.resize(good.size() - 400);
  auto info = readWavInfo(longClaim);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->dataBytes, 1600u - 400u);

  Bytes notRiff = good;
  notRiff[0] = 'X';
  EXPECT_FALSE(readWavInfo(notRiff));
  Bytes zeroRate = good;
  // A zero rate would leave nothing to divide by when working out the duration, so the header is
  // refused.
  std::memset(zeroRate.data() + 24, 0, 8);  // sample rate and byte rate
  EXPECT_FALSE(readWavInfo(zeroRate));
  Bytes hugeChunk = makeWav(8000, 100, true);
  // The LIST chunk starts at 36, after 12 bytes of RIFF header and 24 of format chunk, so its body
  // starts at 44. In 32-bit arithmetic 44 + 0xfffffff0 wraps to 28, back inside the header, so the
  // reader must not trust such a sum.
  std::uint32_t big = 0xfffffff0u;
  std::memcpy(hugeChunk.data() + 36 + 4, &big, 4);  // the LIST chunk's size
  EXPECT_FALSE(readWavInfo(hugeChunk));
}
