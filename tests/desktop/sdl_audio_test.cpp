// SDL_mixer sound on the dummy driver: plays, loops, changes volume, stops,
// and survives data that is not a sound.
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "art/placeholder_sound.h"
#include "platform/core/log.h"

namespace {

using platform::Bytes;

class SdlAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  std::shared_ptr<const Bytes> sound(const char* name) {
    return std::make_shared<const Bytes>(art::placeholderSound(name, 200));
  }
};

TEST_F(SdlAudioTest, PlaysLoopsAndStopsOnTheDevice) {
  platform::SdlAudio audio;
  auto music = audio.play(sound("soundBg"), "soundBg", 0.5, true);
  auto click = audio.play(sound("click"), "click", 1.0, false);
  ASSERT_TRUE(audio.deviceOpen());
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_TRUE(audio.isPlaying(click));
  audio.setVolume(music, 0.1);
  EXPECT_TRUE(audio.isPlaying(music));
  audio.stop(click);
  EXPECT_FALSE(audio.isPlaying(click));
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(music));
  // A stale handle does nothing.
  audio.setVolume(click, 1.0);
  audio.stop(music);
}

TEST_F(SdlAudioTest, DataThatIsNotASoundIsLoggedAndSkipped) {
  platform::SdlAudio audio;
  platform::LogCapture log;
  auto junk = std::make_shared<const Bytes>(Bytes{'n', 'o', 'p', 'e'});
  auto h = audio.play(junk, "arrowsnd", 1.0, false);
  EXPECT_FALSE(audio.isPlaying(h));
  EXPECT_NE(log.text().find("arrowsnd"), std::string::npos) << log.text();
  // The same bad data again is not logged twice.
  int before = log.count("arrowsnd");
  audio.play(junk, "arrowsnd", 1.0, false);
  EXPECT_EQ(log.count("arrowsnd"), before);
}

TEST_F(SdlAudioTest, ReclaimDropsOnlySoundsNobodyHolds) {
  platform::SdlAudio audio;
  auto kept = sound("slide");
  audio.play(kept, "slide", 1.0, false);
  audio.play(sound("click"), "click", 1.0, false);
  audio.stopAll();
  EXPECT_EQ(audio.cachedSounds(), 2u);
  audio.reclaimMemory();
  // The art library still holds "slide"; "click" had no other owner.
  EXPECT_EQ(audio.cachedSounds(), 1u);
  kept.reset();
  audio.reclaimMemory();
  EXPECT_EQ(audio.cachedSounds(), 0u);
}

}  // namespace
