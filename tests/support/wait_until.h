#pragma once
// Polls `done` in short steps until it holds, or until `limit` has passed
// (a bound for a hang, not a margin the test relies on).
#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace test_support
