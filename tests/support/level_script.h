#pragma once
// Runner lines for the moves every level's tests make: scenes, hotspots,
// back, pick-ups, drops, dial locks, button sequences and inner windows.
// Paths are those of the level fixtures (`level/...` on the art clip,
// `inv/N` for the slot that holds item N).
#include <string>
#include <vector>

namespace testing_support::script {

inline std::string scene(int n) { return "tap level/main" + std::to_string(n) + "\n"; }
inline std::string zoom(int n) { return "tap level/zoom" + std::to_string(n) + "\n"; }
inline const std::string back = "tap level/downbtn\n";
// A part standing on the frame, and a part inside zoom view n's clip.
inline std::string pick(int item) { return "tap level/obj" + std::to_string(item) + "\n"; }
inline std::string take(int view, int item) {
  return "tap level/zm" + std::to_string(view) + "_mc/obj" + std::to_string(item) + "\n";
}
inline std::string drop(int item, const std::string& target) {
  return "drag inv/" + std::to_string(item) + " level/" + target + "\n";
}
// Dials of a lock view turned to the answer (each starts on frame 1), then
// the check button.
inline std::string openLock(int view, const std::vector<int>& answer) {
  std::string s;
  for (size_t i = 0; i < answer.size(); ++i)
    if (answer[i] > 1)
      s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(i + 1) + " x" +
           std::to_string(answer[i] - 1) + "\n";
  return s + "tap level/lock1\n";
}
// Buttons of a sequence view's clip pressed in order.
inline std::string press(int view, const std::vector<int>& buttons) {
  std::string s;
  for (int b : buttons) s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(b) + "\n";
  return s;
}
// An inspect item's window opened by a press, its press ended over the
// window's close button (no click), then the window's own work, then closed.
inline std::string window(int item, const std::string& inside = "") {
  return "press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n" + inside + "tap level/closeBtn\n";
}

}  // namespace testing_support::script
