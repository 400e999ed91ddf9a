#include "puzzles/free_swap.h"

#include <utility>

namespace puzzles {

BoardParts FreeSwapTables::artParts() const {
  return numberedParts(tilePrefix, static_cast<int>(start.size()) - 1, std::max(highestFrame(start), highestFrame(goal)));
}

using platform::Part;

FreeSwap::FreeSwap(platform::Clock& clock, FreeSwapTables tables, FreeSwapHooks hooks)
    : clock_(clock), tables_(std::move(tables)), hooks_(std::move(hooks)) {
  if (tables_.start.empty()) tables_.start.push_back(0);
  tables_.goal.resize(tables_.start.size(), 0);
  frames_ = tables_.start;
}

Part FreeSwap::tile(int k) const { return board_.find(tables_.tilePrefix + std::to_string(k)); }

int FreeSwap::frameOf(int k) const { return k >= 1 && k <= tileCount() ? frames_[k] : 0; }

bool FreeSwap::matchesGoal() const {
  for (int k = 1; k <= tileCount(); ++k)
    if (frames_[k] != tables_.goal[k]) return false;
  return true;
}

void FreeSwap::setUp(Part board, Part owner) {
  const bool sameBoard = board_.exists() && board.raw() == board_.raw();
  if (!sameBoard) {
    // A swap that was settling on the old board settles now, so its win
    // still counts; then the old selection goes with its tiles.
    if (settle_.active()) {
      settle_.cancel();
      settle();
    }
    first_ = second_ = 0;
    busy_ = false;
  }
  board_ = board;
  owner_ = owner;
  moves_ = rests_ = 0;
  solved_ = false;
  frames_ = tables_.start;
  home_.assign(frames_.size(), {});
  for (int k = 1; k <= tileCount(); ++k) {
    Part t = tile(k);
    t.setButtonMode(true);
    t.on(platform::EventType::Click, "freeSwap", [this, k](platform::Event&) { tap(k); });
    t.gotoAndStop(frames_[k]);
    home_[k] = {t.x(), t.y()};
  }
  if (first_) highlight(first_);
}

void FreeSwap::highlight(int k) const { tile(k).setGlow(tables_.glow); }

void FreeSwap::clearHighlights() const {
  for (int k = 1; k <= tileCount(); ++k) tile(k).clearFilters();
}

void FreeSwap::tap(int k) {
  if (busy_ || solved_ || k < 1 || k > tileCount()) return;
  if (!first_) {
    first_ = k;
    highlight(k);
    return;
  }
  if (second_) return;
  second_ = k;
  highlight(k);
  if (hooks_.lockInput) hooks_.lockInput();
  busy_ = true;
  if (k == first_) {
    platform::TweenSpec s;
    s.scaleX = s.scaleY = 1;
    s.durationMs = tables_.restMs;
    clock_.tween(tile(k), s, owner_);
    clearHighlights();
    settle_ = clock_.after(
        tables_.settleMs,
        [this] {
          first_ = second_ = 0;
          busy_ = false;
          if (hooks_.unlockInput) hooks_.unlockInput();
        },
        owner_);
    return;
  }
  Part a = tile(first_), b = tile(second_);
  const platform::Point pa{a.x(), a.y()}, pb{b.x(), b.y()};
  for (auto [t, to] : {std::pair{a, pb}, std::pair{b, pa}}) {
    platform::TweenSpec s;
    s.x = to.x;
    s.y = to.y;
    s.durationMs = tables_.moveMs;
    s.onComplete = [this] { moveDone(); };
    clock_.tween(t, s, owner_);
  }
}

void FreeSwap::moveDone() {
  if (++moves_ < 2) return;
  moves_ = 0;
  for (int k : {first_, second_}) {
    platform::TweenSpec s;
    s.scaleX = s.scaleY = 1;
    s.durationMs = tables_.restMs;
    s.onComplete = [this] { restDone(); };
    clock_.tween(tile(k), s, owner_);
  }
}

void FreeSwap::restDone() {
  clearHighlights();
  if (++rests_ < 2) return;
  rests_ = 0;
  for (int k : {first_, second_}) tile(k).setPosition(home_[k].x, home_[k].y);
  std::swap(frames_[first_], frames_[second_]);
  tile(first_).gotoAndStop(frames_[first_]);
  tile(second_).gotoAndStop(frames_[second_]);
  if (hooks_.swapped) hooks_.swapped(first_, second_);
  clearHighlights();
  if (hooks_.unlockInput) hooks_.unlockInput();
  settle_ = clock_.after(tables_.settleMs, [this] { settle(); }, owner_);
}

void FreeSwap::settle() {
  first_ = second_ = 0;
  busy_ = false;
  if (solved_ || !matchesGoal()) return;
  solved_ = true;
  for (int k = 1; k <= tileCount(); ++k) {
    tile(k).setButtonMode(false);
    tile(k).off(platform::EventType::Click, "freeSwap");
  }
  if (hooks_.solved) hooks_.solved();
}

std::vector<std::pair<int, int>> FreeSwap::solve(const FreeSwapTables& t) {
  std::vector<int> f = t.start;
  std::vector<std::pair<int, int>> out;
  const int n = static_cast<int>(f.size()) - 1;
  if (t.goal.size() != f.size()) return {};
  for (int k = 1; k <= n; ++k) {
    if (f[k] == t.goal[k]) continue;
    int pick = 0;
    for (int j = k + 1; j <= n && !pick; ++j)
      if (f[j] == t.goal[k] && t.goal[j] == f[k]) pick = j;
    for (int j = k + 1; j <= n && !pick; ++j)
      if (f[j] == t.goal[k] && f[j] != t.goal[j]) pick = j;
    if (!pick) return {};
    std::swap(f[k], f[pick]);
    out.push_back({k, pick});
  }
  return out;
}

}  // namespace puzzles
