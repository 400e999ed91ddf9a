#pragma once
// Work handed to the game thread by worker threads (HTTP answers, download
// progress). The frame step drains it first, so callbacks always run on the
// game thread between frames, never inside a frame script.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainQueue {
 public:
  // Any thread.
  void post(std::function<void()> task);
  // Game thread: runs what was posted before the call; work posted by those
  // tasks waits for the next drain.
  void drain();
  bool empty() const;

  // Answers workers owe: a worker counts each request it takes (owe) and
  // posts the request's last word with postAnswer, which queues it and
  // settles the debt at once. Any thread.
  void owe();
  void postAnswer(std::function<void()> task);
  // Game thread: blocks until workers owe nothing, so every answer is in the
  // queue, or until `limit` has passed; true when nothing is owed.
  bool waitForAnswers(std::chrono::steady_clock::duration limit);

 private:
  mutable std::mutex mutex_;
  std::condition_variable settled_;
  std::vector<std::function<void()>> tasks_;
  int owed_ = 0;
};

}  // namespace platform
