#pragma once
// Rotating hub sort: pieces of a few kinds in four arms of cells around a hub
// that turns a quarter turn clockwise at a time; the hub's open end faces one
// arm. A click on the piece of the faced arm nearest the hub moves it into
// the hub (to the free hub cell farthest from the open end); a click on the
// hub's piece nearest the open end moves it into the faced arm (to the free
// cell farthest out). Moves are instant; only a turn (a click on the hub's
// handle) animates and holds input. Won when every arm cell shows its goal.
//
//   puzzles::RotatingHubSort game(levelTables());   // once, with the level
//   game.deal(boardClip, hooks);                     // board shown or reset
//
// The hub's orientation is a count of quarter turns from the angle the art
// gives it; the display's angle is only ever written, never read back, so a
// turn always lands on one of the four facings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

struct RotatingHubSortTables {
  std::vector<std::vector<int>> arms;  // four arms in clockwise order, each its cells from the hub outward
  std::vector<int> hub;                // the hub's cells from its open end inward
  std::vector<int> start;              // frame per cell (entry 0 unused)
  std::vector<int> goal;               // frame per arm cell (entry 0 unused); the hub is then empty
  int emptyFrame = 5;
  double firstArmAngle = -90;  // the hub's angle while it faces arm 1
  std::string cellPrefix = "n";
  std::string hubClip = "cir";  // holds the hub's cells and the handle
  std::string handle = "ball";
  std::int64_t turnMs = 800;

  int cells() const { return static_cast<int>(start.size()) - 1; }
  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // The parts of the board clip this mechanic drives ("cir/n13" inside the hub).
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The rule and each arm cell's number.
  BoardLook look() const;
  // The arm (1..4) the hub faces at an angle, 0 at any other angle.
  int armAt(double angle) const;
};

class RotatingHubSort {
 public:
  explicit RotatingHubSort(RotatingHubSortTables tables);
  ~RotatingHubSort();
  RotatingHubSort(const RotatingHubSort&) = delete;
  RotatingHubSort& operator=(const RotatingHubSort&) = delete;

  // Set-up and reset: start frames and one click reaction per cell and on
  // the handle. The hub keeps its orientation; a hub clip not dealt before
  // (the window shown anew) starts from the angle its art gives it.
  void deal(platform::Part board, BoardHooks hooks);
  // A click on cell n: at most one move; true when a piece moved.
  bool click(int n);
  // A click on the handle: true when a turn started.
  bool turn();

  bool turning() const;
  bool solved() const;
  int facing() const;         // the faced arm, 1..4; 0 when the art's angle faces none
  int quarterTurns() const;   // turns ended since the hub clip was dealt
  double targetAngle() const; // where the turn in progress ends (`puzz62rospeed`)
  platform::Part cell(int n) const;
  const RotatingHubSortTables& tables() const;

  // The frames after a click on cell n with the hub facing arm `arm` (pure
  // rule); nullopt when nothing moves.
  static std::optional<std::vector<int>> moved(const RotatingHubSortTables& t, const std::vector<int>& frames,
                                               int arm, int n);
  // Fewest actions from the start with the hub facing `arm` to the goal: 0
  // is a turn, n >= 1 a click on cell n. nullopt for bad tables, a facing
  // that is none of the arms, or an unreachable goal.
  static std::optional<std::vector<int>> solve(const RotatingHubSortTables& t, int arm);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
