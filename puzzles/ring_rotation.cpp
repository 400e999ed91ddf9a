/*
 * Validates a level's ring tables, turns them into the board's look and rule text, plays the
 * turns, and searches for click sequences that solve a level. Both play and the solvers first ask
 * problem(), so the code behind that check can index cells without testing them again. In play,
 * deal() must come before a click counts; a click then starts one tween per ring cell, and the
 * last tween to finish shifts the frames and tests for the win. Lists of frames per cell, with
 * entry 0 unused, pass between the win test, the turn rule and the solvers. The live game keeps
 * its current frames only on the board's cells.
 */
#include "puzzles/ring_rotation.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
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
  // A goal frame that no cell starts on still has to count, so the goal and the groups are
  // measured as well as the start.
  int frames = std::max(highestFrame(start), highestFrame(goal));
  for (const RingGoalGroup& g : goalGroups) frames = std::max(frames, highestFrame(g.frames));
  return withRingButtons(numberedParts(cellPrefix, cells(), frames), buttonPrefix, rings.size());
}

namespace {

// Called by problem() only after the set-up order has proved to name every cell once, so
// startByCell() has a frame for each cell here.
std::string groupProblem(const RingRotationTables& t) {
  const int n = t.cells();
  if (!t.goal.empty() && static_cast<int>(t.goal.size()) != n + 1) return "ring rotation: goal and groups differ in cells";
  std::vector<int> inGroup(n + 1, 0);
  const std::vector<int> f = t.startByCell();
  for (const RingGoalGroup& g : t.goalGroups) {
    if (g.cells.empty() || g.frames.empty()) return "ring rotation: a goal group needs cells and frames";
    for (int c : g.cells) {
      if (c < 1 || c > n) return "ring rotation: a goal group names a cell outside the board";
      // The old count is what gets tested, so a first mention passes and a second fails. This also
      // refuses a cell listed twice within one group.
      if (inGroup[c]++) return "ring rotation: a cell stands in two goal groups";
    }
    // Pictures never leave the board, so a group needs enough of its own.
    const auto fits = std::count_if(f.begin() + 1, f.end(), [&](int fr) {
      // Counts starting cells, not distinct frames: a group of 3 cells with frames {1, 2} needs at
      // least three cells that start on 1 or 2.
      return std::find(g.frames.begin(), g.frames.end(), fr) != g.frames.end();
    });
    if (fits < static_cast<std::ptrdiff_t>(g.cells.size())) return "ring rotation: a goal group has too few pictures";
  }
  return {};
}

}  // namespace

// Returns the first problem found, and the order of the checks matters: ranges are tested before a
// cell number is used as an index, and the order list before anything that relies on
// startByCell(). The cell count comes from goal when there is one, otherwise from order.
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
  // With every count at exactly 1, both gaps and duplicates are ruled out, so every cell gets a
  // start frame and a home position in deal().
  for (int c = 1; c <= n; ++c)
    if (seen[c] != 1) return "ring rotation: the set-up order must name every cell once";
  for (const auto& r : rings) {
    if (r.size() < 2) return "ring rotation: a ring needs two cells";
    for (int c : r)
      if (c < 1 || c > n) return "ring rotation: a ring names a cell outside the board";
  }
  // Groups accept their frames in any order, so the exact comparison of start and goal below does
  // not apply to them.
  if (!goalGroups.empty()) return groupProblem(*this);
  if (goal.empty()) return "ring rotation: no goal";
  // A turn only moves pictures about, so start and goal must hold the same ones equally often:
  // 1,2,2 can become 2,1,2 but never 1,1,2. Both lists have cells() + 1 entries, and entry 0 is
  // left out of the sort and the comparison.
  std::vector<int> a = startByCell(), b = goal;
  std::sort(a.begin() + 1, a.end());
  std::sort(b.begin() + 1, b.end());
  if (!std::equal(a.begin() + 1, a.end(), b.begin() + 1)) return "ring rotation: start and goal hold different pictures";
  return {};
}

// Needs cells() + 1 entries in f. With groups, cells that no group names are ignored, and a frame
// may repeat: two cells of a group with frames {1, 2} pass even if both show 1.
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

