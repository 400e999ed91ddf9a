#include "puzzles/gap_slide.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/core/log.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

std::string GapSlideTables::problem() const {
  const size_t n = start.size();
  if (n < 3) return "gap slide: no cells";
  if (goal.size() != n || neighbours.size() != n) return "gap slide: tables of different lengths";
  if (std::count(start.begin() + 1, start.end(), gapFrame) != 1) return "gap slide: the start needs exactly one gap";
  if (std::count(goal.begin() + 1, goal.end(), gapFrame) != 1) return "gap slide: the goal needs exactly one gap";
  std::vector<int> a(start.begin() + 1, start.end()), b(goal.begin() + 1, goal.end());
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) return "gap slide: start and goal hold different pieces";
  if (!symmetric(neighbours)) return "gap slide: neighbour lists are not symmetric";
  return {};
}

struct GapSlide::State {
  GapSlideTables t;
  Part board;
  BoardHooks hooks;
  bool valid = false;
  bool live = false;  // cells take clicks
  Part clip2, temp2;  // the moving cell, the gap cell
  int count2 = 0;     // halves of the move that have ended
  int frm1 = 0, frm2 = 0;
  std::vector<std::pair<double, double>> home;
};

GapSlide::GapSlide(GapSlideTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  const std::string p = s_->t.problem();
  s_->valid = p.empty();
  if (!s_->valid) platform::logLine(p);
}

GapSlide::~GapSlide() = default;

const GapSlideTables& GapSlide::tables() const { return s_->t; }

Part GapSlide::cell(int n) const { return s_->board.find(s_->t.cellPrefix + std::to_string(n)); }

bool GapSlide::moving() const { return s_->count2 > 0 || s_->clip2.exists(); }

bool GapSlide::solved() const {
  if (!s_->valid || !s_->board) return false;
  for (int n = 1; n <= s_->t.cells(); ++n)
    if (cell(n).currentFrame() != s_->t.goal[n]) return false;
  return true;
}

void GapSlide::deal(Part board, BoardHooks hooks) {
  s_->board = board;
  s_->hooks = std::move(hooks);
  reset();
}

void GapSlide::reset() {
  State& s = *s_;
  if (!s.valid || !s.board) return;
  s.count2 = 0;
  s.clip2 = s.temp2 = Part();
  s.home.assign(s.t.cells() + 1, {0, 0});
  std::weak_ptr<State> weak = s_;
  for (int n = 1; n <= s.t.cells(); ++n) {
    Part c = cell(n);
    c.gotoAndStop(s.t.start[n]);
    c.setButtonMode(true);
    c.clearFilters();
    c.setProp("num", platform::Value(static_cast<std::int64_t>(n)));
    s.home[n] = {c.x(), c.y()};
    c.on(EventType::Click, "puzz62fun2", [this, weak](Event& e) {
      if (weak.expired()) return;
      click(cellNumber(platform::currentTargetOf(e).name(), s_->t.cellPrefix));
    });
  }
  s.live = true;
}

bool GapSlide::click(int n) {
  State& s = *s_;
  if (!s.valid || !s.live || n < 1 || n > s.t.cells() || moving()) return false;
  Part c = cell(n);
  if (!c || c.currentFrame() == s.t.gapFrame) return false;
  Part gap;
  for (int m : s.t.neighbours[n])
    if (cell(m).currentFrame() == s.t.gapFrame) gap = cell(m);
  if (!gap) return false;
  s.clip2 = c;
  s.temp2 = gap;
  c.setGlow(whiteGlow(s.t.innerGlow));
  s.frm1 = gap.currentFrame();
  s.frm2 = c.currentFrame();
  if (s.hooks.inputOff) s.hooks.inputOff();
  std::weak_ptr<State> weak = s_;
  auto half = [this, weak] {
    if (weak.expired()) return;
    State& st = *s_;
    if (++st.count2 < 2) return;
    st.count2 = 0;
    Part moved = st.clip2, was = st.temp2;
    const int a = cellNumber(moved.name(), st.t.cellPrefix), b = cellNumber(was.name(), st.t.cellPrefix);
    moved.setPosition(st.home[a].first, st.home[a].second);
    was.setPosition(st.home[b].first, st.home[b].second);
    was.gotoAndStop(st.frm2);
    moved.gotoAndStop(st.frm1);
    moved.clearFilters();
    was.clearFilters();
    st.clip2 = st.temp2 = Part();
    if (st.hooks.inputOn) st.hooks.inputOn();
    if (!solved()) return;
    st.live = false;
    for (int k = 1; k <= st.t.cells(); ++k) cell(k).off(EventType::Click, "puzz62fun2");
    if (st.hooks.won) st.hooks.won();
  };
  auto go = [&](const Part& p, const Part& to) {
    platform::TweenSpec t;
    t.x = to.x();
    t.y = to.y();
    t.durationMs = s.t.moveMs;
    t.onComplete = half;
    if (s.hooks.tween) s.hooks.tween(p, std::move(t));
  };
  go(gap, c);
  go(c, gap);
  return true;
}

std::optional<std::vector<int>> GapSlide::solve(const GapSlideTables& t) {
  if (!t.problem().empty()) return std::nullopt;
  using Board = std::vector<int>;
  std::map<Board, std::pair<Board, int>> from;  // state -> (previous, clicked cell)
  std::deque<Board> q{t.start};
  from[t.start] = {{}, 0};
  while (!q.empty()) {
    Board b = q.front();
    q.pop_front();
    if (b == t.goal) {
      std::vector<int> clicks;
      for (Board cur = b; from[cur].second != 0; cur = from[cur].first) clicks.push_back(from[cur].second);
      std::reverse(clicks.begin(), clicks.end());
      return clicks;
    }
    const int g = static_cast<int>(std::find(b.begin() + 1, b.end(), t.gapFrame) - b.begin());
    for (int n = 1; n <= t.cells(); ++n) {
      if (n == g) continue;
      const auto& nb = t.neighbours[n];
      if (std::find(nb.begin(), nb.end(), g) == nb.end()) continue;
      Board next = b;
      std::swap(next[n], next[g]);
      if (from.emplace(next, std::make_pair(b, n)).second) q.push_back(std::move(next));
    }
  }
  return std::nullopt;
}

}  // namespace puzzles
