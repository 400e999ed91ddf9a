#pragma once
// A level's moves as headless-runner lines, for the level fixtures: dial
// turns, presses, drops, hotspots, pick-ups and inner windows.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support::level_moves {

// Dials q1.. of a lock clip turned to the answer (each starts on frame 1).
inline std::string turnDials(const std::string& clip, const std::vector<int>& answer) {
  std::string s;
  for (size_t i = 0; i < answer.size(); ++i)
    if (answer[i] > 1)
      s += "tap level/" + clip + "/q" + std::to_string(i + 1) + " x" + std::to_string(answer[i] - 1) + "\n";
  return s;
}
// Lock view n's dials turned to the answer, then the check button.
inline std::string openLock(int view, const std::vector<int>& answer) {
  return turnDials("zm" + std::to_string(view) + "_mc", answer) + "tap level/lock1\n";
}
// The buttons of sequence view n pressed in the given order.
inline std::string pressAll(int view, const std::vector<int>& order) {
  std::string s;
  for (int b : order) s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(b) + "\n";
  return s;
}
inline std::string drop(int item, const std::string& target) {
  return "drag inv/" + std::to_string(item) + " level/" + target + "\n";
}
// Items dropped one by one on view n's clip.
inline std::string drops(int view, const std::vector<int>& items) {
  std::string s;
  for (int item : items) s += drop(item, "zm" + std::to_string(view) + "_mc");
  return s;
}
// View n's clip as the runner names it.
inline std::string zm(int view) { return "level/zm" + std::to_string(view) + "_mc"; }
// Ring clicks as taps on the buttons of board w.
inline std::string turns(int w, const std::vector<int>& clicks) {
  std::string s;
  for (int k : clicks) s += "tap level/puzz" + std::to_string(w) + "/n" + std::to_string(k) + "\n";
  return s;
}
// Expectations: a field's value, the level's label.
inline std::string fieldIs(const std::string& name, std::int64_t v) {
  return "expect field " + name + " " + std::to_string(v) + "\n";
}
inline std::string labelIs(const std::string& l) { return "expect label level " + l + "\n"; }

// An item dropped where it does not go: back in its slot, its hit flag unset.
inline std::string refusedDrop(int item, const std::string& target) {
  return drop(item, target) + "expect visible inv/" + std::to_string(item) + "\n" +
         fieldIs("i" + std::to_string(item) + "_hit", 0);
}

inline std::string zoom(int n) { return "tap level/zoom" + std::to_string(n) + "\n"; }
inline std::string scene(int n) { return "tap level/main" + std::to_string(n) + "\n"; }
// An item standing on the frame itself.
inline std::string pick(int item) { return "tap level/obj" + std::to_string(item) + "\n"; }
// An item lying in view n's clip.
inline std::string take(int view, int item) {
  return "tap level/zm" + std::to_string(view) + "_mc/obj" + std::to_string(item) + "\n";
}
// An inspect item's window opened by a press, its press ended over the
// window's close button (no click), then the window's own work, then closed.
inline std::string window(int item, const std::string& inside = "") {
  return "press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n" + inside + "tap level/closeBtn\n";
}
inline const std::string back = "tap level/downbtn\n";
// The ring rotation's turn buttons n<k> of mini-game `game` tapped in this order.
inline std::string ringTurns(const std::vector<int>& buttons, int game = 62) {
  std::string s;
  for (int b : buttons) s += "tap level/puzz" + std::to_string(game) + "/n" + std::to_string(b) + "\n";
  return s;
}

}  // namespace testing_support::level_moves
