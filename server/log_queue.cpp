#include "server/log_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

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
  // they count against the room as if still queued.
  std::size_t taken = 0;
  bool closing = false;
  bool done = false;

  void run() {
    std::unique_lock lock(mutex);
    std::deque<Entry> batch;
    for (;;) {
      wake.wait(lock, [this] { return closing || !entries.empty(); });
      if (entries.empty()) break;  // closing, all written
      // All that waits at once: one lock for the lot, not one per line.
      batch.swap(entries);
      taken = batch.size() - 1;
      lock.unlock();
      for (const Entry& e : batch) {
        if (e.dropped > 0) {
          sink(std::string("(").append(std::to_string(e.dropped)) + " log lines dropped: the log output was stalled)");
        } else {
          sink(e.line);
        }
      }
      batch.clear();
      lock.lock();
      taken = 0;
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
  bool wasEmpty = false;
  {
    std::lock_guard lock(state_->mutex);
    auto& entries = state_->entries;
    // The writer waits only once it has written all: while lines wait it
    // is busy with them, and waking it for each would cost every request
    // a system call under load.
    wasEmpty = entries.empty();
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
  if (wasEmpty) state_->wake.notify_one();
}

std::size_t LogQueue::dropped() const {
  std::lock_guard lock(state_->mutex);
  return state_->droppedInAll;
}

}  // namespace server
