#include "puzzles/ring_rotation.h"

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "puzzles/board.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

BoardParts RingRotationTables::artParts() const {
  int frames = std::max(highestFrame(start), highestFrame(goal));
  for (const RingGoalGroup& g : goalGroups) frames = std::max(frames, highestFrame(g.frames));
  BoardParts parts = numberedParts(cellPrefix, cells(), frames);
  for (const BoardPart& b : numberedParts(buttonPrefix, static_cast<int>(rings.size()), 1)) parts.push_back(b);
  return parts;
}

namespace {

std::string groupProblem(const RingRotationTables& t) {
  const int n = t.cells();
  if (!t.goal.empty() && static_cast<int>(t.goal.size()) != n + 1) return "ring rotation: goal and groups differ in cells";
  std::vector<int> inGroup(n + 1, 0);
  const std::vector<int> f = t.startByCell();
  for (const RingGoalGroup& g : t.goalGroups) {
    if (g.cells.empty() || g.frames.empty()) return "ring rotation: a goal group needs cells and frames";
    for (int c : g.cells) {
      if (c < 1 || c > n) return "ring rotation: a goal group names a cell outside the board";
      if (inGroup[c]++) return "ring rotation: a cell stands in two goal groups";
    }
    // Pictures never leave the board, so a group needs enough of its own.
    const auto fits = std::count_if(f.begin() + 1, f.end(), [&](int fr) {
      return std::find(g.frames.begin(), g.frames.end(), fr) != g.frames.end();
    });
    if (fits < static_cast<std::ptrdiff_t>(g.cells.size())) return "ring rotation: a goal group has too few pictures";
  }
  return {};
}

}  // namespace

std::string RingRotationTables::problem() const {
  const int n = cells();
  if (n < 2) return "ring rotation: no cells";
  if (rings.empty()) return "ring rotation: no rings";
  if (order.size() != start.size()) return "ring rotation: set-up order and start frames differ in length";
  std::vector<int> seen(n + 1, 0);
  for (int c : order) {
    if (c < 1 || c > n) return "ring rotation: set-up order names a cell outside the board";
    ++seen[c];
  }
  for (int c = 1; c <= n; ++c)
    if (seen[c] != 1) return "ring rotation: the set-up order must name every cell once";
  for (const auto& r : rings) {
    if (r.size() < 2) return "ring rotation: a ring needs two cells";
    for (int c : r)
      if (c < 1 || c > n) return "ring rotation: a ring names a cell outside the board";
  }
  if (!goalGroups.empty()) return groupProblem(*this);
  if (goal.empty()) return "ring rotation: no goal";
  std::vector<int> a = startByCell(), b = goal;
  std::sort(a.begin() + 1, a.end());
  std::sort(b.begin() + 1, b.end());
  if (!std::equal(a.begin() + 1, a.end(), b.begin() + 1)) return "ring rotation: start and goal hold different pictures";
  return {};
}

bool RingRotationTables::reached(const std::vector<int>& f) const {
  if (goalGroups.empty()) {
    for (int c = 1; c <= cells(); ++c)
      if (f[c] != goal[c]) return false;
    return true;
  }
  for (const RingGoalGroup& g : goalGroups)
    for (int c : g.cells)
      if (std::find(g.frames.begin(), g.frames.end(), f[c]) == g.frames.end()) return false;
  return true;
}

std::vector<int> RingRotationTables::startByCell() const {
  std::vector<int> f(cells() + 1, 0);
  for (size_t i = 0; i < order.size() && i < start.size(); ++i)
    if (order[i] >= 1 && order[i] < static_cast<int>(f.size())) f[order[i]] = start[i];
  return f;
}

struct RingRotation::State {
  RingRotationTables t;
  Part board;
  BoardHooks hooks;
  bool valid = false;
  bool live = false;
  int ring = 0;        // 1-based ring of the turn in progress, 0 between turns
  int lastFrame = 0;   // what the ring's last cell showed when the turn began
  int count = 0;       // cell moves of the turn that have ended
  std::vector<std::pair<double, double>> home;  // per cell
  std::vector<platform::TimerHandle> moves;

  Part cell(int n) const { return board.find(t.cellPrefix + std::to_string(n)); }
  Part button(int k) const { return board.find(t.buttonPrefix + std::to_string(k)); }
  void disarm() {
    for (size_t k = 1; k <= t.rings.size(); ++k) {
      button(static_cast<int>(k)).off(EventType::Click, "ringTurn");
      button(static_cast<int>(k)).setButtonMode(false);
    }
  }
  bool solved() const {
    std::vector<int> f(t.cells() + 1, 0);
    for (int n = 1; n <= t.cells(); ++n) f[n] = cell(n).currentFrame();
    return t.reached(f);
  }
  void endTurn() {
    const auto& r = t.rings[ring - 1];
    for (int c : r) cell(c).setPosition(home[c].first, home[c].second);
    for (size_t j = r.size() - 1; j >= 1; --j) cell(r[j]).gotoAndStop(cell(r[j - 1]).currentFrame());
    cell(r[0]).gotoAndStop(lastFrame);
    ring = 0;
    moves.clear();
    if (hooks.inputOn) hooks.inputOn();
    if (!solved()) return;
    disarm();
    live = false;
    if (hooks.won) hooks.won();
  }
  static bool click(const std::shared_ptr<State>& self, int k);
};

