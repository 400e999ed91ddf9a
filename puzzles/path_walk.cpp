#include "puzzles/path_walk.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/core/log.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

std::string PathWalkTables::problem() const {
  const int n = cells();
  if (n < 2) return "path walk: no cells";
  if (goal.size() != start.size()) return "path walk: start and goal name different cells";
  if (directions < 1 || stepMs.size() < static_cast<size_t>(directions))
    return "path walk: a direction without its step time";
  std::map<int, int> pieces;
  for (int c = 1; c <= n; ++c) {
    if (start[c] < 1) return "path walk: a cell without a start frame";
    if (start[c] != emptyFrame) ++pieces[start[c]];
  }
  for (int c = 1; c <= n; ++c)
    if (goal[c] != 0 && goal[c] != emptyFrame && --pieces[goal[c]] < 0)
      return "path walk: the goal asks for a piece the start lacks";
  return {};
}

BoardLook PathWalkTables::look() const {
  BoardLook l;
  l.rule = "Tap a piece, then Up, Down, Left or Right: it slides until something stops it. Bring each piece to its ring";
  l.tokenCells = false;
  int frames = std::max(highestFrame(start), highestFrame(goal));
  const std::vector<BoardToken> kinds = tokensOf(frames - 1, marks, false);
  for (int f = 1, k = 0; f <= frames; ++f)
    l.tokens.push_back(f == emptyFrame ? BoardToken{} : kinds[static_cast<size_t>(k++)]);
  // One kind of piece: its colour alone names it, with no tag by each ring.
  l.markTags = frames > 2;
  // The art's cells are larger than a token and lie close: each tag goes
  // on its cell's lower edge, over the cell, where nothing hides it.
  l.marksInside = true;
  l.markY = 17;
  int pieces = 0, placed = 0;
  for (size_t c = 1; c < start.size(); ++c) pieces += start[c] != emptyFrame;
  for (size_t c = 1; c < goal.size(); ++c)
    if (goal[c] > 0) {
      l.goals.push_back({cellPrefix + std::to_string(c), goal[c], ""});
      placed += goal[c] != emptyFrame;
    }
  // Every piece has its cell: the rest are empty when solved, and the hint
  // shows them so, the board's whole shape round the pieces.
  if (pieces == placed)
    for (size_t c = 1; c < goal.size(); ++c)
      if (goal[c] == 0) l.example.push_back({cellPrefix + std::to_string(c), emptyFrame, ""});
  return l;
}

BoardParts PathWalkTables::artParts() const {
  BoardParts parts = numberedParts(cellPrefix, cells(), std::max(highestFrame(start), highestFrame(goal)));
  for (const BoardPart& b : numberedParts(controlPrefix, directions, 1)) parts.push_back(b);
  return parts;
}

struct PathWalk::State {
  explicit State(platform::Clock& c) : clock(c) {}

  platform::Clock& clock;
  PathWalkTables t;
  bool valid = false;
  Part board;
  BoardHooks hooks;
  bool live = false;           // cells take presses
  bool controlsArmed = false;  // on this board, since its first cell press
  int selected = 0;
  int dir = 0;
  bool moving = false;     // from the direction press until the piece is blocked
  bool inputHeld = false;  // this move turned input off
  std::vector<bool> visited;
  platform::TimerHandle step;

  Part cell(int k) const { return board.find(t.cellPrefix + std::to_string(k)); }
  Part control(int d) const { return board.find(t.controlPrefix + std::to_string(d)); }
  bool solved() const {
    if (!valid || !board) return false;
    for (int k = 1; k <= t.cells(); ++k)
      if (t.goal[k] != 0 && cell(k).currentFrame() != t.goal[k]) return false;
    return true;
  }
  // Ends the move under way without another step.
  void halt() {
    step.cancel();
    moving = false;
    if (inputHeld && hooks.inputOn) hooks.inputOn();
    inputHeld = false;
  }
  void stopped() {
    step.cancel();
    moving = false;
    inputHeld = false;
    if (hooks.inputOn) hooks.inputOn();
    if (!solved()) return;
    for (int k = 1; k <= t.cells(); ++k) {
      cell(k).off(EventType::Press, "pathCell");
      cell(k).setButtonMode(false);
      if (t.winClearsGlows) cell(k).clearFilters();
    }
    if (t.winClearsGlows)
      for (int d = 1; d <= t.directions; ++d) control(d).clearFilters();
    live = false;
    if (hooks.won) hooks.won();
  }
  static void walk(const std::shared_ptr<State>& self);
  static void armControls(const std::shared_ptr<State>& self);
  static bool pressCell(const std::shared_ptr<State>& self, int k);
  static bool pressControl(const std::shared_ptr<State>& self, int d);
};

