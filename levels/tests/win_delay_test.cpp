// What happens between a mini-game's win and its return to the view, for
// the 62 boards: the solved flag is set at the win; a skip in the delay
// returns at once, and only once; a reset deals the board again and the
// return still comes; a window left and shown again returns by its label
// ("zoom61" while it shows, 62 whatever shows).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "levels/tests/all_levels.h"
#include "tests/support/level_art.h"
#include "tests/support/level_moves.h"

namespace {

using namespace testing_support::level_moves;
using levels_test::AllLevels;
using levels_test::LevelName;

// One board: the time from its win to the return to its view (0: at once),
// and the level's own constant for it, so the row and the level agree.
struct Row {
  int level;
  int game;
  std::int64_t delayMs;
  std::int64_t levelDelayMs;
};
const std::vector<Row> kRows = {
    {1, 61, 0, 0},
    {1, 62, 0, 0},
    {2, 61, 0, 0},
    {2, 62, 300, levels::Vgamecontainer2::kBlocksWinDelayMs},
    {3, 61, 500, 500},
    {3, 62, 0, 0},
    {4, 61, 0, 0},
    {4, 62, 500, levels::Vgamecontainer4::kTokenWinDelayMs},
    {5, 61, 0, 0},
    {5, 62, 0, 0},
    {6, 61, 500, levels::Vgamecontainer6::kTotalsWinDelayMs},
    {6, 62, 300, levels::Vgamecontainer6::kSilhouetteWinDelayMs},
    {7, 61, 500, levels::Vgamecontainer7::kFreeSwapWinDelayMs},
    {7, 62, 0, 0},
    {8, 61, 500, 500},
    {8, 62, 0, 0},
    {9, 61, 300, levels::Vgamecontainer9::kRingsWinDelayMs},
    {9, 62, 500, levels::Vgamecontainer9::kTokenWinDelayMs},
    {10, 61, 500, levels::Vgamecontainer10::kTokenWinDelayMs},
    {10, 62, 0, 0},  // its 1,000 ms are the pair check's, before the win
    {11, 61, 500, levels::Vgamecontainer11::kPathWinDelayMs},
    {11, 62, 0, 0},
    {12, 61, 500, levels::Vgamecontainer12::kWinDelayMs},
    {12, 62, 500, levels::Vgamecontainer12::kWinDelayMs},
    {13, 61, 0, 0},
    {13, 62, 0, 0},
    {14, 61, 500, levels::Vgamecontainer14::kWinDelayMs},
    {14, 62, 500, levels::Vgamecontainer14::kWinDelayMs},
    {15, 61, 0, 0},
    {15, 62, 0, 0},
    {16, 61, 500, 500},
    {16, 62, 0, 0},
    {17, 61, 0, 0},
    {17, 62, 0, 0},
    {18, 61, 500, levels::Vgamecontainer18::kFreeSwapWinDelayMs},
    {18, 62, 0, 0},
    {19, 61, 300, levels::Vgamecontainer19::kDialsWinDelayMs},
    {19, 62, 100, levels::Vgamecontainer19::kSilhouetteWinDelayMs},
    {20, 61, 500, levels::Vgamecontainer20::kWinDelayMs},
    {20, 62, 500, levels::Vgamecontainer20::kWinDelayMs},
    {21, 61, 0, 0},
    {21, 62, 0, 0},
    {22, 61, 500, levels::Vgamecontainer22::kWinDelayMs},
    {22, 62, 0, 0},
    {23, 61, 500, levels::Vgamecontainer23::kFreeSwapWinDelayMs},
    {23, 62, 0, 0},
    {24, 61, 500, levels::Vgamecontainer24::kWinDelayMs},
    {24, 62, 500, levels::Vgamecontainer24::kWinDelayMs},
    {25, 61, 500, levels::Vgamecontainer25::kWinDelayMs},
    {25, 62, 500, levels::Vgamecontainer25::kWinDelayMs},
    {26, 61, 500, levels::Vgamecontainer26::kWinDelayMs},
    {26, 62, 500, levels::Vgamecontainer26::kWinDelayMs},
    {27, 61, 0, 0},
    {27, 62, 200, levels::Vgamecontainer27::kWalkWinMs},
    {28, 61, 0, 0},
    {28, 62, 500, levels::Vgamecontainer28::kTokenWinDelayMs},
    {29, 61, 500, levels::Vgamecontainer29::kWinDelayMs},
    {29, 62, 500, levels::Vgamecontainer29::kWinDelayMs},
    {30, 61, 500, levels::Vgamecontainer30::kTokenWinMs},
    {30, 62, 400, levels::Vgamecontainer30::kArrowWinMs},
    {31, 61, 500, levels::Vgamecontainer31::kWinDelayMs},
    {31, 62, 500, levels::Vgamecontainer31::kWinDelayMs},
};

// What the player does inside the delay.
enum class During { Nothing, Skip, Reset, Leave, LeaveAndShowAgain };
const char* nameOf(During d) {
  switch (d) {
    case During::Nothing: return "nothing";
    case During::Skip: return "skip";
    case During::Reset: return "reset";
    case During::Leave: return "leave";
    case During::LeaveAndShowAgain: return "leave and show again";
  }
  return "";
}

// What the deal sets of a board part: its frame and its place.
struct Piece {
  int frame, frames;
  double x, y;
};

template <class T>
class WinDelay : public testing_support::LevelHostFixture<typename T::Class> {
 protected:
  WinDelay() : testing_support::LevelHostFixture<typename T::Class>(testing_support::levelLibrary(T::number), T::number) {}

