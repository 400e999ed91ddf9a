#pragma once
// Level 4 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level04.
// Its moves are spelt by tests/support/level_moves.h.
#include <string>
#include <utility>
#include <vector>

#include "levels/level04/vgamecontainer4.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level04_test {

using namespace testing_support::level_moves;

class Level4 : public testing_support::LevelHostFixture<levels::Vgamecontainer4> {
 protected:
  Level4() : LevelHostFixture(testing_support::levelLibrary(4), 4) {}

  // Progress as a save file from an earlier run holds it.
  void writeSave(platform::Object data) {
    data["saved"] = platform::Value(std::string("saved"));
    LevelHostFixture::writeSave(std::move(data));
  }
  // The app started again on a save file holding this progress, and Continue.
  void resume(const platform::Object& o) {
    leave();  // its own save would overwrite the one written here
    writeSave(o);
    enter();
    play("tap level/btnContinue\n");
  }
};

// A save's progress: flags, the resume label, and the items held (slot 1 first).
inline platform::Object progress(std::initializer_list<std::pair<const char*, std::int64_t>> fields,
                                 const char* label, std::vector<int> items = {}) {
  platform::Object o{{"labelname", platform::Value(std::string(label))}};
  for (auto [k, v] : fields) o[k] = platform::Value(v);
  for (size_t i = 0; i < items.size(); ++i)
    o["inven" + std::to_string(i + 1)] = platform::List{true, true, items[i], "i" + std::to_string(items[i])};
  return o;
}

}  // namespace level04_test