void PathWalk::State::walk(const std::shared_ptr<State>& self) {
  State& s = *self;
  Part from = s.cell(s.selected);
  // The piece is gone from under the move: nothing walks, nothing is tested.
  if (!from || from.currentFrame() == s.t.emptyFrame) return s.halt();
  Part sensor = from.find(s.t.sensorPrefix + std::to_string(s.dir));
  int to = 0;
  for (int k = 1; k <= s.t.cells() && sensor && !to; ++k) {
    Part c = s.cell(k);
    if (c.currentFrame() == s.t.emptyFrame && sensor.hitTest(c)) to = k;
  }
  if (to && s.visited[to]) {
    // Sensors that lead back where the piece came from would walk it for ever.
    platform::logLine("path walk: cell " + std::to_string(to) + " reached twice in one move; the piece stops");
    to = 0;
  }
  if (!to) return s.stopped();
  if (!s.inputHeld) {
    s.inputHeld = true;
    if (s.hooks.inputOff) s.hooks.inputOff();
  }
  Part dest = s.cell(to);
  dest.gotoAndStop(from.currentFrame());
  from.gotoAndStop(s.t.emptyFrame);
  if (s.t.glowFollowsPiece) from.clearFilters();
  dest.setGlow(s.t.glow);
  s.selected = to;
  s.visited[to] = true;
  std::weak_ptr<State> weak = self;
  s.step = s.clock.after(
      s.t.stepMs[s.dir - 1],
      [weak] {
        if (auto st = weak.lock()) walk(st);
      },
      s.board);
}

void PathWalk::State::armControls(const std::shared_ptr<State>& self) {
  State& s = *self;
  s.controlsArmed = true;
  std::weak_ptr<State> weak = self;
  for (int d = 1; d <= s.t.directions; ++d) {
    Part c = s.control(d);
    c.setButtonMode(true);
    c.off(EventType::Press, "pathStep");
    c.on(EventType::Press, "pathStep", [weak, d](Event&) {
      if (auto st = weak.lock()) pressControl(st, d);
    });
  }
}

PathWalk::PathWalk(platform::Clock& clock, PathWalkTables tables) : s_(std::make_shared<State>(clock)) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

PathWalk::~PathWalk() { s_->step.cancel(); }

void PathWalk::deal(Part board, BoardHooks hooks) {
  State& s = *s_;
  s.halt();
  if (!board.is(s.board)) s.controlsArmed = false;
  s.board = board;
  s.hooks = std::move(hooks);
  s.selected = 0;
  s.dir = 0;
  s.live = false;
  if (!s.valid || !board) return;
  std::weak_ptr<State> weak = s_;
  for (int k = 1; k <= s.t.cells(); ++k) {
    Part c = s.cell(k);
    c.gotoAndStop(s.t.start[k]);
    if (s.t.dealClearsGlows) c.clearFilters();
    c.setButtonMode(true);
    c.off(EventType::Press, "pathCell");
    c.on(EventType::Press, "pathCell", [weak, k](Event&) {
      if (auto st = weak.lock()) State::pressCell(st, k);
    });
  }
  s.live = true;
}

bool PathWalk::pressCell(int k) { return State::pressCell(s_, k); }
bool PathWalk::pressControl(int d) { return State::pressControl(s_, d); }

bool PathWalk::State::pressCell(const std::shared_ptr<State>& self, int k) {
  State& s = *self;
  if (!s.live || s.moving || k < 1 || k > s.t.cells()) return false;
  Part c = s.cell(k);
  if (c.currentFrame() != s.t.emptyFrame) {
    for (int j = 1; j <= s.t.cells(); ++j) s.cell(j).clearFilters();
    c.setGlow(s.t.glow);
    s.selected = k;
  }
  // Even a press on an empty cell wakes the controls.
  if (!s.controlsArmed) armControls(self);
  return true;
}

bool PathWalk::State::pressControl(const std::shared_ptr<State>& self, int d) {
  State& s = *self;
  if (!s.live || !s.controlsArmed || s.moving || d < 1 || d > s.t.directions) return false;
  for (int j = 1; j <= s.t.directions; ++j) s.control(j).clearFilters();
  s.control(d).setGlow(s.t.glow);
  if (s.selected == 0) return true;
  s.dir = d;
  s.moving = true;
  s.visited.assign(s.t.cells() + 1, false);
  s.visited[s.selected] = true;
  std::weak_ptr<State> weak = self;
  s.step = s.clock.after(
      s.t.waitMs,
      [weak] {
        if (auto st = weak.lock()) walk(st);
      },
      s.board);
  return true;
}

