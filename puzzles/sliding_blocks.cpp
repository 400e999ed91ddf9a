/*
 * Plays a sliding-block board on the display and works out its solution on plain rectangles.
 * Dealing records where the blocks stand and arms the presses; a block press sets the selection, a
 * button press sets a direction and starts a per-frame callback, and each frame tries one step
 * until something blocks it. All of this lives in one shared state, which the callbacks reach
 * through weak pointers. The rectangle half repeats the slide rule without the display: a
 * breadth-first search finds the moves, and replaying them gives the hint its places.
 */
#include "puzzles/sliding_blocks.h"

#include <algorithm>
#include <deque>
#include <map>

#include "puzzles/board.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;
using platform::Rect;

namespace {
// Screen coordinates: y grows downward, so Up subtracts. A direction outside 1 to 4 leaves the box
// alone.
void offset(Rect& r, int d, double by) {
  if (d == SlidingBlocks::Up) r.y -= by;
  if (d == SlidingBlocks::Down) r.y += by;
  if (d == SlidingBlocks::Left) r.x -= by;
  if (d == SlidingBlocks::Right) r.x += by;
}
// A slide longer than this is an art fault; it stops rather than run on.
constexpr int kMaxSteps = 10000;
}  // namespace

std::string SlidingBlocksTables::rule() const {
  return "Tap a block, then up, right, down or left: it slides till it hits; Key block to the Exit";
}

BoardLook SlidingBlocksTables::look() const {
  BoardLook l;
  l.rule = rule();
  l.goals.push_back({exit, 0, "Key"});
  for (const auto& side : walls) l.fixtures.insert(l.fixtures.end(), side.begin(), side.end());
  // The lambda holds its own copy of the tables, so the look stays usable after these tables are
  // gone.
  l.solvedPlaces = [t = *this](const std::map<std::string, Rect>& boxes) { return t.solvedPlaces(boxes); };
  return l;
}

// Every part starts in the result at its place in the art; replaying the solver's moves then
// overwrites the blocks that moved.
std::map<std::string, platform::Point> SlidingBlocksTables::solvedPlaces(const std::map<std::string, Rect>& boxes) const {
  if (!problem().empty()) return {};
  SlidingBlocks::Grid g;
  std::map<std::string, platform::Point> out;
  auto take = [&](const std::string& name, Rect& into) {
    auto it = boxes.find(name);
    if (it == boxes.end()) return false;
    into = it->second;
    out[name] = {into.x, into.y};
    return true;
  };
  g.blocks.assign(static_cast<size_t>(blocks) + 1, Rect{});
  for (int k = 1; k <= blocks; ++k)
    if (!take(blockPrefix + std::to_string(k), g.blocks[static_cast<size_t>(k)])) return {};
  for (int d = 0; d < 4; ++d)
    for (const std::string& w : walls[d]) {
      Rect r;
      if (!take(w, r)) return {};
      g.walls[d].push_back(r);
      g.limit = g.limit.united(r);
    }
  if (!take(exit, g.exit)) return {};
  g.limit = g.limit.united(g.exit);
  const auto moves = SlidingBlocks::solve(g, keyBlock, stepPx);
  if (!moves) return {};
  for (size_t i = 0; i < moves->size(); ++i) {
    const auto [b, d] = (*moves)[i];
    const bool last = i + 1 == moves->size();
    Rect& r = g.blocks[static_cast<size_t>(b)];
    // Each move starts from the boxes the earlier ones left, so the order matters. Only the last
    // move can bring the key over the exit, so only it may stop there.
    r = SlidingBlocks::slideRest(g, b, d, stepPx, nullptr, last && winEndsSlide);
    if (last && winEndsSlide) {
      // Play stops the key as it touches the exit; pictured there, it reads
      // as left beside it, and half in, its word lies against the exit's
      // edge. The picture takes it on over the whole exit.
      const Rect far = SlidingBlocks::slideRest(g, b, d, stepPx);
      const bool across = d == SlidingBlocks::Left || d == SlidingBlocks::Right;
      const double into = across ? g.exit.width : g.exit.height;
      // The extra distance is capped at the exit's size and at where the slide would rest anyway.
      // With an exit 40 wide and the key stopped at x 100, a rest at 180 gives 140, a rest at 120
      // gives 120. Across the slide the difference is 0.
      r.x += std::clamp(far.x - r.x, -into, into);
      r.y += std::clamp(far.y - r.y, -into, into);
    }
    out[blockPrefix + std::to_string(b)] = {r.x, r.y};
  }
  return out;
}

