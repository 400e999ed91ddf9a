/*
 * Runs a sorting board whose whole state is what the clips show plus a count of quarter turns.
 * deal() finds the clips, writes the start frames and hangs the listeners; from then on a click
 * reads the frames back, asks the pure rule moved() for the next ones and writes what changed. A
 * turn is counted only in endTurn(), and clicks are refused until then. solve() searches with the
 * same moved(), so play and solution agree on what a click does. problem() has to pass first,
 * because the rule indexes by the tables without checking them.
 */
#include "puzzles/rotating_hub_sort.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/log.h"

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {

constexpr int kArms = 4;

// Into -180..180, as the display keeps a rotation: 270 is -90.
double normalised(double a) {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
  // enough. 630 becomes 270, then -90; -180 becomes 180, so each orientation has a single value.
  a = std::fmod(a, 360.0);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

bool isHubCell(const RotatingHubSortTables& t, int n) {
  return std::find(t.hub.begin(), t.hub.end(), n) != t.hub.end();
}

// Pieces fill a line of cells from its far end (`cells` runs from the near
// end) without a gap.
bool filledFromFarEnd(const std::vector<int>& cells, const std::vector<int>& frames, int empty) {
  // With 5 as the empty frame, {5, 5, 2, 3} passes and {5, 2, 5, 3} fails at its third cell. An
  // all-empty or a full line passes.
  bool seenPiece = false;
  for (int c : cells) {
    const bool piece = frames[c] != empty;
    if (seenPiece && !piece) return false;
    seenPiece = seenPiece || piece;
  }
  return true;
}

}  // namespace

// The checks run in an order that lets later ones index freely: cell numbers are proved in range
// before start and goal are read with them. The first fault found is the one reported.
std::string RotatingHubSortTables::problem() const {
  const int n = cells();
  if (n < 2) return "hub sort: no cells";
  if (arms.size() != kArms) return "hub sort: the hub turns in quarters, so it needs four arms";
  if (hub.empty()) return "hub sort: the hub has no cells";
  std::vector<int> seen(n + 1, 0);
  for (const auto& line : arms) {
    if (line.empty()) return "hub sort: an arm has no cells";
    for (int c : line) {
      if (c < 1 || c > n) return "hub sort: an arm names a cell outside the board";
      // goal may be shorter than start, since cells of the hub are not looked up in it.
      if (c >= static_cast<int>(goal.size())) return "hub sort: an arm cell has no goal";
      ++seen[c];
    }
  }
  for (int c : hub) {
    if (c < 1 || c > n) return "hub sort: the hub names a cell outside the board";
    ++seen[c];
  }
  // A count of 0 is a cell no click could move; a count of 2 is a cell shared by two lines, or
  // named twice in one.
  for (int c = 1; c <= n; ++c)
    if (seen[c] != 1) return "hub sort: every cell must be in one arm or the hub, once";
  for (const auto& line : arms)
    if (!filledFromFarEnd(line, start, emptyFrame)) return "hub sort: an arm's pieces must fill it from outside in";
  if (!filledFromFarEnd(hub, start, emptyFrame)) return "hub sort: the hub's pieces must fill it from its closed end";
  // Pieces are compared as sorted lists, so their order is free but the number of each kind must
  // match. The goal side reads arm cells only, so the arms must have room for every piece.
  std::vector<int> a, b;
  for (int c = 1; c <= n; ++c)
    if (start[c] != emptyFrame) a.push_back(start[c]);
  for (const auto& line : arms)
    for (int c : line)
      if (goal[c] != emptyFrame) b.push_back(goal[c]);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) return "hub sort: start and goal hold different pieces";
  return {};
}

std::string RotatingHubSortTables::rule() const {
  return "\u21bb turns the hub; at \u21bb's end tap a piece in or out; each arm to its number";
}

