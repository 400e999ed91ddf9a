#include "server/log_queue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace server {

struct LogQueue::State {
  // A line, or where `dropped` lines were lost for want of room.
  struct Entry {
    std::string line;
    std::size_t dropped = 0;
  };
  Sink sink;
  Flush flush;
  std::size_t room = 0;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  std::deque<Entry> entries;
  std::size_t droppedInAll = 0;
  // Taken by the writer and not yet written, besides the line it writes:
  // they count against the room as if still queued. Counted down line by
  // line, so a line pushed once the last of a batch is out is not dropped
  // for lines already written.
  std::atomic<std::size_t> taken = 0;
  bool closing = false;
  bool done = false;
  bool idle = false;  // the writer waits for a line, with none queued

  // Once woken the writer waits this long for more before it writes, so
  // under load a push never has to wake it: only the first line after a
  // quiet spell does, or a queue half full.
  static constexpr std::chrono::milliseconds kGather{20};

  void run() {
    std::unique_lock lock(mutex);
    std::deque<Entry> batch;
    for (;;) {
      idle = true;
      wake.wait(lock, [this] { return closing || !entries.empty(); });
      idle = false;
      wake.wait_for(lock, kGather, [this] { return closing || entries.size() >= room / 2; });
      if (entries.empty()) break;  // closing, all written
      // All that waits at once: one lock for the lot, not one per line.
      batch.swap(entries);
      taken = batch.size() - 1;
      lock.unlock();
      for (std::size_t i = 0; i < batch.size(); ++i) {
        const Entry& e = batch[i];
        taken = batch.size() - 1 - i;
        if (e.dropped > 0) {
          sink(std::string("(").append(std::to_string(e.dropped)) + " log lines dropped: the log output was stalled)");
        } else {
          sink(e.line);
        }
      }
      batch.clear();
      lock.lock();
      if (entries.empty() && flush) {
        lock.unlock();
        flush();
        lock.lock();
      }
    }
    done = true;
    finished.notify_all();
  }
};

LogQueue::LogQueue(Sink sink, std::size_t room, Flush flush) : state_(std::make_shared<State>()) {
  state_->sink = std::move(sink);
  state_->flush = std::move(flush);
  state_->room = room;
  writer_ = std::thread([s = state_] { s->run(); });
}

LogQueue::~LogQueue() {
  std::unique_lock lock(state_->mutex);
  state_->closing = true;
  state_->wake.notify_all();
  const bool done = state_->finished.wait_for(lock, kDrainTime, [this] { return state_->done; });
  lock.unlock();
  // The writer holds the state, so one left stalled touches nothing of ours.
  if (done) {
    writer_.join();
  } else {
    writer_.detach();
  }
}

void LogQueue::push(std::string line) {
  bool wake = false;
  {
    std::lock_guard lock(state_->mutex);
    auto& entries = state_->entries;
    // Waking the writer for each line would cost every request a system
    // call under load: see kGather.
    wake = std::exchange(state_->idle, false) || entries.size() + 1 == state_->room / 2;
    if (entries.size() + state_->taken >= state_->room) {
      // One mark per run of lost lines, just past the room.
      if (!entries.empty() && entries.back().dropped > 0) {
        ++entries.back().dropped;
      } else {
        entries.push_back({{}, 1});
      }
      ++state_->droppedInAll;
      return;
    }
    entries.push_back({std::move(line), 0});
  }
  if (wake) state_->wake.notify_one();
}

std::size_t LogQueue::dropped() const {
  std::lock_guard lock(state_->mutex);
  return state_->droppedInAll;
}

}  // namespace server
