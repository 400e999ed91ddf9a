/*
 * Runs the level's play clock and the HUD buttons for sound and pause. A one-second timer adds one
 * to the timeCount field at each tick and redraws the clock text from it. Pausing leaves that
 * timer running and only sets pausevar, which makes the ticks return before they count.
 */
#include "level_runtime/play_clock.h"

#include "level_runtime/vgamecontainer.h"
#include "platform/platform.h"
#include "platform/time/clock.h"

namespace level_runtime {

// Only one-digit parts get a zero in front: 75 gives "01:15", 6000 gives "100:00", and a negative
// count shows as "00:00".
std::string clockText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  auto two = [](std::int64_t v) {
    std::string s = std::to_string(v);
    return s.size() == 1 ? "0" + s : s;
  };
  return two(seconds / 60) + ":" + two(seconds % 60);
}

void Vgamecontainer::interaction() {
  startClock();
  if (!save_->saved()) hud("timeText").setText(kClockNewGame);
  hud("btnMute").on(platform::EventType::Click, "soundActions", [this](platform::Event&) { soundActions(); });
  hud("pausebut").on(platform::EventType::Press, "pauseGame", [this](platform::Event&) { pauseGame(); });
}

void Vgamecontainer::startClock() {
  // Drops the timer of an earlier call, so that two timers cannot count the same second.
  id_.cancel();
  // Tied to the art clip: a level taken off the screen never ticks again.
  id_ = clock().every(1000, [this] { timerfun(); }, gameMc);
}

void Vgamecontainer::stopClock() { id_.cancel(); }

void Vgamecontainer::timerfun() {
  if (gameMc.prop("pausevar").asBool(false)) return;
  setField("timeCount", field("timeCount") + 1);
  hud("timeText").setText(clockText(field("timeCount")));
}

std::string Vgamecontainer::clockShown() const { return hud("timeText").text(); }

void Vgamecontainer::pauseGame() {
  gameMc.setProp("pausevar", true);
  host_->popMcFun();
}

void Vgamecontainer::soundActions() {
  platform::Part panel = hud("_soundmc");
  panel.setVisible(true);
  for (const char* n : {"musicMc", "effectMc", "_soundmc1"}) panel.find(n).gotoAndStop(languge);
}

}  // namespace level_runtime
