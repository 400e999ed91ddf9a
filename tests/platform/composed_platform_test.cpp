// The composed platform wires its parts together: touches that reach the
// stage, scripted or real, keep the user from going idle.
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace {

TEST(ComposedPlatform, TouchesOnTheStageKeepTheUserPresent) {
  platform::HeadlessPlatform p;
  int idles = 0;
  p.lifecycle().onUserIdle([&] { ++idles; });
  for (int i = 0; i < 6; ++i) {
    p.frames().advance(30'000);
    p.display().post(platform::Stage::PointerKind::Down, {10, 10});
    p.display().post(platform::Stage::PointerKind::Up, {10, 10});
  }
  p.frames().advance(30'000);
  EXPECT_EQ(idles, 0);
  p.frames().advance(31'000);
  EXPECT_EQ(idles, 1);
}

}  // namespace
