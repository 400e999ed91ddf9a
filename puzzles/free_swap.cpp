/*
 * Plays a puzzle in which two tapped tiles trade pictures until the board meets its goal, and
 * works out swaps that solve it. The tables name the parts the art must draw and word the rule.
 * setUp deals the start frames, tap picks two tiles and starts their move, and the tween callbacks
 * lead through moveDone to swapDone, which trades the frames, and settle, which tests for the win.
 * first_, second_ and busy_ carry a move across these callbacks. Tiles count from 1, so 0 means no
 * pick. solve and fewest work from the tables alone.
 */
#include "puzzles/free_swap.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace puzzles {

BoardParts FreeSwapTables::artParts() const {
  const int frames = std::max(highestFrame(start), highestFrame(goal));
  BoardParts parts;
  if (rings.empty()) parts = numberedParts(tilePrefix, tileCount(), frames);
  for (int k = 1; !rings.empty() && k <= tileCount(); ++k) parts.push_back({tileName(k), frames});
  // Markers in the order of their numbers, so runs of them read as one.
  auto before = [](const std::string& x, const std::string& y) {
    // Shorter names sort first, so "m2" comes before "m10"; plain text order would put it after.
    return x.size() != y.size() ? x.size() < y.size() : x < y;
  };
  std::set<std::string, decltype(before)> markers(before);
  for (const SwapPath& p : paths)
    for (const auto* legs : {&p.legsA, &p.legsB}) markers.insert(legs->begin(), legs->end());
  for (const std::string& m : markers) parts.push_back({m, 1});
  return parts;
}

std::vector<std::string> FreeSwapTables::pictureNumbers() const {
  // Indexed by frame, and holds the number of the tile that wants that frame. A goal of {0, 2, 1,
  // 2} gives wanted[2] = "1" from tile 1 and wanted[1] = "2" from tile 2; tile 3 also wants frame
  // 2 but leaves the "1" in place.
  std::vector<std::string> wanted(std::max(highestFrame(start), highestFrame(goal)) + 1);
  for (int k = 1; k < static_cast<int>(goal.size()); ++k) {
    if (goal[k] < 1 || goal[k] >= static_cast<int>(wanted.size())) continue;
    // A picture two tiles want is named by the first: a tile reads one
    // number, and the hint shows where its twin goes.
    if (auto& w = wanted[goal[k]]; w.empty()) w = ownNumber(k);
  }
  return wanted;
}

std::string FreeSwapTables::ownNumber(int k) const {
  // Within a ring the tiles count from 1 again, as its tile names do.
  return tileName(k).substr(rings.empty() ? tilePrefix.size() : rings[ringOf(k)].size());
}

// A tile whose wanted picture carries a number other than its own shares that picture with an
// earlier tile, as pictureNumbers names each picture by the first tile that wants it.
bool FreeSwapTables::picturesRepeat() const {
  const std::vector<std::string> names = pictureNumbers();
  for (int k = 1; k < static_cast<int>(goal.size()); ++k)
    if (goal[k] >= 1 && goal[k] < static_cast<int>(names.size()) && names[goal[k]] != ownNumber(k)) return true;
  return false;
}

std::string FreeSwapTables::rule() const {
  const std::string which = !neighbours.empty() ? "two linked tiles" : !rings.empty() ? "two tiles of one ring" : "two tiles";
  // Numbered pictures have no marks on the board: the hint shows their order.
  // A number two tiles want does not read in order: the hint shows where each goes.
  const std::string numbers =
      picturesRepeat() ? "put the numbers where the hint shows them" : "put the numbers in order, as the hint shows";
  return "Tap " + which + " to swap them; " + (marks.empty() ? numbers : "put each picture on its mark");
}

