#pragma once
// Arrow move: tokens on a board of cells `n1`..`nN`. A press on a token
// selects it (it glows); a click on arrow `s<d>` steps the selected token
// one cell, to the cell that the table names for that arrow, when that cell
// is empty. A step is immediate: no tween, no input lock. After every arrow
// click the goal test runs, over the goal's cells only.
//
//   puzzles::ArrowMove game(levelTables());
//   game.deal(boardClip, hooks);   // board shown or reset
//
// The arrows take clicks only once a token has been pressed on the board as
// dealt: a deal (the reset included) drops the selection and its glow.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/part.h"
#include "puzzles/board.h"

namespace puzzles {

struct ArrowMoveTables {
  std::vector<int> start;                 // frame per cell (entry 0 unused)
  std::vector<std::pair<int, int>> goal;  // (cell, frame) pairs; other cells may show anything
  // Per cell (entry 0 unused), per arrow (index d - 1): the cell a step
  // leads to, 0 for none. Taken as written: a link need not lead back.
  std::vector<std::array<int, 4>> next;
  int emptyFrame = 5;
  std::string cellPrefix = "n";
  std::string arrowPrefix = "s";
  platform::GlowFilter glow{0xFF0000, 1, 6, 6, 2, false};
  // Links the board draws round the cells between their ends.
  std::vector<LinkRoute> routes;

  int cells() const { return static_cast<int>(start.size()) - 1; }
  std::string problem() const;  // empty when the tables make a board
  BoardParts artParts() const;
  // What the window draws: the rule, every arrow's step as a one-way link,
  // the goal cells' marks and the hint picture.
  BoardLook look() const;
};

// One step: the token on `cell` moved by arrow `arrow`.
struct ArrowStep {
  int cell = 0;
  int arrow = 0;
  bool operator==(const ArrowStep&) const = default;
};

class ArrowMove {
 public:
  explicit ArrowMove(ArrowMoveTables tables);
  ~ArrowMove();
  ArrowMove(const ArrowMove&) = delete;
  ArrowMove& operator=(const ArrowMove&) = delete;

  // Start frames, no selection, no glow, arrows inert; one reaction per
  // cell and arrow however often this runs.
  void deal(platform::Part board, BoardHooks hooks);
  // The reactions as the cells and arrows deliver them; true when taken.
  bool pressCell(int k);
  bool clickArrow(int d);

  int selected() const;  // cell of the selected token, 0 for none
  bool solved() const;
  platform::Part cell(int k) const;
  const ArrowMoveTables& tables() const;

  // Fewest steps from the start to the goal; nullopt when there is none.
  static std::optional<std::vector<ArrowStep>> solve(const ArrowMoveTables& t);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
