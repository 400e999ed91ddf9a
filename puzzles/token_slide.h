#pragma once
// Token slide: tokens of some kinds on the nodes of a graph. A click on a
// token selects it (it glows); a click on an empty neighbour slides it there
// (both nodes tween to each other's place, then trade frames). A click on an
// empty node that is not linked, or on another token, cancels the selection.
// Won when every node shows its goal frame, empty ones included.
//
// The later form (level 4 on) sets four things: a click on the selected
// token drops it, the target glows too, a move settles before the frames
// trade, and after a move or a refusal the nodes rest a while before they
// take clicks again (a refusal keeps input off for that rest).
//
// The row/column totals form (level 6) lets a token go to any empty node and
// wins once every row and column of the grid holds its number of tokens,
// whichever tokens they are; its reset keeps a selected token selected.
//
//   puzzles::TokenSlide game(levelTables());
//   game.deal(boardClip, hooks);   // board shown or reset
//
// Tables are indexed by node from 1 (entry 0 unused), as the levels write
// them; frames name the content (first kind, second kind, empty). A goal
// entry 0 takes whatever stands there: a goal of one token on one node wins
// wherever the others are.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

struct TokenSlideTables {
  std::vector<int> start;
  std::vector<int> goal;
  std::vector<std::vector<int>> neighbours;
  // A token moves along its own node's list; true takes a link listed for
  // one of its nodes only as written, one way.
  bool oneWayLinks = false;
  int emptyFrame = 3;
  std::string nodePrefix = "i";
  std::int64_t moveMs = 500;
  bool innerGlow = true;
  double glowBlur = 10;  // the selection glow, pixels both ways
  // Every click lights its node first, an empty one pressed with nothing
  // selected too; and every unlighting clears all the nodes, so that such a
  // stray light stays until the next cancel, refusal or move.
  bool pressLights = false;
  bool pressSelectedDrops = false;
  bool targetGlows = false;
  std::int64_t settleMs = 0;  // both nodes tween to full size after the slide
  std::int64_t restMs = 0;    // after a move or a refusal, before the next click counts
  std::int64_t refuseMs = -1;  // a refusal's own rest; -1: restMs
  // Every empty node is linked to every token; `neighbours` may stay empty.
  bool anyEmpty = false;
  // Won on totals instead of `goal`: the nodes form rows of
  // columnTotals.size() nodes, node 1 first; a node counts counts[its frame]
  // (entry 0 unused, frames past the end count 0), and every row and every
  // column must add up to its total.
  std::vector<int> counts, rowTotals, columnTotals;
  // With totals, many layouts win: the one the hint pictures (a frame per
  // node, entry 0 unused), kept in the tables so no level searches for it
  // each time it is entered. Empty: the hint shows no layout.
  std::vector<int> hintLayout;
  // A reset keeps a selected token selected, glow and all (on the same
  // board clip: a deal on a new showing of the board drops it).
  bool resetKeepsPick = false;
  // A reset of the same board clip leaves every glow lit, a dropped
  // selection's too; the next cancel, refusal or move then unlights all nodes.
  bool resetKeepsGlows = false;
  // With it: the kept selection, emptied by the reset, pressed again drops
  // at once with input on (false: a move of nothing, dropped after the
  // move's time).
  bool emptiedPickDrops = false;
  // Without it: the emptied kept selection pressed again drops after this
  // long with input off; -1: the move's time (moveMs + restMs).
  std::int64_t emptiedPickMs = -1;

  // The form of the later levels: a 0.2 s slide, a 0.2 s settle and 0.1 s
  // of rest, outer glows with the target lit, and any token pressed while
  // one is selected only drops the selection.
  void useLaterForm();
  int nodes() const { return static_cast<int>(start.size()) - 1; }
  bool byTotals() const { return !rowTotals.empty() || !columnTotals.empty(); }
  int countOf(int frame) const;
  // Frames by node (entry 0 unused) meet every row and column total.
  bool meetsTotals(const std::vector<int>& frames) const;
  std::string problem() const;  // empty when the tables make a board
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // What the window draws: the rule, the links, the tokens (frames below
  // emptyFrame, marked "A", "B", ... unless `marks` names them) and the goal.
  BoardLook look() const;
  std::vector<std::string> marks;
};

class TokenSlide {
 public:
  explicit TokenSlide(TokenSlideTables tables);
  ~TokenSlide();
  TokenSlide(const TokenSlide&) = delete;
  TokenSlide& operator=(const TokenSlide&) = delete;

  void deal(platform::Part board, BoardHooks hooks);
  void reset();
  // The move rule for a click on node n.
  void click(int n);
  // The nodes stop taking clicks and a selection goes (a board won by other means).
  void stop();

  int selected() const;  // node of the selected token, 0 for none
  bool moving() const;   // a move or a refusal is under way, its rest included
  bool solved() const;
  platform::Part node(int n) const;
  const TokenSlideTables& tables() const;

  // Fewest moves (from, to) from the start to the goal; nullopt if none, or
  // if the state of one of the board's groups (nodes no token can leave)
  // does not fit the search's 64 bits. Each group is searched on its own. A
  // board won on totals is solved when its tokens move freely and each
  // counts one.
  static std::optional<std::vector<std::pair<int, int>>> solve(const TokenSlideTables& t);
  // A short way, not always the fewest, for boards too large for solve():
  // a move still to go weighs `lead` moves, and the search gives up past
  // maxBoards boards.
  static std::optional<std::vector<std::pair<int, int>>> solveShort(const TokenSlideTables& t,
                                                                    size_t maxBoards = 4'000'000, int lead = 3);

 private:
  struct State;
  void restart(bool keepPick, bool keepGlows);
  void cancel();
  void rest(std::function<void(State&)> then, std::int64_t ms);
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
