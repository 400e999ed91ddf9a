#include "platform/net/progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ProgressThrottle;

// Feeds a download in writes of `piece` bytes and returns what was reported.
std::vector<std::uint64_t> reports(std::optional<std::uint64_t> total, std::uint64_t size, std::uint64_t piece,
                                   std::uint64_t maxStep) {
  ProgressThrottle t(total, maxStep);
  std::vector<std::uint64_t> out;
  for (std::uint64_t loaded = 0; loaded < size;) {
    loaded = std::min(size, loaded + piece);
    if (t.due(loaded)) {
      t.reported(loaded);
      out.push_back(loaded);
    }
  }
  return out;
}

std::uint64_t percent(std::uint64_t loaded, std::uint64_t total) { return loaded * 100 / total; }

// A 20 KB package in small writes moves the bar at every whole per cent,
// once each, and the last report is the whole file.
TEST(ProgressThrottle, SmallPackageIsReportedAtEveryPerCent) {
  constexpr std::uint64_t kSize = 20 * 1024;
  const auto seen = reports(kSize, kSize, 64, 4096);
  ASSERT_EQ(seen.size(), 100u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(percent(seen[i], kSize), i + 1) << "report " << i << " at " << seen[i];
    // The first write past the per cent, not a later one.
    EXPECT_LT(percent(seen[i] - 64, kSize), i + 1) << "report " << i << " came late";
  }
  EXPECT_EQ(seen.back(), kSize);
}

TEST(ProgressThrottle, StepsBoundTheGapsWherePerCentsAreWide) {
  struct Case {
    const char* what;
    std::optional<std::uint64_t> total;
    std::uint64_t size, piece, maxStep;
    std::vector<std::uint64_t> expected;
  };
  const Case cases[] = {
      // No length from the server: by bytes alone, and the end is not known.
      {"unknown size", std::nullopt, 20 * 1024, 512, 4096, {4096, 8192, 12288, 16384, 20480}},
      // 1 % of 1 MB is 10 KB: the byte step keeps the reports coming.
      {"large file", 1'000'000, 40'000, 1000, 4096, {5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000}},
      // One write holds it all: one report.
      {"all at once", 12'000, 12'000, 12'000, 4096, {12'000}},
      // Writes larger than a per cent: every write counts.
      {"coarse writes", 10'000, 10'000, 2500, 4096, {2500, 5000, 7500, 10000}},
      // A zero length is no length.
      {"zero total", 0, 9000, 3000, 4096, {6000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(reports(c.total, c.size, c.piece, c.maxStep), c.expected);
  }
}

TEST(ProgressThrottle, NothingTwiceAndTheFinalReportOnlyWhenNew) {
  ProgressThrottle t(1000, 4096);
  EXPECT_FALSE(t.due(0));
  EXPECT_FALSE(t.said(0));
  EXPECT_TRUE(t.due(10));
  t.reported(10);
  EXPECT_FALSE(t.due(10));
  EXPECT_FALSE(t.due(5));
  EXPECT_TRUE(t.said(10));
  EXPECT_FALSE(t.said(15));
  EXPECT_TRUE(t.due(1000));
}

}  // namespace
