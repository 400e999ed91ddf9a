#pragma once
// A download's progress, from the worker that receives it to the game
// thread that shows it. Every arrival is noted; a report is posted only
// when none is waiting, and it says what has arrived by the time the game
// thread runs it, not by the time it was posted. So the game sees at most
// one report per drain of its queue (one per frame), each with the latest
// count, however the bytes are cut into writes.
#include <atomic>
#include <cstdint>
#include <optional>

namespace platform {

class ProgressFeed {
 public:
  // Worker: `loaded` bytes are in. True when a report must be posted.
  bool arrived(std::uint64_t loaded) {
    loaded_.store(loaded);
    return !pending_.exchange(true);
  }

  // Game thread, in the posted report: what to report, or nothing when the
  // last report said as much already.
  std::optional<std::uint64_t> take() {
    pending_.store(false);
    return say(loaded_.load());
  }

  // Game thread, at the completion: the final count, unless already said.
  std::optional<std::uint64_t> last(std::uint64_t loaded) { return say(loaded); }

 private:
  std::optional<std::uint64_t> say(std::uint64_t loaded) {
    if (said_ && *said_ >= loaded) return std::nullopt;
    said_ = loaded;
    return loaded;
  }

  std::atomic<std::uint64_t> loaded_{0};
  std::atomic<bool> pending_{false};
  std::optional<std::uint64_t> said_;  // game thread only
};

}  // namespace platform
