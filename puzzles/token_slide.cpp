#include "puzzles/token_slide.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/core/log.h"

namespace puzzles {

using platform::Part;

namespace {

// Every frame the goal names, as often as it names it, is on the start board;
// with no open entry (0) the two hold the same frames.
bool goalFits(const std::vector<int>& start, const std::vector<int>& goal) {
  if (std::find(goal.begin() + 1, goal.end(), 0) == goal.end()) return samePieces(start, goal);
  std::unordered_map<int, int> left;
  for (size_t n = 1; n < start.size(); ++n) ++left[start[n]];
  for (size_t n = 1; n < goal.size(); ++n)
    if (goal[n] != 0 && --left[goal[n]] < 0) return false;
  return true;
}

// The board shows the goal: every node the goal names holds its frame.
bool goalMet(const std::vector<int>& board, const std::vector<int>& goal) {
  for (size_t n = 1; n < goal.size(); ++n)
    if (goal[n] != 0 && board[n] != goal[n]) return false;
  return true;
}

}  // namespace

BoardParts TokenSlideTables::artParts() const {
  return numberedParts(nodePrefix, nodes(), std::max({highestFrame(start), highestFrame(goal), emptyFrame}));
}

BoardLook TokenSlideTables::look() const {
  BoardLook l;
  const int frames = artParts().empty() ? 0 : artParts().front().frames;
  const std::vector<BoardToken> kinds = tokensOf(frames - (emptyFrame <= frames ? 1 : 0), marks, false);
  for (int f = 1, k = 0; f <= frames; ++f)
    l.tokens.push_back(f == emptyFrame ? BoardToken{} : kinds[static_cast<size_t>(k++)]);
  if (byTotals()) {
    l.rule = "Tap a token, then any empty circle: give each row and column as many tokens as its number says";
    // Many layouts meet the totals: the hint shows the tables' own, where it
    // is one (a layout that misses them would teach a wrong board).
    if (hintLayout.size() == start.size() && meetsTotals(hintLayout) && samePieces(start, hintLayout))
      for (size_t n = 1; n < hintLayout.size(); ++n)
        l.example.push_back({nodePrefix + std::to_string(n), hintLayout[n], ""});
    return l;
  }
  if (!anyEmpty) l.links = linksOf(nodePrefix, neighbours);
  for (int n = 1; n < static_cast<int>(goal.size()); ++n) {
    std::string part = nodePrefix + std::to_string(n);
    // A node whose goal takes anything has no mark.
    if (goal[static_cast<size_t>(n)] > 0) l.goals.push_back({part, goal[static_cast<size_t>(n)], ""});
  }
  const bool oneWay = std::any_of(l.links.begin(), l.links.end(), [](const BoardLink& k) { return k.oneWay; });
  l.rule = anyEmpty ? "Tap a token, then any empty circle to move it there. Put each token on the ring of its colour"
           : oneWay ? "Tap a token, then an empty circle a line joins it to: a plain line goes both ways, an arrow one way. Put each token on the ring of its colour"
                    : "Tap a token, then an empty circle joined to it by a line. Put each token on the ring of its colour";
  return l;
}

std::string TokenSlideTables::problem() const {
  const size_t n = start.size();
  if (n < 3) return "token slide: no nodes";
  if ((!byTotals() && goal.size() != n) || (!anyEmpty && neighbours.size() != n))
    return "token slide: tables of different lengths";
  if (byTotals()) {
    if (rowTotals.empty() || rowTotals.size() * columnTotals.size() != n - 1)
      return "token slide: the rows and columns of the totals do not cover the nodes";
    int rows = 0, columns = 0, counted = 0;
    for (int r : rowTotals) rows += r;
    for (int c : columnTotals) columns += c;
    for (size_t k = 1; k < n; ++k) counted += countOf(start[k]);
    if (rows != columns) return "token slide: the row and the column totals add up differently";
    if (counted != rows) return "token slide: the tokens never add up to the totals";
  } else if (!goalFits(start, goal)) {
    return "token slide: the goal names tokens the start does not hold";
  }
  if (anyEmpty) return {};
  if (oneWayLinks) {
    for (const auto& nb : neighbours)
      for (int b : nb)
        if (b < 1 || static_cast<size_t>(b) >= n) return "token slide: a neighbour that is no node";
  } else if (!symmetric(neighbours)) {
    return "token slide: neighbour lists are not symmetric";
  }
  return {};
}

void TokenSlideTables::useLaterForm() {
  moveMs = 200;
  innerGlow = false;
  pressSelectedDrops = true;
  targetGlows = true;
  settleMs = 200;
  restMs = 100;
}

int TokenSlideTables::countOf(int frame) const {
  return frame >= 1 && static_cast<size_t>(frame) < counts.size() ? counts[frame] : 0;
}

bool TokenSlideTables::meetsTotals(const std::vector<int>& frames) const {
  const size_t columns = columnTotals.size();
  if (columns == 0 || frames.size() != rowTotals.size() * columns + 1) return false;
  std::vector<int> rows(rowTotals.size(), 0), cols(columns, 0);
  for (size_t k = 1; k < frames.size(); ++k) {
    rows[(k - 1) / columns] += countOf(frames[k]);
    cols[(k - 1) % columns] += countOf(frames[k]);
  }
  return rows == rowTotals && cols == columnTotals;
}

struct TokenSlide::State {
  TokenSlideTables t;
  std::shared_ptr<SwapBoard> nodes;
  bool valid = false;
  Part temp, second;  // the selected token, the empty node it moves into
  std::vector<bool> select;
  std::function<platform::TimerHandle(std::int64_t, std::function<void()>)> after;
  platform::TimerHandle restTimer;
  std::function<void(State&)> restThen;  // what the running rest ends with

