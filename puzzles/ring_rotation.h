#pragma once
// Ring rotation: picture cells on rings that share cells. A click on a ring's
// button moves every picture of that ring one place along it (the cells tween
// to their neighbours' places, then go home and trade frames), so a shared
// cell carries its picture from one ring into the other. Won when every cell
// shows its goal frame, or, with goal groups, when every cell of each group
// shows one of its group's frames in any order.
//
//   puzzles::RingRotation game(levelTables());    // once, with the level
//   game.deal(boardClip, hooks);                  // board shown or reset
//
// Cell tables are indexed from 1 (entry 0 unused), as the levels write them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

// Cells that are done when each shows one of the frames, in any order.
struct RingGoalGroup {
  std::vector<int> cells;
  std::vector<int> frames;
};

struct RingRotationTables {
  std::vector<std::vector<int>> rings;  // per button (n1 first): its cells in ring order
  std::vector<int> order;               // cells in set-up order
  std::vector<int> start;               // start frame, paired by position with `order`
  std::vector<int> goal;                // goal frame per cell; entry 0 unused
  // When given, these decide the win instead of `goal`, which may stay empty.
  std::vector<RingGoalGroup> goalGroups;
  std::string cellPrefix = "i";
  std::string buttonPrefix = "n";
  std::int64_t moveMs = 500;
  // The rings drawn as arrows from cell to cell; false where each button
  // sits on its ring and shows its way itself.
  bool drawRings = true;
  // What each frame shows, frame 1 first, for the goal marks and the hint;
  // empty: its number.
  std::vector<std::string> pictures;
  // How a cell's goal shows (a tag at tagX, tagY from its centre by default).
  CaptionGoal captionGoals = CaptionGoal::Tag;
  double tagX = 0, tagY = -30;
  // Where the buttons stand apart from their rings, numbered: each cell
  // shows the numbers of the buttons that move it, at (ringsX, ringsY)
  // from its centre, so the colours are not the only sign.
  bool ringNumbers = false;
  double ringsX = 0, ringsY = 0;
  // The cells drawn as tokens, frame 1 first, their goals as rings in the
  // wanted token's colour; empty: the art keeps its own cells.
  std::vector<BoardToken> tokens;
  // Without drawn rings: each button joined by a line to every cell it
  // moves, so a block's button shows its block.
  bool buttonLines = false;

  // A line the board draws between two cells: a ring's step (one way), or a
  // pair's swap (both ways). Each ring has its own, in its own colour where
  // there are several (ring from 1; 0 for a board of one ring): a step two
  // rings share is two lines side by side.
  struct Step {
    int from = 0, to = 0;
    bool oneWay = true;
    int ring = 0;
    bool operator==(const Step&) const = default;
  };

  int cells() const { return static_cast<int>(goal.empty() ? order.size() : goal.size() - 1); }
  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // Start frame per cell (entry 0 unused).
  std::vector<int> startByCell() const;
  // The win test on frames per cell (entry 0 unused).
  bool reached(const std::vector<int>& frames) const;
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The lines the board draws, in ring order; none without drawRings.
  std::vector<Step> steps() const;
  // The rule, the steps as links and every cell's solved picture.
  BoardLook look() const;
  // A solved board, frame per cell (entry 0 unused): the goal, or with goal
  // groups each group's own pictures in the order of its frames.
  std::vector<int> solvedFrames() const;
  // What a cell on `frame` shows.
  std::string picture(int frame) const;
};

// The ring half of a board whose cells also slide: cells 1..n in order,
// with the slide's start and goal (entry 0 unused).
RingRotationTables ringsOnCells(std::vector<std::vector<int>> rings, const std::vector<int>& start,
                                std::vector<int> goal, std::string cellPrefix, std::string buttonPrefix,
                                std::int64_t moveMs);
// A board's parts with the buttons of its rings added.
BoardParts withRingButtons(BoardParts slideParts, const std::string& buttonPrefix, size_t rings);

class RingRotation {
 public:
  explicit RingRotation(RingRotationTables tables);
  ~RingRotation();
  RingRotation(const RingRotation&) = delete;
  RingRotation& operator=(const RingRotation&) = delete;

  // Set-up and reset: start frames, home positions, one click reaction per
  // ring button however often this runs. Bad tables deal nothing. An inert
  // deal lays the board out with buttons that take no click.
  enum class Buttons { Live, Inert };
  void deal(platform::Part board, BoardHooks hooks, Buttons buttons = Buttons::Live);
  // A click on ring button k (1-based); true when a turn started.
  bool click(int k);
  // The buttons stop taking clicks (a board won by other means).
  void stop();

  bool turning() const;
  bool solved() const;
  platform::Part cell(int n) const;
  const RingRotationTables& tables() const;

  // The frames after turning ring k once (pure rule, per cell from 1).
  static std::vector<int> turned(const RingRotationTables& t, std::vector<int> frames, int k);
  // Fewest clicks from the start to the goal; nullopt when unreachable.
  static std::optional<std::vector<int>> solve(const RingRotationTables& t, size_t maxStates = 2'000'000);
  // Clicks from the start to the goal for a board too big to search whole
  // (not the fewest): the cells of each goal picture in turn, in the order
  // of their first cell, are filled using only the rings that leave the
  // cells filled before alone. Nullopt when a step cannot be done so, and
  // for a goal by groups.
  static std::optional<std::vector<int>> solveInGroups(const RingRotationTables& t);
  // A short way, not always the fewest clicks, for boards too large for
  // solve(): a best-first search led by how far each picture still has to go
  // along the rings to a cell that may end on it; nullopt when it gives up
  // after maxStates boards. A step still to go weighs `lead` clicks: the
  // default is short enough and quick, a lead below 1 searches longer for
  // shorter answers.
  static std::optional<std::vector<int>> solveShort(const RingRotationTables& t, size_t maxStates = 2'000'000,
                                                    double lead = 2);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

// Deals a board of two halves on one clip, the slide `s->slide` and the ring
// turn `s->ring`: either may reach the goal; the win is told once and both
// halves stop with it.
template <class State>
void dealSlideAndRing(const std::shared_ptr<State>& s, platform::Part board, BoardHooks hooks) {
  std::weak_ptr<State> weak = s;
  hooks = winOnce(std::move(hooks), [weak] {
    if (auto st = weak.lock()) {
      st->slide.stop();
      st->ring.stop();
    }
  });
  s->ring.deal(board, hooks);
  s->slide.deal(board, std::move(hooks));
}

}  // namespace puzzles