// Joins how a button moves pictures to what counts as done. Goal groups take precedence over the
// caption style, and the last sentence serves whatever no earlier case has returned.
std::string RingRotationTables::rule() const {
  const bool pairs = std::any_of(rings.begin(), rings.end(), [](const auto& r) { return r.size() == 2; });
  const bool loops = std::any_of(rings.begin(), rings.end(), [](const auto& r) { return r.size() > 2; });
  // The boards with both kinds caption their buttons \u21bb and \u21c4.
  std::string move = !drawRings     ? "A button moves its pictures one step the way it shows"
                     : loops && pairs ? "\u21bb turns a ring along its arrows, \u21c4 swaps a pair"
                     : loops          ? "A button turns its ring one step along the arrows"
                                      : "A button swaps the two pictures its line joins";
  if (!goalGroups.empty()) {
    // Each ring gathers its own, in any order: the corners show one such end.
    const bool numbers = std::none_of(pictures.begin(), pictures.end(), [](const std::string& p) {
      return std::any_of(p.begin(), p.end(), [](unsigned char ch) { return std::isalpha(ch); });
    });
    // One letter in any picture name makes the whole board speak of pictures; an empty list counts
    // as numbers. The lambda takes unsigned char because isalpha is undefined for negative values.
    const std::string own = numbers ? "numbers" : "pictures";
    const std::string head = drawRings && loops && !pairs ? "Turn the rings: " : move + "; ";
    return head + (captionGoals == CaptionGoal::Corner ? "each ring gathers the " + own + " in its corners, in any order"
                                                       : "each ring gathers its own " + own + ", in any order");
  }
  if (captionGoals == CaptionGoal::Corner)
    return move + (pictures.empty() ? "; each number" : "; each picture") + " to the small one in its corner";
  if (captionGoals == CaptionGoal::Ring) {
    // The first solved cell with a non-empty picture name supplies the wording for all. If none
    // has one, control falls through to the general sentence.
    const std::vector<int> solved = solvedFrames();
    for (size_t c = 1; c < solved.size(); ++c)
      if (const std::string p = picture(solved[c]); !p.empty()) return move + "; a " + p + " on every ringed cell";
  }
  return move + "; each picture to its mark";
}

// Frame 1 is entry 0 of pictures. A frame outside a given list yields an empty text, which rule()
// uses to skip that cell.
std::string RingRotationTables::picture(int frame) const {
  if (pictures.empty()) return std::to_string(frame);
  return frame >= 1 && frame <= static_cast<int>(pictures.size()) ? pictures[static_cast<size_t>(frame - 1)] : "";
}

// Ring {1, 2, 3} gives 1 to 2, 2 to 3 and 3 to 1, all one way; pair {4, 5} gives the single
// two-way step 4 to 5. The ring number stays 0 when the board has one ring.
std::vector<RingRotationTables::Step> RingRotationTables::steps() const {
  std::vector<Step> out;
  if (!drawRings) return out;
  for (size_t r = 0; r < rings.size(); ++r) {
    const auto& ring = rings[r];
    const int number = rings.size() > 1 ? static_cast<int>(r) + 1 : 0;
    for (size_t j = 0; j < ring.size() && ring.size() >= 2; ++j) {
      if (ring.size() == 2 && j == 1) break;  // a pair is one line
      out.push_back({ring[j], ring[(j + 1) % ring.size()], ring.size() > 2, number});
    }
  }
  return out;
}

