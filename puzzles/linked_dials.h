#pragma once
// Linked dials: dials q1..qN, each a clip whose frames are its positions,
// and buttons n1..nM, each turning the dials its link names one position
// on (a dial on its last frame goes to frame 1). Won when every dial shows
// the goal frame; the buttons then stop taking clicks. A press plays no
// sound and nothing counts the presses.
//
//   puzzles::LinkedDials game(levelTables());
//   game.deal(boardClip, hooks);   // window shown, or reset: the start again
//
// With the same number of frames on every dial, whether a start can reach
// the goal depends on that number; solve() says, and gives the fewest
// presses.
#include <memory>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

struct LinkedDialsTables {
  std::string dialPrefix = "q";
  std::string buttonPrefix = "n";
  int frames = 5;                       // positions of every dial
  std::vector<int> start{0};            // frame of dial d at the deal (entry 0 unused)
  std::vector<std::vector<int>> links;  // dials button b turns, in order (entry 0 unused)
  int goalFrame = 1;

  int dials() const { return static_cast<int>(start.size()) - 1; }
  int buttons() const { return static_cast<int>(links.size()) - 1; }
  std::string problem() const;  // empty when the tables make a board
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The rule, each button linked to the dials it turns, every dial's goal.
  BoardLook look() const;
};

class LinkedDials {
 public:
  explicit LinkedDials(LinkedDialsTables tables);
  ~LinkedDials();
  LinkedDials(const LinkedDials&) = delete;
  LinkedDials& operator=(const LinkedDials&) = delete;

  // Set-up and reset: the dials on their start frames, every button taking
  // clicks (one listener a button however often this runs).
  void deal(platform::Part board, BoardHooks hooks);
  // A press on button b, as its click does.
  void press(int b);

  bool live() const;  // the buttons take clicks
  bool solved() const;
  int frame(int dial) const;
  platform::Part dial(int d) const;
  platform::Part button(int b) const;
  const LinkedDialsTables& tables() const;

  // How often to press each button (entry 0 unused) to bring the start to
  // the goal with the fewest presses in all, any order; empty when no
  // presses can.
  static std::vector<int> solve(const LinkedDialsTables& t);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