BoardParts SlidingBlocksTables::artParts() const {
  // Walls and the exit lie under the blocks, the arrows beside them.
  BoardParts parts;
  for (const auto& side : walls)
    for (const std::string& w : side) parts.push_back({w, 1});
  parts.push_back({exit, 1});
  for (const BoardPart& b : numberedParts(blockPrefix, blocks, 1)) parts.push_back(b);
  for (const BoardPart& b : numberedParts(buttonPrefix, 4, 1)) parts.push_back(b);
  return parts;
}

std::string SlidingBlocksTables::problem() const {
  if (blocks < 1) return "sliding blocks: no blocks";
  if (keyBlock < 1 || keyBlock > blocks) return "sliding blocks: the key block is not on the board";
  // Written as a negation so that NaN is refused too.
  if (!(stepPx > 0)) return "sliding blocks: the step must be positive";
  return {};
}

struct SlidingBlocks::State {
  SlidingBlocksTables t;
  Part board;
  SlidingHooks hooks;
  bool valid = false;
  bool live = false;
  bool wonTaken = false;
  int sel = 0;
  int dir = 0;
  int steps = 0;
  platform::TimerHandle frame;
  // Indexed by block number, entry 0 unused; stays empty until a deal gets past its checks.
  std::vector<std::pair<double, double>> home;
  Rect limit;

  Part block(int n) const { return board.find(t.blockPrefix + std::to_string(n)); }
  Part button(int d) const { return board.find(t.buttonPrefix + std::to_string(d)); }

  // Ends presses but not a slide under way: the frame callback does not look at `live`, so a
  // winning key can still run on to its wall.
  void disarm() {
    for (int k = 1; k <= t.blocks; ++k) {
      block(k).off(EventType::Press, "slideSelect");
      block(k).setButtonMode(false);
    }
    for (int d = 1; d <= 4; ++d) {
      button(d).off(EventType::Press, "slideNav");
      button(d).setButtonMode(false);
    }
    live = false;
  }
  void stopSlide() {
    frame.cancel();
    frame = {};
    dir = 0;
    if (hooks.inputOn) hooks.inputOn();
  }
  // Needs a direction from 1 to 4, since dir - 1 picks the wall list. Walls listed for other
  // directions are passed through.
  bool blocked(const Part& b) const {
    for (const std::string& w : t.walls[dir - 1])
      if (Part wall = board.find(w); wall && b.hitTest(wall)) return true;
    for (int k = 1; k <= t.blocks; ++k)
      if (k != sel && b.hitTest(block(k))) return true;
    // Stops a block only once it is wholly outside the box round the walls and exit; partly out is
    // still allowed.
    return !limit.empty() && !b.bounds().intersects(limit);
  }
  void move(const Part& b, double by) const {
    if (dir == Up) b.setY(b.y() - by);
    if (dir == Down) b.setY(b.y() + by);
    if (dir == Left) b.setX(b.x() - by);
    if (dir == Right) b.setX(b.x() + by);
  }
  void step() {
    Part b = block(sel);
    if (!b || dir == 0) return;
    // Runs on every frame of the slide, so the hook must bear being called repeatedly; stopSlide
    // gives input back once.
    if (hooks.inputOff) hooks.inputOff();
    move(b, t.stepPx);
    if (blocked(b) || ++steps > kMaxSteps) {
      // The step is taken first, tested, then undone. The undo has to come before stopSlide, which
      // clears the direction that move reads.
      move(b, -t.stepPx);
      stopSlide();
    }
    // Tested after an undone step too, so it sees the place where the block really rests.
    // `wonTaken` keeps the win to one report per deal while the key slides on over the exit.
    if (!wonTaken && block(t.keyBlock).hitTest(board.find(t.exit))) {
      wonTaken = true;
      if (t.winEndsSlide && dir != 0) stopSlide();
      disarm();
      if (hooks.won) hooks.won();
    }
  }
  static void select(const std::shared_ptr<State>& self, int n) {
    State& s = *self;
    if (!s.live || n < 1 || n > s.t.blocks) return;
    for (int k = 1; k <= s.t.blocks; ++k) s.block(k).clearFilters();
    s.sel = n;
    s.block(n).setGlow(s.t.glow);
  }
  static bool press(const std::shared_ptr<State>& self, int d) {
    State& s = *self;
    if (!s.live || s.sel == 0 || d < 1 || d > 4 || s.dir != 0) return false;
    s.dir = d;
    s.steps = 0;
    if (!s.frame.active() && s.hooks.enterFrame) {
      // A weak pointer, because the state owns the timer handle: a strong one in the callback
      // could keep the state alive through itself.
      std::weak_ptr<State> weak = self;
      s.frame = s.hooks.enterFrame([weak] {
        if (auto st = weak.lock()) st->step();
      });
    }
    return true;
  }
};

