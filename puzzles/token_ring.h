#pragma once
// Token slide with ring rotation: a token slide whose board also has ring
// buttons. A selected token slides into an empty neighbour (the token
// slide's move); a ring button turns a ring of cells one place along it,
// empty cells included (the ring rotation's turn). A selection stays on its
// cell across a turn and then moves whatever turned into that cell: a move
// trades what the two cells show when it starts. Won when every cell shows
// its goal frame, by a move or by a turn alike.
//
//   puzzles::TokenRing game(levelTables());
//   game.deal(boardClip, hooks);   // board shown or reset
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/ring_rotation.h"
#include "puzzles/token_slide.h"

namespace puzzles {

struct TokenRingTables {
  TokenSlideTables slide;               // cells, start, goal, the links a token slides along, the empty frame
  std::vector<std::vector<int>> rings;  // per button (n1 first): its cells in turning order
  std::string buttonPrefix = "n";
  std::int64_t turnMs = 500;

  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // The ring half's tables: the same board, start and goal.
  RingRotationTables turnTables() const;
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // The slide's look, with each ring drawn as arrows the way its button
  // turns it, in the button's colour (a ring that runs another backwards
  // draws nothing).
  BoardLook look() const;
};

// One step of a solution: a token moves from one cell to another (two
// clicks), or ring button `from` turns (one click).
struct TokenRingStep {
  enum class Kind { Move, Turn };
  Kind kind = Kind::Move;
  int from = 0;
  int to = 0;
  bool operator==(const TokenRingStep&) const = default;
};

class TokenRing {
 public:
  explicit TokenRing(TokenRingTables tables);
  ~TokenRing();
  TokenRing(const TokenRing&) = delete;
  TokenRing& operator=(const TokenRing&) = delete;

  // Set-up and reset: start frames, home places, nothing selected, one
  // click reaction per cell and button however often this runs.
  void deal(platform::Part board, BoardHooks hooks);
  // A click on cell n / on ring button k (a turn: true when it started).
  void click(int n);
  bool turn(int k);

  int selected() const;
  bool turning() const;
  bool solved() const;
  platform::Part cell(int n) const;
  const TokenRingTables& tables() const;

  // The frames after one step (pure rule, per cell from 1); a move the rule
  // refuses leaves them as they are.
  static std::vector<int> after(const TokenRingTables& t, std::vector<int> frames, TokenRingStep step);
  // A way from the start to the goal, not the fewest: tokens are lifted in
  // turn into the pocket beside the first ring's first cell, the ring
  // slides under it, and each goes back in at its place in the goal's order;
  // turns then bring the ring round. Needs a full first ring, a pocket
  // beside it and both empty in start and goal; nullopt otherwise.
  static std::optional<std::vector<TokenRingStep>> solve(const TokenRingTables& t);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
