#pragma once
// Twin rings: two rings of pictures, each turning about its own origin, a
// quarter turn a press (ring 1 clockwise, ring 2 anticlockwise). Fixed
// crossing zones pair a place on ring 1 with a place on ring 2; a swap button
// trades the kinds of the pictures found in its two pairs of zones. Won when
// every picture lies in a goal zone of its own kind: ring 1's goal zones take
// the kinds that ring 2 starts with and the other way round.
//
//   puzzles::TwinRings game(levelTables());   // once, with the level
//   game.deal(boardClip, hooks, live);         // window shown, or reset
//
// Everything about places comes from the art: which picture lies in a zone
// is a bounding-box overlap on the stage, tested where the rings stand. The
// rings keep their angles across a reset; a ring clip not dealt before (the
// window shown anew) starts from the angle the art gives it.
//
// Parts of the board clip: rings `r1`, `r2` holding pictures `i1`..`iN`
// (frame = kind); buttons `n1` (turns ring 1), `n2` (turns ring 2) and the
// swap buttons `n3`.. (n<2+p> serves pairs 2p-1 and 2p); crossing zones
// `r1h<j>`, `r2h<j>` (pair j); goal zones `h<K>` taking kind K.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace puzzles {

struct TwinRingsTables {
  std::vector<int> ring1;  // start kind of picture k of ring 1 (entry 0 unused): `z61r1arr`
  std::vector<int> ring2;  // the same for ring 2: `z61r2arr`
  int crossings = 8;       // exchange pairs, two to a swap button
  std::int64_t turnMs = 500;

  int pictures() const { return static_cast<int>(ring1.size()) - 1; }
  int kinds() const;            // the highest kind on either ring
  int buttons() const { return 2 + crossings / 2; }
  std::string problem() const;  // empty when the tables make a board
  BoardParts artParts() const;
  // What the board asks, in one line, for its band.
  std::string rule() const;
  // The rule, and each goal zone with the kind it takes.
  BoardLook look() const;
};

class TwinRings {
 public:
  explicit TwinRings(TwinRingsTables tables);
  ~TwinRings();
  TwinRings(const TwinRings&) = delete;
  TwinRings& operator=(const TwinRings&) = delete;

  // Start and reset: the start kinds laid out (also on a board that is not
  // live), and, when live, a press reaction on each button. The crossings
  // found before stay known.
  void deal(platform::Part board, BoardHooks hooks, bool live = true);
  // A press on button n (1..buttons()).
  void press(int n);

  bool live() const;     // the buttons react
  bool turning() const;  // a turn's tween runs
  // Pictures lying in a goal zone of their kind (the win test's count).
  int matches() const;
  // Quarter turns ended since the ring clip was dealt (ring 1 or 2).
  int quarterTurns(int ring) const;
  platform::Part ring(int r) const;
  platform::Part picture(int r, int k) const;
  const TwinRingsTables& tables() const;

  // Where things lie, as the art has it: for each ring and each of its four
  // quarter angles (from the art's, in the ring's own direction), the picture
  // in each crossing zone (0: none) and the kinds each picture's place takes.
  struct Layout {
    // [ring][quarter][pair j, from 1]
    std::array<std::array<std::vector<int>, 4>, 2> crossing;
    // [ring][quarter][picture k, from 1]: bit K set when goal zone h<K> lies over it
    std::array<std::array<std::vector<std::uint32_t>, 4>, 2> takes;
  };
  // Read from a board clip by turning its rings through the four angles and
  // back; nullopt when the board lacks a part the tables name.
  static std::optional<Layout> layoutOf(const platform::Part& board, const TwinRingsTables& t);
  // Pair j of ring r lies over no picture at some quarter angle, as text
  // ("r2h5 at 180 degrees"); empty when every zone finds one at all four.
  static std::string emptyCrossing(const Layout& l);
  // Fewest presses (button numbers) from the start kinds with both rings at
  // the art's angles to the goal; nullopt for bad tables, a layout with an
  // empty crossing, or a goal out of reach within `maxPresses`.
  static std::optional<std::vector<int>> solve(const TwinRingsTables& t, const Layout& l, int maxPresses = 24);

 private:
  struct State;
  std::shared_ptr<State> s_;
};

}  // namespace puzzles
