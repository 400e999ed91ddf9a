#pragma once
// The request log, written on a thread of its own. A log output that stalls
// (a pipe nobody reads, a terminal on hold) must not hold a worker: lines
// past the queue's room are dropped and counted, and once the output takes
// lines again it is told how many were lost.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace server {

class LogQueue {
 public:
  using Sink = std::function<void(const std::string&)>;
  using Flush = std::function<void()>;
  static constexpr std::size_t kRoom = 4096;  // lines waiting at most

  // `flush`, when given, is called each time the queue runs empty, so an
  // output may hold lines in a buffer of its own: under load one write
  // takes many lines, and none waits longer than the writer is busy.
  explicit LogQueue(Sink sink, std::size_t room = kRoom, Flush flush = {});
  // Writes what is queued, then flushes. A sink still stalled after `kDrainTime` is left
  // to finish on its own, so stopping never hangs on the output.
  ~LogQueue();
  LogQueue(const LogQueue&) = delete;
  LogQueue& operator=(const LogQueue&) = delete;

  // Never waits on the sink.
  void push(std::string line);
  // Lines dropped so far.
  std::size_t dropped() const;

  static constexpr std::chrono::seconds kDrainTime{2};

  struct State;

 private:
  std::shared_ptr<State> state_;
  std::thread writer_;
};

}  // namespace server