  void unglow() {
    if (t.pressLights || t.resetKeepsGlows)
      for (int k = 1; k <= t.nodes(); ++k) nodes->cell(k).clearFilters();
    for (const Part& p : {temp, second})
      if (p) p.clearFilters();
  }
  platform::GlowFilter glow() const { return whiteGlow(t.innerGlow, t.glowBlur); }
  void cancel() {
    unglow();
    for (const Part& p : {temp, second}) {
      const int k = p ? nodes->number(p) : 0;
      if (k >= 1 && k <= t.nodes()) select[k] = false;
    }
    temp = second = Part();
  }
};

TokenSlide::TokenSlide(TokenSlideTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
  const TokenSlideTables& t = s_->t;
  // A board won on totals has no goal frames: its cells are the start's.
  s_->nodes = std::make_shared<SwapBoard>(t.nodePrefix, "puzz61fun2", t.byTotals() ? t.start : t.goal);
  if (t.byTotals())
    s_->nodes->setGoalTest([t](const std::vector<int>& frames) { return t.meetsTotals(frames); });
}

TokenSlide::~TokenSlide() { s_->restTimer.cancel(); }

const TokenSlideTables& TokenSlide::tables() const { return s_->t; }
Part TokenSlide::node(int n) const { return s_->nodes->cell(n); }
int TokenSlide::selected() const { return s_->temp && !moving() ? s_->nodes->number(s_->temp) : 0; }
bool TokenSlide::moving() const { return s_->second.exists(); }

bool TokenSlide::solved() const { return s_->valid && s_->nodes->solved(); }

void TokenSlide::deal(Part board, BoardHooks hooks) {
  // The same board clip dealt again is a reset of it; another one is a new
  // showing of the board, and a selection on the old one goes with it.
  const bool again = s_->nodes->dealt() && s_->nodes->board() == board;
  // A rest that outlived its board (delays owned by the level) ends now, on
  // the frames that board was left with, before the new board is laid: a
  // winning move made just before the window went still counts.
  if (!again && s_->restTimer.active()) {
    s_->restTimer.cancel();
    if (auto then = std::move(s_->restThen)) then(*s_);
  }
  s_->after = hooks.after;
  s_->nodes->deal(board, std::move(hooks));
  restart(again && s_->t.resetKeepsPick, again && s_->t.resetKeepsGlows);
}

void TokenSlide::reset() { restart(s_->t.resetKeepsPick, s_->t.resetKeepsGlows); }

void TokenSlide::restart(bool keepPick, bool keepGlows) {
  State& s = *s_;
  if (!s.valid || !s.nodes->dealt()) return;
  // A rest still running belongs to the board being replaced.
  s.restTimer.cancel();
  s.restThen = nullptr;
  s.select.assign(s.t.nodes() + 1, false);
  // A selection may stay, a move's pair in its rest never does (lay
  // unlights every node; a kept selection is lit again).
  const Part kept = keepPick && !s.second ? s.temp : Part();
  s.temp = s.second = Part();
  s.nodes->lay(s.t.start, [this](int n) { click(n); }, keepGlows);
  if (kept) {
    s.temp = kept;
    kept.setGlow(s.glow());
  }
}

void TokenSlide::cancel() { s_->cancel(); }

void TokenSlide::stop() {
  State& s = *s_;
  if (!s.valid || !s.nodes->dealt()) return;
  s.restTimer.cancel();
  s.cancel();
  s.nodes->stop();
}

void TokenSlide::rest(std::function<void(State&)> then, std::int64_t ms) {
  State& s = *s_;
  if (!s.after) return then(s);
  std::weak_ptr<State> weak = s_;
  s.restThen = then;
  s.restTimer = s.after(ms, [weak, then = std::move(then)] {
    if (auto st = weak.lock()) {
      st->restThen = nullptr;
      then(*st);
    }
  });
}

void TokenSlide::click(int n) {
  State& s = *s_;
  if (!s.valid || !s.nodes->live() || n < 1 || n > s.t.nodes() || moving()) return;
  Part c = node(n);
  if (!c) return;
  if (s.t.pressLights) c.setGlow(s.glow());
  if (s.select[n]) {
    if (s.t.pressSelectedDrops) {
      cancel();
      s.nodes->inputOn();
    }
    return;
  }
  s.select[n] = true;
  const bool token = c.currentFrame() != s.t.emptyFrame;
  if (!s.temp) {
    if (!token) {
      s.select[n] = false;
      return;
    }
    c.setGlow(s.glow());
    s.temp = c;
    return;
  }
  if (token) {
    // Another token only cancels; a further click selects it.
    s.select[n] = false;
    cancel();
    s.nodes->inputOn();
    return;
  }
  std::weak_ptr<State> weak = s_;
  if (c == s.temp && s.t.emptiedPickDrops) {
    s.select[n] = false;
    cancel();
    s.nodes->inputOn();
    return;
  }
  if (c == s.temp) {
    // The selection itself, emptied by a reset that kept it: a move of
    // nothing, which only drops the selection after the move's time.
    s.second = c;
    s.nodes->inputOff();
    s.unglow();
    auto drop = [weak] {
      if (auto st = weak.lock()) {
        st->cancel();
        st->nodes->inputOn();
      }
    };
    if (!s.after) return drop();
    s.restThen = nullptr;
    s.restTimer = s.after(s.t.emptiedPickMs >= 0 ? s.t.emptiedPickMs : s.t.moveMs + s.t.restMs, drop);
    return;
  }
  const int from = s.nodes->number(s.temp);
  bool linked = s.t.anyEmpty;
  if (!linked) {
    const auto& nb = s.t.neighbours[from];
    linked = std::find(nb.begin(), nb.end(), n) != nb.end();
  }
  s.second = c;
  if (s.t.targetGlows) c.setGlow(s.glow());
  if (!linked) {
    if (s.t.restMs <= 0) {
      cancel();
      s.nodes->inputOn();
      return;
    }
    // Refused: the glows go at once, input comes back after the rest.
    s.nodes->inputOff();
    s.unglow();
    rest(
        [](State& st) {
          st.cancel();
          st.nodes->inputOn();
        },
        s.t.refuseMs >= 0 ? s.t.refuseMs : s.t.restMs);
    return;
  }
  if (s.t.restMs <= 0) {
    s.nodes->swap(s.temp, c, s.t.moveMs, [weak] {
      if (auto st = weak.lock()) st->cancel();
    }, s.t.settleMs);
    return;
  }
  // The frames trade with input back on; the nodes rest before the next
  // click counts and the win test runs.
  s.nodes->swap(
      s.temp, c, s.t.moveMs,
      [this, weak] {
        if (auto st = weak.lock()) st->unglow();
        rest(
            [](State& st) {
              st.cancel();
              st.nodes->finish();
            },
            s_->t.restMs);
      },
      s.t.settleMs, true);
}

namespace {

// A board packed into one word: the index of each node's frame among the
// board's frames, `bits` bits a node.
struct Packing {
  std::vector<int> frames;  // index -> frame
  int bits = 1;
  bool fits = false;

