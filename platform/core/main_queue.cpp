/*
 * Passes tasks between threads under one mutex, which also guards the count of answers owed.
 */
#include "platform/core/main_queue.h"

namespace platform {

void MainQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  // Tasks run with the lock released, since one that posts would otherwise deadlock.
  for (auto& t : batch) t();
}

bool MainQueue::empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

void MainQueue::owe() {
  std::lock_guard lock(mutex_);
  ++owed_;
}

void MainQueue::postAnswer(std::function<void()> task) {
  {
    // One lock covers both steps, so a waiter that sees nothing owed also finds the answer queued.
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (owed_ > 0) --owed_;
  }
  settled_.notify_all();
}

bool MainQueue::waitForAnswers(std::chrono::steady_clock::duration limit) {
  std::unique_lock lock(mutex_);
  return settled_.wait_for(lock, limit, [this] { return owed_ == 0; });
}

}  // namespace platform
