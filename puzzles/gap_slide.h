#pragma once
// Gap slide: pieces on the cells of a board, one cell the gap. A click on a
// cell next to the gap slides its piece in (both cells tween to each other's
// place, then trade frames). Won when every cell shows its goal frame.
//
//   puzzles::GapSlide game(levelTables());         // once, with the level
//   game.deal(boardClip, hooks);                   // board shown or reset
//
// Tables are indexed by cell from 1 (entry 0 is unused), as the levels write
// them. A level with a different board (more cells, another ring) only
// passes other tables.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

struct GapSlideTables {
  std::vector<int> start;                    // frame per cell at the start
  std::vector<int> goal;                     // frame per cell when solved
  std::vector<std::vector<int>> neighbours;  // cells a piece may slide from, per cell
  // A piece moves when the gap is in its own cell's list; true takes a link
  // listed for one of its cells only as written, one way.
  bool oneWayLinks = false;
  int gapFrame = 9;
  std::string cellPrefix = "i";
  std::int64_t moveMs = 500;
  // Names of the piece kinds (frame 1 first, the gap skipped): the pieces
  // are drawn as marked tokens. Empty: numbered tiles, frame k showing "k".
  std::vector<std::string> marks;
  bool innerGlow = false;
  double glowBlur = 10;  // the sliding piece's glow, pixels both ways

  int cells() const { return static_cast<int>(start.size()) - 1; }
  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // The board's rule as the band states it, in a player's words.
  std::string rule() const;
  // What the window draws: the rule, the links, the tokens, the goal.
  BoardLook look() const;
};

class GapSlide {
 public:
  explicit GapSlide(GapSlideTables tables);
  ~GapSlide();
  GapSlide(const GapSlide&) = delete;
  GapSlide& operator=(const GapSlide&) = delete;

  // Set-up and reset: start frames, home positions, click handlers (one per
  // cell however often this runs). Bad tables deal nothing.
  void deal(platform::Part board, BoardHooks hooks);
  void reset();
  // The move rule for a click on cell n; true when a move started.
  bool click(int n);
  // The cells stop taking clicks (a board won by other means).
  void stop();

  bool moving() const;
  bool solved() const;  // the board's frames against the goal
  platform::Part cell(int n) const;
  const GapSlideTables& tables() const;

  // Fewest clicks from the start to the goal (breadth-first over the frames
  // alone); nullopt when the goal cannot be reached.
  static std::optional<std::vector<int>> solve(const GapSlideTables& t);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
