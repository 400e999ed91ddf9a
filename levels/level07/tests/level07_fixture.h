#pragma once
// Level 7 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level07.
// Its moves as runner lines are tests/support/level_moves.h.
#include <string>
#include <utility>
#include <vector>

#include "levels/level07/vgamecontainer7.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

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

using namespace testing_support::level_moves;

// An item lying directly in the view.
inline std::string takeHere(int item) { return "tap level/obj" + std::to_string(item) + "\n"; }

}  // namespace level07_test
