/*
 * Runs a tile-swapping board whose win depends on lamps, not on a fixed picture layout. Each
 * exchange reported by the swap mechanic triggers a lamp test, which hit-tests the tiles' end
 * parts against the markers, stores the result in the shared lit flags and shows it on the lamps;
 * the swap's goal check then reads those flags. The same lighting rule also works without the
 * stage: contacts measured once from the art let the solver search picture layouts as plain
 * numbers. Contacts must therefore be measured before solving.
 */
#include "puzzles/path_connect.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace puzzles {

using platform::Part;

std::string PathConnectTables::rule() const {
  return "Tap two touching tiles to swap till each lamp's marks join dark and light";
}

BoardLook PathConnectTables::look() const {
  BoardLook l;
  l.rule = rule();
  for (int n = 1; n <= lamps; ++n) {
    const std::string lamp = lampPrefix + std::to_string(n);
    // Lamp n owns markers 2n-1 and 2n, so lamp 3 gives 5 for m = 1 and 6 for m = 2.
    auto mark = [&](int m) { return markerPrefix + std::to_string(2 * n - 2 + m); };
    if (static_cast<size_t>(n) > wires.size()) {
      for (int m : {1, 2}) l.links.push_back({lamp, mark(m), false});
      continue;
    }
    const Wire& w = wires[static_cast<size_t>(n - 1)];
    // Any firstMark other than 2 counts as 1, which keeps 3 - first on the lamp's other mark.
    const int first = w.firstMark == 2 ? 2 : 1;
    l.links.push_back({lamp, mark(first), false});
    l.links.push_back({mark(first), mark(3 - first), false});
    l.routes.push_back({lamp, mark(first), w.bends, w.colour, ""});
    l.routes.push_back({mark(first), mark(3 - first), {}, w.colour, ""});
  }
  for (int k = 1; k < static_cast<int>(swap.goal.size()); ++k) {
    const int f = swap.goal[static_cast<size_t>(k)];
    const std::string name = f >= 1 && f <= static_cast<int>(pictures.size()) ? pictures[static_cast<size_t>(f - 1)]
                                                                               : std::to_string(f);
    l.goals.push_back({swap.tilePrefix + std::to_string(k), f, name});
  }
  // Solved, every lamp is lit (its frame 2).
  for (int n = 1; n <= lamps; ++n)
    l.goals.push_back({lampPrefix + std::to_string(n), 2, "Lamp " + std::to_string(n) + ": lit"});
  return l;
}

BoardParts PathConnectTables::artParts() const {
  BoardParts parts = swap.artParts();
  for (const BoardPart& b : numberedParts(lampPrefix, lamps, 2)) parts.push_back(b);
  for (const BoardPart& b : numberedParts(markerPrefix, markers(), 1)) parts.push_back(b);
  return parts;
}

namespace {

// Bit m-1 stands for marker m; 32 bits are why the loops over markers stop at 32.
struct Ends {
  std::uint32_t a = 0, b = 0;
};

// The markers each end part of the tile's present picture overlaps.
Ends touching(const Part& board, const Part& tile, const PathConnectTables& t) {
  Ends e;
  const Part endA = tile.find(t.endA), endB = tile.find(t.endB);
  for (int m = 1; m <= t.markers() && m <= 32; ++m) {
    const Part marker = board.find(t.markerPrefix + std::to_string(m));
    if (!marker) continue;
    if (endA && endA.hitTest(marker)) e.a |= 1u << (m - 1);
    if (endB && endB.hitTest(marker)) e.b |= 1u << (m - 1);
  }
  return e;
}

// Lamp l lights when both its markers count one end A and one end B.
std::vector<bool> lampsFrom(const PathConnectTables& t, const std::vector<Ends>& counted) {
  // These are counts, not flags, because two tiles putting the same end on one marker must leave
  // the lamp dark, just as none would.
  std::vector<int> a(t.markers() + 1, 0), b(t.markers() + 1, 0);
  for (const Ends& e : counted)
    for (int m = 1; m <= t.markers() && m <= 32; ++m) {
      a[m] += (e.a >> (m - 1)) & 1u;
      b[m] += (e.b >> (m - 1)) & 1u;
    }
  std::vector<bool> lit(t.lamps + 1, false);
  for (int l = 1; l <= t.lamps; ++l)
    lit[l] = a[2 * l - 1] == 1 && b[2 * l - 1] == 1 && a[2 * l] == 1 && b[2 * l] == 1;
  return lit;
}

}  // namespace

