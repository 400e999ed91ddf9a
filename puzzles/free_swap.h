#pragma once
// Free swap: picture tiles `i1`..`iN` of a board clip; any two tiles tapped in
// turn glide across each other, rest, and stand at home again with their
// pictures exchanged. With neighbour lists (the adjacent swap) only a tile
// listed for the first one swaps with it; any other second tap drops the
// pick, as the first tile tapped again does. Solved when every tile shows
// its goal picture. With paths (the path swap) a linked pair travels its
// link's legs, through marker parts of the board, before the pictures trade.
// The tiles keep their places; only the frames move, and the mechanic keeps its
// own copy of them, so the win test still holds when the board is gone.
// With rings the tiles are `i1`..`i8`, `n1`..`n8` and so on: two tiles
// swap only within their ring, and a tap on another ring's tile drops the
// pick at once.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/part.h"
#include "platform/time/clock.h"
#include "puzzles/board.h"

namespace puzzles {

// The way a linked pair travels: each tile through its own markers, one leg
// after the other for both at once.
struct SwapPath {
  int a = 0, b = 0;
  std::vector<std::string> legsA, legsB;  // marker parts of the board
};

struct FreeSwapTables {
  std::vector<int> start;  // index = tile; entry 0 unused
  std::vector<int> goal;   // same layout
  // Tiles each tile swaps with, by the first tile's list (entry 0 unused);
  // empty: any two tiles.
  std::vector<std::vector<int>> neighbours;
  std::string tilePrefix = "i";
  // Tile prefixes of the rings, the same count of tiles each, in table
  // order ("i" tiles first); empty: one set of `tilePrefix` tiles.
  std::vector<std::string> rings;
  // How the two tiles move before they trade pictures: a glide to each
  // other's place, or a turn to each other's rotation.
  enum class Move { Glide, Turn };
  Move move = Move::Glide;
  std::int64_t moveMs = 500;    // the glide or turn
  std::int64_t restMs = 500;    // the pause that follows
  std::int64_t settleMs = 100;  // busy after the input comes back
  platform::GlowFilter glow{0xFFFFFF, 1, 10, 10, 2, false};
  // Whether the reset (a set-up on the same board) keeps a picked tile
  // picked; false drops it, as a new showing does.
  bool resetKeepsPick = true;
  // A won board's tiles keep the hand cursor once their click is gone.
  bool wonTilesKeepHandCursor = false;
  // The win test in place of the goal pictures (optional), asked once each
  // exchange has settled.
  std::function<bool()> goalReached;
  // The path swap: the legs of each linked pair (either way round), moveMs a
  // leg; set, a swap has no rest and no settle after it.
  std::vector<SwapPath> paths;
  bool pickedAgainIgnored = false;  // a tap on the picked tile does nothing
  bool refuseAtOnce = false;        // a pair that may not swap drops with no rest

  // The path of tiles a and b, null when they have none.
  const SwapPath* pathOf(int a, int b) const;

  int tileCount() const { return static_cast<int>(start.size()) - 1; }
  // Tile k's part name and its ring (0 without rings).
  std::string tileName(int k) const;
  int ringOf(int k) const;

  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // Each picture named by the tile it belongs on ("6"; by the first, where
  // two tiles want it), entry 0 unused and "" for a picture no tile wants:
  // so the goal reads in order and the start does not.
  std::vector<std::string> pictureNumbers() const;
  // Some tile wants a picture named for another tile (one wanted twice).
  bool picturesRepeat() const;
  // Tile k's number as its name gives it, counted within its ring.
  std::string ownNumber(int k) const;
  // The board's rule as the band states it, in a player's words.
  std::string rule() const;
  // What the window draws: the rule, the links, the goal (the pictures'
  // numbers, or with `marks` the tokens wanted).
  BoardLook look() const;
  // Names of the pictures as kinds (frame 1 first): drawn as marked tokens.
  // Empty: pictures numbered by the tiles they belong on.
  std::vector<std::string> marks;
};

struct FreeSwapHooks {
  std::function<void()> lockInput;
  std::function<void()> unlockInput;
  std::function<void()> solved;                   // the win test passed
  std::function<void(int, int)> swapped;          // tiles a, b exchanged (optional)
  // A new board was dealt before the win test of the old one's last
  // exchange, and that test passed (optional; else `solved`).
  std::function<void()> solvedEarlier{};
};

class FreeSwap {
 public:
  FreeSwap(platform::Clock& clock, FreeSwapTables tables, FreeSwapHooks hooks);

  // Deals the start frames onto `board`'s tiles and arms them. On the same
  // board (the reset) a selection stays unless the tables say otherwise; a
  // new board (a new showing of the window) drops it, since its tile is no
  // longer shown, and the win test still due from it runs at once (a win
  // there goes to `solvedEarlier` where the hooks have one). Delays are
  // owned by `owner` (tie them to the level, not the window, so a win
  // settles after the window has gone).
  void setUp(platform::Part board, platform::Part owner);
  // A tap on tile k, as the tile's click does.
  void tap(int k);

  int tileCount() const { return tables_.tileCount(); }
  int frameOf(int k) const;
  int selected() const { return first_; }
  bool busy() const { return busy_; }
  bool solved() const { return solved_; }
  bool matchesGoal() const;
  const FreeSwapTables& tables() const { return tables_; }

  // Pairs of tiles whose swaps take the start to the goal, each pair within
  // one ring; empty when the goal can't be reached. Without neighbour lists
  // the fewest swaps (two-cycles before anything else); with them a short
  // way, not always the shortest.
  static std::vector<std::pair<int, int>> solve(const FreeSwapTables& t);
  // The fewest swaps by the neighbour lists, searched over every board (for
  // boards of up to 16 tiles of 16 pictures); empty when none leads there.
  static std::vector<std::pair<int, int>> fewest(const FreeSwapTables& t);
  // Whether a second tap on b swaps with a first tap on a.
  bool swaps(int a, int b) const;

 private:
  platform::Part tile(int k) const;
  void highlight(int k) const;
  void clearHighlights() const;
  void moveDone();
  void startLeg();
  void swapDone();
  void restDone();
  // The pick cleared and the win test made; on a board no longer shown a
  // win is only reported.
  void settle(bool shown = true);

  platform::Clock& clock_;
  FreeSwapTables tables_;
  FreeSwapHooks hooks_;
  platform::Part board_, owner_;
  std::vector<int> frames_;
  std::vector<platform::Point> home_;
  std::vector<double> rest_;  // rotations at the deal
  int first_ = 0, second_ = 0;
  bool busy_ = false, solved_ = false;
  int moves_ = 0, rests_ = 0;
  size_t leg_ = 0;  // the path leg under way
  platform::TimerHandle settle_, drop_;
};

}  // namespace puzzles