int PathWalk::selected() const { return s_->selected; }
bool PathWalk::moving() const { return s_->moving; }
bool PathWalk::solved() const { return s_->solved(); }
Part PathWalk::cell(int k) const { return s_->cell(k); }
const PathWalkTables& PathWalk::tables() const { return s_->t; }

PathReach PathWalk::reach(const Part& board, const PathWalkTables& t) {
  const int n = t.cells();
  PathReach r(n + 1, std::vector<std::vector<int>>(t.directions));
  auto cell = [&](int k) { return board.find(t.cellPrefix + std::to_string(k)); };
  int piece = t.emptyFrame + 1;
  for (int k = 1; k <= n; ++k)
    if (t.start[k] != t.emptyFrame) piece = t.start[k];
  std::vector<int> was(n + 1, 0);
  for (int k = 1; k <= n; ++k) {
    was[k] = cell(k).currentFrame();
    cell(k).gotoAndStop(t.emptyFrame);
  }
  // Each cell in turn shows a piece among empty cells, as a walking piece does.
  for (int c = 1; c <= n; ++c) {
    Part from = cell(c);
    from.gotoAndStop(piece);
    for (int d = 1; d <= t.directions; ++d) {
      Part sensor = from.find(t.sensorPrefix + std::to_string(d));
      for (int k = 1; k <= n && sensor; ++k)
        if (k != c && sensor.hitTest(cell(k))) r[c][d - 1].push_back(k);
    }
    from.gotoAndStop(t.emptyFrame);
  }
  for (int k = 1; k <= n; ++k) cell(k).gotoAndStop(was[k]);
  return r;
}

namespace {

// The walking rule on any run of frames indexed by cell (a vector of frames,
// or the solver's packed boards): the piece steps to the first empty cell
// its sensor reaches until there is none, or the next was walked already.
// Gives the cell it stops on.
template <class Frames>
int walkFrames(const PathWalkTables& t, const PathReach& r, Frames& f, PathMove m) {
  const int n = t.cells();
  if (m.cell < 1 || m.cell > n || m.dir < 1 || m.dir > t.directions || f[m.cell] == t.emptyFrame) return m.cell;
  std::vector<bool> visited(n + 1, false);
  int at = m.cell;
  visited[at] = true;
  for (;;) {
    int to = 0;
    for (int k : r[at][m.dir - 1])
      if (f[k] == t.emptyFrame) {
        to = k;
        break;
      }
    if (!to || visited[to]) return at;
    f[to] = f[at];
    f[at] = static_cast<typename Frames::value_type>(t.emptyFrame);
    at = to;
    visited[at] = true;
  }
}

}  // namespace

std::pair<std::vector<int>, int> PathWalk::moved(const PathWalkTables& t, const PathReach& r, std::vector<int> f,
                                                 PathMove m) {
  const int at = walkFrames(t, r, f, m);
  return {std::move(f), at};
}

std::optional<std::vector<PathMove>> PathWalk::solve(const PathWalkTables& t, const PathReach& r) {
  if (!t.problem().empty() || static_cast<int>(r.size()) != t.cells() + 1) return std::nullopt;
  // Boards packed one frame a byte (entry 0 unused), so the search stays quick.
  using Board = std::string;
  if (highestFrame(t.start) > 127) return std::nullopt;
  auto done = [&](const Board& f) {
    for (int k = 1; k <= t.cells(); ++k)
      if (t.goal[k] != 0 && f[k] != t.goal[k]) return false;
    return true;
  };
  Board start(t.start.size(), '\0');
  for (size_t k = 1; k < t.start.size(); ++k) start[k] = static_cast<char>(t.start[k]);
  // Breadth first: the first board found at the goal took the fewest moves.
  std::unordered_map<Board, std::pair<Board, PathMove>> from{{start, {{}, {}}}};
  std::deque<Board> queue{start};
  while (!queue.empty()) {
    Board f = std::move(queue.front());
    queue.pop_front();
    if (done(f)) {
      std::vector<PathMove> path;
      for (Board at = f; at != start;) {
        const auto& [prev, move] = from.at(at);
        path.push_back(move);
        at = prev;
      }
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int c = 1; c <= t.cells(); ++c) {
      if (f[c] == t.emptyFrame) continue;
      for (int d = 1; d <= t.directions; ++d) {
        Board next = f;
        if (walkFrames(t, r, next, {c, d}) == c || from.count(next)) continue;
        from.emplace(next, std::pair{f, PathMove{c, d}});
        queue.push_back(std::move(next));
      }
    }
  }
  return std::nullopt;
}

}  // namespace puzzles