BoardLook RotatingHubSortTables::look() const {
  BoardLook l;
  l.rule = rule();
  // look() does not consult problem(), so each number is checked here before it indexes goal.
  for (const auto& arm : arms)
    for (int c : arm)
      if (c >= 1 && c < static_cast<int>(goal.size()))
        l.goals.push_back({cellPrefix + std::to_string(c), goal[static_cast<size_t>(c)],
                           std::to_string(goal[static_cast<size_t>(c)])});
  return l;
}

BoardParts RotatingHubSortTables::artParts() const {
  // A cell may come to show any piece, so every cell clip is listed with the highest frame in use,
  // the empty one included.
  const int frames = std::max({highestFrame(start), highestFrame(goal), emptyFrame});
  BoardParts parts;
  for (int c = 1; c <= cells(); ++c)
    if (!isHubCell(*this, c)) parts.push_back({cellPrefix + std::to_string(c), frames});
  parts.push_back({hubClip, 1});
  for (int c : hub) parts.push_back({hubClip + "/" + cellPrefix + std::to_string(c), frames});
  parts.push_back({hubClip + "/" + handle, 1});
  return parts;
}

int RotatingHubSortTables::armAt(double angle) const {
  // With firstArmAngle -90, an angle of 180 gives d = 270, k = 3 and arm 4. An angle of -180 gives
  // k = -1, which adding kArms lifts to 3, so it is arm 4 again. The tolerance absorbs rounding in
  // the angle.
  const double d = angle - firstArmAngle;
  const double k = std::round(d / 90.0);
  if (std::abs(d - 90.0 * k) > 1e-6) return 0;
  return static_cast<int>(((static_cast<long long>(k) % kArms) + kArms) % kArms) + 1;
}

std::optional<std::vector<int>> RotatingHubSort::moved(const RotatingHubSortTables& t, const std::vector<int>& f,
                                                       int arm, int n) {
  // Entry 0 of f is never read as a cell, which leaves solve() free to keep the arm there. Arm 0,
  // the facing of a hub that points between arms, moves nothing.
  if (arm < 1 || arm > kArms || n < 1 || n >= static_cast<int>(f.size()) || f[n] == t.emptyFrame) return std::nullopt;
  const std::vector<int>& line = t.arms[arm - 1];
  const int empty = t.emptyFrame;
  // True when the first i cells are empty, so nothing lies between cell i and the end where pieces
  // pass. For i = 0 it holds at once.
  auto clearBefore = [&](const std::vector<int>& cells, size_t i) {
    return std::all_of(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(i),
                       [&](int c) { return f[c] == empty; });
  };
  int to = 0;
  if (auto a = std::find(line.begin(), line.end(), n); a != line.end()) {
    if (!clearBefore(line, static_cast<size_t>(a - line.begin()))) return std::nullopt;
    // Scans from the closed end. The first free cell can be taken without checking the path
    // because the hub's pieces are packed there. A full hub leaves `to` at 0.
    for (auto h = t.hub.rbegin(); h != t.hub.rend() && !to; ++h)
      if (f[*h] == empty) to = *h;
  } else if (auto h = std::find(t.hub.begin(), t.hub.end(), n); h != t.hub.end()) {
    if (!clearBefore(t.hub, static_cast<size_t>(h - t.hub.begin()))) return std::nullopt;
    // Here the path is checked: cell i and all cells nearer the hub must be empty. For frames {5,
    // 5, 2} with 5 empty, i = 2 fails and i = 1 holds, so the piece lands in the second cell.
    for (size_t i = line.size(); i-- > 0 && !to;)
      if (clearBefore(line, i + 1)) to = line[i];
  }
  // Also the way out for a cell of an arm that is not faced: it is in neither list, so `to` was
  // never set.
  if (!to) return std::nullopt;
  std::vector<int> next = f;
  next[to] = f[n];
  next[n] = empty;
  return next;
}