BoardLook FreeSwapTables::look() const {
  BoardLook l;
  l.rule = rule();
  // linksOf builds names from one prefix, which does not fit tiles named by their ring, so ringed
  // boards list no links.
  if (rings.empty()) l.links = linksOf(tilePrefix, neighbours);
  if (!marks.empty()) l.tokens = tokensOf(static_cast<int>(marks.size()), marks, false);
  const std::vector<std::string> names = pictureNumbers();
  for (int k = 1; k <= tileCount(); ++k) {
    const int f = goal[static_cast<size_t>(k)];
    // With marks the tokens already tell the pictures apart, so the caption stays empty; without
    // them the goal carries the picture's number.
    const bool named = marks.empty() && f >= 1 && static_cast<size_t>(f) < names.size();
    l.goals.push_back({tileName(k), f, named ? names[static_cast<size_t>(f)] : ""});
  }
  return l;
}

std::string FreeSwapTables::tileName(int k) const {
  if (rings.empty()) return tilePrefix + std::to_string(k);
  // Tiles are dealt to the rings in equal runs, and the last ring takes what is left over. With 10
  // tiles in 3 rings, per is 3: tile 5 is number 2 of the second ring, and tile 10 would fall in a
  // fourth ring, so it is held to the third as number 4.
  const int per = std::max(1, tileCount() / static_cast<int>(rings.size()));
  const size_t r = std::min(static_cast<size_t>((k - 1) / per), rings.size() - 1);
  return rings[r] + std::to_string(k - static_cast<int>(r) * per);
}

// Counts rings from 0 by the same division as tileName, and the two must agree. A board without
// rings gives 0 for every tile, so the same-ring tests in tap and solve then pass for any pair.
int FreeSwapTables::ringOf(int k) const {
  if (rings.empty()) return 0;
  const int per = std::max(1, tileCount() / static_cast<int>(rings.size()));
  return std::min((k - 1) / per, static_cast<int>(rings.size()) - 1);
}

// Finds the path whichever tile was tapped first; startLeg then works out which end is which.
const SwapPath* FreeSwapTables::pathOf(int a, int b) const {
  for (const SwapPath& p : paths)
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
  return nullptr;
}

using platform::Part;

FreeSwap::FreeSwap(platform::Clock& clock, FreeSwapTables tables, FreeSwapHooks hooks)
    : clock_(clock), tables_(std::move(tables)), hooks_(std::move(hooks)) {
  // Entry 0 stands for no tile but must exist, and the goal is made as long as the start, so that
  // loops over the tiles can index both without a check.
  if (tables_.start.empty()) tables_.start.push_back(0);
  tables_.goal.resize(tables_.start.size(), 0);
  frames_ = tables_.start;
}

Part FreeSwap::tile(int k) const { return board_.find(tables_.tileName(k)); }

int FreeSwap::frameOf(int k) const { return k >= 1 && k <= tileCount() ? frames_[k] : 0; }

// The win test for tables that bring no goalReached of their own.
bool FreeSwap::matchesGoal() const {
  for (int k = 1; k <= tileCount(); ++k)
    if (frames_[k] != tables_.goal[k]) return false;
  return true;
}

void FreeSwap::setUp(Part board, Part owner) {
  const bool sameBoard = board_.exists() && board.raw() == board_.raw();
  if (!sameBoard || !tables_.resetKeepsPick) {
    // The last exchange's win test runs now, on the frames it left, so that
    // nothing still due touches the new deal, and input comes back as the
    // step's end would give it; a win on a board gone is only reported.
    // Then the old pick goes, with its glow.
    const bool due = settle_.active() || drop_.active();
    drop_.cancel();
    if (settle_.active()) {
      settle_.cancel();
      // Runs while board_, frames_ and the picked pair still belong to the old deal. A win found
      // here sets solved_ and takes the click listeners off, which the lines below undo for the
      // new deal.
      settle(sameBoard);
    }
    if (due && hooks_.unlockInput) hooks_.unlockInput();
    if (first_ && sameBoard) clearHighlights();
    first_ = second_ = 0;
    busy_ = false;
  }
  board_ = board;
  owner_ = owner;
  moves_ = rests_ = 0;
  solved_ = false;
  frames_ = tables_.start;
  home_.assign(frames_.size(), {});
  rest_.assign(frames_.size(), 0);
  for (int k = 1; k <= tileCount(); ++k) {
    Part t = tile(k);
    t.setButtonMode(true);
    t.on(platform::EventType::Click, "freeSwap", [this, k](platform::Event&) { tap(k); });
    t.gotoAndStop(frames_[k]);
    // Where a tile rests when no move is under way. Moves only carry tiles about for show:
    // swapDone brings both back to this place and angle and trades their frames instead.
    home_[k] = {t.x(), t.y()};
    rest_[k] = t.rotation();
  }
  // A pick is left here only when the same board is dealt again with resetKeepsPick.
  if (first_) highlight(first_);
}

