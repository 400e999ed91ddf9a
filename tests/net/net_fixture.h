#pragma once
// Shared by the net tests: pumps the MainQueue the way the frame step does and
// checks that every callback arrives from inside that drain, on this thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/main_queue.h"
#include "platform/net/curl_http.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wait_until.h"

namespace tests {

using namespace std::chrono_literals;

struct Outcome {
  std::optional<std::string> body;
  std::optional<std::vector<std::uint8_t>> bytes;
  std::optional<int> error;
  std::string message;
  std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>> progress;
  std::vector<int> progressDrains;  // the drain (frame) each report came in
  int finals = 0;  // onDone + onError calls; must end at 1

  bool finished() const { return finals > 0; }
  bool touched() const { return finals > 0 || !progress.empty(); }
};

class NetTest : public ::testing::Test {
 protected:
  // Real sockets: pump in short steps with a generous bound.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      drain();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
    }
  }
  bool pumpUntilFinished(const Outcome& o, std::chrono::milliseconds limit = 10s) {
    return pumpUntil([&] { return o.finished(); }, limit);
  }
  // Keeps the frame loop going for a while, for answers that must NOT come.
  void pumpFor(std::chrono::milliseconds span) {
    pumpUntil([] { return false; }, span);
  }
  // Waits without draining, so answers pile up in the queue.
  static bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    return test_support::waitUntil(done, limit);
  }
  bool waitQueued(std::chrono::milliseconds limit = 10s) {
    return waitUntil([this] { return !queue.empty(); }, limit);
  }
  void drain() {
    ++drains_;
    draining_ = true;
    queue.drain();
    draining_ = false;
  }

  void onGameThread() {
    EXPECT_TRUE(draining_) << "callback outside MainQueue::drain";
    EXPECT_EQ(std::this_thread::get_id(), testThread_) << "callback on a worker thread";
  }

  std::function<void(int, std::string)> failureInto(Outcome& o) {
    return [this, &o](int n, std::string message) {
      onGameThread();
      ++o.finals;
      o.error = n;
      o.message = std::move(message);
    };
  }

  platform::TextCallbacks into(Outcome& o) {
    platform::TextCallbacks cb;
    cb.onDone = [this, &o](std::string body) {
      onGameThread();
      ++o.finals;
      o.body = std::move(body);
    };
    cb.onError = failureInto(o);
    return cb;
  }

  platform::DownloadCallbacks downloadInto(Outcome& o) {
    platform::DownloadCallbacks cb;
    cb.onProgress = [this, &o](std::uint64_t loaded, std::optional<std::uint64_t> total) {
      onGameThread();
      EXPECT_FALSE(o.finished()) << "progress after completion";
      o.progress.emplace_back(loaded, total);
      o.progressDrains.push_back(drains_);
    };
    cb.onDone = [this, &o](std::vector<std::uint8_t> bytes) {
      onGameThread();
      ++o.finals;
      o.bytes = std::move(bytes);
    };
    cb.onError = failureInto(o);
    return cb;
  }

  platform::MainQueue queue;

 private:
  std::thread::id testThread_ = std::this_thread::get_id();
  bool draining_ = false;
  int drains_ = 0;
};

}  // namespace tests
