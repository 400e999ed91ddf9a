#pragma once
#include <string>

namespace level_runtime {

// What a click on a part of this name does (zoomFun).
struct NavAction {
  enum class Kind { None, Back, Close, Scene, Zoom };
  Kind kind = Kind::None;
  std::string label;  // Scene and Zoom: where to go
  bool report = false;  // Zoom: hide the HUD parts and tell the shell
};
NavAction classifyNav(const std::string& name);

}  // namespace level_runtime