void FreeSwap::highlight(int k) const { tile(k).setGlow(tables_.glow); }

void FreeSwap::clearHighlights() const {
  for (int k = 1; k <= tileCount(); ++k) tile(k).clearFilters();
}

// Only the list of a, the tile picked first, is asked. If 3 names 4 but 4 does not name 3, tapping
// 3 then 4 swaps them and 4 then 3 is refused. Without lists any two different tiles may swap.
bool FreeSwap::swaps(int a, int b) const {
  if (a == b || a < 1 || b < 1 || a > tileCount() || b > tileCount()) return false;
  if (tables_.neighbours.empty()) return true;
  if (static_cast<size_t>(a) >= tables_.neighbours.size()) return false;
  const auto& nb = tables_.neighbours[a];
  return std::find(nb.begin(), nb.end(), b) != nb.end();
}

void FreeSwap::tap(int k) {
  if (busy_ || solved_ || k < 1 || k > tileCount()) return;
  if (!first_) {
    first_ = k;
    highlight(k);
    return;
  }
  // Unless pickedAgainIgnored is set, a second tap on the picked tile goes on as a pair with
  // itself, which swaps refuses, and so drops the pick.
  if (second_ || (k == first_ && tables_.pickedAgainIgnored)) return;
  if (tables_.ringOf(k) != tables_.ringOf(first_)) {
    // Another ring's tile only drops the pick.
    first_ = 0;
    clearHighlights();
    if (hooks_.unlockInput) hooks_.unlockInput();
    return;
  }
  second_ = k;
  highlight(k);
  // From here each way out has to give input back and clear busy_, or the board would take no more
  // taps.
  if (hooks_.lockInput) hooks_.lockInput();
  busy_ = true;
  if (!swaps(first_, k) && tables_.refuseAtOnce) {
    clearHighlights();
    first_ = second_ = 0;
    busy_ = false;
    if (hooks_.unlockInput) hooks_.unlockInput();
    return;
  }
  if (!swaps(first_, k)) {
    // The same tile again, or one it may not swap with: the pick is dropped.
    platform::TweenSpec s;
    s.scaleX = s.scaleY = 1;
    s.durationMs = tables_.restMs;
    clock_.tween(tile(k), s, owner_);
    clearHighlights();
    // The pick and busy_ are held until this delay ends, so taps before then do nothing. setUp may
    // cancel it and then does the same clearing itself.
    drop_ = clock_.after(
        tables_.settleMs,
        [this] {
          first_ = second_ = 0;
          busy_ = false;
          if (hooks_.unlockInput) hooks_.unlockInput();
        },
        owner_);
    return;
  }
  if (!tables_.paths.empty()) {
    leg_ = 0;
    return startLeg();
  }
  Part a = tile(first_), b = tile(second_);
  if (tables_.move == FreeSwapTables::Move::Turn) {
    // Both angles are read before either tween starts, so each tile heads for where the other
    // stood, not for where it has got to.
    const double ra = a.rotation(), rb = b.rotation();
    for (auto [t, to] : {std::pair{a, rb}, std::pair{b, ra}}) {
      platform::TweenSpec s;
      s.rotation = to;
      s.durationMs = tables_.moveMs;
      s.onComplete = [this] { moveDone(); };
      clock_.tween(t, s, owner_);
    }
    return;
  }
  const platform::Point pa{a.x(), a.y()}, pb{b.x(), b.y()};
  for (auto [t, to] : {std::pair{a, pb}, std::pair{b, pa}}) {
    platform::TweenSpec s;
    s.x = to.x;
    s.y = to.y;
    s.durationMs = tables_.moveMs;
    s.onComplete = [this] { moveDone(); };
    clock_.tween(t, s, owner_);
  }
}

