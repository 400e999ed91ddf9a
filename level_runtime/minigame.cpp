// The two mini-game windows "zoom61" and "zoom62": skip, reset, hint and the
// return to the view that holds the game's entry.
#include "level_runtime/vgamecontainer.h"
#include "platform/platform.h"
#include "puzzles/free_swap.h"

namespace level_runtime {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {
const MiniGameSpec& specOf(const LevelData& d, int w) { return w == 61 ? d.miniGame61 : d.miniGame62; }
std::string clipName(const MiniGameSpec& s, int w) { return s.clip.empty() ? "puzz" + std::to_string(w) : s.clip; }
std::string solvedFlag(int w) { return "puzzle" + std::to_string(w); }
int slotOf(int w) { return w == 61 ? 0 : 1; }
}  // namespace

// A showing of a window has one win: the level's own win or the skip,
// whichever comes first. A later one (a skip while the win's delayed jump is
// pending, a board that reports its win after a skip) does nothing.
bool Vgamecontainer::wonThisShowing(int w) const { return miniWonIn_[slotOf(w)] == miniShowing_[slotOf(w)]; }

bool Vgamecontainer::claimWin(int w) {
  if (wonThisShowing(w)) return false;
  miniWonIn_[slotOf(w)] = miniShowing_[slotOf(w)];
  return true;
}

void Vgamecontainer::miniGameWindow(int w) {
  const MiniGameSpec& params = specOf(data, w);
  ++miniShowing_[slotOf(w)];
  recordLabel();
  backFrame = params.backScene;
  if (params.refreshCoins) updateCoins();
  Part clip = gameMc.find(clipName(params, w));
  if (w == 62) puzz62 = clip;
  Part skip = gameMc.find("skip_btn"), reset = gameMc.find("reset_btn"), hint = gameMc.find("hint_btn");
  gameMc.find("mcSkip").setVisible(false);
  gameMc.find("mcSkip").stop();
  hint.stop();
  if (field(solvedFlag(w)) >= 1) {
    skip.setVisible(false);
    reset.setVisible(false);
    hint.setVisible(false);
    if (w == 61) clip.stop();
  } else {
    clip.bindFrame(1, [this, w] { startpuzz(w); });
    if (params.gate.empty() || field(params.gate) >= 1) {
      for (const Part& b : {skip, reset}) {
        b.setVisible(true);
        b.setButtonMode(true);
      }
      skip.on(EventType::Click, "skipfun", [this, w](Event&) { skipfun(w); });
      reset.on(EventType::Click, "resetfun", [this, w](Event&) { resetfun(w); });
      hint.setButtonMode(true);
      hint.on(EventType::Click, "hintfun", [](Event& e) { hintToggle(platform::currentTargetOf(e)); });
      skip.gotoAndStop(languge);
    } else {
      skip.setVisible(false);
      reset.setVisible(false);
      hint.setVisible(false);
    }
  }
  miniGameHandler(w);
}

void Vgamecontainer::startpuzz(int w) {
  Part clip = gameMc.find(clipName(specOf(data, w), w));
  clip.stop();
  // The board art's lines, goal rings and tags are drawings: a tap on a tag
  // laid over a cell is the cell's.
  for (size_t i = 0; i < clip.numChildren(); ++i) {
    Part p = clip.childAt(i);
    if (p.name().rfind("board", 0) != 0) continue;
    p.setMouseEnabled(false);
    p.setMouseChildren(false);
  }
  enabletrue();
  if (w == 61) {
    puzz61 = clip;
    strt61();
  } else {
    puzz62 = clip;
    strt62();
  }
}

void Vgamecontainer::resetfun(int w) { w == 61 ? strt61() : strt62(); }

void Vgamecontainer::skipfun(int w) { w == 61 ? puzzle1Solved61(true) : puzzle1Solved62(true); }

// The skip's win: the showing's first, or one inside a win's delay, which
// solves at once; the return it makes now is the one the delay would have
// made, so the pending one is dropped.
bool Vgamecontainer::skipWins(int w) {
  const bool first = claimWin(w);
  platform::TimerHandle& pending = winLeave_[slotOf(w)];
  const bool due = pending.active();
  pending.cancel();
  return first || due;
}

void Vgamecontainer::puzzle1Solved61(bool ok) {
  enabletrue();
  if (ok && skipWins(61)) {
    gameMc.find("skip_btn").setVisible(false);
    gameMc.find("reset_btn").setVisible(false);
    setField("puzzle61", 1);
    if (gameMc.currentLabel() == "zoom61") {
      enablefalse();
      gameMc.gotoAndStop(data.miniGame61.returnView);
    }
  }
  updateCoins();
}

void Vgamecontainer::puzzle1Solved62(bool ok) {
  enabletrue();
  if (ok && skipWins(62)) {
    gameMc.find("skip_btn").setVisible(false);
    gameMc.find("reset_btn").setVisible(false);
    setField("puzzle62", 1);
    goToViewSafely(data.miniGame62.returnView);
  }
  updateCoins();
}

void Vgamecontainer::miniGameWon(int w, std::int64_t delayMs) {
  if (!claimWin(w)) return;
  // Set at the win, not when the delay ends: a level left inside the delay
  // keeps the win.
  setField(solvedFlag(w), 1);
  auto leave = [this, w] {
    if (w == 61) {
      // The label decides, whichever showing of the window it is.
      if (gameMc.currentLabel() != "zoom61") return;
      enablefalse();
      gameMc.gotoAndStop(data.miniGame61.returnView);
    } else {
      if (data.miniGame62.winReturnLocksInput) enablefalse();
      goToViewSafely(data.miniGame62.returnView);
    }
  };
  if (delayMs <= 0) return leave();
  // Tied to the level, not the window: the return is due whatever shows then.
  winLeave_[slotOf(w)] = clock().after(delayMs, leave, gameMc);
}

puzzles::BoardHooks Vgamecontainer::boardHooks(int w, std::int64_t winDelayMs) {
  puzzles::BoardHooks h;
  h.tween = [this](const Part& p, platform::TweenSpec s) { return viewTween(p, std::move(s)); };
  h.after = [this](std::int64_t ms, std::function<void()> fn) { return viewAfter(ms, std::move(fn)); };
  h.inputOff = [this] { enablefalse(); };
  h.inputOn = [this] { enabletrue(); };
  h.won = [this, w, winDelayMs] { miniGameWon(w, winDelayMs); };
  return h;
}

std::function<platform::TimerHandle(std::int64_t, std::function<void()>)> Vgamecontainer::levelAfter() {
  return [this](std::int64_t ms, std::function<void()> fn) {
    return shell().platform().clock().after(ms, std::move(fn), gameMc);
  };
}

puzzles::FreeSwapHooks Vgamecontainer::freeSwapHooks(int w, std::int64_t winDelayMs) {
  puzzles::FreeSwapHooks h;
  h.lockInput = [this] { enablefalse(); };
  h.unlockInput = [this] { enabletrue(); };
  h.solved = [this, w, winDelayMs] { miniGameWon(w, winDelayMs); };
  return h;
}

}  // namespace level_runtime
