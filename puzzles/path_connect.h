#pragma once
// Path connect: an adjacent swap (free_swap.h with neighbour lists) over
// tiles that show path pictures. A picture may carry two end parts, `h1` and
// `h2`; the board holds lamps `n1`..`nL` and fixed markers `h1`..`h<2L>`,
// lamp l owning the markers h<2l-1> and h<2l>. After every exchange the lamp
// test runs: a lamp lights when each of its two markers overlaps, on the
// stage, the `h1` part of exactly one counted tile and the `h2` part of
// exactly one (a tile showing the dead picture never counts). The board is
// won once every lamp is lit. A set-up darkens every lamp; the test first
// runs after the first exchange.
//
//   puzzles::PathConnect game(clock, levelTables(), hooks);  // once
//   game.setUp(boardClip, owner);                            // shown or reset
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/board.h"
#include "puzzles/free_swap.h"

namespace puzzles {

struct PathConnectTables {
  // Start pictures, neighbour lists and timings; the lamps decide the win,
  // its goal pictures are only the board's hint.
  FreeSwapTables swap;
  int lamps = 6;
  int deadPicture = 0;  // a picture that never counts; 0: none
  std::string lampPrefix = "n";
  std::string markerPrefix = "h";
  std::string endA = "h1", endB = "h2";  // the end parts inside a picture
  std::vector<std::string> pictures;       // what each picture is called, picture 1 first
  // How the board draws a lamp's wire (lamp 1 first): in the lamp's colour,
  // from the lamp through the bends (the board's own space, clear of the
  // tiles) to one of its marks, then on to the other. A lamp without one is
  // joined to each mark by a straight line.
  struct Wire {
    std::string colour;
    std::vector<std::pair<double, double>> bends;
    int firstMark = 1;  // 1 or 2: the mark the wire reaches first
  };
  std::vector<Wire> wires;

  int markers() const { return 2 * lamps; }
  // The parts of the board clip this mechanic drives.
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The rule, each lamp linked to its two marks, and (with swap.goal) the
  // pictures that light every lamp as the hint.
  BoardLook look() const;
};

// What each picture's ends touch on each tile: bit m-1 of a[tile][picture]
// is set when end A overlaps marker m there, of b[tile][picture] for end B.
struct PathContacts {
  std::vector<std::vector<std::uint32_t>> a, b;
};

class PathConnect {
 public:
  // The level's hooks; the mechanic adds its lamp test to hooks.swapped.
  PathConnect(platform::Clock& clock, PathConnectTables tables, FreeSwapHooks hooks);
  PathConnect(const PathConnect&) = delete;
  PathConnect& operator=(const PathConnect&) = delete;

  // Start pictures, armed tiles, every lamp dark; a pick is dropped.
  void setUp(platform::Part board, platform::Part owner);
  void tap(int k) { swap_.tap(k); }

  bool lit(int lamp) const;  // by the last lamp test (lamps from 1)
  bool allLit() const;
  bool solved() const { return swap_.solved(); }
  const FreeSwap& swap() const { return swap_; }
  const PathConnectTables& tables() const { return tables_; }

  // The lamp test on the board as it stands; lamps go to frame 2 when lit.
  void lampTest();

  // The board's contacts, picture by picture on every tile (each tile is
  // shown at each picture in turn and put back).
  static PathContacts measure(const platform::Part& board, const PathConnectTables& t);
  // Which lamps (from 1; entry 0 unused) the pictures light, tile by tile.
  static std::vector<bool> lampsLit(const PathConnectTables& t, const PathContacts& c, const std::vector<int>& frames);
  // Fewest exchanges from the start to pictures that light every lamp;
  // nullopt when none does (or the board is too large to search).
  static std::optional<std::vector<std::pair<int, int>>> solve(const PathConnectTables& t, const PathContacts& c);

 private:
  FreeSwapTables swapTables(PathConnectTables t);
  FreeSwapHooks ownHooks(FreeSwapHooks level);

  PathConnectTables tables_;
  FreeSwap swap_;
  platform::Part board_;
  std::vector<bool> lit_;
};

}  // namespace puzzles
