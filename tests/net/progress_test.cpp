#include "platform/net/progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ProgressFeed;

// Writes between two frames make one report, of the latest count; a frame
// with nothing new reports nothing; the final count is said once.
TEST(ProgressFeed, ArrivalsBetweenFramesMakeOneReportOfTheLatestCount) {
  ProgressFeed feed;
  std::vector<int> posted;
  std::vector<std::uint64_t> said;
  auto frame = [&] {
    if (const auto n = feed.take()) said.push_back(*n);
  };
  // Two writes before the game's next frame: one post, one report of both.
  posted.push_back(feed.arrived(16 * 1024));
  posted.push_back(feed.arrived(23 * 1024));
  frame();
  EXPECT_EQ(posted, (std::vector<int>{1, 0}));
  EXPECT_EQ(said, (std::vector<std::uint64_t>{23 * 1024}));
  EXPECT_FALSE(feed.last(23 * 1024)) << "the whole file was said already";

  // A write after the report was taken posts again.
  ProgressFeed slow;
  EXPECT_TRUE(slow.arrived(100));
  EXPECT_EQ(slow.take(), std::optional<std::uint64_t>(100));
  EXPECT_TRUE(slow.arrived(200));
  EXPECT_EQ(slow.take(), std::optional<std::uint64_t>(200));
  EXPECT_FALSE(slow.take()) << "nothing new, nothing said";
  EXPECT_EQ(slow.last(300), std::optional<std::uint64_t>(300));
}

}  // namespace
