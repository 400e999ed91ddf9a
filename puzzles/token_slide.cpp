#include "puzzles/token_slide.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace puzzles {

using platform::Part;

BoardParts TokenSlideTables::artParts() const {
  return numberedParts(nodePrefix, nodes(), std::max({highestFrame(start), highestFrame(goal), emptyFrame}));
}

std::string TokenSlideTables::problem() const {
  const size_t n = start.size();
  if (n < 3) return "token slide: no nodes";
  if (goal.size() != n || neighbours.size() != n) return "token slide: tables of different lengths";
  if (!samePieces(start, goal)) return "token slide: start and goal hold different tokens";
  if (!symmetric(neighbours)) return "token slide: neighbour lists are not symmetric";
  return {};
}

struct TokenSlide::State {
  TokenSlideTables t;
  std::shared_ptr<SwapBoard> nodes;
  bool valid = false;
  Part temp, second;  // the selected token, the empty node it moves into
  std::vector<bool> select;
};

TokenSlide::TokenSlide(TokenSlideTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
  s_->nodes = std::make_shared<SwapBoard>(s_->t.nodePrefix, "puzz61fun2", s_->t.goal);
}

TokenSlide::~TokenSlide() = default;

const TokenSlideTables& TokenSlide::tables() const { return s_->t; }
Part TokenSlide::node(int n) const { return s_->nodes->cell(n); }
int TokenSlide::selected() const { return s_->temp ? s_->nodes->number(s_->temp) : 0; }
bool TokenSlide::moving() const { return s_->second.exists(); }

bool TokenSlide::solved() const { return s_->valid && s_->nodes->solved(); }

void TokenSlide::deal(Part board, BoardHooks hooks) {
  s_->nodes->deal(board, std::move(hooks));
  reset();
}

void TokenSlide::reset() {
  State& s = *s_;
  if (!s.valid || !s.nodes->dealt()) return;
  s.select.assign(s.t.nodes() + 1, false);
  // A pending selection goes with the old board (lay unlights every node).
  s.temp = s.second = Part();
  s.nodes->lay(s.t.start, [this](int n) { click(n); });
}

void TokenSlide::cancel() {
  State& s = *s_;
  for (const Part& p : {s.temp, s.second}) {
    if (!p) continue;
    p.clearFilters();
    const int k = s.nodes->number(p);
    if (k >= 1 && k <= s.t.nodes()) s.select[k] = false;
  }
  s.temp = s.second = Part();
}

void TokenSlide::click(int n) {
  State& s = *s_;
  if (!s.valid || !s.nodes->live() || n < 1 || n > s.t.nodes() || moving()) return;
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
    s.nodes->inputOn();
    return;
  }
  const int from = s.nodes->number(s.temp);
  const auto& nb = s.t.neighbours[from];
  if (std::find(nb.begin(), nb.end(), n) == nb.end()) {
    s.second = c;
    cancel();
    s.nodes->inputOn();
    return;
  }
  s.second = c;
  s.nodes->swap(s.temp, c, s.t.moveMs, [this] { cancel(); });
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
