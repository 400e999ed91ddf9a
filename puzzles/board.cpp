/*
 * Shared groundwork for the board puzzles: it builds the descriptions the window draws, checks
 * tables, keeps parts upright on a turning clip, and runs boards on which two pieces trade places.
 * Tables count cells from 1 and leave entry 0 unused, and a part's name is a prefix followed by
 * its cell number. A swap board is dealt its parts and hooks first and then laid, which records
 * resting places and wires clicks. A swap glides two parts across each other, then puts them back
 * and exchanges their frames, so each named part keeps its own place. The win test follows the
 * exchange, at once or when the caller asks for it.
 */
#include "puzzles/board.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>

#include "platform/core/log.h"

namespace puzzles {

// Joins a second board's look to this one. Lists are appended and rules joined with a space, while
// single settings such as the tokens or the hint text keep the first value that is set.
void BoardLook::add(const BoardLook& other) {
  if (!other.rule.empty()) rule = rule.empty() ? other.rule : rule + " " + other.rule;
  links.insert(links.end(), other.links.begin(), other.links.end());
  if (tokens.empty()) tokens = other.tokens;
  goals.insert(goals.end(), other.goals.begin(), other.goals.end());
  example.insert(example.end(), other.example.begin(), other.example.end());
  fixtures.insert(fixtures.end(), other.fixtures.begin(), other.fixtures.end());
  routes.insert(routes.end(), other.routes.begin(), other.routes.end());
  ringButtons.insert(ringButtons.end(), other.ringButtons.begin(), other.ringButtons.end());
  if (!solvedPlaces) solvedPlaces = other.solvedPlaces;
  if (!solvedCaptions) solvedCaptions = other.solvedCaptions;
  if (hintSays.empty()) hintSays = other.hintSays;
  // Has to come before the append below, which would make ringMarks non-empty and hide that this
  // look had no marks of its own.
  if (ringMarks.empty()) ringsX = other.ringsX, ringsY = other.ringsY;
  ringMarks.insert(ringMarks.end(), other.ringMarks.begin(), other.ringMarks.end());
  markAt.insert(other.markAt.begin(), other.markAt.end());
}

// The last field of a link is true when the far cell does not list the near one. With 1: {2}, 2:
// {1, 3} and 3: {}, the result is 1-2 with false and 2-3 with true. Self-links and cells off the
// board are dropped, but a neighbour listed twice in a one-way list comes out twice.
std::vector<BoardLink> linksOf(const std::string& prefix, const std::vector<std::vector<int>>& neighbours) {
  std::vector<BoardLink> out;
  const int n = static_cast<int>(neighbours.size()) - 1;
  auto lists = [&](int a, int b) {
    return a >= 1 && a <= n && std::find(neighbours[a].begin(), neighbours[a].end(), b) != neighbours[a].end();
  };
  for (int a = 1; a <= n; ++a)
    for (int b : neighbours[a]) {
      if (b < 1 || b > n || b == a) continue;
      const bool back = lists(b, a);
      if (back && b < a) continue;  // the pair is drawn once, from its lower cell
      out.push_back({prefix + std::to_string(a), prefix + std::to_string(b), !back});
    }
  return out;
}

// A frame of 0 or less means that the cell has no goal.
std::vector<BoardGoal> goalsOf(const std::string& prefix, const std::vector<int>& frames) {
  std::vector<BoardGoal> out;
  for (size_t k = 1; k < frames.size(); ++k)
    if (frames[k] > 0) out.push_back({prefix + std::to_string(k), frames[k], ""});
  return out;
}

std::vector<BoardToken> tokensOf(int kinds, std::vector<std::string> marks, bool withEmpty) {
  // Orange, sky blue, bluish green, yellow, blue, vermilion, reddish purple:
  // apart for most colour-blind players; the marks tell them apart for all.
  // Past those, lighter tints, so a board of fourteen numbers still gives
  // each its own fill.
  static const char* const palette[] = {"#e69f00", "#56b4e9", "#009e73", "#f0e442", "#0072b2", "#d55e00",
                                        "#cc79a7", "#999999", "#a6761d", "#80cdc1", "#f4a582", "#b8a0d8",
                                        "#9ad16b", "#e7a3c4", "#c7b98a", "#7fb2e0"};
  constexpr int kColours = sizeof palette / sizeof palette[0];
  // A token named for a colour is drawn in it, as a newcomer names it: the
  // palette's vermilion reads orange and its blue leans to cyan, so "Red"
  // and "Blue" take plain ones, each dark enough for a light mark.
  // Every other named token keeps one colour on every board, whatever its
  // place in the board's list: a Sun learnt orange stays orange.
  static const std::pair<const char*, const char*> named[] = {
      {"Red", "#c62828"}, {"Blue", "#1565c0"}, {"Green", "#009e73"}, {"Yellow", "#f0e442"},
      {"Orange", "#e69f00"}, {"Purple", "#cc79a7"}, {"White", "#f4f4f4"}, {"Black", "#333333"},
      {"Gold", "#d4a017"},
      {"Sun", "#e69f00"}, {"Moon", "#56b4e9"}, {"Sky", "#56b4e9"}, {"Star", "#009e73"}, {"Leaf", "#f0e442"},
      {"Wave", "#0072b2"}, {"Eye", "#cc79a7"}, {"Stone", "#999999"}, {"Bell", "#a6761d"},
      {"Bat", "#e69f00"}, {"Cat", "#56b4e9"}, {"Owl", "#009e73"}, {"Rat", "#f0e442"}, {"Block", "#e69f00"}};
  std::vector<BoardToken> out;
  for (int k = 0; k < kinds; ++k) {
    // Kinds beyond the given marks get letters by their own index, so with two marks given the
    // third kind is C. Letters repeat after 26 kinds and palette colours after 16: index 16 is a Q
    // in the first colour again.
    std::string mark = static_cast<size_t>(k) < marks.size() ? marks[static_cast<size_t>(k)]
                                                             : std::string(1, static_cast<char>('A' + k % 26));
    std::string colour = palette[k % kColours];
    for (const auto& [name, c] : named)
      if (mark == name) colour = c;
    out.push_back({std::move(mark), std::move(colour)});
  }
  if (withEmpty) out.push_back({"", ""});
  return out;
}

// For two boards that share one win. The flag lives on the heap because copies of a std::function
// copy their captures: through the pointer, each copy of the hook sees the same flag. It is set
// before stopBoth runs, so a win reported from in there is ignored.
BoardHooks winOnce(BoardHooks hooks, std::function<void()> stopBoth) {
  auto told = std::make_shared<bool>(false);
  hooks.won = [told, won = std::move(hooks.won), stopBoth = std::move(stopBoth)] {
    if (*told) return;
    *told = true;
    if (stopBoth) stopBoth();
    if (won) won();
  };
  return hooks;
}

BoardLook eachNumberToItsMark(BoardLook look) {
  // Swaps in the shorter wording where one of these exact phrases occurs; any other rule text
  // stays as it is, and the tag settings below apply either way.
  for (const std::string hinted : {"put the numbers in order, as the hint shows", "put the numbers where the hint shows them"})
    if (auto at = look.rule.find(hinted); at != std::string::npos) look.rule.replace(at, hinted.size(), "each number to its mark");
  // A tag over each cell: a corner inside it would crowd a two-digit number.
  look.captionGoals = CaptionGoal::Tag;
  look.tagX = 0;
  look.tagY = -30;
  return look;
}

BoardParts numberedParts(const std::string& prefix, int count, int frames) {
  BoardParts parts;
  for (int n = 1; n <= count; ++n) parts.push_back({prefix + std::to_string(n), frames});
  return parts;
}

// Gives at least 1, even for an empty list. Entry 0 is compared as well, so a large number there
// would raise the result.
int highestFrame(const std::vector<int>& frames) {
  int most = 1;
  for (int f : frames) most = std::max(most, f);
  return most;
}

// Gives 0 for any name that is not the prefix followed by a whole positive number. With prefix
// "n", "n12" gives 12, while "n", "n0", "n-3", "n3a" and a number too large for int all give 0.
int cellNumber(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  const char* b = name.data() + prefix.size();
  const char* e = name.data() + name.size();
  auto [p, ec] = std::from_chars(b, e, n);
  if (ec != std::errc{} || p != e || n < 1) return 0;
  return n;
}

platform::GlowFilter whiteGlow(bool inner, double blur) {
  platform::GlowFilter g;
  g.color = 0xffffff;
  g.alpha = 1;
  g.blurX = g.blurY = blur;
  g.strength = 2;
  g.inner = inner;
  return g;
}

void UprightParts::note(const std::vector<platform::Part>& parts) {
  parts_.clear();
  for (const platform::Part& p : parts) {
    if (!p) continue;
    // The centre of the part in its own coordinates. Turned by the part's rotation and added to
    // its position, it gives the centre in the parent's coordinates, the point that later turns
    // hold still.
    const platform::Rect b = p.bounds(p);
    Noted n{p, 0, 0, b.x + b.width / 2, b.y + b.height / 2};
    const double a = p.rotation() * M_PI / 180;
    n.cx = p.x() + std::cos(a) * n.ox - std::sin(a) * n.oy;
    n.cy = p.y() + std::sin(a) * n.ox + std::cos(a) * n.oy;
    parts_.push_back(n);
  }
}

// Solves for the position that puts the noted centre back in place at a new angle. A part at (100,
// 50) with its centre offset by (10, 0) has its centre at (110, 50); at -90 degrees the offset
// becomes (0, -10), so the part goes to (110, 60).
std::pair<double, double> UprightParts::placeAt(const Noted& n, double angle) const {
  const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  return {n.cx - (c * n.ox - s * n.oy), n.cy - (s * n.ox + c * n.oy)};
}

// The part turns against the clip by the same angle, which cancels the clip's rotation. Places are
// worked out from the noted centres, not from where the parts are now, so repeated turns add up no
// error.
void UprightParts::face(double clipAngle) const {
  for (const Noted& n : parts_) {
    const auto [x, y] = placeAt(n, -clipAngle);
    n.part.setRotation(-clipAngle);
    n.part.setPosition(x, y);
  }
}

std::vector<platform::TimerHandle> UprightParts::turn(double clipAngle, std::int64_t ms, const Tween& tween) const {
  std::vector<platform::TimerHandle> out;
  // Without a tween function the parts jump to their final angle, and the empty list tells the
  // caller that there is nothing to wait for.
  if (!tween) {
    face(clipAngle);
    return out;
  }
  for (const Noted& n : parts_) {
    const auto [x, y] = placeAt(n, -clipAngle);
    platform::TweenSpec t;
    t.rotation = -clipAngle;
    t.x = x;
    t.y = y;
    t.durationMs = ms;
    t.onComplete = [] {};  // the ring's own tween ends the turn
    out.push_back(tween(n.part, std::move(t)));
  }
  return out;
}

// One breadth-first search from each cell. kNoWay marks a cell as not yet reached and stays for
// those that cannot be reached: with 1: {2}, 2: {3} and 3: {}, the way from 1 to 3 is 2 and from 3
// to 1 is kNoWay. Neighbours outside 1..n are skipped, so a 0 for "no link" does no harm.
std::vector<std::vector<int>> stepsBetween(const std::vector<std::vector<int>>& next) {
  const int n = static_cast<int>(next.size()) - 1;
  std::vector<std::vector<int>> steps(n + 1, std::vector<int>(n + 1, kNoWay));
  for (int a = 1; a <= n; ++a) {
    std::deque<int> q{a};
    steps[a][a] = 0;
    while (!q.empty()) {
      const int x = q.front();
      q.pop_front();
      for (int y : next[x])
        if (y >= 1 && y <= n && steps[a][y] == kNoWay) {
          steps[a][y] = steps[a][x] + 1;
          q.push_back(y);
        }
    }
  }
  return steps;
}

// True when every link has its return link. A cell may list itself, but a neighbour off the board
// fails the test.
bool symmetric(const std::vector<std::vector<int>>& nb) {
  const int n = static_cast<int>(nb.size()) - 1;
  for (int a = 1; a <= n; ++a)
    for (int b : nb[a]) {
      if (b < 1 || b > n) return false;
      if (b != a && std::find(nb[b].begin(), nb[b].end(), a) == nb[b].end()) return false;
    }
  return true;
}

bool samePieces(const std::vector<int>& start, const std::vector<int>& goal) {
  // Two empty tables match and one empty table does not. Leaving here also keeps the begin() + 1
  // below from stepping past the end of an empty vector.
  if (start.empty() || goal.empty()) return start.empty() && goal.empty();
  std::vector<int> a(start.begin() + 1, start.end()), b(goal.begin() + 1, goal.end());
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

bool usable(const std::string& problem) {
  if (problem.empty()) return true;
  platform::logLine(problem);
  return false;
}

using platform::Event;
using platform::EventType;
using platform::Part;

SwapBoard::SwapBoard(std::string prefix, std::string clickKey, std::vector<int> goal)
    : prefix_(std::move(prefix)), clickKey_(std::move(clickKey)), goal_(std::move(goal)) {}

void SwapBoard::deal(Part board, BoardHooks hooks) {
  board_ = board;
  hooks_ = std::move(hooks);
}

Part SwapBoard::cell(int n) const { return board_.find(prefix_ + std::to_string(n)); }

int SwapBoard::number(const Part& c) const { return cellNumber(c.name(), prefix_); }

// With a board, the frames on show decide; without one, the numbers kept by lay() and trade() do.
// A goalTest_ replaces the cell-by-cell comparison, in which a goal of 0 accepts any frame.
bool SwapBoard::solved() const {
  std::vector<int> frames(goal_.size(), 0);
  if (board_) {
    for (int n = 1; n <= cells(); ++n) frames[n] = cell(n).currentFrame();
  } else if (frames_.size() == goal_.size()) {
    frames = frames_;
  } else {
    return false;  // never laid
  }
  if (goalTest_) return goalTest_(frames);
  for (int n = 1; n <= cells(); ++n)
    if (goal_[n] != 0 && frames[n] != goal_[n]) return false;
  return true;
}

void SwapBoard::inputOff() const {
  if (hooks_.inputOff) hooks_.inputOff();
}

void SwapBoard::inputOn() const {
  if (hooks_.inputOn) hooks_.inputOn();
}

// Needs a start entry for each cell, and an object owned by a shared_ptr: otherwise the weak
// pointer is empty and clicks do nothing.
void SwapBoard::lay(const std::vector<int>& start, std::function<void(int)> onClick, bool keepGlows) {
  onClick_ = std::move(onClick);
  halves_ = 0;
  // Stage 0 makes halfDone() ignore a tween of an earlier swap that ends after this.
  stage_ = 0;
  a_ = b_ = Part();
  home_.assign(cells() + 1, {0, 0});
  frames_.assign(start.begin(), start.end());
  frames_.resize(goal_.size(), 0);
  std::weak_ptr<SwapBoard> weak = weak_from_this();
  for (int n = 1; n <= cells(); ++n) {
    Part c = cell(n);
    c.gotoAndStop(start[n]);
    c.setButtonMode(true);
    if (!keepGlows) c.clearFilters();
    // trade() sends parts back to these places, so the parts must be at rest when the board is
    // laid.
    home_[n] = {c.x(), c.y()};
    c.on(EventType::Click, clickKey_, [weak](Event& e) {
      auto self = weak.lock();
      if (!self || !self->onClick_) return;
      self->onClick_(self->number(platform::currentTargetOf(e)));
    });
  }
  live_ = true;
}

void SwapBoard::swap(Part a, Part b, std::int64_t ms, std::function<void()> settled, std::int64_t settleMs,
                     bool finishLater) {
  a_ = a;
  b_ = b;
  settled_ = std::move(settled);
  settleMs_ = settleMs;
  finishLater_ = finishLater;
  stage_ = 1;
  halves_ = 0;
  // Both frames are noted before the glide, because trade() overwrites one part's frame before it
  // sets the other's.
  frameA_ = a.currentFrame();
  frameB_ = b.currentFrame();
  inputOff();
  std::weak_ptr<SwapBoard> weak = weak_from_this();
  auto go = [&](const Part& p, const Part& to) {
    platform::TweenSpec t;
    t.x = to.x();
    t.y = to.y();
    t.durationMs = ms;
    t.onComplete = [weak] {
      if (auto self = weak.lock()) self->halfDone();
    };
    if (hooks_.tween) hooks_.tween(p, std::move(t));
  };
  go(a, b);
  go(b, a);
}

// Each stage ends when both of its tweens have reported. With a settle time, the first two calls
// end the glide and start the scaling back to 1, and the next two lead to the trade; with
// settleMs_ at 0 the second call trades at once.
void SwapBoard::halfDone() {
  if (stage_ == 0 || ++halves_ < 2) return;
  halves_ = 0;
  if (stage_ == 1 && settleMs_ > 0 && hooks_.tween) {
    // The stage and the count are set before the tweens start, so a completion that arrives at
    // once counts towards the new stage.
    stage_ = 2;
    std::weak_ptr<SwapBoard> weak = weak_from_this();
    for (const Part& p : {a_, b_}) {
      platform::TweenSpec t;
      t.scaleX = 1;
      t.scaleY = 1;
      t.durationMs = settleMs_;
      t.onComplete = [weak] {
        if (auto self = weak.lock()) self->halfDone();
      };
      hooks_.tween(p, std::move(t));
    }
    return;
  }
  trade();
}

// Parts go home and only their frames change hands. If cell 2 showed frame 5 and cell 7 frame 3,
// cell 2 is back in its place showing 3 and cell 7 in its own showing 5, so names, places and
// click handlers still agree.
void SwapBoard::trade() {
  stage_ = 0;
  const int a = number(a_), b = number(b_);
  a_.setPosition(home_[a].first, home_[a].second);
  b_.setPosition(home_[b].first, home_[b].second);
  a_.gotoAndStop(frameB_);
  b_.gotoAndStop(frameA_);
  if (a >= 1 && a < static_cast<int>(frames_.size()) && b >= 1 && b < static_cast<int>(frames_.size())) {
    frames_[a] = frameB_;
    frames_[b] = frameA_;
  }
  a_ = b_ = Part();
  if (settled_) settled_();
  inputOn();
  // With finishLater_ set, the caller has to call finish() itself, or a solved board goes
  // unreported.
  if (!finishLater_) finish();
}

void SwapBoard::finish() {
  if (!live_ || !solved()) return;
  // Stopping comes before the hook: a second finish() then finds live_ false, and a hook that lays
  // the next board does not have its new click handlers removed.
  stop();
  if (hooks_.won) hooks_.won();
}

// A swap under way is not cut short. It still ends in its trade, but finish() then reports no win.
void SwapBoard::stop() {
  live_ = false;
  for (int k = 1; k <= cells(); ++k) cell(k).off(EventType::Click, clickKey_);
}

}  // namespace puzzles
