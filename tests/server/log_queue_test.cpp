// The request log's queue: an output that takes nothing holds no caller.
#include "server/log_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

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

// Lines of a batch already written take no room: while the writer is on a
// batch's last line, the queue takes a full room of lines again.
TEST(LogQueue, LinesWrittenFromABatchFreeTheirRoom) {
  constexpr std::size_t kRoom = 3;
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    std::string heldAt;  // the line the sink is held on, "" when it runs
    std::set<std::string> holds;
    Lines lines;
  };
  auto gate = std::make_shared<Gate>();
  gate->holds = {"first", "c"};
  auto release = [&](const std::string& line) {
    std::lock_guard lock(gate->m);
    gate->holds.erase(line);
    gate->cv.notify_all();
  };
  auto heldAt = [&](const std::string& line) {
    std::unique_lock lock(gate->m);
    return gate->cv.wait_for(lock, std::chrono::seconds(30), [&] { return gate->heldAt == line; });
  };
  auto sink = [gate](const std::string& line) {
    std::unique_lock lock(gate->m);
    gate->heldAt = line;
    gate->cv.notify_all();
    gate->cv.wait(lock, [&] { return gate->holds.count(line) == 0; });
    gate->heldAt.clear();
    gate->lines.push_back(line);
  };
  {
    server::LogQueue log(sink, kRoom);
    log.push("first");
    ASSERT_TRUE(heldAt("first"));
    for (const char* l : {"a", "b", "c"}) log.push(l);
    release("first");
    ASSERT_TRUE(heldAt("c")) << "the writer is on its batch's last line";
    for (const char* l : {"x1", "x2", "x3"}) log.push(l);
    EXPECT_EQ(log.dropped(), 0u);
    release("c");
  }
  const Lines want = {"first", "a", "b", "c", "x1", "x2", "x3"};
  std::lock_guard lock(gate->m);
  EXPECT_EQ(gate->lines, want);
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