  explicit Packing(const TokenSlideTables& t) {
    for (int n = 1; n <= t.nodes(); ++n)
      if (std::find(frames.begin(), frames.end(), t.start[n]) == frames.end()) frames.push_back(t.start[n]);
    while ((1u << bits) < frames.size()) ++bits;
    fits = t.nodes() * bits <= 64;
  }
  int index(int frame) const { return static_cast<int>(std::find(frames.begin(), frames.end(), frame) - frames.begin()); }
  // The goal's open entries (0) match any frame.
  bool meets(std::uint64_t s, const std::vector<int>& goal) const {
    for (size_t n = 1; n < goal.size(); ++n)
      if (goal[n] != 0 && frames[static_cast<size_t>(at(s, static_cast<int>(n)))] != goal[n]) return false;
    return true;
  }
  std::uint64_t pack(const std::vector<int>& board) const {
    std::uint64_t s = 0;
    for (size_t n = 1; n < board.size(); ++n) s |= static_cast<std::uint64_t>(index(board[n])) << (bits * (n - 1));
    return s;
  }
  int at(std::uint64_t s, int n) const { return static_cast<int>((s >> (bits * (n - 1))) & ((1ull << bits) - 1)); }
  std::uint64_t with(std::uint64_t s, int n, int k) const {
    const int shift = bits * (n - 1);
    return (s & ~(((1ull << bits) - 1) << shift)) | (static_cast<std::uint64_t>(k) << shift);
  }
};

// How far a board is from the goal at least: each move carries one token one
// link, and one empty node one link back, so neither the tokens' nor the
// empty nodes' cheapest matching with the goal can shrink by more than one.
class Bound {
 public:
  Bound(const TokenSlideTables& t, const Packing& p)
      : t_(t), p_(p), dist_(stepsBetween(t.neighbours)), memo_(p.frames.size()) {
    goals_.resize(p.frames.size());
    for (int m = 1; m <= t.nodes(); ++m)
      if (t.goal[m] != 0) goals_[p.index(t.goal[m])].push_back(m);
  }

