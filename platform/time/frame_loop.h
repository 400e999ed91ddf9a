#pragma once
#include <cstdint>

#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/time/clock.h"

namespace platform {

// One frame step, in a fixed order (see frame_loop.cpp).
class FrameLoop {
 public:
  FrameLoop(Clock& clock, Stage& stage, MainQueue& queue, double frameRate = 24);

  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  std::int64_t frameCount() const { return frames_; }

  // Moves the clock on by ms, running every frame step that falls due.
  void advance(std::int64_t ms);
  // One frame step at the current time.
  void step();

 private:
  void advancePlayheads();
  Clock& clock_;
  Stage& stage_;
  MainQueue& queue_;
  double frameRate_;
  std::int64_t frames_ = 0;
  void restartSchedule();
  std::int64_t nextFrameUs_ = 0;  // time of the next step, in microseconds
  // Step times are counted from an anchor rather than summed from a rounded
  // period, so 24 steps at 24 fps take exactly one second.
  std::int64_t anchorUs_ = 0;
  std::int64_t stepsSinceAnchor_ = 0;
};

}  // namespace platform
