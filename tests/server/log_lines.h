#pragma once
// A log output for tests: it keeps the lines it takes, and can be shut so
// that it takes none, as a pipe nobody reads. Its state is shared with the
// sink, which a log thread may still call after the test has ended.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tests {

class LogLines {
 public:
  std::function<void(const std::string&)> sink() const {
    return [s = state_](const std::string& line) {
      std::unique_lock lock(s->m);
      ++s->waiting;
      s->cv.notify_all();
      s->cv.wait(lock, [&] { return s->open; });
      --s->waiting;
      s->lines.push_back(line);
      s->cv.notify_all();
    };
  }
  void shut() { set(false); }
  void open() { set(true); }

  // Waits (bounded) until `what` holds of the lines and of how many
  // writers wait at the shut output.
  bool waitFor(const std::function<bool(const std::vector<std::string>&, int waiting)>& what,
               std::chrono::milliseconds limit = std::chrono::seconds(30)) const {
    std::unique_lock lock(state_->m);
    return state_->cv.wait_for(lock, limit, [&] { return what(state_->lines, state_->waiting); });
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(state_->m);
    return state_->lines;
  }

 private:
  struct State {
    std::mutex m;
    std::condition_variable cv;
    bool open = true;
    int waiting = 0;
    std::vector<std::string> lines;
  };
  void set(bool open) {
    std::lock_guard lock(state_->m);
    state_->open = open;
    state_->cv.notify_all();
  }
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tests
