#include "puzzles/token_ring.h"

#include <algorithm>

namespace puzzles {

using platform::Part;

RingRotationTables TokenRingTables::turnTables() const {
  return ringsOnCells(rings, slide.start, slide.goal, slide.nodePrefix, buttonPrefix, turnMs);
}

std::string TokenRingTables::problem() const {
  if (std::string p = slide.problem(); !p.empty()) return p;
  if (rings.empty()) return "token ring: no rings";
  return turnTables().problem();
}

namespace {

// The ring runs an earlier one backwards: the same cells, the other way round.
bool reverses(const std::vector<int>& ring, const std::vector<int>& earlier) {
  if (ring.size() < 3 || ring.size() != earlier.size()) return false;
  std::vector<int> back(earlier.rbegin(), earlier.rend());
  for (size_t k = 0; k < back.size(); ++k) {
    if (back == ring) return true;
    std::rotate(back.begin(), back.begin() + 1, back.end());
  }
  return false;
}

}  // namespace

BoardLook TokenRingTables::look() const {
  BoardLook l = slide.look();
  // Each ring's steps in its button's colour: arrows round a ring, one line
  // for a pair it swaps. A ring that runs an earlier one backwards draws
  // nothing over it; its button, left plain, turns the other way.
  bool backwards = false;
  for (size_t r = 0; r < rings.size(); ++r) {
    const auto& ring = rings[r];
    if (ring.size() < 2) continue;
    if (std::any_of(rings.begin(), rings.begin() + static_cast<long>(r),
                    [&](const std::vector<int>& e) { return reverses(ring, e); })) {
      backwards = true;
      continue;
    }
    l.ringButtons.push_back(buttonPrefix + std::to_string(r + 1));
    const int colour = static_cast<int>(l.ringButtons.size());
    const size_t steps = ring.size() == 2 ? 1 : ring.size();
    for (size_t k = 0; k < steps; ++k)
      l.links.push_back({slide.nodePrefix + std::to_string(ring[k]),
                         slide.nodePrefix + std::to_string(ring[(k + 1) % ring.size()]), ring.size() > 2, colour});
  }
  // A token moves by two taps: a drag does nothing, so the words say tap.
  l.rule = std::string("Tap a token, then a linked empty circle, or press a button to move the tokens along the "
                       "lines of its colour") +
           (backwards ? " (a plain one turns them back)" : "") + ". Put each token on the ring of its colour";
  return l;
}

BoardParts TokenRingTables::artParts() const { return withRingButtons(slide.artParts(), buttonPrefix, rings.size()); }

struct TokenRing::State {
  TokenRingTables t;
  bool valid = false;
  TokenSlide slide;
  RingRotation ring;
  explicit State(TokenRingTables tables) : t(std::move(tables)), slide(t.slide), ring(t.turnTables()) {}
};

TokenRing::TokenRing(TokenRingTables tables) : s_(std::make_shared<State>(std::move(tables))) {
  s_->valid = usable(s_->t.problem());
}

TokenRing::~TokenRing() = default;

const TokenRingTables& TokenRing::tables() const { return s_->t; }
Part TokenRing::cell(int n) const { return s_->slide.node(n); }
int TokenRing::selected() const { return s_->slide.selected(); }
bool TokenRing::turning() const { return s_->ring.turning(); }
bool TokenRing::solved() const { return s_->valid && s_->slide.solved(); }

void TokenRing::deal(Part board, BoardHooks hooks) {
  if (s_->valid) dealSlideAndRing(s_, board, std::move(hooks));
}

void TokenRing::click(int n) {
  if (s_->valid && !s_->ring.turning()) s_->slide.click(n);
}

// A turn leaves a selection where it is; only a move's tweens keep it out
// (input is off while they run).
bool TokenRing::turn(int k) { return s_->valid && s_->ring.click(k); }

std::vector<int> TokenRing::after(const TokenRingTables& t, std::vector<int> f, TokenRingStep step) {
  if (step.kind == TokenRingStep::Kind::Turn) return RingRotation::turned(t.turnTables(), std::move(f), step.from);
  const int a = step.from, b = step.to, n = t.slide.nodes();
  if (a < 1 || a > n || b < 1 || b > n || f[a] == t.slide.emptyFrame || f[b] != t.slide.emptyFrame) return f;
  const auto& nb = t.slide.neighbours[a];
  if (std::find(nb.begin(), nb.end(), b) != nb.end()) std::swap(f[a], f[b]);
  return f;
}

std::optional<std::vector<TokenRingStep>> TokenRing::solve(const TokenRingTables& t) {
  if (!t.problem().empty()) return std::nullopt;
  const std::vector<int>& R = t.rings[0];
  const int L = static_cast<int>(R.size());
  const int n = t.slide.nodes(), empty = t.slide.emptyFrame;
  auto linked = [&](int a, int b) {
    const auto& nb = t.slide.neighbours[a];
    return std::find(nb.begin(), nb.end(), b) != nb.end();
  };
  std::vector<bool> onRing(n + 1, false);
  for (int c : R) onRing[c] = true;
  for (int j = 0; j < L; ++j)
    if (t.slide.start[R[j]] == empty || t.slide.goal[R[j]] == empty || !linked(R[j], R[(j + 1) % L]))
      return std::nullopt;
  int pocket = 0, at = -1;
  for (int c = 1; c <= n; ++c) {
    if (onRing[c]) continue;
    if (t.slide.start[c] != empty || t.slide.goal[c] != empty) return std::nullopt;
    for (int j = 0; j < L && !pocket; ++j)
      if (linked(c, R[j])) pocket = c, at = j;
  }
  if (!pocket) return std::nullopt;
  // The button that turns the first ring backwards, if there is one.
  std::vector<int> back(R.rbegin(), R.rend());
  int backButton = 0;
  for (size_t k = 1; k < t.rings.size(); ++k) {
    std::vector<int> r = t.rings[k];
    for (int i = 0; i < L && r.size() == back.size(); ++i) {
      if (r == back) backButton = static_cast<int>(k) + 1;
      std::rotate(r.begin(), r.begin() + 1, r.end());
    }
  }

  std::vector<int> f = t.slide.start;
  std::vector<TokenRingStep> steps;
  auto step = [&](TokenRingStep s) {
    f = after(t, f, s);
    steps.push_back(s);
  };
  auto wrap = [L](int j) { return ((j % L) + L) % L; };
  // Contents d places on along the ring (d may be negative).
  auto rotate = [&](int d) {
    d = wrap(d);
    if (backButton && L - d < d)
      for (int i = 0; i < L - d; ++i) step({TokenRingStep::Kind::Turn, backButton, 0});
    else
      for (int i = 0; i < d; ++i) step({TokenRingStep::Kind::Turn, 1, 0});
  };
  auto index = [&](int frame) {
    for (int j = 0; j < L; ++j)
      if (f[R[j]] == frame) return j;
    return -1;
  };
  std::vector<int> rank(static_cast<size_t>(*std::max_element(f.begin(), f.end())) + 1, -1);
  for (int j = 0; j < L; ++j) rank[t.slide.goal[R[j]]] = j;
  for (int round = 0; round < L; ++round) {
    const int anchor = index(t.slide.goal[R[0]]);
    int i = 1;
    while (i < L && rank[f[R[wrap(anchor + i)]]] == i) ++i;
    if (i == L) break;
    const int token = t.slide.goal[R[i]];
    const int d = wrap(index(token) - anchor) - i;  // tokens it must pass, going back
    rotate(at - index(token));
    step({TokenRingStep::Kind::Move, R[at], pocket});
    // Going back past d tokens, or on past the others: the empty cell walks
    // the other way, then a turn brings it under the pocket again.
    const int dir = d <= (L - 1 - d) ? -1 : 1;
    const int count = dir < 0 ? d : L - 1 - d;
    int gap = at;
    for (int k = 0; k < count; ++k) {
      step({TokenRingStep::Kind::Move, R[wrap(gap + dir)], R[gap]});
      gap = wrap(gap + dir);
    }
    rotate(at - gap);
    step({TokenRingStep::Kind::Move, pocket, R[at]});
  }
  rotate(0 - index(t.slide.goal[R[0]]));
  for (int c = 1; c <= n; ++c)
    if (f[c] != t.slide.goal[c]) return std::nullopt;
  return steps;
}

}  // namespace puzzles
