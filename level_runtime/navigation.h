#pragma once
#include <string>

#include "platform/display/part.h"

namespace level_runtime {

// What a click on a part of this name does (zoomFun).
struct NavAction {
  enum class Kind { None, Back, Close, Scene, Zoom };
  Kind kind = Kind::None;
  std::string label;  // Scene and Zoom: where to go
  bool report = false;  // Zoom: hide the HUD parts and tell the shell
};
NavAction classifyNav(const std::string& name);

// A room's copy of a close-up (zmN_mc beside its spot zoomN) stands for its
// spot: a tap on it, where nothing in it takes the tap, goes where a tap on
// the spot goes, while the spot is there to tap. "" for any other part.
std::string copiedSpot(const platform::Part& target, const platform::Part& room);

}  // namespace level_runtime