SlidingBlocks::SlidingBlocks(SlidingBlocksTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

SlidingBlocks::~SlidingBlocks() { s_->frame.cancel(); }

void SlidingBlocks::deal(Part board, SlidingHooks hooks) {
  State& s = *s_;
  s.frame.cancel();
  s.frame = {};
  s.board = board;
  s.hooks = std::move(hooks);
  s.sel = 0;
  s.dir = 0;
  s.wonTaken = false;
  s.live = false;
  if (!s.valid || !board) return;
  std::weak_ptr<State> weak = s_;
  // The present positions become the homes, so whoever deals again must first put the blocks back.
  s.home.assign(s.t.blocks + 1, {0.0, 0.0});
  for (int k = 1; k <= s.t.blocks; ++k) {
    Part b = s.block(k);
    s.home[k] = {b.x(), b.y()};
    b.setButtonMode(true);
    // One reaction, and this game's: another game dealt on the same board replaces it.
    b.off(EventType::Press, "slideSelect");
    b.on(EventType::Press, "slideSelect", [weak, k](Event&) {
      if (auto st = weak.lock()) State::select(st, k);
    });
  }
  for (int d = 1; d <= 4; ++d) {
    Part b = s.button(d);
    b.setButtonMode(true);
    b.off(EventType::Press, "slideNav");
    b.on(EventType::Press, "slideNav", [weak, d](Event&) {
      if (auto st = weak.lock()) State::press(st, d);
    });
  }
  s.limit = {};
  for (const auto& side : s.t.walls)
    for (const std::string& w : side)
      if (Part wall = board.find(w)) s.limit = s.limit.united(wall.bounds());
  if (Part e = board.find(s.t.exit)) s.limit = s.limit.united(e.bounds());
  s.live = true;
}

void SlidingBlocks::reset() {
  State& s = *s_;
  if (!s.board) return;
  for (int k = 1; k <= s.t.blocks && k < static_cast<int>(s.home.size()); ++k)
    s.block(k).setPosition(s.home[k].first, s.home[k].second);
  // Read before the deal, which clears the direction and cancels the frame without turning input
  // back on; the last line does that for a slide cut short.
  const bool wasSliding = s.dir != 0;
  deal(s.board, s.hooks);
  if (wasSliding && s.hooks.inputOn) s.hooks.inputOn();
}

void SlidingBlocks::select(int block) { State::select(s_, block); }
bool SlidingBlocks::press(int direction) { return State::press(s_, direction); }
int SlidingBlocks::selected() const { return s_->sel; }
int SlidingBlocks::direction() const { return s_->dir; }
bool SlidingBlocks::sliding() const { return s_->dir != 0; }
bool SlidingBlocks::won() const { return s_->wonTaken; }
Part SlidingBlocks::block(int n) const { return s_->block(n); }

SlidingBlocks::Grid SlidingBlocks::gridFromBoard() const {
  const State& s = *s_;
  Grid g;
  g.blocks.assign(s.t.blocks + 1, Rect{});
  // Boxes are measured relative to the board, so blocks, walls and exit can be compared with each
  // other.
  for (int k = 1; k <= s.t.blocks; ++k) g.blocks[k] = s.block(k).bounds(s.board);
  for (int d = 0; d < 4; ++d)
    for (const std::string& w : s.t.walls[d])
      if (Part wall = s.board.find(w)) {
        g.walls[d].push_back(wall.bounds(s.board));
        g.limit = g.limit.united(g.walls[d].back());
      }
  if (Part e = s.board.find(s.t.exit)) {
    g.exit = e.bounds(s.board);
    g.limit = g.limit.united(g.exit);
  }
  return g;
}

// Tries a step on a copy and keeps it only if free, so the rest can fall short of the wall by less
// than a step: a right edge at 50 with step 5 and a wall at 112 rests at 110, as 115 would
// overlap. `reachedExit` is only ever set to true, so the caller clears it first; a block already
// on the exit counts only once it moves.
Rect SlidingBlocks::slideRest(const Grid& g, int b, int d, double step, bool* reachedExit, bool stopAtExit) {
  Rect r = g.blocks[b];
  for (int i = 0; i < kMaxSteps; ++i) {
    Rect next = r;
    offset(next, d, step);
    bool hit = !g.limit.empty() && !next.intersects(g.limit);
    for (const Rect& w : g.walls[d - 1]) hit = hit || next.intersects(w);
    for (size_t k = 1; k < g.blocks.size(); ++k)
      if (static_cast<int>(k) != b) hit = hit || next.intersects(g.blocks[k]);
    if (hit) break;
    r = next;
    if (r.intersects(g.exit)) {
      if (reachedExit) *reachedExit = true;
      if (stopAtExit) break;
    }
  }
  return r;
}

std::optional<std::vector<std::pair<int, int>>> SlidingBlocks::solve(const Grid& g, int keyBlock, double step,
                                                                     size_t maxStates) {
  using Key = std::vector<std::pair<double, double>>;
  // Top-left corners are enough to tell layouts apart, as sizes never change.
  auto keyOf = [](const Grid& x) {
    Key k;
    for (const Rect& r : x.blocks) k.push_back({r.x, r.y});
    return k;
  };
  std::map<Key, std::pair<Key, std::pair<int, int>>> from;
  std::deque<Grid> queue{g};
  // Block number 0 marks the starting layout, where the walk back in `path` ends.
  from[keyOf(g)] = {{}, {0, 0}};
  auto path = [&](Key k, std::pair<int, int> last) {
    std::vector<std::pair<int, int>> moves{last};
    for (auto it = from.find(k); it->second.second.first != 0; it = from.find(it->second.first))
      moves.push_back(it->second.second);
    return std::vector<std::pair<int, int>>(moves.rbegin(), moves.rend());
  };
  // The limit is checked between layouts, so one expansion may pass it by up to four entries per
  // block. Nothing found and limit reached both end in nullopt.
  while (!queue.empty() && from.size() <= maxStates) {
    Grid cur = queue.front();
    queue.pop_front();
    const Key ck = keyOf(cur);
    for (size_t b = 1; b < cur.blocks.size(); ++b)
      for (int d = 1; d <= 4; ++d) {
        bool exitReached = false;
        Grid next = cur;
        next.blocks[b] = slideRest(cur, static_cast<int>(b), d, step, &exitReached);
        // Layouts leave the queue in order of presses made, so the first slide that touches the
        // exit ends a shortest way. Passing over the exit is enough, even if the slide rests
        // beyond it.
        if (exitReached && static_cast<int>(b) == keyBlock) return path(ck, {static_cast<int>(b), d});
        // The first way to a layout is kept, being no longer than later ones. A slide that cannot
        // move yields the layout it began with and is dropped here as well.
        if (from.emplace(keyOf(next), std::make_pair(ck, std::make_pair(static_cast<int>(b), d))).second)
          queue.push_back(std::move(next));
      }
  }
  return std::nullopt;
}

}  // namespace puzzles