bool RingRotation::State::click(const std::shared_ptr<State>& self, int k) {
  State& s = *self;
  if (!s.live || s.ring != 0 || k < 1 || k > static_cast<int>(s.t.rings.size())) return false;
  const auto& r = s.t.rings[k - 1];
  s.ring = k;
  s.lastFrame = s.cell(r.back()).currentFrame();
  s.count = 0;
  if (s.hooks.inputOff) s.hooks.inputOff();
  std::weak_ptr<State> weak = self;
  for (size_t j = 0; j < r.size(); ++j) {
    Part to = s.cell(r[(j + 1) % r.size()]);
    platform::TweenSpec params;
    params.x = to.x();
    params.y = to.y();
    params.durationMs = s.t.moveMs;
    params.onComplete = [weak] {
      auto st = weak.lock();
      if (!st || st->ring == 0) return;
      if (++st->count == static_cast<int>(st->t.rings[st->ring - 1].size())) {
        st->endTurn();
        st->count = 0;
      }
    };
    if (s.hooks.tween) s.moves.push_back(s.hooks.tween(s.cell(r[j]), std::move(params)));
  }
  if (!s.hooks.tween) {
    // No animation to wait for: the turn ends at once.
    s.endTurn();
  }
  return true;
}

RingRotation::RingRotation(RingRotationTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

RingRotation::~RingRotation() {
  for (auto& m : s_->moves) m.cancel();
}

void RingRotation::deal(Part board, BoardHooks hooks, Buttons buttons) {
  State& s = *s_;
  for (auto& m : s.moves) m.cancel();
  s.moves.clear();
  s.board = board;
  s.hooks = std::move(hooks);
  s.ring = 0;
  s.count = 0;
  s.lastFrame = 0;
  s.live = false;
  if (!s.valid || !board) return;
  std::weak_ptr<State> weak = s_;
  const bool live = buttons == Buttons::Live;
  for (size_t k = 1; k <= s.t.rings.size(); ++k) {
    Part b = s.button(static_cast<int>(k));
    b.setButtonMode(live);
    b.setProp("id", static_cast<std::int64_t>(k));
    // One reaction, and this game's: another game dealt on the same board replaces it.
    b.off(EventType::Click, "ringTurn");
    if (!live) continue;
    b.on(EventType::Click, "ringTurn", [weak, k](Event&) {
      if (auto st = weak.lock()) State::click(st, static_cast<int>(k));
    });
  }
  s.home.assign(s.t.cells() + 1, {0.0, 0.0});
  for (size_t i = 0; i < s.t.order.size(); ++i) {
    const int c = s.t.order[i];
    Part p = s.cell(c);
    p.gotoAndStop(s.t.start[i]);
    s.home[c] = {p.x(), p.y()};
  }
  s.live = live;
}

bool RingRotation::click(int k) { return State::click(s_, k); }

bool RingRotation::turning() const { return s_->ring != 0; }
bool RingRotation::solved() const { return s_->valid && s_->board && s_->solved(); }
Part RingRotation::cell(int n) const { return s_->cell(n); }
const RingRotationTables& RingRotation::tables() const { return s_->t; }

std::vector<int> RingRotation::turned(const RingRotationTables& t, std::vector<int> f, int k) {
  if (k < 1 || k > static_cast<int>(t.rings.size())) return f;
  const auto& r = t.rings[k - 1];
  const int last = f[r.back()];
  for (size_t j = r.size() - 1; j >= 1; --j) f[r[j]] = f[r[j - 1]];
  f[r[0]] = last;
  return f;
}

std::optional<std::vector<int>> RingRotation::solve(const RingRotationTables& t, size_t maxStates) {
  if (!t.problem().empty()) return std::nullopt;
  const std::vector<int> start = t.startByCell();
  std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;  // state -> (previous, click)
  std::deque<std::vector<int>> queue{start};
  from[start] = {{}, 0};
  while (!queue.empty() && from.size() <= maxStates) {
    std::vector<int> cur = queue.front();
    queue.pop_front();
    if (t.reached(cur)) {
      std::vector<int> clicks;
      for (auto it = from.find(cur); it->second.second != 0; it = from.find(it->second.first))
        clicks.push_back(it->second.second);
      std::reverse(clicks.begin(), clicks.end());
      return clicks;
    }
    for (int k = 1; k <= static_cast<int>(t.rings.size()); ++k) {
      std::vector<int> next = turned(t, cur, k);
      if (from.emplace(next, std::make_pair(cur, k)).second) queue.push_back(std::move(next));
    }
  }
  return std::nullopt;
}

namespace {

// Turns a picture needs to reach each cell, alone on the board; a turn moves
// it one place along a ring.
std::vector<std::vector<int>> turnDistances(const RingRotationTables& t) {
  const int n = t.cells();
  const int far = n * n + 1;
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(n + 1, far));
  for (int c = 1; c <= n; ++c) d[c][c] = 0;
  for (const auto& r : t.rings)
    for (size_t j = 0; j < r.size(); ++j) d[r[j]][r[(j + 1) % r.size()]] = std::min(d[r[j]][r[(j + 1) % r.size()]], 1);
  for (int k = 1; k <= n; ++k)
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b) d[a][b] = std::min(d[a][b], d[a][k] + d[k][b]);
  return d;
}

