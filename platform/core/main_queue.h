#pragma once
// Work handed to the game thread by worker threads (HTTP answers, download
// progress). The frame step drains it first, so callbacks always run on the
// game thread between frames, never inside a frame script.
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

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace platform