// Owned by the game object through its shared_ptr. Listeners and tweens hold weak pointers, so a
// callback that comes after the object is gone finds nothing to act on.
struct RotatingHubSort::State {
  RotatingHubSortTables t;
  bool valid = false;
  Part board, hub;
  BoardHooks hooks;
  // Clicks and turns count only while this is set: from the end of a complete deal() until the
  // win.
  bool live = false;
  bool turning = false;
  int artArm = 0;         // the arm faced at the art's angle, 0 for none
  double artAngle = 0;
  int quarters = 0;       // turns ended since this hub was dealt
  double target = 0;      // `puzz62rospeed`
  platform::TimerHandle tween;
  // The hub's pieces and handle keep their captions upright as it turns.
  UprightParts upright;
  std::vector<platform::TimerHandle> faces;

  Part cell(int n) const {
    const std::string name = t.cellPrefix + std::to_string(n);
    return isHubCell(t, n) ? hub.find(name) : board.find(name);
  }
  // Art facing arm 3 and 6 ended turns give (2 + 6) % 4 + 1 = 1.
  int facing() const { return artArm ? (artArm - 1 + quarters) % kArms + 1 : 0; }
  double shownAngle() const { return normalised(artAngle + 90.0 * quarters); }
  // The clips' current frames are the only record of where the pieces are, so anything else that
  // changes a cell's frame changes the game.
  std::vector<int> frames() const {
    std::vector<int> f(t.start.size(), 0);
    for (int n = 1; n <= t.cells(); ++n) f[n] = cell(n).currentFrame();
    return f;
  }
  // The hub is not looked at: problem() made sure the goal uses up all the pieces, so matching
  // arms leave none for it.
  bool solved() const {
    if (!valid || !board) return false;
    for (const auto& line : t.arms)
      for (int c : line)
        if (cell(c).currentFrame() != t.goal[c]) return false;
    return true;
  }
  // Reached from the tween's completion, from turn() without a tween hook and from deal(); the
  // first check makes a repeated call do nothing. The count rises before the angle is written
  // because shownAngle() works from it, and input comes back last, when the new facing is in
  // force.
  void endTurn() {
    if (!turning) return;
    turning = false;
    ++quarters;
    hub.setRotation(shownAngle());
    faces.clear();
    upright.face(shownAngle());
    if (hooks.inputOn) hooks.inputOn();
  }
};

