/*
 * Drives a board where each button advances a fixed set of dials and the win comes when all show
 * the goal frame. The dials' current frames are the only record of the position: press reads them,
 * steps them and tests them. A deal sets the start frames and arms the buttons, and a win disarms
 * them until the next deal. The solver needs no board, since it works out press counts by
 * remainders alone.
 */
#include "puzzles/linked_dials.h"

#include <algorithm>
#include <numeric>

namespace puzzles {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {
// The click handler is added and removed under this one key, so deal and disarm must both use it.
constexpr const char* kClickKey = "puzz61fun2";
// Brute force over press counts; more buttons than this make no board.
constexpr int kMaxButtons = 8;
}  // namespace

std::string LinkedDialsTables::problem() const {
  if (dials() < 1) return "linked dials: no dials";
  if (buttons() < 1) return "linked dials: no buttons";
  // The solver tries frames to the power of buttons combinations: 4 frames and 8 buttons already
  // make 65,536.
  if (buttons() > kMaxButtons) return "linked dials: too many buttons";
  if (frames < 2) return "linked dials: a dial needs two frames at least";
  if (goalFrame < 1 || goalFrame > frames) return "linked dials: the goal frame is no frame of a dial";
  for (int d = 1; d <= dials(); ++d)
    if (start[d] < 1 || start[d] > frames) return "linked dials: a start frame is no frame of a dial";
  for (int b = 1; b <= buttons(); ++b) {
    if (links[b].empty()) return "linked dials: a button turns no dial";
    for (int d : links[b])
      if (d < 1 || d > dials()) return "linked dials: a button turns a dial that is not there";
  }
  return {};
}

std::string LinkedDialsTables::rule() const {
  return "A button turns its linked dials one step (" + std::to_string(frames) + ", then 1); set every dial to " +
         std::to_string(goalFrame);
}

BoardLook LinkedDialsTables::look() const {
  BoardLook l;
  l.rule = rule();
  for (int b = 1; b <= buttons(); ++b)
    for (int d : links[static_cast<size_t>(b)])
      l.links.push_back({buttonPrefix + std::to_string(b), dialPrefix + std::to_string(d), true});
  for (int d = 1; d <= dials(); ++d) l.goals.push_back({dialPrefix + std::to_string(d), goalFrame, std::to_string(goalFrame)});
  l.captionGoals = CaptionGoal::Tag;
  return l;
}

BoardParts LinkedDialsTables::artParts() const {
  BoardParts parts = numberedParts(dialPrefix, dials(), frames);
  BoardParts buttonParts = numberedParts(buttonPrefix, buttons(), 1);
  parts.insert(parts.end(), buttonParts.begin(), buttonParts.end());
  return parts;
}

struct LinkedDials::State {
  LinkedDialsTables t;
  bool valid = false;
  bool live = false;
  Part board;
  BoardHooks hooks;

  Part dial(int d) const { return board.find(t.dialPrefix + std::to_string(d)); }
  Part button(int b) const { return board.find(t.buttonPrefix + std::to_string(b)); }
  bool atGoal() const {
    for (int d = 1; d <= t.dials(); ++d)
      if (dial(d).currentFrame() != t.goalFrame) return false;
    return true;
  }
  // Clearing live makes press refuse at once, even when it is called directly and not through a
  // click.
  void disarm() {
    live = false;
    for (int b = 1; b <= t.buttons(); ++b) {
      Part p = button(b);
      p.off(EventType::Click, kClickKey);
      p.setButtonMode(false);
    }
  }
};

LinkedDials::LinkedDials(LinkedDialsTables tables) : s_(std::make_shared<State>()) {
  s_->t = std::move(tables);
  s_->valid = usable(s_->t.problem());
}

LinkedDials::~LinkedDials() = default;

const LinkedDialsTables& LinkedDials::tables() const { return s_->t; }
bool LinkedDials::live() const { return s_->live; }
Part LinkedDials::dial(int d) const { return s_->dial(d); }
Part LinkedDials::button(int b) const { return s_->button(b); }
int LinkedDials::frame(int d) const { return s_->dial(d).currentFrame(); }
bool LinkedDials::solved() const { return s_->valid && s_->board && s_->atGoal(); }

void LinkedDials::deal(Part board, BoardHooks hooks) {
  State& s = *s_;
  s.board = board;
  s.hooks = std::move(hooks);
  if (!s.valid || !board) return;
  // The handler tests this before it uses the captured this, so a click arriving after the state
  // is gone never reaches press.
  std::weak_ptr<State> weak = s_;
  for (int b = 1; b <= s.t.buttons(); ++b) {
    Part p = s.button(b);
    p.setButtonMode(true);
    p.on(EventType::Click, kClickKey, [this, weak, b](Event&) {
      if (!weak.expired()) press(b);
    });
  }
  for (int d = 1; d <= s.t.dials(); ++d) s.dial(d).gotoAndStop(s.t.start[d]);
  // Nothing here tests for a win; that happens only after a press, so dials dealt at the goal
  // don't call won by themselves.
  s.live = true;
}

void LinkedDials::press(int b) {
  State& s = *s_;
  if (!s.live || b < 1 || b > s.t.buttons()) return;
  for (int d : s.t.links[b]) {
    Part p = s.dial(d);
    // The last frame wraps to 1: with 4 frames a dial goes 3, 4, 1. A dial listed twice for a
    // button turns two steps, and solve counts it the same way.
    p.gotoAndStop(p.currentFrame() >= s.t.frames ? 1 : p.currentFrame() + 1);
  }
  if (!s.atGoal()) return;
  // Disarming comes before the hook, so a won that deals a new board leaves that board armed.
  s.disarm();
  if (s.hooks.won) s.hooks.won();
}

// The order of presses doesn't matter, so a solution is just a count per button, indexed from 1.
// Empty means bad tables or no solution; dials already at the goal give all zeros instead.
std::vector<int> LinkedDials::solve(const LinkedDialsTables& t) {
  if (!t.problem().empty()) return {};
  const int n = t.frames, buttons = t.buttons();
  // Turns each dial still needs, modulo the frames.
  std::vector<int> need(t.dials() + 1, 0);
  // The added n lifts a negative remainder into range: 4 frames, goal 1 and start 3 give -2, then
  // 2 turns.
  for (int d = 1; d <= t.dials(); ++d) need[d] = ((t.goalFrame - t.start[d]) % n + n) % n;
  std::vector<int> counts(buttons + 1, 0), best;
  int bestTotal = -1;
  std::vector<int> turns(t.dials() + 1, 0);
  // Counts run like an odometer with button 1 fastest, starting from all zeros: with 3 frames and
  // two buttons, 2, 0 is followed by 0, 1.
  for (;;) {
    std::fill(turns.begin(), turns.end(), 0);
    for (int b = 1; b <= buttons; ++b)
      for (int d : t.links[b]) turns[d] += counts[b];
    bool reaches = true;
    for (int d = 1; d <= t.dials() && reaches; ++d) reaches = turns[d] % n == need[d];
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    // The strict comparison keeps the first combination found among those with equal totals.
    if (reaches && (bestTotal < 0 || total < bestTotal)) {
      best = counts;
      bestTotal = total;
    }
    // Next combination, each count 0..n-1 (more presses only add full turns).
    int b = 1;
    while (b <= buttons && ++counts[b] == n) counts[b++] = 0;
    // b passes the last button only when every count has wrapped to 0, which means all
    // combinations have been tried.
    if (b > buttons) break;
  }
  return best;
}

}  // namespace puzzles
