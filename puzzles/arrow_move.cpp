/*
 * Runs a token-stepping puzzle on display parts and finds its shortest solution. The tables are
 * checked once at construction, and a board with bad tables stays inert. During play the parts'
 * current frames are the board itself: presses choose a cell, arrow clicks copy frames between
 * cells, and the goal test reads the frames back. Play state sits behind a shared pointer that the
 * event handlers hold weakly, so a handler left on a part does nothing once the game is gone. The
 * solver uses no parts and works on packed integers instead.
 */
#include "puzzles/arrow_move.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

std::string ArrowMoveTables::problem() const {
  const int n = cells();
  // The solver stores a cell number in six bits, so 63 is the highest cell it can hold. An empty
  // start vector gives -1 cells and is caught here too, before anything below indexes the tables.
  if (n < 1 || n > 63) return "arrow move: no cells, or more than the search packs";
  if (static_cast<int>(next.size()) != n + 1) return "arrow move: the step table names other cells than the start";
  for (int c = 1; c <= n; ++c)
    for (int to : next[c])
      if (to < 0 || to > n) return "arrow move: a step leads off the board";
  int tokens = 0;
  for (int c = 1; c <= n; ++c) tokens += start[c] != emptyFrame;
  // Ten tokens at six bits each take 60 of the 64 bits in a packed board; an eleventh would not
  // fit.
  if (tokens > 10) return "arrow move: more tokens than the search packs";
  for (const auto& [c, f] : goal)
    if (c < 1 || c > n) return "arrow move: a goal cell off the board";
  return {};
}

BoardLook ArrowMoveTables::look() const {
  BoardLook l;
  l.rule = "Tap a token, then an arrow: it steps along that line into an empty cell. Bring each token to its ring";
  l.tokenCells = false;
  std::vector<std::vector<int>> lists(next.size());
  for (size_t c = 1; c < next.size(); ++c)
    for (int to : next[c])
      if (to > 0 && std::find(lists[c].begin(), lists[c].end(), to) == lists[c].end()) lists[c].push_back(to);
  l.links = linksOf(cellPrefix, lists);
  l.routes = routes;
  int frames = std::max(highestFrame(start), emptyFrame);
  for (const auto& [cell, frame] : goal) frames = std::max(frames, frame);
  // One kind fewer than there are frames, because the empty frame shows no token. With 5 frames
  // and the empty one at 3, frames 1 and 2 take kinds 0 and 1, frame 3 stays blank, and frames 4
  // and 5 take kinds 2 and 3.
  const std::vector<BoardToken> kinds = tokensOf(frames - 1, {}, false);
  for (int f = 1, k = 0; f <= frames; ++f)
    l.tokens.push_back(f == emptyFrame ? BoardToken{} : kinds[static_cast<size_t>(k++)]);
  for (const auto& [cell, frame] : goal) l.goals.push_back({cellPrefix + std::to_string(cell), frame, ""});
  return l;
}

BoardParts ArrowMoveTables::artParts() const {
  int frames = std::max(highestFrame(start), emptyFrame);
  for (const auto& g : goal) frames = std::max(frames, g.second);
  BoardParts parts = numberedParts(cellPrefix, cells(), frames);
  for (const BoardPart& b : numberedParts(arrowPrefix, 4, 1)) parts.push_back(b);
  return parts;
}

struct ArrowMove::State {
  ArrowMoveTables t;
  bool valid = false;
  Part board;
  BoardHooks hooks;
  bool live = false;
  bool arrowsLive = false;  // since the first token press on this deal
  int selected = 0;

  Part cell(int k) const { return board.find(t.cellPrefix + std::to_string(k)); }
  Part arrow(int d) const { return board.find(t.arrowPrefix + std::to_string(d)); }
  bool solved() const {
    if (!valid || !board) return false;
    for (const auto& [c, f] : t.goal)
      if (cell(c).currentFrame() != f) return false;
    return true;
  }
  void glowOn(int k) {
    for (int j = 1; j <= t.cells(); ++j) cell(j).clearFilters();
    cell(k).setGlow(t.glow);
  }
  // Both flags are down before the hook runs, so a press or click made from inside it is refused.
  void win() {
    for (int k = 1; k <= t.cells(); ++k) {
      cell(k).off(EventType::Press, "arrowCell");
      cell(k).setButtonMode(false);
    }
    for (int d = 1; d <= 4; ++d) {
      arrow(d).off(EventType::Click, "arrowStep");
      arrow(d).setButtonMode(false);
    }
    live = false;
    arrowsLive = false;
    if (hooks.won) hooks.won();
  }
  static bool pressCell(const std::shared_ptr<State>& self, int k);
  static bool clickArrow(const std::shared_ptr<State>& self, int d);
};