  std::map<std::string, Piece> pieces(const level_runtime::MiniGameSpec& mini, const std::string& clip) {
    std::map<std::string, Piece> out;
    for (const auto& b : mini.board) {
      platform::Part part = this->gameMc.find(clip + "/" + b.name);
      if (part) out[b.name] = {part.currentFrame(), part.totalFrames(), part.x(), part.y()};
    }
    return out;
  }
  // Every part moved off its dealt frame and place, as play would.
  void scramble(const level_runtime::MiniGameSpec& mini, const std::string& clip) {
    for (const auto& b : mini.board) {
      platform::Part part = this->gameMc.find(clip + "/" + b.name);
      if (!part) continue;
      if (part.totalFrames() > 1) part.gotoAndStop(part.currentFrame() % part.totalFrames() + 1);
      part.setPosition(part.x() + 7, part.y() + 5);
    }
  }
  // The window entered unsolved with its buttons live.
  void open(const level_runtime::MiniGameSpec& mini, const std::string& window) {
    std::map<std::string, std::int64_t> fields;
    if (!mini.gate.empty()) fields[mini.gate] = 1;
    this->resume(window, fields);
    ASSERT_EQ(this->gameMc.currentLabel(), window);
    ASSERT_TRUE(this->gameMc.find("skip_btn").visible());
    ASSERT_FALSE(this->level->inputLocked());
  }
};

TYPED_TEST_SUITE(WinDelay, AllLevels, LevelName);

TYPED_TEST(WinDelay, EachBoardsWinStandsAndReturnsAsItsWindowSays) {
  auto& t = *this;
  int rows = 0;
  for (const Row& r : kRows) {
    if (r.level != TypeParam::number) continue;
    ++rows;
    EXPECT_EQ(r.levelDelayMs, r.delayMs) << "the level's delay for board " << r.game;
    t.enter();
    // A copy: every resume below makes a new level object.
    const level_runtime::MiniGameSpec mini = r.game == 61 ? t.level->data.miniGame61 : t.level->data.miniGame62;
    const std::string window = "zoom" + std::to_string(r.game), flag = "puzzle" + std::to_string(r.game);
    const std::string clip = mini.clip.empty() ? "puzz" + std::to_string(r.game) : mini.clip;
    const std::string back = mini.backScene, view = mini.returnView;

    // The dealt board, and which of its parts a reset deals again.
    t.open(mini, window);
    const auto dealt = t.pieces(mini, clip);
    t.scramble(mini, clip);
    t.tapNow("reset_btn");
    const auto reset = t.pieces(mini, clip);
    // A part's frame or its place, whichever the deal sets.
    auto dealtAgain = [&](const std::string& name, const Piece& now) {
      const Piece& was = dealt.at(name);
      return (was.frames > 1 && now.frame == was.frame) || (now.x == was.x && now.y == was.y);
    };
    std::vector<std::string> redealt;
    for (const auto& [name, piece] : reset)
      if (dealtAgain(name, piece)) redealt.push_back(name);
    EXPECT_FALSE(redealt.empty()) << "board " << r.game << ": a reset deals nothing";

    const std::vector<During> cases =
        r.delayMs > 0 ? std::vector<During>{During::Nothing, During::Skip, During::Reset, During::Leave,
                                            During::LeaveAndShowAgain}
                      : std::vector<During>{During::Nothing};
    for (During d : cases) {
      SCOPED_TRACE(window + ", " + nameOf(d));
      t.open(mini, window);
      t.scramble(mini, clip);
      t.level->miniGameWon(r.game, r.delayMs);
      EXPECT_EQ(t.field(flag), 1) << "the flag at the win";
      if (r.delayMs == 0) {
        EXPECT_EQ(t.gameMc.currentLabel(), view) << "at once";
        continue;
      }
      EXPECT_EQ(t.gameMc.currentLabel(), window) << "the delay";
      std::string expected = view;
      switch (d) {
        case During::Nothing: break;
        case During::Skip:
          t.tapNow("skip_btn");
          EXPECT_EQ(t.gameMc.currentLabel(), view) << "a skip in the delay returns at once";
          // Gone on from the view: the return the delay had due is not made again.
          t.show(back);
          expected = back;
          break;
        case During::Reset: {
          t.tapNow("reset_btn");
          const auto now = t.pieces(mini, clip);
          for (const std::string& name : redealt) EXPECT_TRUE(dealtAgain(name, now.at(name))) << name << " dealt again";
          EXPECT_EQ(t.gameMc.currentLabel(), window);
          break;
        }
        case During::Leave:
          t.tapNow("downbtn");
          ASSERT_EQ(t.gameMc.currentLabel(), back);
          // 61 returns only from its window; 62 whatever shows.
          if (r.game == 61) expected = back;
          break;
        case During::LeaveAndShowAgain:
          t.tapNow("downbtn");
          ASSERT_EQ(t.gameMc.currentLabel(), back);
          t.show(window);
          EXPECT_FALSE(t.gameMc.find("skip_btn").visible()) << "shown again solved";
          break;
      }
      t.wait(r.delayMs + 50);
      EXPECT_EQ(t.gameMc.currentLabel(), expected);
      EXPECT_EQ(t.field(flag), 1);
    }
  }
  EXPECT_EQ(rows, 2) << "two boards a level";
}

}  // namespace