BoardLook RingRotationTables::look() const {
  BoardLook l;
  l.rule = rule();
  l.captionGoals = captionGoals;
  l.tagX = tagX;
  l.tagY = tagY;
  l.tokens = tokens;
  // Steps between the same two cells lie side by side, spread about the
  // line between the cells' centres, counted from the lower cell's side.
  constexpr double kApart = 7;
  const std::vector<Step> all = steps();
  std::map<std::pair<int, int>, int> sharing, placed;
  auto pairOf = [](const Step& s) { return std::make_pair(std::min(s.from, s.to), std::max(s.from, s.to)); };
  // Totals are counted in a first pass because the spread of even the first step depends on how
  // many share its two cells.
  for (const Step& s : all) ++sharing[pairOf(s)];
  for (const Step& s : all) {
    const auto p = pairOf(s);
    // Centres the group on the line: a lone step gets 0, two steps get -3.5 and 3.5, three get -7,
    // 0 and 7.
    const double spread = (placed[p]++ - (sharing[p] - 1) / 2.0) * kApart;
    puzzles::BoardLink link{cellPrefix + std::to_string(s.from), cellPrefix + std::to_string(s.to), s.oneWay, s.ring};
    // The spread is counted along the pair from lower to higher cell, so a step running the other
    // way has its sign turned. Steps 3 to 5 and 5 to 3, in that order, have spreads -3.5 and 3.5
    // and so both get the offset -3.5.
    link.offset = s.from < s.to ? spread : -spread;
    l.links.push_back(std::move(link));
  }
  if (buttonLines)
    for (size_t r = 0; r < rings.size(); ++r)
      for (int c : rings[r])
        l.links.push_back({buttonPrefix + std::to_string(r + 1), cellPrefix + std::to_string(c), false, 0});
  if (rings.size() > 1 && drawRings)
    for (size_t r = 1; r <= rings.size(); ++r) l.ringButtons.push_back(buttonPrefix + std::to_string(r));
  if (ringNumbers) {
    l.ringsX = ringsX;
    l.ringsY = ringsY;
    // A cell on rings 1 and 3 is marked with one turn sign followed by "1 3"; a cell on no ring
    // gets no mark.
    for (int c = 1; c <= cells(); ++c) {
      std::string numbers;
      for (size_t r = 0; r < rings.size(); ++r)
        if (std::find(rings[r].begin(), rings[r].end(), c) != rings[r].end())
          numbers += (numbers.empty() ? "\u21bb" : " ") + std::to_string(r + 1);
      if (!numbers.empty()) l.ringMarks.push_back({cellPrefix + std::to_string(c), numbers});
    }
  }
  const std::vector<int> solved = solvedFrames();
  for (int c = 1; c < static_cast<int>(solved.size()); ++c) {
    const int f = solved[static_cast<size_t>(c)];
    // Where tokens are given the goal carries only its frame, with no caption text.
    l.goals.push_back({cellPrefix + std::to_string(c), f, tokens.empty() ? picture(f) : ""});
  }
  return l;
}

// With groups, hands out the start's own pictures, so the result never uses a picture more often
// than the board holds it. Example: start pictures 1,1,2 and a group of cells {1, 2, 3} with
// frames {1, 2} give 1,2 in the first round and 1 in the second. Cells outside every group stay 0.
std::vector<int> RingRotationTables::solvedFrames() const {
  if (goalGroups.empty()) return goal;
  std::vector<int> f(cells() + 1, 0), left = startByCell();
  for (const RingGoalGroup& g : goalGroups) {
    // A round of the group's frames at a time, each taken where a picture of it is left.
    size_t i = 0;
    // A round that takes nothing ends the loop, so a group with too few pictures leaves its
    // remaining cells at 0 instead of looping forever.
    for (bool took = true; took && i < g.cells.size();) {
      took = false;
      for (int fr : g.frames) {
        auto c = std::find(left.begin() + 1, left.end(), fr);
        // The second test stops a round midway once the group's cells are full; without it i would
        // run past the end of g.cells.
        if (c == left.end() || i == g.cells.size()) continue;
        f[g.cells[i++]] = fr;
        *c = 0;
        took = true;
      }
    }
  }
  return f;
}

// Pairs the two lists by position: order {3, 1, 2} with start {5, 6, 7} gives {0, 6, 7, 5}. The
// bounds tests let it run on tables that problem() has not passed.
std::vector<int> RingRotationTables::startByCell() const {
  std::vector<int> f(cells() + 1, 0);
  for (size_t i = 0; i < order.size() && i < start.size(); ++i)
    if (order[i] >= 1 && order[i] < static_cast<int>(f.size())) f[order[i]] = start[i];
  return f;
}