RotatingHubSort::RotatingHubSort(RotatingHubSortTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

RotatingHubSort::~RotatingHubSort() {
  s_->tween.cancel();
  for (auto& f : s_->faces) f.cancel();
}

void RotatingHubSort::deal(Part board, BoardHooks hooks) {
  State& s = *s_;
  // The old animation is stopped first, since its completion would call endTurn() on the board
  // being set up.
  s.tween.cancel();
  for (auto& f : s.faces) f.cancel();
  s.faces.clear();
  s.board = board;
  s.hooks = std::move(hooks);
  Part hub = board.find(s.t.hubClip);
  if (!hub.is(s.hub)) {
    // A hub shown anew: its orientation is the art's. A turn that the
    // old hub left unfinished went with it.
    s.hub = hub;
    s.turning = false;
    s.artAngle = hub.rotation();
    s.artArm = s.t.armAt(s.artAngle);
    s.quarters = 0;
    std::vector<Part> upright{hub.find(s.t.handle)};
    for (int c : s.t.hub) upright.push_back(hub.find(s.t.cellPrefix + std::to_string(c)));
    s.upright.note(upright);
    if (hub && !s.artArm)
      platform::logLine("hub sort: the art turns the hub to " + std::to_string(s.artAngle) +
                        " degrees, which faces no arm; no piece can move");
    hub.setRotation(s.shownAngle());
    s.upright.face(s.shownAngle());
  } else {
    // Same hub: a turn cut short by the cancel above is completed at once, counted and set to its
    // end angle. It is the new hooks' inputOn that runs.
    s.endTurn();
  }
  s.live = false;
  // Leaving here keeps live false, so click() and turn() refuse.
  if (!s.valid || !board || !hub) return;
  std::weak_ptr<State> weak = s_;
  for (int n = 1; n <= s.t.cells(); ++n) {
    Part c = s.cell(n);
    c.gotoAndStop(s.t.start[n]);
    c.setButtonMode(true);
    // Removing the keyed reaction first keeps a repeated deal from adding a second one. The new
    // lambda uses `this`, and the weak pointer tells it whether the object still exists.
    c.off(EventType::Click, "puzz62fun2");
    c.on(EventType::Click, "puzz62fun2", [this, weak, n](Event&) {
      if (weak.lock()) click(n);
    });
  }
  Part ball = hub.find(s.t.handle);
  ball.setButtonMode(true);
  ball.off(EventType::Click, "puzz62fun1");
  ball.on(EventType::Click, "puzz62fun1", [this, weak](Event&) {
    if (weak.lock()) turn();
  });
  s.live = true;
}

bool RotatingHubSort::click(int n) {
  State& s = *s_;
  if (!s.valid || !s.live || s.turning) return false;
  // The rule decides from the facing and frames as they are now. The display is touched only where
  // the answer differs, which is two cells for a move.
  const std::optional<std::vector<int>> next = moved(s.t, s.frames(), s.facing(), n);
  if (next) {
    for (int c = 1; c <= s.t.cells(); ++c)
      if (Part p = s.cell(c); p.currentFrame() != (*next)[c]) p.gotoAndStop((*next)[c]);
  }
  // The win test runs after every click, whether a piece moved or not.
  if (s.solved()) {
    // Cleared before the hook, so that if the hook deals again, the live = true set there stands.
    s.live = false;
    if (s.hooks.won) s.hooks.won();
  }
  return next.has_value();
}

bool RotatingHubSort::turn() {
  State& s = *s_;
  if (!s.valid || !s.live || s.turning) return false;
  // Set before any hook runs, so a turn() or click() called from inside one is refused.
  s.turning = true;
  if (s.hooks.inputOff) s.hooks.inputOff();
  // From the angle the count of turns gives, never from the display's.
  s.target = s.shownAngle() + 90.0;
  // The target is left unwrapped: from 180 it is 270, one quarter onward, and endTurn() later
  // writes the same orientation as -90.
  platform::TweenSpec p;
  p.rotation = s.target;
  p.durationMs = s.t.turnMs;
  std::weak_ptr<State> weak = s_;
  p.onComplete = [weak] {
    if (auto st = weak.lock()) st->endTurn();
  };
  if (s.hooks.tween) {
    // The pieces' tweens first, so the hub's, which ends the turn, ends last.
    s.faces = s.upright.turn(s.target, s.t.turnMs, s.hooks.tween);
    s.tween = s.hooks.tween(s.hub, std::move(p));
  } else
    s.endTurn();
  // True also without a tween hook; the turn has then begun and ended within this call.
  return true;
}

bool RotatingHubSort::turning() const { return s_->turning; }
bool RotatingHubSort::solved() const { return s_->solved(); }
int RotatingHubSort::facing() const { return s_->facing(); }
int RotatingHubSort::quarterTurns() const { return s_->quarters; }
double RotatingHubSort::targetAngle() const { return s_->target; }
Part RotatingHubSort::cell(int n) const { return s_->cell(n); }
const RotatingHubSortTables& RotatingHubSort::tables() const { return s_->t; }

// Expands whole layers from both ends and joins the two half paths where they meet.
std::optional<std::vector<int>> RotatingHubSort::solve(const RotatingHubSortTables& t, int arm) {
  if (!t.problem().empty() || arm < 1 || arm > kArms) return std::nullopt;
  // A state is the frames by cell with the faced arm in entry 0. Moves undo
  // each other (a piece moved into the hub goes back by a click on it), so
  // the search runs from the start and from the goals (any facing) at once.
  using Key = std::vector<int>;
  struct Step {
    Key other;  // forward: the state before; backward: the state after
    int action = 0;
  };
  auto moves = [&t](const Key& k, auto&& each) {
    for (int n = 1; n <= t.cells(); ++n)
      if (auto next = moved(t, k, k[0], n)) {
        (*next)[0] = k[0];
        each(*next, n);
      }
  };
  Key start = t.start;
  start[0] = arm;
  std::map<Key, Step> fwd{{start, {}}}, bwd;
  std::vector<Key> fFront{start}, bFront;
  // A win does not depend on the arm faced, so there are four goal states, each with the hub's
  // cells empty.
  for (int a = 1; a <= kArms; ++a) {
    Key g(t.start.size(), t.emptyFrame);
    g[0] = a;
    for (const auto& line : t.arms)
      for (int c : line) g[c] = t.goal[c];
    bwd.emplace(g, Step{});
    bFront.push_back(g);
  }
  std::map<Key, int> fDepth{{start, 0}}, bDepth;
  for (const Key& g : bFront) bDepth[g] = 0;
  constexpr size_t kMaxStates = 4'000'000;
  std::optional<Key> meet;
  int best = -1;
  // An empty front means that side has no new states left, so there is no path. The state limit is
  // tested between layers, so a search can overrun it by part of a layer; stopping there also
  // gives nullopt.
  while (!meet && !fFront.empty() && !bFront.empty() && fDepth.size() + bDepth.size() < kMaxStates) {
    // Growing the smaller front keeps the number of stored states down.
    const bool forward = fFront.size() <= bFront.size();
    std::vector<Key>& front = forward ? fFront : bFront;
    std::map<Key, Step>& seen = forward ? fwd : bwd;
    std::map<Key, int>& depth = forward ? fDepth : bDepth;
    const std::map<Key, int>& otherDepth = forward ? bDepth : fDepth;
    std::vector<Key> next;
    // Records a state the first time this side sees it. The layer is finished even after a
    // meeting, and `best` keeps the join with the lowest sum of both depths.
    auto reach = [&](const Key& from, Key to, int action) {
      if (seen.count(to)) return;
      const int d = depth.at(from) + 1;
      if (auto o = otherDepth.find(to); o != otherDepth.end() && (best < 0 || d + o->second < best)) {
        best = d + o->second;
        meet = to;
      }
      seen.emplace(to, Step{from, action});
      depth.emplace(to, d);
      next.push_back(std::move(to));
    };
    for (const Key& k : front) {
      Key turned = k;
      if (forward) {
        turned[0] = k[0] % kArms + 1;
        reach(k, std::move(turned), 0);
        moves(k, [&](const Key& to, int n) { reach(k, to, n); });
      } else {
        // The state before a turn faced the arm before; before a move, the
        // state the reverse move gives, left by a click where the piece now is.
        turned[0] = (k[0] + kArms - 2) % kArms + 1;
        // For k facing arm 1, turned faces (1 + 4 - 2) % 4 + 1 = 4.
        reach(k, std::move(turned), 0);
        moves(k, [&](const Key& to, int) {
          // The reverse move empties one cell and fills another, and the filled one is where the
          // player has to click. If a piece goes from cell 3 to 9 here, the recorded action is 9,
          // which takes it back to 3.
          int back = 0;
          for (int c = 1; c <= t.cells() && !back; ++c)
            if (to[c] != k[c] && to[c] != t.emptyFrame) back = c;
          reach(k, to, back);
        });
      }
    }
    front = std::move(next);
  }
  if (!meet) return std::nullopt;
  std::vector<int> actions;
  // fwd leads from the meeting state back to the start, so these actions come out last first and
  // need the reversal below.
  for (Key k = *meet; !(k == start);) {
    const Step& s = fwd.at(k);
    actions.push_back(s.action);
    k = s.other;
  }
  std::reverse(actions.begin(), actions.end());
  // bwd points towards the goal, so its actions are already in playing order. A goal was stored
  // with an empty `other`, which ends the walk.
  for (Key k = *meet;;) {
    const Step& s = bwd.at(k);
    if (s.other.empty()) break;
    actions.push_back(s.action);
    k = s.other;
  }
  return actions;
}

}  // namespace puzzles