ArrowMove::ArrowMove(ArrowMoveTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

ArrowMove::~ArrowMove() = default;

void ArrowMove::deal(Part board, BoardHooks hooks) {
  State& s = *s_;
  s.board = board;
  s.hooks = std::move(hooks);
  s.selected = 0;
  s.live = false;
  s.arrowsLive = false;
  if (!s.valid || !board) return;
  std::weak_ptr<State> weak = s_;
  for (int k = 1; k <= s.t.cells(); ++k) {
    Part c = s.cell(k);
    c.gotoAndStop(s.t.start[k]);
    c.clearFilters();
    c.setButtonMode(true);
    // Taking the old handler off first keeps one reaction per cell when the same board is dealt
    // again.
    c.off(EventType::Press, "arrowCell");
    c.on(EventType::Press, "arrowCell", [weak, k](Event&) {
      if (auto st = weak.lock()) State::pressCell(st, k);
    });
  }
  // A reset leaves no arrow wired from the board before it.
  for (int d = 1; d <= 4; ++d) {
    // The arrows are unhooked but not hooked up again here; the first accepted press does that,
    // guarded by arrowsLive so that later presses add no second handler.
    s.arrow(d).setButtonMode(true);
    s.arrow(d).off(EventType::Click, "arrowStep");
  }
  s.live = true;
}

bool ArrowMove::pressCell(int k) { return State::pressCell(s_, k); }
bool ArrowMove::clickArrow(int d) { return State::clickArrow(s_, d); }

bool ArrowMove::State::pressCell(const std::shared_ptr<State>& self, int k) {
  State& s = *self;
  if (!s.live || k < 1 || k > s.t.cells()) return false;
  // An empty cell refuses the press before the selection is touched, so the token chosen earlier
  // keeps its selection and glow.
  if (s.cell(k).currentFrame() == s.t.emptyFrame) return false;
  s.selected = k;
  s.glowOn(k);
  if (!s.arrowsLive) {
    s.arrowsLive = true;
    std::weak_ptr<State> weak = self;
    for (int d = 1; d <= 4; ++d)
      s.arrow(d).on(EventType::Click, "arrowStep", [weak, d](Event&) {
        if (auto st = weak.lock()) State::clickArrow(st, d);
      });
  }
  return true;
}

// True means that the click was accepted, not that a token moved: a missing link or an occupied
// target still returns true and leaves the selection where it was.
bool ArrowMove::State::clickArrow(const std::shared_ptr<State>& self, int d) {
  State& s = *self;
  if (!s.live || !s.arrowsLive || s.selected == 0 || d < 1 || d > 4) return false;
  const int to = s.t.next[s.selected][d - 1];
  if (to != 0 && s.cell(to).currentFrame() == s.t.emptyFrame) {
    Part from = s.cell(s.selected);
    // The target takes the frame before the source is emptied; the other way round, the token's
    // frame would be lost. The selection then follows the token, so repeated clicks keep moving
    // it.
    s.cell(to).gotoAndStop(from.currentFrame());
    from.gotoAndStop(s.t.emptyFrame);
    s.selected = to;
    s.glowOn(to);
  }
  // The goal is tested after every click, a step or not.
  if (s.solved()) s.win();
  return true;
}

int ArrowMove::selected() const { return s_->selected; }
bool ArrowMove::solved() const { return s_->solved(); }
Part ArrowMove::cell(int k) const { return s_->cell(k); }
const ArrowMoveTables& ArrowMove::tables() const { return s_->t; }

// Breadth-first search over packed boards: the queue hands them out in order of distance from the
// start, so the first one that meets the goal gives a shortest list of steps. A start that already
// meets the goal gives an empty list, not nullopt.
std::optional<std::vector<ArrowStep>> ArrowMove::solve(const ArrowMoveTables& t) {
  if (!t.problem().empty()) return std::nullopt;
  // A board is the cell of each token, six bits a token, in start order.
  std::vector<int> kinds;
  std::uint64_t start = 0;
  // Going from the highest cell down leaves the lowest token in the lowest six bits, in line with
  // kinds[0]. Tokens in cells 2 and 5 pack to (5 << 6) | 2 = 322, from which at() reads 2 for
  // token 0 and 5 for token 1.
  for (int c = t.cells(); c >= 1; --c)
    if (t.start[c] != t.emptyFrame) {
      kinds.insert(kinds.begin(), t.start[c]);
      start = (start << 6) | static_cast<std::uint64_t>(c);
    }
  const int tokens = static_cast<int>(kinds.size());
  auto at = [](std::uint64_t b, int i) { return static_cast<int>((b >> (6 * i)) & 63); };
  auto frameOn = [&](std::uint64_t b, int c) {
    for (int i = 0; i < tokens; ++i)
      if (at(b, i) == c) return kinds[i];
    return t.emptyFrame;
  };
  auto done = [&](std::uint64_t b) {
    return std::all_of(t.goal.begin(), t.goal.end(), [&](const auto& g) { return frameOn(b, g.first) == g.second; });
  };
  // Holds, for each board reached, the board before it and the step between them. It doubles as
  // the visited set: emplace fails on a known board, which keeps its first, shortest way and is
  // not queued again. The start points to itself, and the walk back stops there.
  std::unordered_map<std::uint64_t, std::pair<std::uint64_t, ArrowStep>> came{{start, {start, {}}}};
  std::deque<std::uint64_t> open{start};
  while (!open.empty()) {
    const std::uint64_t b = open.front();
    open.pop_front();
    if (done(b)) {
      std::vector<ArrowStep> steps;
      for (std::uint64_t x = b; x != start; x = came.at(x).first) steps.push_back(came.at(x).second);
      std::reverse(steps.begin(), steps.end());
      return steps;
    }
    for (int i = 0; i < tokens; ++i)
      for (int d = 1; d <= 4; ++d) {
        const int from = at(b, i), to = t.next[from][d - 1];
        if (to == 0 || frameOn(b, to) != t.emptyFrame) continue;
        // Clears the token's six bits, then writes the new cell: token 0 stepping from 2 to 3
        // turns 322 into 323.
        const std::uint64_t nb = (b & ~(std::uint64_t{63} << (6 * i))) | (static_cast<std::uint64_t>(to) << (6 * i));
        if (came.emplace(nb, std::pair{b, ArrowStep{from, d}}).second) open.push_back(nb);
      }
  }
  return std::nullopt;
}

}  // namespace puzzles
