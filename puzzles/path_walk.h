#pragma once
// Path walk: pieces on a board of cells `q1`..`qN`. A press on a piece
// selects it; a press on a direction control `h<d>` walks it, after a wait,
// cell by cell in that direction until it is blocked, and the win test runs
// where it stops. Where a step goes is the art's: the selected cell's sensor
// `n<d>` (a part of the cell on every frame that shows a piece) overlaps the
// cell it reaches, and the piece takes the first empty cell it overlaps.
//
//   puzzles::PathWalk game(clock, levelTables());  // once, with the level
//   game.deal(boardClip, hooks);                   // board shown or reset
//
// One move at a time: presses while a move waits or walks are not taken, a
// deal (the reset) ends the move, and the move's steps are owned by the board
// clip, so a board that is no longer shown moves nothing and wins nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/part.h"
#include "platform/time/clock.h"
#include "puzzles/board.h"

namespace puzzles {

struct PathWalkTables {
  std::vector<int> start;  // frame per cell (entry 0 unused): the empty frame, or a piece
  std::vector<int> goal;   // frame each cell must show for the win (entry 0 unused); 0: any
  int directions = 4;
  int emptyFrame = 1;
  std::string cellPrefix = "q";
  std::string sensorPrefix = "n";
  std::string controlPrefix = "h";
  std::int64_t waitMs = 300;                          // from the direction press to the first step
  std::vector<std::int64_t> stepMs{300, 300, 300, 200};  // between steps, per direction (1 first)
  platform::GlowFilter glow{0xFF0000, 1, 6, 6, 2, true};
  // A deal also puts out the cells' glows (the controls keep theirs).
  bool dealClearsGlows = false;
  // The win puts out every glow, the cells' and the controls'.
  bool winClearsGlows = false;
  // The glow goes with the walking piece: a cell it leaves is put out, so
  // the frame marks where the piece is, not where it was.
  bool glowFollowsPiece = false;

  int cells() const { return static_cast<int>(start.size()) - 1; }
  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // The parts of the board clip this mechanic drives (the sensors inside the
  // cells are the art's, on the frames that show a piece).
  BoardParts artParts() const;
  // What the window draws: the rule, each cell's wanted piece and the hint
  // picture (the cells keep the art's look, sensors inside).
  BoardLook look() const;
  // The pieces' names by frame after the empty one ("A", "B", ... when empty).
  std::vector<std::string> marks;
};

// For each cell (entry 0 unused) and direction (index d - 1), the cells its
// sensor overlaps, lowest first: where a piece there may step.
using PathReach = std::vector<std::vector<std::vector<int>>>;

// One move: the piece on `cell` walked in direction `dir`.
struct PathMove {
  int cell = 0;
  int dir = 0;
  bool operator==(const PathMove&) const = default;
};

class PathWalk {
 public:
  PathWalk(platform::Clock& clock, PathWalkTables tables);
  ~PathWalk();
  PathWalk(const PathWalk&) = delete;
  PathWalk& operator=(const PathWalk&) = delete;

  // Set-up and reset: start frames, no piece selected, a press reaction on
  // every cell (one however often this runs). A move under way ends without
  // another step. The glows stay until the next selection or direction press
  // (the cells' go with the deal under dealClearsGlows).
  void deal(platform::Part board, BoardHooks hooks);
  // Presses as the cells and controls deliver them; true when taken.
  bool pressCell(int k);
  bool pressControl(int d);

  int selected() const;       // cell of the selected piece, 0 for none
  bool moving() const;        // a move waits for its first step or walks
  bool solved() const;
  platform::Part cell(int k) const;
  const PathWalkTables& tables() const;

  // Where the art lets each piece step, read from a dealt board (its cells
  // are put back as they were).
  static PathReach reach(const platform::Part& board, const PathWalkTables& t);
  // The frames after one move, and the cell the piece stops on (pure rule).
  static std::pair<std::vector<int>, int> moved(const PathWalkTables& t, const PathReach& r, std::vector<int> frames,
                                                PathMove m);
  // Fewest moves from the start to the goal; nullopt when unreachable.
  static std::optional<std::vector<PathMove>> solve(const PathWalkTables& t, const PathReach& r);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
