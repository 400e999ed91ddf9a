#pragma once
// Level 8 on a headless platform with the stand-in shell and host, entered as
// the level-selection screen enters it, its art built from assets/level08.
// Script helpers spell the level's moves (dial turns, presses, drops) as
// runner lines.
#include <string>
#include <utility>
#include <vector>

#include "levels/level08/vgamecontainer8.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace level08_test {

class Level8 : public testing_support::LevelHostFixture<levels::Vgamecontainer8> {
 protected:
  Level8() : LevelHostFixture(testing_support::levelLibrary(8), 8) {}

  // Progress as a save file from an earlier run holds it; a new level object
  // continues from it.
  void resume(std::initializer_list<std::pair<const char*, std::int64_t>> fields, const char* label,
              const std::vector<int>& items = {}) {
    leave();  // its own save would overwrite the one written here
    platform::Object o{{"labelname", platform::Value(std::string(label))},
                       {"saved", platform::Value(std::string("saved"))}};
    for (auto [k, v] : fields) o[k] = platform::Value(v);
    for (size_t i = 0; i < items.size(); ++i)
      o["inven" + std::to_string(i + 1)] = platform::List{true, true, items[i], "i" + std::to_string(items[i])};
    writeSave(std::move(o));
    enter();
    play("tap level/btnContinue\n");
  }
  // The adjacent swap played to its last swap, which is tapped without the
  // runner's wait and run on to its exchange: the win is in its 100 ms settle.
  void lastSwapNow();
};

// A shortest solution of the adjacent swap (19 swaps: as many as the bound
// of the pictures' distances to their goals allows), found once by search.
inline const std::vector<std::pair<int, int>> kShortestSwaps = {
    {5, 9}, {8, 12}, {8, 9}, {8, 14}, {9, 10}, {4, 10}, {8, 9}, {1, 8}, {9, 10}, {6, 10},
    {8, 9}, {3, 8},  {9, 16}, {2, 9}, {9, 13}, {8, 9}, {10, 15}, {9, 10}, {10, 17}};
inline std::string swaps(const std::vector<std::pair<int, int>>& pairs) {
  std::string s;
  for (auto [a, b] : pairs)
    s += "tap level/puzz61/i" + std::to_string(a) + "\ntap level/puzz61/i" + std::to_string(b) + "\n";
  return s;
}

inline void Level8::lastSwapNow() {
  std::vector<std::pair<int, int>> first(kShortestSwaps.begin(), kShortestSwaps.end() - 1);
  play(swaps(first));
  tapNow("puzz61/i" + std::to_string(kShortestSwaps.back().first));
  tapNow("puzz61/i" + std::to_string(kShortestSwaps.back().second));
  untilInputOn();
}

using namespace testing_support::level_moves;

// The buttons of a sequence view pressed in the given order.
inline std::string presses(int view, const std::vector<int>& order) {
  std::string s;
  for (int b : order) s += "tap level/zm" + std::to_string(view) + "_mc/q" + std::to_string(b) + "\n";
  return s;
}

}  // namespace level08_test
