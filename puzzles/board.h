#pragma once
// What a board mechanic needs from the level that shows it. The mechanics
// know nothing of levels: the level hands in its tables, the board clip and
// these callbacks, and hears about the win.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/part.h"
#include "platform/time/clock.h"

namespace puzzles {

struct BoardHooks {
  // Starts a tween that ends with the window's showing (the level's viewTween).
  std::function<platform::TimerHandle(const platform::Part&, platform::TweenSpec)> tween;
  std::function<void()> inputOff;
  std::function<void()> inputOn;
  // The board reached its goal; the cells no longer take clicks.
  std::function<void()> won;
};

// The number after the cell prefix in a part's name ("i12" -> 12), 0 if none.
int cellNumber(const std::string& name, const std::string& prefix);

// A white glow, as the boards use it.
platform::GlowFilter whiteGlow(bool inner);

// Lists per cell (entry 0 unused) that name each other both ways; tables
// are checked with this before a board is dealt.
bool symmetric(const std::vector<std::vector<int>>& neighbours);

}  // namespace puzzles
