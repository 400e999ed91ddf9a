#pragma once
// Sliding blocks: blocks in a walled board. A press on a block selects it
// (it glows); a press on a direction button slides the selected block that
// way, one step per displayed frame, until its next step would overlap a
// wall of that side or another block. Won when the key block overlaps the
// exit. The board (blocks, walls, exit) is the art's.
//
//   puzzles::SlidingBlocks game(levelTables());   // once, with the level
//   game.deal(boardClip, hooks);                  // board shown
//   game.reset();                                 // blocks home, dealt again
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/part.h"
#include "platform/time/clock.h"
#include "puzzles/board.h"

namespace puzzles {

struct SlidingBlocksTables {
  int blocks = 11;
  int keyBlock = 4;
  std::string blockPrefix = "i";
  std::string buttonPrefix = "n";  // n1 up, n2 right, n3 down, n4 left
  // Walls that stop a slide, per direction (up, right, down, left).
  std::vector<std::string> walls[4] = {{"h1"}, {"h2", "h5", "h6"}, {"h3"}, {"h4"}};
  std::string exit = "f1";
  double stepPx = 5;
  // The key block stops at its first step over the exit; false lets the
  // slide run on to its wall.
  bool winEndsSlide = false;
  platform::GlowFilter glow;

  std::string problem() const;
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The rule, the key block's place to reach (the exit), and for the hint
  // the blocks where the solver's moves leave them.
  BoardLook look() const;
  // From the boxes of the board's parts (blocks, walls, exit) as the art
  // lays them out: the top left of each of them once the fewest moves have
  // brought the key block to the exit; empty when a part is missing or no
  // moves do.
  std::map<std::string, platform::Point> solvedPlaces(const std::map<std::string, platform::Rect>& boxes) const;
};

struct SlidingHooks {
  // A per-frame callback that ends with the window's showing (the level's
  // viewEnterFrame): leaving the window ends the slide.
  std::function<platform::TimerHandle(std::function<void()>)> enterFrame;
  std::function<void()> inputOff;
  std::function<void()> inputOn;
  // The key block reached the exit; blocks and buttons are inert from now.
  std::function<void()> won;
};

class SlidingBlocks {
 public:
  enum Direction { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

  explicit SlidingBlocks(SlidingBlocksTables tables);
  ~SlidingBlocks();
  SlidingBlocks(const SlidingBlocks&) = delete;
  SlidingBlocks& operator=(const SlidingBlocks&) = delete;

  // Set-up: selection and direction cleared, home positions recorded, one
  // press reaction per block and button however often this runs.
  void deal(platform::Part board, SlidingHooks hooks);
  // Blocks back where they stood at the deal, then dealt again.
  void reset();
  // The press reactions, callable directly.
  void select(int block);
  bool press(int direction);  // true when a slide started

  int selected() const;
  int direction() const;  // of the slide in progress, 0 when none
  bool sliding() const;
  bool won() const;
  platform::Part block(int n) const;

  // A board as rectangles, for the solver: per block, and the walls per direction.
  struct Grid {
    std::vector<platform::Rect> blocks;  // index = block number, entry 0 unused
    std::vector<platform::Rect> walls[4];
    platform::Rect exit;
    platform::Rect limit;  // a slide that leaves this box stops
  };
  Grid gridFromBoard() const;
  // The rest position of block b slid in direction d (the rule above);
  // with stopAtExit it stops on its first step over the exit.
  static platform::Rect slideRest(const Grid& g, int b, int d, double step, bool* reachedExit = nullptr,
                                  bool stopAtExit = false);
  // Fewest (block, direction) presses until the key block reaches the exit.
  static std::optional<std::vector<std::pair<int, int>>> solve(const Grid& g, int keyBlock, double step,
                                                                size_t maxStates = 500'000);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
