// The request log's queue: an output that takes nothing holds no caller.
#include "server/log_queue.h"

#include <gtest/gtest.h>

#include "tests/server/log_lines.h"

namespace tests {
namespace {

using Lines = std::vector<std::string>;

TEST(LogQueue, LinesPastItsRoomAreDroppedAndCountedOnceTheOutputFlows) {
  constexpr std::size_t kRoom = 3;
  LogLines out;
  out.shut();
  {
    server::LogQueue log(out.sink(), kRoom);
    log.push("first");
    ASSERT_TRUE(out.waitFor([](const Lines&, int waiting) { return waiting == 1; })) << "the writer holds the first line";
    for (int i = 0; i < 10; ++i) log.push("line " + std::to_string(i));
    EXPECT_EQ(log.dropped(), 7u);
    out.open();
    ASSERT_TRUE(out.waitFor([](const Lines& lines, int) { return lines.size() == 5; }));
    log.push("after");
  }
  const Lines want = {"first", "line 0", "line 1", "line 2", "(7 log lines dropped: the log output was stalled)",
                      "after"};
  EXPECT_EQ(out.lines(), want);
}

// Stopping waits for the output a while, then leaves a stalled one behind.
TEST(LogQueue, AnOutputStalledForGoodDoesNotHoldItsEnd) {
  LogLines out;
  out.shut();
  {
    server::LogQueue log(out.sink());
    log.push("stuck");
    ASSERT_TRUE(out.waitFor([](const Lines&, int waiting) { return waiting == 1; }));
  }
  out.open();
  EXPECT_TRUE(out.waitFor([](const Lines& lines, int) { return lines.size() == 1; }));
}

}  // namespace
}  // namespace tests