// Works on a copy, so tables_ keeps its goal pictures for the hint. The callback holds this, so
// the object must stay at one address.
FreeSwapTables PathConnect::swapTables(PathConnectTables t) {
  // No pictures to match: the lamps decide. A reset drops a pick.
  t.swap.goal.assign(t.swap.start.size(), 0);
  t.swap.resetKeepsPick = false;
  t.swap.goalReached = [this] { return allLit(); };
  return t.swap;
}

FreeSwapHooks PathConnect::ownHooks(FreeSwapHooks level) {
  auto swapped = level.swapped;
  // The lamps are tested before the level's own callback runs, so that callback already sees the
  // new lit state.
  level.swapped = [this, swapped](int a, int b) {
    lampTest();
    if (swapped) swapped(a, b);
  };
  return level;
}

// tables_ is declared before swap_ and so is filled first; swapTables(tables_) relies on that
// order.
PathConnect::PathConnect(platform::Clock& clock, PathConnectTables tables, FreeSwapHooks hooks)
    : tables_(std::move(tables)),
      swap_(clock, swapTables(tables_), ownHooks(std::move(hooks))),
      lit_(tables_.lamps + 1, false) {}

void PathConnect::setUp(Part board, Part owner) {
  board_ = board;
  swap_.setUp(board, owner);
  lit_.assign(tables_.lamps + 1, false);
  for (int l = 1; l <= tables_.lamps; ++l) board.find(tables_.lampPrefix + std::to_string(l)).gotoAndStop(1);
}

bool PathConnect::lit(int lamp) const { return lamp >= 1 && lamp <= tables_.lamps && lit_[lamp]; }

// A board without lamps is never won.
bool PathConnect::allLit() const {
  for (int l = 1; l <= tables_.lamps; ++l)
    if (!lit_[l]) return false;
  return tables_.lamps > 0;
}

void PathConnect::lampTest() {
  std::vector<Ends> counted;
  for (int k = 1; k <= swap_.tileCount(); ++k) {
    const Part tile = board_.find(tables_.swap.tilePrefix + std::to_string(k));
    // A deadPicture of 0 switches this exclusion off.
    if (!tile || (tables_.deadPicture && tile.currentFrame() == tables_.deadPicture)) continue;
    counted.push_back(touching(board_, tile, tables_));
  }
  lit_ = lampsFrom(tables_, counted);
  for (int l = 1; l <= tables_.lamps; ++l)
    board_.find(tables_.lampPrefix + std::to_string(l)).gotoAndStop(lit_[l] ? 2 : 1);
}

// Turns the tile itself through the pictures, then restores its frame, so the board changes
// briefly although it is passed as const. Entries for a missing tile stay zero and touch nothing.
PathContacts PathConnect::measure(const Part& board, const PathConnectTables& t) {
  const int tiles = static_cast<int>(t.swap.start.size()) - 1;
  const int pictures = highestFrame(t.swap.start);
  PathContacts c;
  c.a.assign(tiles + 1, std::vector<std::uint32_t>(pictures + 1, 0));
  c.b = c.a;
  for (int k = 1; k <= tiles; ++k) {
    const Part tile = board.find(t.swap.tilePrefix + std::to_string(k));
    if (!tile) continue;
    const int was = tile.currentFrame();
    for (int p = 1; p <= pictures; ++p) {
      tile.gotoAndStop(p);
      const Ends e = touching(board, tile, t);
      c.a[k][p] = e.a;
      c.b[k][p] = e.b;
    }
    tile.gotoAndStop(was);
  }
  return c;
}

