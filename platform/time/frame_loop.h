#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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
  // Frame steps passed, idle ones included.
  std::int64_t frameCount() const { return frames_; }

  // Moves the clock on by ms, passing every frame step that falls due. A step
  // that can change nothing (see idle()) is passed without being run, so idle
  // time costs next to nothing; what does run, runs at the times it would if
  // every step ran.
  void advance(std::int64_t ms);
  // One frame step at the current time, always run. Code that changes the
  // game outside a frame step (a test, a runner verb) is seen by watches at
  // the next step that runs.
  void step();

  // How far the clock must move for the next frame step that can change
  // anything to run; none when no step can until something outside the loop
  // acts (input, a worker's answer, a call into the game).
  std::optional<std::int64_t> untilBusyFrame() const;

  // Answers the game awaits from outside the process (requests on a real
  // socket; headless runs only). While one is pending, a frame step first
  // waits (at most answerWait of real time) until the workers owe no answer,
  // so each answer lands in the first step after its request, at one game
  // time however long the socket takes; no step is idle meanwhile.
  void awaitAnswers(std::function<bool()> pending) { awaited_.push_back(std::move(pending)); }
  bool awaitingAnswers() const;
  std::chrono::milliseconds answerWait{5000};

  // Told the time of every frame step, run or idle, where the enter-frame
  // callbacks run: for mirrors of the virtual clock (the embedded server's),
  // which must not keep idle steps from being passed.
  void onFrameTime(std::function<void(std::int64_t)> mirror) { timeMirrors_.push_back(std::move(mirror)); }

 private:
  void takeWorkerResults();
  void advancePlayheads();
  // What an idle stretch may still move: animations that place no parts and
  // run no scripts (a hidden loader that loops), found by one look at the
  // display tree, which only a step that runs can change.
  struct Stillness {
    bool known = false;
    std::vector<std::shared_ptr<Clip>> animations;
  };
  // A step at `nowMs` would change nothing but those animations' frames: no
  // work queued or answer awaited, no input, no enter-frame callback or
  // tween, no timer due, no other clip playing on the stage.
  bool idle(std::int64_t nowMs, Stillness& still) const;
  void passIdle(Stillness& still);
  bool onlyPlainAnimationsPlay(std::vector<std::shared_ptr<Clip>>& animations) const;
  // Every clip on the stage, in tree order, while `visit` returns true.
  template <class Visit>
  void visitClips(Visit visit) const;
  std::int64_t stepUs() const;
  void tellTimeMirrors();
  // Watches have not yet run since the last step with work in it.
  bool watchesBehind() const;
  std::int64_t frameUs(std::int64_t steps) const;
  void restartSchedule();

  Clock& clock_;
  Stage& stage_;
  MainQueue& queue_;
  double frameRate_;
  std::int64_t frames_ = 0;
  std::vector<std::function<void(std::int64_t)>> timeMirrors_;
  std::vector<std::function<bool()>> awaited_;
  bool watchesCaughtUp_ = false;
  mutable std::vector<DisplayObject*> walk_;  // kept to spare an allocation per step
  // The stage's clips in tree order as the last walk found them, kept while
  // no display tree changes shape: most steps move playheads only.
  mutable std::vector<Clip*> clips_;
  mutable std::uint64_t clipsVersion_ = 0;
  mutable const Clip* clipsRoot_ = nullptr;
  std::int64_t nextFrameUs_ = 0;  // time of the next step, in microseconds
  // Step times are counted from an anchor rather than summed from a rounded
  // period, so 24 steps at 24 fps take exactly one second.
  std::int64_t anchorUs_ = 0;
  std::int64_t stepsSinceAnchor_ = 0;
};

}  // namespace platform