  int operator()(std::uint64_t s) {
    std::vector<std::uint64_t> where(p_.frames.size(), 0);
    for (int n = 1; n <= t_.nodes(); ++n) where[p_.at(s, n)] |= 1ull << (n - 1);
    int tokens = 0, empty = 0;
    for (size_t k = 0; k < where.size(); ++k)
      (p_.frames[k] == t_.emptyFrame ? empty : tokens) += matching(k, where[k]);
    return std::min(std::max(tokens, empty), kNoWay);
  }

 private:
  // A token steps along a link, the empty node it fills steps back along
  // it: with one-way links an empty node's way to its goal is the goal's way
  // to it.
  int steps(size_t k, int from, int to) const {
    return p_.frames[k] == t_.emptyFrame ? dist_[to][from] : dist_[from][to];
  }
  // The cheapest way to send nodes of `mask` to the goal nodes of kind k,
  // one node each; where the goal names fewer nodes of the kind than the
  // board holds (open entries), the nodes left over go nowhere.
  int matching(size_t k, std::uint64_t mask) {
    auto it = memo_[k].find(mask);
    if (it != memo_[k].end()) return it->second;
    const std::vector<int>& g = goals_[k];
    std::vector<int> from;
    for (int n = 1; n <= t_.nodes(); ++n)
      if (mask >> (n - 1) & 1) from.push_back(n);
    std::vector<int> best(size_t{1} << g.size(), kNoWay);
    best[0] = 0;
    for (int f : from)
      for (size_t used = best.size(); used-- > 0;) {
        if (best[used] >= kNoWay) continue;
        for (size_t i = 0; i < g.size(); ++i)
          if (!(used >> i & 1)) best[used | size_t{1} << i] = std::min(best[used | size_t{1} << i], best[used] + steps(k, f, g[i]));
      }
    return memo_[k][mask] = best.back();
  }

