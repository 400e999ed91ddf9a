#pragma once
// Gap slide with ring rotation: a gap slide whose board also has ring
// buttons. A tile beside the gap slides in (the gap slide's move); a ring
// button turns a ring of cells one place along it, the gap included (the
// ring rotation's turn). Won when every cell shows its goal frame, by a
// slide or by a turn alike.
//
//   puzzles::GapRing game(levelTables());
//   game.deal(boardClip, hooks);   // board shown or reset
//
// The two halves are the gap slide and the ring rotation themselves, dealt
// on the same board: a level that turns rings on another board reuses the
// turn the same way.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/gap_slide.h"
#include "puzzles/ring_rotation.h"

namespace puzzles {

struct GapRingTables {
  GapSlideTables slide;                 // cells, start, goal, the links a tile slides along, the gap
  std::vector<std::vector<int>> rings;  // per button (n1 first): its cells in turning order
  std::string buttonPrefix = "n";

  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // The ring half's tables: the same board, start and goal.
  RingRotationTables turnTables() const;
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // The board's rule as the band states it, in a player's words.
  std::string rule() const;
  // What the window draws: the slide's links, tokens and goal, this rule.
  BoardLook look() const;
};

// One click of a solution: a cell's tile slides, or a ring button turns.
struct GapRingStep {
  enum class Kind { Slide, Turn };
  Kind kind = Kind::Slide;
  int n = 0;  // cell number, or ring button number
  bool operator==(const GapRingStep&) const = default;
};

class GapRing {
 public:
  explicit GapRing(GapRingTables tables);
  ~GapRing();
  GapRing(const GapRing&) = delete;
  GapRing& operator=(const GapRing&) = delete;

  // Set-up and reset: start frames, home places, the cells' and the ring
  // buttons' clicks (one each however often this runs); ends a move or a
  // turn under way. Bad tables deal nothing.
  void deal(platform::Part board, BoardHooks hooks);
  // A click on cell n / on ring button k; true when a move or turn started.
  bool slide(int n);
  bool turn(int k);

  bool moving() const;  // a slide or a turn under way
  bool solved() const;
  platform::Part cell(int n) const;
  const GapRingTables& tables() const;

  // The frames after one step (pure rule, per cell from 1); a slide that
  // the rule refuses leaves them as they are.
  static std::vector<int> after(const GapRingTables& t, std::vector<int> frames, GapRingStep step);
  // A short way from the start to the goal, not always the fewest clicks:
  // a best-first search led by the tiles still off their goal, a tile off
  // weighing `lead` clicks; nullopt when it gives up after maxStates boards.
  static std::optional<std::vector<GapRingStep>> solve(const GapRingTables& t, size_t maxStates = 2'000'000,
                                                       double lead = 5);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