// The next leg of the pair's path: each tile to its own marker of that leg.
void FreeSwap::startLeg() {
  const SwapPath* path = tables_.pathOf(first_, second_);
  const bool firstIsA = path && path->a == first_;
  const std::vector<std::string> none;
  const auto& legsFirst = path ? (firstIsA ? path->legsA : path->legsB) : none;
  const auto& legsSecond = path ? (firstIsA ? path->legsB : path->legsA) : none;
  // Also the way out for a pair without a path: both lists are then empty and the frames trade at
  // once with no slide. With lists of unequal length the shorter one ends the move.
  if (leg_ >= legsFirst.size() || leg_ >= legsSecond.size()) return swapDone();
  for (auto [k, marker] : {std::pair{first_, legsFirst[leg_]}, std::pair{second_, legsSecond[leg_]}}) {
    Part m = board_.find(marker);
    platform::TweenSpec s;
    s.x = m.x();
    s.y = m.y();
    s.durationMs = tables_.moveMs;
    s.onComplete = [this] { moveDone(); };
    clock_.tween(tile(k), s, owner_);
  }
}

void FreeSwap::moveDone() {
  // Each of the two tweens calls this, and only the second to end carries the move on. The count
  // goes back to 0 for the next leg or the next swap.
  if (++moves_ < 2) return;
  moves_ = 0;
  if (!tables_.paths.empty()) {
    ++leg_;
    return startLeg();
  }
  // Without paths, both tiles ease back to full size before the trade; a board with paths skips
  // this and goes from its last leg to swapDone.
  for (int k : {first_, second_}) {
    platform::TweenSpec s;
    s.scaleX = s.scaleY = 1;
    s.durationMs = tables_.restMs;
    s.onComplete = [this] { restDone(); };
    clock_.tween(tile(k), s, owner_);
  }
}

void FreeSwap::restDone() {
  clearHighlights();
  if (++rests_ < 2) return;
  rests_ = 0;
  swapDone();
}

void FreeSwap::swapDone() {
  for (int k : {first_, second_}) {
    // Going home and trading frames in one step leaves the picture of the board as the slide left
    // it: tile 2 showing frame 5 and tile 7 showing frame 3 end at home with 3 on tile 2 and 5 on
    // tile 7.
    tile(k).setPosition(home_[k].x, home_[k].y);
    tile(k).setRotation(rest_[k]);
  }
  std::swap(frames_[first_], frames_[second_]);
  tile(first_).gotoAndStop(frames_[first_]);
  tile(second_).gotoAndStop(frames_[second_]);
  // Called after the trade, so frameOf already gives the new frames, and before settle clears the
  // pair.
  if (hooks_.swapped) hooks_.swapped(first_, second_);
  clearHighlights();
  if (hooks_.unlockInput) hooks_.unlockInput();
  if (!tables_.paths.empty()) return settle();
  // Input is back on, but busy_ stays set until settle runs, so a tap during this delay is still
  // ignored.
  settle_ = clock_.after(tables_.settleMs, [this] { settle(); }, owner_);
}

void FreeSwap::settle(bool shown) {
  first_ = second_ = 0;
  busy_ = false;
  // solved_ lets a deal report its win once. A goalReached test in the tables replaces the
  // frame-by-frame comparison.
  if (solved_ || !(tables_.goalReached ? tables_.goalReached() : matchesGoal())) return;
  solved_ = true;
  for (int k = 1; k <= tileCount(); ++k) {
    if (!tables_.wonTilesKeepHandCursor) tile(k).setButtonMode(false);
    tile(k).off(platform::EventType::Click, "freeSwap");
  }
  // shown is false when setUp settles a board that another has replaced; without a solvedEarlier
  // hook such a win is told through solved.
  if (!shown && hooks_.solvedEarlier) return hooks_.solvedEarlier();
  if (hooks_.solved) hooks_.solved();
}

