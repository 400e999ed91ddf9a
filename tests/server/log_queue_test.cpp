// The request log's queue: a sink that takes nothing holds no caller.
#include "server/log_queue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tests {
namespace {

using namespace std::chrono_literals;

// A sink that takes lines only while open; the writer thread may outlive a
// test whose sink it was left blocked in, so it owns its state.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  std::vector<std::string> lines;
  int waiting = 0;

  static server::LogQueue::Sink sinkOf(const std::shared_ptr<Gate>& g) {
    return [g](const std::string& line) {
      std::unique_lock lock(g->m);
      ++g->waiting;
      g->cv.notify_all();
      g->cv.wait(lock, [&] { return g->open; });
      --g->waiting;
      g->lines.push_back(line);
      g->cv.notify_all();
    };
  }
  void letThrough() {
    std::lock_guard lock(m);
    open = true;
    cv.notify_all();
  }
  bool waitFor(const std::function<bool()>& what) {
    std::unique_lock lock(m);
    return cv.wait_for(lock, 30s, what);
  }
};

TEST(LogQueue, LinesPastItsRoomAreDroppedAndCountedOnceTheOutputFlows) {
  constexpr std::size_t kRoom = 3;
  auto gate = std::make_shared<Gate>();
  {
    server::LogQueue log(Gate::sinkOf(gate), kRoom);
    log.push("first");
    ASSERT_TRUE(gate->waitFor([&] { return gate->waiting == 1; })) << "the writer holds the first line";
    for (int i = 0; i < 10; ++i) log.push("line " + std::to_string(i));
    EXPECT_EQ(log.dropped(), 7u);
    gate->letThrough();
    ASSERT_TRUE(gate->waitFor([&] { return gate->lines.size() == 5; }));
    log.push("after");
  }
  const std::vector<std::string> want = {
      "first", "line 0", "line 1", "line 2", "(7 log lines dropped: the log output was stalled)", "after"};
  EXPECT_EQ(gate->lines, want);
}

// Stopping waits for the output a while, then leaves a stalled one behind.
TEST(LogQueue, AnOutputStalledForGoodDoesNotHoldItsEnd) {
  auto gate = std::make_shared<Gate>();
  {
    server::LogQueue log(Gate::sinkOf(gate));
    log.push("stuck");
    ASSERT_TRUE(gate->waitFor([&] { return gate->waiting == 1; }));
  }
  gate->letThrough();
  EXPECT_TRUE(gate->waitFor([&] { return gate->lines.size() == 1; }));
}

}  // namespace
}  // namespace tests
