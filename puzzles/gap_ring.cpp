/*
 * Joins a gap slide and a ring rotation on one board and lets only one of them start a move at a
 * time. The ring half's tables are derived from the slide's, so both begin from the same frames
 * and aim at the same goal. Live play goes through deal, then slide and turn, while after and
 * solve work on plain frame vectors and touch no board. Tables that fail their check leave the
 * game inert: deal, slide and turn then do nothing.
 */
#include "puzzles/gap_ring.h"

#include <algorithm>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace puzzles {

using platform::Part;

RingRotationTables GapRingTables::turnTables() const {
  return ringsOnCells(rings, slide.start, slide.goal, slide.cellPrefix, buttonPrefix, slide.moveMs);
}

std::string GapRingTables::problem() const {
  // The slide goes first, so the ring tables are built only from slide tables that passed.
  if (std::string p = slide.problem(); !p.empty()) return p;
  if (rings.empty()) return "gap ring: no rings";
  return turnTables().problem();
}

std::string GapRingTables::rule() const {
  return std::string("Tap a tile joined by a line to the empty place to slide it in, or turn a ring; ") +
         (slide.marks.empty() ? "put the numbers in order" : "each tile to its mark");
}

BoardLook GapRingTables::look() const {
  BoardLook l = slide.look();
  l.rule = rule();
  return l;
}

BoardParts GapRingTables::artParts() const { return withRingButtons(slide.artParts(), buttonPrefix, rings.size()); }

struct GapRing::State {
  GapRingTables t;
  bool valid = false;
  GapSlide slide;
  RingRotation ring;
  // Members initialise in declaration order: t must stay above slide and ring, which are both
  // built from it.
  State(GapRingTables tables) : t(std::move(tables)), slide(t.slide), ring(t.turnTables()) {}
};

GapRing::GapRing(GapRingTables tables) : s_(std::make_shared<State>(std::move(tables))) {
  s_->valid = usable(s_->t.problem());
}

GapRing::~GapRing() = default;

const GapRingTables& GapRing::tables() const { return s_->t; }
Part GapRing::cell(int n) const { return s_->slide.cell(n); }
bool GapRing::moving() const { return s_->slide.moving() || s_->ring.turning(); }
bool GapRing::solved() const { return s_->valid && s_->slide.solved(); }

void GapRing::deal(Part board, BoardHooks hooks) {
  if (s_->valid) dealSlideAndRing(s_, board, std::move(hooks));
}

// The other half is asked before the click is passed on, so a tile can't start sliding while a
// ring still carries it; turn mirrors this.
bool GapRing::slide(int n) { return s_->valid && !s_->ring.turning() && s_->slide.click(n); }

bool GapRing::turn(int k) { return s_->valid && !s_->slide.moving() && s_->ring.click(k); }

std::vector<int> GapRing::after(const GapRingTables& t, std::vector<int> f, GapRingStep step) {
  if (step.kind == GapRingStep::Kind::Turn) return RingRotation::turned(t.turnTables(), std::move(f), step.n);
  const int n = step.n;
  // The range test must precede the indexing. With gap frame 9, frames 1, 2, 9 in cells 1 to 3 and
  // cell 3 in cell 2's list, a slide of 2 gives 1, 9, 2.
  if (n < 1 || n > t.slide.cells() || f[n] == t.slide.gapFrame) return f;
  for (int m : t.slide.neighbours[n])
    if (f[m] == t.slide.gapFrame) {
      std::swap(f[n], f[m]);
      break;
    }
  return f;
}

// Boards are ranked by clicks so far plus lead for each tile off its goal. With lead 5, a board 3
// clicks deep with 2 tiles off ranks 13 and is opened before one 1 click deep with 3 off, at 16.
std::optional<std::vector<GapRingStep>> GapRing::solve(const GapRingTables& t, size_t maxStates, double lead) {
  if (!t.problem().empty()) return std::nullopt;
  using Frames = std::vector<int>;
  const int cells = t.slide.cells();
  const int rings = static_cast<int>(t.rings.size());
  const RingRotationTables turns = t.turnTables();
  auto key = [](const Frames& f) { return std::string(f.begin(), f.end()); };
  // Tiles off their goal frame; the gap is led there by the tiles it moves.
  auto off = [&](const Frames& f) {
    int k = 0;
    for (int c = 1; c <= cells; ++c) k += f[c] != t.slide.gapFrame && f[c] != t.slide.goal[c];
    return k;
  };
  struct Seen {
    std::string from;
    GapRingStep step;
    int depth = 0;
  };
  Frames start = t.slide.start, goal = t.slide.goal;
  // Entry 0 is part of the key, so it is made equal in both or the goal key might never match.
  start[0] = goal[0] = 0;
  std::unordered_map<std::string, Seen> seen;
  using Entry = std::tuple<double, size_t, Frames>;  // priority, arrival (ties go first come), board
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  size_t arrivals = 0;
  seen[key(start)] = {};
  open.emplace(lead * off(start), arrivals++, start);
  const std::string goalKey = key(goal);
  // The limit counts boards reached, not just those opened, and one round may overshoot it before
  // this test.
  while (!open.empty() && seen.size() <= maxStates) {
    Frames f = std::get<2>(open.top());
    open.pop();
    std::string k = key(f);
    if (k == goalKey) {
      std::vector<GapRingStep> steps;
      // Only the start has an empty from, which ends the walk back. A start already at the goal
      // returns an empty list, not nullopt.
      for (std::string cur = k; !seen[cur].from.empty();) {
        const Seen& s = seen[cur];
        steps.push_back(s.step);
        cur = s.from;
      }
      std::reverse(steps.begin(), steps.end());
      return steps;
    }
    const int depth = seen[k].depth + 1;
    std::vector<GapRingStep> steps;
    const int gap = static_cast<int>(std::find(f.begin() + 1, f.end(), t.slide.gapFrame) - f.begin());
    for (int n = 1; n <= cells; ++n) {
      const auto& nb = t.slide.neighbours[n];
      if (n != gap && std::find(nb.begin(), nb.end(), gap) != nb.end()) steps.push_back({GapRingStep::Kind::Slide, n});
    }
    for (int r = 1; r <= rings; ++r) steps.push_back({GapRingStep::Kind::Turn, r});
    for (const GapRingStep& step : steps) {
      Frames next = step.kind == GapRingStep::Kind::Turn ? RingRotation::turned(turns, f, step.n) : after(t, f, step);
      // A board keeps the first way that reached it; a shorter one found later is dropped, so the
      // result may not be the shortest.
      if (seen.emplace(key(next), Seen{k, step, depth}).second) open.emplace(depth + lead * off(next), arrivals++, next);
    }
  }
  return std::nullopt;
}

}  // namespace puzzles