namespace {

// Adjacent swaps: fix the tiles one at a time, each one whose loss leaves the
// tiles still open in one piece, carrying its picture in from the nearest
// open tile along a shortest path of swaps.
std::vector<std::pair<int, int>> solveByNeighbours(const FreeSwapTables& t) {
  const int n = static_cast<int>(t.start.size()) - 1;
  if (t.goal.size() != t.start.size() || t.neighbours.size() != t.start.size() || !samePieces(t.start, t.goal))
    return {};
  auto listed = [&](int a, int b) {
    const auto& nb = t.neighbours[a];
    return std::find(nb.begin(), nb.end(), b) != nb.end();
  };
  // A link listed one way only still joins both tiles here, since a swap moves both pictures; the
  // order of the pair written out below keeps to the listed way.
  auto linked = [&](int a, int b) { return a != b && (listed(a, b) || listed(b, a)); };
  std::vector<int> f = t.start;
  std::vector<bool> done(n + 1, false);
  // Distances and the step back from `from` over the open tiles, `skip` left out.
  auto search = [&](int from, int skip, std::vector<int>& dist, std::vector<int>& prev) {
    // A breadth-first search. Run from the tile to be filled, its prev entries lead from any other
    // tile back towards it, which is the way the picture has to travel. A skip of 0 leaves no tile
    // out.
    dist.assign(n + 1, INT_MAX);
    prev.assign(n + 1, 0);
    std::deque<int> q{from};
    dist[from] = 0;
    while (!q.empty()) {
      const int a = q.front();
      q.pop_front();
      for (int b = 1; b <= n; ++b)
        if (!done[b] && b != skip && dist[b] == INT_MAX && linked(a, b)) {
          dist[b] = dist[a] + 1;
          prev[b] = a;
          q.push_back(b);
        }
    }
  };
  std::vector<std::pair<int, int>> out;
  std::vector<int> dist, prev;
  // Each pass fixes one tile. On a chain 1-2-3 linked both ways, with frames 2, 3, 1 and goal 1,
  // 2, 3, tile 2 must wait because it joins the other two. Tile 3 finds its picture one step away,
  // so (2, 3) comes first and leaves 2, 1, 3; then (2, 1) brings the rest home.
  for (int left = n; left > 0; --left) {
    int bestT = 0, bestS = 0, bestCost = INT_MAX;
    std::vector<int> bestPrev;
    for (int k = 1; k <= n && bestCost > 0; ++k) {
      if (done[k]) continue;
      // Fixing k must not cut its piece of the open tiles in two.
      search(k, 0, dist, prev);
      // Copied because the second search overwrites dist and prev, and the choice of a source
      // below needs the distances from k.
      const std::vector<int> fromK = dist, backToK = prev;
      int other = 0;
      for (int j = 1; j <= n && !other; ++j)
        if (j != k && fromK[j] != INT_MAX) other = j;
      if (other) {
        search(other, k, dist, prev);
        bool whole = true;
        for (int j = 1; j <= n; ++j) whole = whole && (j == k || fromK[j] == INT_MAX || dist[j] != INT_MAX);
        if (!whole) continue;
      }
      if (f[k] == t.goal[k]) {
        bestT = k;
        bestCost = 0;
        continue;
      }
      dist = fromK;
      prev = backToK;
      for (int s = 1; s <= n; ++s) {
        if (done[s] || s == k || dist[s] == INT_MAX || f[s] != t.goal[k]) continue;
        // Distance decides, and the extra 1 only breaks ties in favour of a source that is itself
        // out of place: two steps away costs 4, or 5 if that tile is already right, and three
        // steps costs at least 6.
        const int cost = 2 * dist[s] + (f[s] == t.goal[s] ? 1 : 0);
        if (cost < bestCost) {
          bestCost = cost;
          bestT = k;
          bestS = s;
          bestPrev = prev;
        }
      }
    }
    if (!bestT) return {};
    // Walk the picture from bestS to bestT; prev points towards bestT.
    for (int a = bestS; bestCost > 0 && a != bestT;) {
      const int b = bestPrev[a];
      // Two equal pictures need no swap: the wanted one is already at b, and the walk goes on from
      // there.
      if (f[a] != f[b]) {
        std::swap(f[a], f[b]);
        out.push_back(listed(a, b) ? std::pair{a, b} : std::pair{b, a});
      }
      a = b;
    }
    done[bestT] = true;
  }
  return out;
}

}  // namespace

