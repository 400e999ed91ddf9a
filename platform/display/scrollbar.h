#pragma once
// A vertical scroll bar over parts the art supplies: a track and a thumb.
// Dragging the thumb along the track, or pressing the track (the thumb jumps
// there and follows the finger), reports the thumb's place as 0 (top) to 1
// (bottom).
#include <functional>
#include <string>
#include <string_view>

#include "platform/display/stage.h"
#include "platform/time/clock.h"

namespace platform {

class ScrollBar {
 public:
  ScrollBar(Stage& stage, Clock& clock);
  ~ScrollBar();
  ScrollBar(const ScrollBar&) = delete;
  ScrollBar& operator=(const ScrollBar&) = delete;

  // Binds to the track and thumb found under control by name; an empty
  // track name makes control itself the track. The thumb's travel is fixed
  // here, from where the art puts the track. False (logged) when a part is
  // missing or the thumb has no room to move.
  bool bind(const Part& control, std::string_view trackName, std::string_view thumbName);
  void unbind();
  bool bound() const { return thumb_.exists(); }

  // Called with the new place whenever the user moves the thumb.
  void setCallback(std::function<void(double)> fn) { callback_ = std::move(fn); }

  double position() const;
  // Moves the thumb without a report (restoring a saved place).
  void setPosition(double p);
  bool dragging() const { return dragging_; }

  Part track() const { return track_; }
  Part thumb() const { return thumb_; }

 private:
  void beginDrag(bool centreOnPointer);
  void endDrag();
  void report();

  Stage& stage_;
  Clock& clock_;
  std::string key_;  // our listener key on the parts we touch
  Part track_, thumb_, rootListened_;
  double minY_ = 0, range_ = 0, thumbX_ = 0;
  double lastReported_ = -1;
  bool dragging_ = false;
  TimerHandle watch_;
  std::function<void(double)> callback_;
};

}  // namespace platform
