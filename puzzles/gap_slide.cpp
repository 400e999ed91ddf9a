/*
 * Runs a sliding puzzle whose position is held in the frames the board's cells show. SwapBoard
 * does the laying out, the tween and the win test, while this code decides which clicks are legal
 * and marks the moving pair. A board is dealt once and can be reset from then on; each accepted
 * click blocks further ones until its swap has called back. The solver applies the same move rule
 * to plain vectors, without a board.
 */
#include "puzzles/gap_slide.h"

#include <algorithm>
#include <deque>
#include <map>

namespace puzzles {

using platform::Part;

BoardParts GapSlideTables::artParts() const {
  // The frame count covers the start, the goal and the gap: pieces 1 to 8 with gap frame 9 give 9.
  return numberedParts(cellPrefix, cells(), std::max({highestFrame(start), highestFrame(goal), gapFrame}));
}

std::string GapSlideTables::rule() const {
  // A tap moves the tile: a drag does nothing, so the words say tap.
  return std::string("Tap a tile joined by a line to the empty place") + (oneWayLinks ? " (an arrow: one way)" : "") +
         " to slide it in; " + (marks.empty() ? "put the numbers in order, as the hint shows" : "each to its mark");
}

BoardLook GapSlideTables::look() const {
  BoardLook l;
  l.rule = rule();
  l.links = linksOf(cellPrefix, neighbours);
  const int frames = artParts().empty() ? 0 : artParts().front().frames;
  if (!marks.empty()) {
    const std::vector<BoardToken> kinds = tokensOf(frames - 1, marks, false);
    // f walks the frames and k only the pieces, so the gap takes no kind. With 4 frames and gap
    // frame 3, frames 1, 2 and 4 get kinds 0, 1 and 2, and frame 3 a blank token.
    for (int f = 1, k = 0; f <= frames; ++f)
      l.tokens.push_back(f == gapFrame ? BoardToken{} : kinds[static_cast<size_t>(k++)]);
  }
  for (int n = 1; n <= cells(); ++n) {
    const int f = goal[static_cast<size_t>(n)];
    // Numbered tiles show their number when solved, marked ones their
    // token's mark; the gap's place, which neither marks, says it ends
    // empty, or it reads as no goal at all.
    const std::string says = f == gapFrame ? kEndsEmpty : marks.empty() ? std::to_string(f) : "";
    l.goals.push_back({cellPrefix + std::to_string(n), f, says});
  }
  if (!marks.empty()) l.captionGoals = CaptionGoal::Tag;
  return l;
}

std::string GapSlideTables::problem() const {
  const size_t n = start.size();
  // The size includes unused entry 0, so 3 means two cells, the least that can hold a gap and a
  // piece.
  if (n < 3) return "gap slide: no cells";
  // Equal lengths let click and solve index all three tables by the same cell number.
  if (goal.size() != n || neighbours.size() != n) return "gap slide: tables of different lengths";
  if (std::count(start.begin() + 1, start.end(), gapFrame) != 1) return "gap slide: the start needs exactly one gap";
  if (std::count(goal.begin() + 1, goal.end(), gapFrame) != 1) return "gap slide: the goal needs exactly one gap";
  if (!samePieces(start, goal)) return "gap slide: start and goal hold different pieces";
  // One-way links need no return link, so only the range of the listed cells is checked.
  if (oneWayLinks) {
    for (const auto& nb : neighbours)
      for (int b : nb)
        if (b < 1 || static_cast<size_t>(b) >= n) return "gap slide: a neighbour that is no cell";
  } else if (!symmetric(neighbours)) {
    return "gap slide: neighbour lists are not symmetric";
  }
  return {};
}

struct GapSlide::State {
  GapSlideTables t;
  std::shared_ptr<SwapBoard> cells;
  bool valid = false;
  Part clip2, temp2;  // the moving cell, the gap cell
};

GapSlide::GapSlide(GapSlideTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
  // The swap board is made even for bad tables, so cell, moving and stop have an object to call;
  // valid is what holds back play.
  s_->cells = std::make_shared<SwapBoard>(s_->t.cellPrefix, "puzz62fun2", s_->t.goal);
}

GapSlide::~GapSlide() = default;

const GapSlideTables& GapSlide::tables() const { return s_->t; }

Part GapSlide::cell(int n) const { return s_->cells->cell(n); }

// The pair counts as moving until the callback has cleared it, even if the swap itself has
// finished.
bool GapSlide::moving() const { return s_->cells->swapping() || s_->clip2.exists(); }

bool GapSlide::solved() const { return s_->valid && s_->cells->solved(); }

void GapSlide::deal(Part board, BoardHooks hooks) {
  s_->cells->deal(board, std::move(hooks));
  reset();
}

void GapSlide::reset() {
  State& s = *s_;
  if (!s.valid || !s.cells->dealt()) return;
  // Forgetting the pair keeps a move cut short by the reset from making moving() true for good,
  // which would refuse every later click.
  s.clip2 = s.temp2 = Part();
  s.cells->lay(s.t.start, [this](int n) { click(n); });
  for (int n = 1; n <= s.t.cells(); ++n) cell(n).setProp("num", platform::Value(static_cast<std::int64_t>(n)));
}

void GapSlide::stop() { s_->cells->stop(); }

bool GapSlide::click(int n) {
  State& s = *s_;
  if (!s.valid || !s.cells->live() || n < 1 || n > s.t.cells() || moving()) return false;
  Part c = cell(n);
  if (!c || c.currentFrame() == s.t.gapFrame) return false;
  Part gap;
  // The gap is looked up in the clicked cell's own list, which is what gives a one-way link its
  // direction. The start holds exactly one gap and swaps only trade frames, so at most one
  // neighbour matches.
  for (int m : s.t.neighbours[n])
    if (cell(m).currentFrame() == s.t.gapFrame) gap = cell(m);
  if (!gap) return false;
  // Both parts are stored before the swap starts, because its callback finds them through the
  // state.
  s.clip2 = c;
  s.temp2 = gap;
  c.setGlow(whiteGlow(s.t.innerGlow, s.t.glowBlur));
  s.cells->swap(gap, c, s.t.moveMs, [this] {
    State& st = *s_;
    st.clip2.clearFilters();
    st.temp2.clearFilters();
    st.clip2 = st.temp2 = Part();
  });
  return true;
}

std::optional<std::vector<int>> GapSlide::solve(const GapSlideTables& t) {
  if (!t.problem().empty()) return std::nullopt;
  using Board = std::vector<int>;
  std::map<Board, std::pair<Board, int>> from;  // state -> (previous, clicked cell)
  std::deque<Board> q{t.start};
  // Click 0 marks the start, as cells count from 1, and the walk back from the goal stops there.
  from[t.start] = {{}, 0};
  while (!q.empty()) {
    Board b = q.front();
    q.pop_front();
    // Boards come off the queue in order of clicks, so the first match is a shortest way; a start
    // equal to the goal gives an empty list.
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
      // The map is also the visited set. The board is moved into the queue only after emplace has
      // copied it as a key.
      if (from.emplace(next, std::make_pair(b, n)).second) q.push_back(std::move(next));
    }
  }
  return std::nullopt;
}

}  // namespace puzzles
