#pragma once
// Set match: tiles in families of the same size, one tile of each family
// bearing each number. The player picks one tile after another (a picked
// tile shows its face); once a tile of every family is picked, the picks
// are tested a while later: the same number everywhere is a set, which
// vanishes, anything else turns back. A tile picked again drops every pick.
// Won when every set is found.
//
//   puzzles::SetMatch game(levelTables());
//   game.deal(boardClip, hooks);   // board shown or reset
//
// Tiles are named by their family's letters and their number ("N3", "S10").
// The test runs on hooks.after, so the level decides what it outlives; a
// deal drops the picks and the test still due.
#include <memory>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

struct SetMatchTables {
  std::vector<std::string> families{"N", "S"};  // a set holds one tile of each
  int sets = 10;                                // numbers 1..sets in every family
  std::int64_t testMs = 1000;                   // from the last pick of a set to its test
  int restFrame = 1;
  int pickedFrame = 2;

  // A face turned up for less than this cannot be read before it turns
  // back: a board whose test runs sooner lies face up, and the cards' art
  // shows each face on its rest frame too.
  static constexpr std::int64_t kReadableMs = 500;
  bool facesUp() const { return testMs < kReadableMs; }

  // Empty when the tables make a board; else what is wrong with them.
  std::string problem() const;
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // The board's rule as the band states it, in a player's words.
  std::string rule() const;
  // What the window draws: the rule, and for the hint every card face up
  // with its number.
  BoardLook look() const;
};

class SetMatch {
 public:
  explicit SetMatch(SetMatchTables tables);
  ~SetMatch();
  SetMatch(const SetMatch&) = delete;
  SetMatch& operator=(const SetMatch&) = delete;

  // Set-up and reset: every tile shown at rest, taking clicks (one listener
  // a tile however often this runs), no pick, no set found.
  void deal(platform::Part board, BoardHooks hooks);
  void reset();
  // The pick rule for a click on the tile of this name.
  void click(const std::string& tile);

  int found() const;      // sets found since the deal
  int picked() const;     // tiles picked, their test not yet run
  bool testing() const;   // a tile of every family picked, the test due
  bool solved() const;
  platform::Part tile(const std::string& name) const;
  const SetMatchTables& tables() const;

  // The sets in an order that clears the board: each set's tiles, a tile
  // of every family.
  static std::vector<std::vector<std::string>> solve(const SetMatchTables& t);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