// The start list is already by cell, so order becomes 1..n and entry 0 is dropped. Nothing is
// checked here; that happens when a RingRotation is built from the result.
RingRotationTables ringsOnCells(std::vector<std::vector<int>> rings, const std::vector<int>& start,
                                std::vector<int> goal, std::string cellPrefix, std::string buttonPrefix,
                                std::int64_t moveMs) {
  RingRotationTables r;
  r.rings = std::move(rings);
  r.cellPrefix = std::move(cellPrefix);
  r.buttonPrefix = std::move(buttonPrefix);
  r.moveMs = moveMs;
  r.goal = std::move(goal);
  for (size_t n = 1; n < start.size(); ++n) {
    r.order.push_back(static_cast<int>(n));
    r.start.push_back(start[n]);
  }
  return r;
}

// Held by shared_ptr so that button and tween callbacks can keep weak pointers to it. A nonzero
// ring is the lock that keeps a second turn from starting.
struct RingRotation::State {
  RingRotationTables t;
  Part board;
  BoardHooks hooks;
  // Set once by the constructor from the table check, whereas live changes with each deal, stop
  // and win.
  bool valid = false;
  bool live = false;
  int ring = 0;        // 1-based ring of the turn in progress, 0 between turns
  int lastFrame = 0;   // what the ring's last cell showed when the turn began
  int count = 0;       // cell moves of the turn that have ended
  // Recorded by deal() and indexed by cell number; endTurn() puts the ring's cells back here.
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
  // Frames change only at the end of a turn, so while cells are still moving this judges the board
  // as it was before the click.
  bool solved() const {
    std::vector<int> f(t.cells() + 1, 0);
    for (int n = 1; n <= t.cells(); ++n) f[n] = cell(n).currentFrame();
    return t.reached(f);
  }
  // The tweens have carried each picture to its neighbour's place; putting the cells home and
  // shifting the frames together keeps the same picture visible at each place while the cells are
  // ready for the next turn.
  void endTurn() {
    const auto& r = t.rings[ring - 1];
    for (int c : r) cell(c).setPosition(home[c].first, home[c].second);
    // Runs from the back so each cell reads its predecessor before that one is overwritten. Ring
    // {1, 2, 3} showing 7,8,9 becomes 7,7,8, then the saved 9 goes to the first cell, giving
    // 9,7,8.
    for (size_t j = r.size() - 1; j >= 1; --j) cell(r[j]).gotoAndStop(cell(r[j - 1]).currentFrame());
    cell(r[0]).gotoAndStop(lastFrame);
    // Cleared before the hooks run, so turning() already reads false inside them. Input is handed
    // back even when this turn wins.
    ring = 0;
    moves.clear();
    if (hooks.inputOn) hooks.inputOn();
    if (!solved()) return;
    // Clicks are closed before the win is told, so a click made from within the won hook starts no
    // turn.
    disarm();
    live = false;
    if (hooks.won) hooks.won();
  }
  static bool click(const std::shared_ptr<State>& self, int k);
};