// Per frame and cell: turns from the cell to the nearest cell the frame may
// end on (0 for a frame the goal leaves free).
std::map<int, std::vector<int>> framesAway(const RingRotationTables& t) {
  const int n = t.cells();
  const auto d = turnDistances(t);
  std::vector<std::vector<int>> endsOn(n + 1);  // per cell: frames it may end on; empty: any
  if (t.goalGroups.empty()) {
    for (int c = 1; c <= n; ++c) endsOn[c] = {t.goal[c]};
  } else {
    for (const RingGoalGroup& g : t.goalGroups)
      for (int c : g.cells) endsOn[c] = g.frames;
  }
  std::map<int, std::vector<int>> away;
  const std::vector<int> start = t.startByCell();
  for (int c = 1; c <= n; ++c) away[start[c]];
  for (auto& [frame, row] : away) {
    row.assign(n + 1, 0);
    for (int c = 1; c <= n; ++c) {
      int best = n * n + 1;
      bool free = true;
      for (int g = 1; g <= n; ++g) {
        if (endsOn[g].empty()) continue;
        free = false;
        if (std::find(endsOn[g].begin(), endsOn[g].end(), frame) != endsOn[g].end()) best = std::min(best, d[c][g]);
      }
      row[c] = free ? 0 : best;
    }
  }
  return away;
}

}  // namespace

std::optional<std::vector<int>> RingRotation::search(const RingRotationTables& t, double weight, size_t maxStates) {
  if (!t.problem().empty()) return std::nullopt;
  const int n = t.cells();
  const auto away = framesAway(t);
  // Boards as strings of frames, cell 1 first: cheap to hash and compare.
  auto key = [n](const std::vector<int>& f) {
    std::string k(static_cast<size_t>(n), '\0');
    for (int c = 1; c <= n; ++c) k[c - 1] = static_cast<char>(f[c]);
    return k;
  };
  auto cost = [&](const std::vector<int>& f) {
    int h = 0;
    for (int c = 1; c <= n; ++c) h += away.at(f[c])[c];
    return h;
  };
  struct Seen {
    std::string previous;
    int click = 0;
    int clicks = 0;
  };
  std::unordered_map<std::string, Seen> seen;
  using Entry = std::tuple<double, size_t, std::string>;  // priority, arrival, board
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const std::vector<int> start = t.startByCell();
  size_t arrivals = 0;
  seen[key(start)] = {"", 0, 0};
  open.emplace(weight * cost(start), arrivals++, key(start));
  std::vector<int> f(n + 1, 0);
  while (!open.empty() && seen.size() <= maxStates) {
    const std::string board = std::get<2>(open.top());
    open.pop();
    for (int c = 1; c <= n; ++c) f[c] = static_cast<unsigned char>(board[c - 1]);
    if (t.reached(f)) {
      std::vector<int> clicks;
      for (auto it = seen.find(board); it->second.click != 0; it = seen.find(it->second.previous))
        clicks.push_back(it->second.click);
      std::reverse(clicks.begin(), clicks.end());
      return clicks;
    }
    const int g = seen.at(board).clicks + 1;
    for (int k = 1; k <= static_cast<int>(t.rings.size()); ++k) {
      const std::vector<int> next = turned(t, f, k);
      std::string nk = key(next);
      auto [it, fresh] = seen.try_emplace(nk, Seen{board, k, g});
      if (!fresh) {
        if (it->second.clicks <= g) continue;
        it->second = {board, k, g};
      }
      open.emplace(g + weight * cost(next), arrivals++, std::move(nk));
    }
  }
  return std::nullopt;
}

}  // namespace puzzles