// Applies lampTest's rule to measured contacts instead of the stage. Frames outside the measured
// range add no contact.
std::vector<bool> PathConnect::lampsLit(const PathConnectTables& t, const PathContacts& c,
                                        const std::vector<int>& frames) {
  std::vector<Ends> counted;
  for (size_t k = 1; k < frames.size() && k < c.a.size(); ++k) {
    const int p = frames[k];
    if ((t.deadPicture && p == t.deadPicture) || p < 1 || static_cast<size_t>(p) >= c.a[k].size()) continue;
    counted.push_back({c.a[k][p], c.b[k][p]});
  }
  return lampsFrom(t, counted);
}

// Breadth-first search over picture layouts. A start that already lights every lamp gives an empty
// list, which differs from nullopt.
std::optional<std::vector<std::pair<int, int>>> PathConnect::solve(const PathConnectTables& t,
                                                                    const PathContacts& c) {
  const std::vector<int>& start = t.swap.start;
  const int tiles = static_cast<int>(start.size()) - 1;
  // Pictures four bits each, in one key.
  if (tiles < 1 || tiles > 16 || highestFrame(start) > 15 || t.swap.neighbours.size() != start.size())
    return std::nullopt;
  using Key = std::uint64_t;
  // Tile 1 takes the lowest four bits: pictures 3 and 5 on tiles 1 and 2 pack to 3 + 5 * 16 = 83.
  auto key = [tiles](const std::vector<int>& f) {
    Key v = 0;
    for (int k = 1; k <= tiles; ++k) v |= static_cast<Key>(f[k]) << (4 * (k - 1));
    return v;
  };
  auto frames = [tiles](Key v) {
    std::vector<int> f(tiles + 1, 0);
    for (int k = 1; k <= tiles; ++k) f[k] = static_cast<int>((v >> (4 * (k - 1))) & 15u);
    return f;
  };
  auto won = [&](const std::vector<int>& f) {
    const std::vector<bool> lit = lampsLit(t, c, f);
    // Entry 0 is unused and stays false, so the check starts at lamp 1.
    return t.lamps > 0 && std::all_of(lit.begin() + 1, lit.end(), [](bool b) { return b; });
  };
  struct Step {
    Key from;
    int a, b;
  };
  std::unordered_map<Key, Step> seen;
  std::deque<Key> queue{key(start)};
  // The start is its own predecessor with a = 0; real tiles count from 1, so that 0 ends the walk
  // back.
  seen.emplace(queue.front(), Step{queue.front(), 0, 0});
  while (!queue.empty()) {
    const Key at = queue.front();
    queue.pop_front();
    std::vector<int> f = frames(at);
    if (won(f)) {
      std::vector<std::pair<int, int>> out;
      for (Key k = at; seen.at(k).a != 0; k = seen.at(k).from) out.emplace_back(seen.at(k).a, seen.at(k).b);
      std::reverse(out.begin(), out.end());
      return out;
    }
    for (int a = 1; a <= tiles; ++a)
      for (int b : t.swap.neighbours[a]) {
        // Exchanging equal pictures leaves the layout unchanged, so it is skipped.
        if (b < 1 || b > tiles || f[a] == f[b]) continue;
        std::swap(f[a], f[b]);
        const Key next = key(f);
        // emplace keeps the first route to a layout, which is a shortest one, and each layout is
        // queued once.
        if (seen.emplace(next, Step{at, a, b}).second) queue.push_back(next);
        // Undoes the exchange so the next neighbour is tried from the same layout.
        std::swap(f[a], f[b]);
      }
  }
  return std::nullopt;
}

}  // namespace puzzles