// Shared by the button reaction and the public click(). Refuses when the board is not live, a turn
// is in progress or k names no ring; otherwise it takes the lock and starts the moves.
bool RingRotation::State::click(const std::shared_ptr<State>& self, int k) {
  State& s = *self;
  if (!s.live || s.ring != 0 || k < 1 || k > static_cast<int>(s.t.rings.size())) return false;
  const auto& r = s.t.rings[k - 1];
  // These fields must be set before any tween starts: the completion callback ignores calls while
  // ring is 0, and endTurn() needs the last cell's frame from before the shift.
  s.ring = k;
  s.lastFrame = s.cell(r.back()).currentFrame();
  s.count = 0;
  if (s.hooks.inputOff) s.hooks.inputOff();
  // The callbacks hold no ownership, so a tween that completes after the game is gone finds
  // nothing to lock and returns.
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
      // Each cell's tween reports once, and only the last ends the turn: on a ring of four, three
      // completions just count and the fourth calls endTurn(). Ending sooner would send cells home
      // while they were still moving.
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

// The tables are moved in first because the check reads them from the state. If they fail, deal()
// lays nothing out and clicks return false.
RingRotation::RingRotation(RingRotationTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

RingRotation::~RingRotation() {
  for (auto& m : s_->moves) m.cancel();
}

// Also serves as reset: moves of an interrupted turn are cancelled and the turn's fields cleared
// before anything else. On bad tables or no board it returns with live still false.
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
    // Greyed while they take no click, so none looks live before its clue.
    b.setAlpha(live ? 1 : kDimmedButton);
    b.setProp("id", static_cast<std::int64_t>(k));
    // One reaction, and this game's: another game dealt on the same board replaces it.
    b.off(EventType::Click, "ringTurn");
    // An inert deal gets this far so that a reaction left by an earlier live deal has been
    // removed.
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
  // Set last, so no click is accepted until every cell has its start frame and home position.
  s.live = live;
}

bool RingRotation::click(int k) { return State::click(s_, k); }

// A turn already under way is not cancelled: it still ends, shifts its frames, and reports a win
// if that solves the board.
void RingRotation::stop() {
  if (!s_->valid || !s_->board) return;
  s_->disarm();
  s_->live = false;
}

bool RingRotation::turning() const { return s_->ring != 0; }
bool RingRotation::solved() const { return s_->valid && s_->board && s_->solved(); }
Part RingRotation::cell(int n) const { return s_->cell(n); }
const RingRotationTables& RingRotation::tables() const { return s_->t; }

// The same shift as endTurn(), on a plain list, so a solver's clicks hold good in play. Ring {2,
// 3, 5} showing 7,8,9 comes to show 9,7,8. A k that names no ring returns the frames unchanged.
std::vector<int> RingRotation::turned(const RingRotationTables& t, std::vector<int> f, int k) {
  if (k < 1 || k > static_cast<int>(t.rings.size())) return f;
  const auto& r = t.rings[k - 1];
  const int last = f[r.back()];
  for (size_t j = r.size() - 1; j >= 1; --j) f[r[j]] = f[r[j - 1]];
  f[r[0]] = last;
  return f;
}

namespace {

using Mask = std::uint64_t;

// The cells 1..n that show `picture`, as bits.
Mask maskOf(const std::vector<int>& frames, int picture, int n) {
  // Cell c is bit c and bit 0 stays clear, so 63 is the highest cell that fits. Frames 2,1,2 on
  // cells 1 to 3 give bits 1 and 3, or 10, for picture 2. The one is shifted as a 64-bit value; a
  // plain int would be too narrow for high cells.
  Mask m = 0;
  for (int c = 1; c <= n; ++c)
    if (frames[c] == picture) m |= Mask{1} << c;
  return m;
}

// A board of two pictures on fewer than 64 cells with one goal, as the
// cells that show the second one: the start and the goal.
std::optional<std::pair<Mask, Mask>> twoPictureMasks(const RingRotationTables& t) {
  // Expects tables that passed problem(), since it reads goal[1]. One mask is enough because a
  // cell without the second picture must show the first. A third picture, or only one, returns
  // nullopt and leaves the board to the general search.
  const int n = t.cells();
  if (n >= 64 || !t.goalGroups.empty()) return std::nullopt;
  const std::vector<int> start = t.startByCell();
  const int first = t.goal[1];
  int second = 0;
  for (int c = 1; c <= n; ++c)
    for (int f : {start[c], t.goal[c]}) {
      if (f == first) continue;
      if (second && f != second) return std::nullopt;
      second = f;
    }
  if (!second) return std::nullopt;
  return std::pair{maskOf(start, second, n), maskOf(t.goal, second, n)};
}

// Ring r's pictures one place on (or, undone, one place back).
Mask turnMask(const std::vector<int>& r, Mask m, bool undo) {
  // Reads from m and writes to out, so no bit is lost as places are overwritten. On ring {1, 2,
  // 3}, mask 2 (cell 1) becomes 4 (cell 2), and undoing that gives 2 again.
  Mask out = m;
  for (size_t j = 0; j < r.size(); ++j) {
    const int from = undo ? r[(j + 1) % r.size()] : r[j], to = undo ? r[j] : r[(j + 1) % r.size()];
    out = (out & ~(Mask{1} << to)) | (((m >> from) & 1) << to);
  }
  return out;
}

// The two-sided search of solve() on masks: the same fewest clicks, with a
// board a word instead of a list.
std::optional<std::vector<int>> fewestByMasks(const RingRotationTables& t, Mask start, Mask goal, size_t maxStates) {
  // Already solved is an empty list of clicks, distinct from nullopt, which means no way was found
  // or the limit was reached.
  if (start == goal) return std::vector<int>{};
  struct Step {
    Mask towards = 0;
    int click = 0;
    int depth = 0;
  };
  std::unordered_map<Mask, Step> seen[2];
  std::vector<Mask> front[2] = {{start}, {goal}};
  seen[0][start] = {};
  seen[1][goal] = {};
  const int rings = static_cast<int>(t.rings.size());
  // The limit is tested between levels only, so the last level may go past it. An empty front
  // means that side has no new boards left.
  while (!front[0].empty() && !front[1].empty() && seen[0].size() + seen[1].size() <= maxStates) {
    const int side = front[0].size() <= front[1].size() ? 0 : 1;
    std::vector<Mask> next;
    std::optional<Mask> meet;
    int best = 0;
    for (Mask cur : front[side]) {
      const int depth = seen[side][cur].depth + 1;
      for (int k = 1; k <= rings; ++k) {
        const Mask m = turnMask(t.rings[k - 1], cur, side == 1);
        // Levels grow by one click, so the first visit to a board is already its shortest from
        // this side and later ones are dropped.
        if (!seen[side].emplace(m, Step{cur, k, depth}).second) continue;
        if (auto o = seen[1 - side].find(m); o != seen[1 - side].end() && (!meet || depth + o->second.depth < best)) {
          meet = m;
          best = depth + o->second.depth;
        }
        next.push_back(m);
      }
    }
    if (meet) {
      std::vector<int> clicks;
      for (int s = 0; s < 2; ++s) {
        std::vector<int> half;
        // Walks from the meeting board to each side's origin, whose click is 0. The start side
        // comes out backwards and is reversed; the goal side is already in playing order. Walks
        // 3,1 and 2,4 join as 1,3,2,4.
        for (Step st = seen[s].at(*meet); st.click; st = seen[s].at(st.towards)) half.push_back(st.click);
        if (s == 0) std::reverse(half.begin(), half.end());
        clicks.insert(clicks.end(), half.begin(), half.end());
      }
      return clicks;
    }
    front[side] = std::move(next);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<int>> RingRotation::solve(const RingRotationTables& t, size_t maxStates) {
  if (!t.problem().empty()) return std::nullopt;
  if (auto masks = twoPictureMasks(t)) return fewestByMasks(t, masks->first, masks->second, maxStates);
  using Frames = std::vector<int>;
  // Two searches that meet half way: from the start by turns, from the goal
  // by turns undone; each level of one side is expanded whole, so the first
  // meeting level gives the fewest clicks.
  struct Step {
    Frames towards;  // the neighbour nearer this side's origin
    int click = 0;   // the turn between them
    int depth = 0;
  };
  Frames start = t.startByCell();
  if (t.reached(start)) return std::vector<int>{};
  // A goal by groups is many boards: it is searched from the start alone,
  // each board tested as it is reached.
  const bool oneGoal = t.goalGroups.empty();
  Frames goal = oneGoal ? t.goal : Frames{};
  // Whole lists are compared as map keys, and startByCell() leaves entry 0 at 0. Any other value
  // in the goal's entry 0 would keep the two sides from ever meeting.
  if (oneGoal) goal[0] = 0;
  const int rings = static_cast<int>(t.rings.size());
  auto undone = [&](Frames f, int k) {
    // A ring of m cells is back where it began after m turns, so m - 1 turns forward undo one:
    // three for a ring of four.
    for (size_t i = 1; i < t.rings[k - 1].size(); ++i) f = turned(t, f, k);
    return f;
  };
  std::map<Frames, Step> seen[2];
  std::vector<Frames> front[2] = {{start}, {}};
  seen[0][start] = {};
  if (oneGoal) {
    front[1] = {goal};
    seen[1][goal] = {};
  }
  while (!front[0].empty() && (!oneGoal || !front[1].empty()) && seen[0].size() + seen[1].size() <= maxStates) {
    const int side = !oneGoal || front[0].size() <= front[1].size() ? 0 : 1;
    std::vector<Frames> next;
    // Points at a key inside seen; std::map leaves its nodes in place when more are inserted, so
    // the pointer holds while the level is finished.
    const Frames* meet = nullptr;
    int best = 0;
    for (const Frames& cur : front[side]) {
      const int depth = seen[side][cur].depth + 1;
      for (int k = 1; k <= rings; ++k) {
        Frames n = side == 0 ? turned(t, cur, k) : undone(cur, k);
        auto [it, fresh] = seen[side].emplace(n, Step{cur, k, depth});
        if (!fresh) continue;
        if (!oneGoal) {
          // Every board in a level is the same number of clicks from the start, so the first that
          // satisfies the groups is as short as any other.
          if (!meet && t.reached(n)) {
            meet = &it->first;
            best = depth;
          }
        } else if (auto o = seen[1 - side].find(n);
                   o != seen[1 - side].end() && (!meet || depth + o->second.depth < best)) {
          meet = &it->first;
          best = depth + o->second.depth;
        }
        next.push_back(std::move(n));
      }
    }
    if (meet) {
      // Clicks from the start to the meeting board, then on to the goal.
      std::vector<int> clicks;
      for (int s = 0; s < (oneGoal ? 2 : 1); ++s) {
        std::vector<int> half;
        for (const Step* st = &seen[s].at(*meet); st->click; st = &seen[s].at(st->towards)) half.push_back(st->click);
        if (s == 0) std::reverse(half.begin(), half.end());
        clicks.insert(clicks.end(), half.begin(), half.end());
      }
      return clicks;
    }
    front[side] = std::move(next);
  }
  return std::nullopt;
}

// Runs one breadth-first search per goal picture, each continuing from the frames the earlier ones
// left. A nullopt only means that this fixed order failed, not that the board cannot be solved.
std::optional<std::vector<int>> RingRotation::solveInGroups(const RingRotationTables& t) {
  const int n = t.cells();
  if (!t.problem().empty() || n >= 64 || !t.goalGroups.empty()) return std::nullopt;
  std::vector<int> frames = t.startByCell();
  std::vector<bool> filled(n + 1, false);
  std::vector<int> pictures;  // goal pictures by their first cell
  // Goal 2,2,5,2,5 gives the order 2, then 5.
  for (int c = 1; c <= n; ++c)
    if (std::find(pictures.begin(), pictures.end(), t.goal[c]) == pictures.end()) pictures.push_back(t.goal[c]);
  std::vector<int> clicks;
  for (int picture : pictures) {
    // Only which cells show this picture matters; a ring moves those bits.
    const Mask goal = maskOf(t.goal, picture, n);
    std::vector<int> free;
    // A ring that touches any filled cell is barred, which is what keeps finished pictures in
    // place while later ones are moved.
    for (size_t k = 0; k < t.rings.size(); ++k)
      if (std::none_of(t.rings[k].begin(), t.rings[k].end(), [&](int c) { return filled[c]; }))
        free.push_back(static_cast<int>(k) + 1);
    const Mask start = maskOf(frames, picture, n);
    // Serves both as the visited set and as the way back. The start's own entry is a placeholder
    // that is never followed, as the walk back stops on reaching start.
    std::map<Mask, std::pair<Mask, int>> from{{start, {0, 0}}};
    std::deque<Mask> queue{start};
    bool found = start == goal;
    while (!queue.empty() && !found) {
      const Mask cur = queue.front();
      queue.pop_front();
      for (int k : free) {
        const Mask next = turnMask(t.rings[k - 1], cur, false);
        if (!from.emplace(next, std::make_pair(cur, k)).second) continue;
        if (next == goal) {
          found = true;
          break;
        }
        queue.push_back(next);
      }
    }
    if (!found) return std::nullopt;
    std::vector<int> step;
    for (Mask m = goal; m != start; m = from[m].first) step.push_back(from[m].second);
    std::reverse(step.begin(), step.end());
    // The mask followed one picture only, so the clicks are replayed on the full frames to learn
    // where all the others went before the next search.
    for (int k : step) frames = turned(t, frames, k);
    clicks.insert(clicks.end(), step.begin(), step.end());
    for (int c = 1; c <= n; ++c) filled[c] = filled[c] || t.goal[c] == picture;
  }
  return clicks;
}

namespace {

// Best first from the start: a board's weight is its clicks so far plus
// `lead` times the steps its pictures still have to go.
std::optional<std::vector<int>> search(const RingRotationTables& t, size_t maxStates, double lead) {
  if (!t.problem().empty()) return std::nullopt;
  const int n = t.cells();
  // A click carries a picture one place along its ring.
  std::vector<std::vector<int>> next(n + 1);
  // A cell lying on several rings gets one onward cell for each, so distances may change rings on
  // the way.
  for (const auto& r : t.rings)
    for (size_t j = 0; j < r.size(); ++j) next[r[j]].push_back(r[(j + 1) % r.size()]);
  const auto steps = stepsBetween(next);
  // The frames each cell may end on: its goal frame, or its group's.
  std::vector<std::vector<int>> endsOn(n + 1);
  if (t.goalGroups.empty()) {
    for (int c = 1; c <= n; ++c) endsOn[c] = {t.goal[c]};
  } else {
    for (const RingGoalGroup& g : t.goalGroups)
      for (int c : g.cells) endsOn[c] = g.frames;
  }
  // Each picture to the nearest cell that may end on its frame (cells no
  // group names take any).
  auto away = [&](const std::vector<int>& f) {
    // One click moves a whole ring, so this sum can exceed the clicks needed: four pictures each
    // one step short on a ring of four add up to 4, yet one click settles them. That is why the
    // first answer found need not be the shortest.
    int sum = 0;
    for (int c = 1; c <= n; ++c) {
      int best = kNoWay;
      for (int g = 1; g <= n; ++g)
        if (endsOn[g].empty() || std::find(endsOn[g].begin(), endsOn[g].end(), f[c]) != endsOn[g].end())
          best = std::min(best, steps[c][g]);
      sum += best;
    }
    return sum;
  };
  using Entry = std::tuple<double, int, std::vector<int>>;  // weight, clicks, frames
  // std::greater puts the smallest weight on top; equal weights go to fewer clicks, then to the
  // lower frame list. With lead 2, a board after 3 clicks with 5 steps to go weighs 3 + 2 * 5 =
  // 13.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  struct Step {
    int clicks = 0;
    std::vector<int> previous;
    int click = 0;
  };
  std::map<std::vector<int>, Step> seen;
  const std::vector<int> start = t.startByCell();
  seen[start] = {};
  open.emplace(lead * away(start), 0, start);
  while (!open.empty() && seen.size() <= maxStates) {
    auto [w, g, cur] = open.top();
    open.pop();
    // The queue cannot change an entry in place, so a board reached again by fewer clicks is
    // pushed a second time; the older entry no longer matches seen and is skipped here.
    if (seen.at(cur).clicks != g) continue;
    if (t.reached(cur)) {
      std::vector<int> path;
      for (auto it = seen.find(cur); it->second.click != 0; it = seen.find(it->second.previous))
        path.push_back(it->second.click);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int k = 1; k <= static_cast<int>(t.rings.size()); ++k) {
      std::vector<int> after = RingRotation::turned(t, cur, k);
      auto [it, fresh] = seen.try_emplace(after, Step{g + 1, cur, k});
      if (!fresh) {
        // Only a strictly shorter way replaces the recorded one, which also keeps the start's
        // entry at click 0, where the walk back ends.
        if (it->second.clicks <= g + 1) continue;
        it->second = {g + 1, cur, k};
      }
      // std::move is only a cast here, so away(after) still reads the full list before the new
      // entry takes it over.
      open.emplace(g + 1 + lead * away(after), g + 1, std::move(after));
    }
  }
  return std::nullopt;
}

}  // namespace

// A lead of 0 leaves only the clicks in the weight, so boards are then taken strictly in order of
// clicks, with no guidance towards the goal.
std::optional<std::vector<int>> RingRotation::solveShort(const RingRotationTables& t, size_t maxStates, double lead) {
  return search(t, maxStates, lead);
}

BoardParts withRingButtons(BoardParts slideParts, const std::string& buttonPrefix, size_t rings) {
  for (const BoardPart& b : numberedParts(buttonPrefix, static_cast<int>(rings), 1)) slideParts.push_back(b);
  return slideParts;
}

}  // namespace puzzles