// Breadth-first over whole boards, so the first time the goal turns up it has taken the fewest
// swaps. It needs neighbour lists, at most 16 tiles and frames 0 to 15. An empty answer can mean
// unusable tables, a goal out of reach or a start that is already solved.
std::vector<std::pair<int, int>> FreeSwap::fewest(const FreeSwapTables& t) {
  const int n = static_cast<int>(t.start.size()) - 1;
  if (n < 1 || n > 16 || t.goal.size() != t.start.size() || t.neighbours.size() != t.start.size() ||
      !samePieces(t.start, t.goal))
    return {};
  auto pack = [n](const std::vector<int>& f) -> std::optional<std::uint64_t> {
    std::uint64_t s = 0;
    for (int k = 1; k <= n; ++k) {
      if (f[k] < 0 || f[k] > 15) return std::nullopt;
      // Four bits per tile, tile 1 lowest: frames 3 and 5 on tiles 1 and 2 pack to 0x53.
      s |= static_cast<std::uint64_t>(f[k]) << (4 * (k - 1));
    }
    return s;
  };
  const auto from = pack(t.start), to = pack(t.goal);
  if (!from || !to) return {};
  auto at = [](std::uint64_t s, int k) { return (s >> (4 * (k - 1))) & 15u; };
  // Board -> the board before it and the swap (a, b) that led here.
  std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::uint16_t>> seen{{*from, {*from, 0}}};
  std::deque<std::uint64_t> q{*from};
  while (!q.empty() && !seen.count(*to)) {
    const std::uint64_t s = q.front();
    q.pop_front();
    for (int a = 1; a <= n; ++a)
      for (int b : t.neighbours[a]) {
        if (b < 1 || b > n || at(s, a) == at(s, b)) continue;
        const std::uint64_t d = (at(s, a) ^ at(s, b));
        // Flipping the differing bits in both places trades the two frames: for 0x53, d is 3 ^ 5 =
        // 6, and the result is 0x35.
        const std::uint64_t next = s ^ (d << (4 * (a - 1))) ^ (d << (4 * (b - 1)));
        // The swap is packed into one number, 3 and 7 as 103, and unpacked below by 32; tile
        // numbers up to 16 fit. emplace keeps the first way found to a board, which is a shortest
        // one.
        if (seen.emplace(next, std::pair{s, static_cast<std::uint16_t>(a * 32 + b)}).second) q.push_back(next);
      }
  }
  std::vector<std::pair<int, int>> out;
  if (!seen.count(*to)) return out;
  // Walks back from the goal to the start, so the swaps come out last first and are reversed.
  for (std::uint64_t s = *to; s != *from;) {
    const auto& [prev, move] = seen.at(s);
    out.push_back({move / 32, move % 32});
    s = prev;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<std::pair<int, int>> FreeSwap::solve(const FreeSwapTables& t) {
  if (!t.neighbours.empty()) return solveByNeighbours(t);
  std::vector<int> f = t.start;
  std::vector<std::pair<int, int>> out;
  const int n = static_cast<int>(f.size()) - 1;
  if (t.goal.size() != f.size()) return {};
  for (int k = 1; k <= n; ++k) {
    if (f[k] == t.goal[k]) continue;
    int pick = 0;
    auto mate = [&](int j) { return t.ringOf(j) == t.ringOf(k) && f[j] == t.goal[k]; };
    // A tile in the same ring that holds the picture k wants. Only tiles after k are tried, so
    // those already put right stay so.
    for (int j = k + 1; j <= n && !pick; ++j)
      if (mate(j) && t.goal[j] == f[k]) pick = j;
    // With no partner that one swap would put right as well, any tile will do that is not yet on
    // its own goal. Frames 2, 3, 1 with goal 1, 2, 3 give (1, 3) from this loop, then (2, 3) from
    // the one above.
    for (int j = k + 1; j <= n && !pick; ++j)
      if (mate(j) && f[j] != t.goal[j]) pick = j;
    if (!pick) return {};
    std::swap(f[k], f[pick]);
    out.push_back({k, pick});
  }
  return out;
}

}  // namespace puzzles
