#pragma once
// When a download is worth a progress report. Packages are a few tens of KB,
// so a fixed byte step would leave the bar standing still: a known size is
// reported at every whole per cent, and never more than maxStep bytes apart
// so the panel's network check keeps running on a large file; an unknown
// size is reported every maxStep bytes.
#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform {

class ProgressThrottle {
 public:
  ProgressThrottle(std::optional<std::uint64_t> total, std::uint64_t maxStep)
      : total_(total.value_or(0)), maxStep_(std::max<std::uint64_t>(1, maxStep)) {}

  bool due(std::uint64_t loaded) const {
    if (reportedAny_ && loaded <= last_) return false;
    if (total_ > 0 && loaded >= total_) return true;
    if (loaded - last_ >= maxStep_) return true;
    return total_ > 0 && percent(loaded) > percent(last_);
  }
  void reported(std::uint64_t loaded) {
    reportedAny_ = true;
    last_ = loaded;
  }
  // The last report already said this much: the final one would repeat it.
  bool said(std::uint64_t loaded) const { return reportedAny_ && last_ == loaded; }

 private:
  // Whole per cent, rounded down; exact for any size a download may have.
  std::uint64_t percent(std::uint64_t loaded) const {
    return loaded / total_ * 100 + (loaded % total_) * 100 / total_;
  }

  std::uint64_t total_;  // 0: not known
  std::uint64_t maxStep_;
  std::uint64_t last_ = 0;
  bool reportedAny_ = false;
};

}  // namespace platform
