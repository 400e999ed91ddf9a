#include "puzzles/token_slide.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "platform/core/log.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

std::string TokenSlideTables::problem() const {
  const size_t n = start.size();
  if (n < 3) return "token slide: no nodes";
  if (goal.size() != n || neighbours.size() != n) return "token slide: tables of different lengths";
  std::vector<int> a(start.begin() + 1, start.end()), b(goal.begin() + 1, goal.end());
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) return "token slide: start and goal hold different tokens";
  if (!symmetric(neighbours)) return "token slide: neighbour lists are not symmetric";
  return {};
}

struct TokenSlide::State {
  TokenSlideTables t;
  Part board;
  BoardHooks hooks;
  bool valid = false;
  bool live = false;
  Part temp, second;  // the selected token, the empty node it moves into
  int count = 0;
  int frm1 = 0, frm2 = 0;
  std::vector<bool> select;
  std::vector<std::pair<double, double>> home;
};

TokenSlide::TokenSlide(TokenSlideTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  const std::string p = s_->t.problem();
  s_->valid = p.empty();
  if (!s_->valid) platform::logLine(p);
}

TokenSlide::~TokenSlide() = default;

const TokenSlideTables& TokenSlide::tables() const { return s_->t; }
Part TokenSlide::node(int n) const { return s_->board.find(s_->t.nodePrefix + std::to_string(n)); }
int TokenSlide::selected() const { return s_->temp ? cellNumber(s_->temp.name(), s_->t.nodePrefix) : 0; }
bool TokenSlide::moving() const { return s_->second.exists(); }

bool TokenSlide::solved() const {
  if (!s_->valid || !s_->board) return false;
  for (int n = 1; n <= s_->t.nodes(); ++n)
    if (node(n).currentFrame() != s_->t.goal[n]) return false;
  return true;
}

void TokenSlide::deal(Part board, BoardHooks hooks) {
  s_->board = board;
  s_->hooks = std::move(hooks);
  reset();
}

void TokenSlide::reset() {
  State& s = *s_;
  if (!s.valid || !s.board) return;
  s.count = 0;
  s.select.assign(s.t.nodes() + 1, false);
  s.home.assign(s.t.nodes() + 1, {0, 0});
  std::weak_ptr<State> weak = s_;
  for (int n = 1; n <= s.t.nodes(); ++n) {
    Part c = node(n);
    c.gotoAndStop(s.t.start[n]);
    c.setButtonMode(true);
    s.home[n] = {c.x(), c.y()};
    c.on(EventType::Click, "puzz61fun2", [this, weak](Event& e) {
      if (weak.expired()) return;
      click(cellNumber(platform::currentTargetOf(e).name(), s_->t.nodePrefix));
    });
  }
  // A pending selection goes with the old board.
  for (int n = 1; n <= s.t.nodes(); ++n) node(n).clearFilters();
  s.temp = s.second = Part();
  s.live = true;
}

void TokenSlide::cancel() {
  State& s = *s_;
  for (const Part& p : {s.temp, s.second}) {
    if (!p) continue;
    p.clearFilters();
    const int k = cellNumber(p.name(), s.t.nodePrefix);
    if (k >= 1 && k <= s.t.nodes()) s.select[k] = false;
  }
  s.temp = s.second = Part();
}

void TokenSlide::click(int n) {
  State& s = *s_;
  if (!s.valid || !s.live || n < 1 || n > s.t.nodes() || moving()) return;
  Part c = node(n);
  if (!c || s.select[n]) return;
  s.select[n] = true;
  const bool token = c.currentFrame() != s.t.emptyFrame;
  if (!s.temp) {
    if (!token) {
      s.select[n] = false;
      return;
    }
    c.setGlow(whiteGlow(s.t.innerGlow));
    s.temp = c;
    return;
  }
  if (token) {
    // Another token only cancels; a further click selects it.
    s.select[n] = false;
    cancel();
    if (s.hooks.inputOn) s.hooks.inputOn();
    return;
  }
  const int from = cellNumber(s.temp.name(), s.t.nodePrefix);
  const auto& nb = s.t.neighbours[from];
  if (std::find(nb.begin(), nb.end(), n) == nb.end()) {
    s.second = c;
    cancel();
    if (s.hooks.inputOn) s.hooks.inputOn();
    return;
  }
  s.second = c;
  s.frm1 = s.temp.currentFrame();
  s.frm2 = c.currentFrame();
  if (s.hooks.inputOff) s.hooks.inputOff();
  std::weak_ptr<State> weak = s_;
  auto half = [this, weak] {
    if (weak.expired()) return;
    State& st = *s_;
    if (++st.count < 2) return;
    st.count = 0;
    const int a = cellNumber(st.temp.name(), st.t.nodePrefix), b = cellNumber(st.second.name(), st.t.nodePrefix);
    st.temp.setPosition(st.home[a].first, st.home[a].second);
    st.second.setPosition(st.home[b].first, st.home[b].second);
    st.temp.gotoAndStop(st.frm2);
    st.second.gotoAndStop(st.frm1);
    cancel();
    if (st.hooks.inputOn) st.hooks.inputOn();
    if (!solved()) return;
    st.live = false;
    for (int k = 1; k <= st.t.nodes(); ++k) node(k).off(EventType::Click, "puzz61fun2");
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
  go(s.temp, c);
  go(c, s.temp);
}

std::optional<std::vector<std::pair<int, int>>> TokenSlide::solve(const TokenSlideTables& t) {
  if (!t.problem().empty()) return std::nullopt;
  // A board as a string of frames: small and hashable.
  auto key = [](const std::vector<int>& b) { return std::string(b.begin() + 1, b.end()); };
  std::unordered_map<std::string, std::pair<std::string, std::pair<int, int>>> from;
  const std::string start = key(t.start), goal = key(t.goal);
  std::deque<std::string> q{start};
  from[start] = {"", {0, 0}};
  const char empty = static_cast<char>(t.emptyFrame);
  while (!q.empty()) {
    std::string b = q.front();
    q.pop_front();
    if (b == goal) {
      std::vector<std::pair<int, int>> moves;
      for (std::string cur = b; cur != start; cur = from[cur].first) moves.push_back(from[cur].second);
      std::reverse(moves.begin(), moves.end());
      return moves;
    }
    for (int a = 1; a <= t.nodes(); ++a) {
      if (b[a - 1] == empty) continue;
      for (int m : t.neighbours[a]) {
        if (b[m - 1] != empty) continue;
        std::string next = b;
        std::swap(next[a - 1], next[m - 1]);
        if (from.emplace(next, std::make_pair(b, std::make_pair(a, m))).second) q.push_back(std::move(next));
      }
    }
  }
  return std::nullopt;
}

}  // namespace puzzles
