#pragma once
// The desktop front end: a resizable SDL window showing the stage stretched
// over it, mouse and touch turned into the stage's pointer input, real time
// driving the frame loop.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/stage.h"
#include "platform/sdl/sdl_input.h"
#include "platform/time/frame_loop.h"

namespace app {

struct DesktopOptions {
  std::string title = "Brackenfold";
  int width = 0, height = 0;  // window size; 0: the stage's size
  bool vsync = true;
  std::string fontPath;       // empty: the packaged font
  std::uint32_t background = 0xffffffff;  // as in screenshots
  // Longest step of real time handed to the clock at once, so a stall (the
  // window dragged, the process stopped) doesn't fast-forward the game.
  std::int64_t maxStepMs = 250;
  // Quit by itself after this much real time (> 0); for trying the window
  // under a virtual display.
  std::int64_t quitAfterMs = 0;
  // With quitAfterMs: the last frame, read back from the window, saved here.
  std::string screenshotOnQuit;
};

// What the window tells the game (focus, closing, keys: see WindowCallbacks)
// and the loop's own moments. The app connects these to its life cycle and
// key services; any may be left empty.
struct DesktopHooks : platform::WindowCallbacks {
  std::function<void()> onStart;     // window up, before the first frame
  std::function<void()> afterFrame;  // after each frame step, before drawing
  std::function<bool()> shouldQuit;  // polled each iteration; true ends the loop
};

// Runs until the window closes or shouldQuit says so. 0 on a normal end, 1
// when the window can't be opened (logged).
int runDesktop(const DesktopOptions& options, platform::Stage& stage, platform::FrameLoop& frames,
               const DesktopHooks& hooks = {});

}  // namespace app
