#pragma once
// Level 7 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level07.
// Script helpers spell the level's moves (dial turns, presses, drops) as
// runner lines.
#include <string>
#include <utility>
#include <vector>

#include "levels/level07/vgamecontainer7.h"
#include "tests/support/level_art.h"

namespace level07_test {

class Level7 : public testing_support::LevelHostFixture<levels::Vgamecontainer7> {
 protected:
  Level7() : LevelHostFixture(testing_support::levelLibrary(7), 7) {}

  // A save file from an earlier run: progress, the label to resume at and
  // the items held, slot 1 first.
  void writeSave(const std::vector<std::pair<const char*, std::int64_t>>& fields, const char* label,
                 std::vector<int> items = {}) {
    platform::Object o{{"labelname", platform::Value(std::string(label))},
                       {"saved", platform::Value(std::string("saved"))}};
    for (auto [k, v] : fields) o[k] = platform::Value(v);
    for (size_t i = 0; i < items.size(); ++i)
      o["inven" + std::to_string(i + 1)] = platform::List{true, true, items[i], "i" + std::to_string(items[i])};
    LevelHostFixture::writeSave(std::move(o));
  }
  // The app started again on such a save, and Continue.
  void resume(const std::vector<std::pair<const char*, std::int64_t>>& fields, const char* label,
              std::vector<int> items = {}) {
    leave();  // its own save would overwrite the one written here
    writeSave(fields, label, std::move(items));
    enter();
    play("tap level/btnContinue\n");
  }
};

// Dials of lock view n turned to the answer (each starts on frame 1), then
// the check button.
inline std::string openLock(int view, const std::vector<int>& answer) {
  std::string s;
  for (size_t i = 0; i < answer.size(); ++i)
    if (answer[i] > 1)
      s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(i + 1) + " x" +
           std::to_string(answer[i] - 1) + "\n";
  return s + "tap level/lock1\n";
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
inline std::string zoom(int n) { return "tap level/zoom" + std::to_string(n) + "\n"; }
inline std::string scene(int n) { return "tap level/main" + std::to_string(n) + "\n"; }
// An item lying in view n's clip, or directly in the view.
inline std::string take(int view, int item) {
  return "tap level/zm" + std::to_string(view) + "_mc/obj" + std::to_string(item) + "\n";
}
inline std::string takeHere(int item) { return "tap level/obj" + std::to_string(item) + "\n"; }
// An inspect item's window opened by a press, its press ended over the
// window's close button (no click), then the window's own work, then closed.
inline std::string window(int item, const std::string& inside = "") {
  return "press inv/" + std::to_string(item) + "\nrelease level/closeBtn\n" + inside + "tap level/closeBtn\n";
}
inline const std::string back = "tap level/downbtn\n";

}  // namespace level07_test