  const TokenSlideTables& t_;
  const Packing& p_;
  std::vector<std::vector<int>> dist_;
  std::vector<std::vector<int>> goals_;
  std::vector<std::unordered_map<std::uint64_t, int>> memo_;
};

// Packed board -> the fewest moves known to reach it: an open-addressed
// table, a few bytes a board where a node-based map would take dozens.
class CostTable {
 public:
  CostTable() : keys_(kFirst), costs_(kFirst, kNone) {}

  int get(std::uint64_t b) const {
    const size_t i = slot(b);
    return costs_[i] == kNone ? -1 : costs_[i];
  }
  // True when b is new or now cheaper.
  bool lower(std::uint64_t b, int cost) {
    size_t i = slot(b);
    if (costs_[i] != kNone && costs_[i] <= cost) return false;
    if (costs_[i] == kNone) {
      if (4 * (used_ + 1) > 3 * keys_.size()) {
        grow();
        i = slot(b);
      }
      ++used_;
      keys_[i] = b;
    }
    costs_[i] = static_cast<std::uint16_t>(cost);
    return true;
  }

 private:
  static constexpr size_t kFirst = size_t{1} << 16;
  static constexpr std::uint16_t kNone = 0xffff;

  size_t slot(std::uint64_t b) const {
    // splitmix64's finaliser spreads the packed boards over the table.
    std::uint64_t h = b + 0x9e3779b97f4a7c15ull;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
    h ^= h >> 31;
    const size_t mask = keys_.size() - 1;
    size_t i = static_cast<size_t>(h) & mask;
    while (costs_[i] != kNone && keys_[i] != b) i = (i + 1) & mask;
    return i;
  }
  void grow() {
    std::vector<std::uint64_t> keys(keys_.size() * 2);
    std::vector<std::uint16_t> costs(keys.size(), kNone);
    keys.swap(keys_);
    costs.swap(costs_);
    for (size_t i = 0; i < keys.size(); ++i)
      if (costs[i] != kNone) {
        const size_t j = slot(keys[i]);
        keys_[j] = keys[i];
        costs_[j] = costs[i];
      }
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::uint16_t> costs_;
  size_t used_ = 0;

 public:
  size_t size() const { return used_; }
};

// The tables with every empty node linked to every token spelt out as lists.
TokenSlideTables linksSpelt(const TokenSlideTables& tables) {
  TokenSlideTables t = tables;
  if (!t.anyEmpty) return t;
  t.neighbours.assign(t.start.size(), {});
  for (int a = 1; a <= t.nodes(); ++a)
    for (int b = 1; b <= t.nodes(); ++b)
      if (a != b) t.neighbours[a].push_back(b);
  return t;
}

// A board won on totals whose tokens go to any empty node and count one
// each: every token that stays is a move saved, so the fewest moves keep as
// many tokens in place as an arrangement meeting the totals allows. That
// arrangement is the cheapest flow from the rows through the cells to the
// columns, a cell of a start token costing -1; the other tokens then move
// one each into the cells it fills.
std::optional<std::vector<std::pair<int, int>>> totalsMoves(const TokenSlideTables& t) {
  auto token = [&](int n) { return t.start[n] != t.emptyFrame; };
  bool countsOne = t.anyEmpty;
  for (int n = 1; n <= t.nodes(); ++n) countsOne = countsOne && t.countOf(t.start[n]) == (token(n) ? 1 : 0);
  if (!countsOne) {
    platform::logLine("token slide: totals are searched only for tokens that go anywhere and count one");
    return std::nullopt;
  }
  struct Arc {
    int to, room, cost;
  };
  const int rows = static_cast<int>(t.rowTotals.size()), cols = static_cast<int>(t.columnTotals.size());
  const int source = 0, sink = rows + cols + 1;
  std::vector<Arc> arcs;
  std::vector<std::vector<int>> out(sink + 1);
  auto link = [&](int a, int b, int room, int cost) {
    out[a].push_back(static_cast<int>(arcs.size()));
    arcs.push_back({b, room, cost});
    out[b].push_back(static_cast<int>(arcs.size()));
    arcs.push_back({a, 0, -cost});
  };
  std::vector<int> cellArc(t.start.size(), 0);
  for (int r = 0; r < rows; ++r) link(source, 1 + r, t.rowTotals[r], 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int n = r * cols + c + 1;
      cellArc[n] = static_cast<int>(arcs.size());
      link(1 + r, 1 + rows + c, 1, token(n) ? -1 : 0);
    }
  for (int c = 0; c < cols; ++c) link(1 + rows + c, sink, t.columnTotals[c], 0);
  int need = 0;
  for (int r : t.rowTotals) need += r;
  // One cheapest path at a time (Bellman-Ford: the costs go below zero).
  for (int flow = 0; flow < need; ++flow) {
    std::vector<int> dist(sink + 1, kNoWay), via(sink + 1, -1);
    dist[source] = 0;
    for (bool changed = true; changed;) {
      changed = false;
      for (int v = 0; v <= sink; ++v)
        for (int a : out[v])
          if (dist[v] < kNoWay && arcs[a].room > 0 && dist[v] + arcs[a].cost < dist[arcs[a].to]) {
            dist[arcs[a].to] = dist[v] + arcs[a].cost;
            via[arcs[a].to] = a;
            changed = true;
          }
    }
    if (dist[sink] >= kNoWay) {
      platform::logLine("token slide: no arrangement meets the totals");
      return std::nullopt;
    }
    for (int v = sink; v != source; v = arcs[via[v] ^ 1].to) {
      arcs[via[v]].room -= 1;
      arcs[via[v] ^ 1].room += 1;
    }
  }
  std::vector<int> leave, arrive;
  for (int n = 1; n <= t.nodes(); ++n) {
    const bool filled = arcs[cellArc[n]].room == 0;
    if (token(n) && !filled) leave.push_back(n);
    if (!token(n) && filled) arrive.push_back(n);
  }
  std::vector<std::pair<int, int>> path;
  for (size_t i = 0; i < leave.size() && i < arrive.size(); ++i) path.emplace_back(leave[i], arrive[i]);
  return path;
}

// The moves for a board whose nodes are one group: the fewest with weight
// 1; a heavier weight on the bound goes for the goal sooner, at the price of
// a longer way. Gives up past maxBoards boards met (0: no limit).
std::optional<std::vector<std::pair<int, int>>> searchGroup(const TokenSlideTables& t, int weight = 1,
                                                            size_t maxBoards = 0) {
  const Packing pack(t);
  if (!pack.fits) {
    platform::logLine("token slide: the board is too large to search");
    return std::nullopt;
  }
  const int empty = pack.index(t.emptyFrame);
  const std::uint64_t start = pack.pack(t.start);
  // into[a]: the nodes whose lists lead to a, for the way back.
  std::vector<std::vector<int>> into(t.neighbours.size());
  for (int m = 1; m <= t.nodes(); ++m)
    for (int a : t.neighbours[m]) into[a].push_back(m);
  Bound bound(t, pack);
  if (bound(start) >= kNoWay) return std::nullopt;
  // A*: boards by their cost so far plus the bound, the latest first among
  // equals; a board's entry keeps its cheapest known cost.
  CostTable cost;
  cost.lower(start, 0);
  std::vector<std::vector<std::uint64_t>> open(static_cast<size_t>(weight * bound(start)) + 1);
  open.back().push_back(start);
  auto moves = [&](std::uint64_t b, auto&& fn) {
    for (int a = 1; a <= t.nodes(); ++a) {
      const int k = pack.at(b, a);
      if (k == empty) continue;
      for (int m : t.neighbours[a])
        if (pack.at(b, m) == empty) fn(pack.with(pack.with(b, a, empty), m, k));
    }
  };
  for (size_t f = 0; f < open.size(); ++f) {
    while (!open[f].empty()) {
      const std::uint64_t b = open[f].back();
      open[f].pop_back();
      const int g = cost.get(b);
      // Met again more cheaply since; a heavier bound may bring a board
      // below the weight at hand, and it waits in this one.
      const size_t key = static_cast<size_t>(g + weight * bound(b));
      if (weight == 1 ? key != f : key > f) continue;
      if (pack.meets(b, t.goal)) {
        // Back from the goal, each time to the cheapest board a move before:
        // a token on a came from an empty node m whose list names a. The
        // board a board was first met from only got cheaper since, so one
        // is always cheaper than the board itself.
        std::vector<std::pair<int, int>> path;
        for (std::uint64_t cur = b; cur != start;) {
          int c = cost.get(cur);
          std::uint64_t best = cur;
          std::pair<int, int> step;
          for (int a = 1; a <= t.nodes(); ++a) {
            const int k = pack.at(cur, a);
            if (k == empty) continue;
            for (int m : into[a]) {
              if (pack.at(cur, m) != empty) continue;
              const std::uint64_t prev = pack.with(pack.with(cur, a, empty), m, k);
              const int pc = cost.get(prev);
              if (pc < 0 || pc >= c) continue;
              c = pc;
              best = prev;
              step = {m, a};
            }
          }
          if (best == cur) return std::nullopt;  // cannot happen: see above
          path.push_back(step);
          cur = best;
        }
        std::reverse(path.begin(), path.end());
        return path;
      }
      moves(b, [&](std::uint64_t next) {
        const int h = bound(next);
        if (h >= kNoWay || !cost.lower(next, g + 1)) return;  // a token that can no longer reach a goal
        const size_t nf = std::max(f, static_cast<size_t>(g + 1 + weight * h));
        if (nf >= open.size()) open.resize(nf + 1);
        open[nf].push_back(next);
      });
    }
    std::vector<std::uint64_t>().swap(open[f]);  // done with this weight
    if (maxBoards && cost.size() > maxBoards) {
      platform::logLine("token slide: no way found within the search's limit");
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The groups of nodes that links join, whichever way they are listed; no
// token leaves its group.
std::vector<std::vector<int>> groupsOf(const TokenSlideTables& t) {
  const int n = t.nodes();
  std::vector<std::vector<int>> links(n + 1);
  for (int a = 1; a <= n; ++a)
    for (int b : t.neighbours[a]) {
      links[a].push_back(b);
      links[b].push_back(a);
    }
  std::vector<int> group(n + 1, -1);
  std::vector<std::vector<int>> groups;
  for (int a = 1; a <= n; ++a) {
    if (group[a] >= 0) continue;
    groups.emplace_back();
    std::vector<int> todo{a};
    group[a] = static_cast<int>(groups.size()) - 1;
    while (!todo.empty()) {
      const int x = todo.back();
      todo.pop_back();
      groups.back().push_back(x);
      for (int y : links[x])
        if (group[y] < 0) {
          group[y] = group[a];
          todo.push_back(y);
        }
    }
    std::sort(groups.back().begin(), groups.back().end());
  }
  return groups;
}

// Moves in different groups never meet, so the board's moves are each
// group's, one group after the other (the fewest for the board when each
// group's are).
std::optional<std::vector<std::pair<int, int>>> byGroups(const TokenSlideTables& tables, int weight,
                                                         size_t maxBoards) {
  const TokenSlideTables t = linksSpelt(tables);
  std::vector<std::pair<int, int>> path;
  for (const std::vector<int>& nodes : groupsOf(t)) {
    TokenSlideTables g = t;
    std::vector<int> local(t.nodes() + 1, 0);
    for (size_t i = 0; i < nodes.size(); ++i) local[nodes[i]] = static_cast<int>(i) + 1;
    g.start = {t.start[0]};
    g.goal = {t.goal[0]};
    g.neighbours = {{}};
    for (int a : nodes) {
      g.start.push_back(t.start[a]);
      g.goal.push_back(t.goal[a]);
      g.neighbours.emplace_back();
      for (int b : t.neighbours[a]) g.neighbours.back().push_back(local[b]);
    }
    if (goalMet(g.start, g.goal)) continue;
    if (!goalFits(g.start, g.goal)) return std::nullopt;
    auto moves = searchGroup(g, weight, maxBoards);
    if (!moves) return std::nullopt;
    for (auto [from, to] : *moves) path.emplace_back(nodes[from - 1], nodes[to - 1]);
  }
  return path;
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> TokenSlide::solve(const TokenSlideTables& tables) {
  if (!tables.problem().empty()) return std::nullopt;
  if (tables.byTotals()) return totalsMoves(tables);
  return byGroups(tables, 1, 0);
}

std::optional<std::vector<std::pair<int, int>>> TokenSlide::solveShort(const TokenSlideTables& tables,
                                                                       size_t maxBoards, int lead) {
  if (!tables.problem().empty()) return std::nullopt;
  if (tables.byTotals()) return totalsMoves(tables);
  return byGroups(tables, std::max(1, lead), maxBoards);
}

}  // namespace puzzles
