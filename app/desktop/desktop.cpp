/*
 * Opens an SDL window and renderer, then runs one loop until something ends it: drain events,
 * advance the frame loop by real time, draw the stage, present, pace. Each resource sits in a
 * scope guard or unique_ptr, so an early return releases what was made so far, in reverse order.
 * Setup failures are logged and give 1; leaving the loop gives 0.
 */
#include "app/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"

namespace app {

namespace {

constexpr Uint64 kFrameMs = 16;  // ~60 Hz when vsync doesn't hold us back

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct CursorDeleter {
  void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

// Keeps the video subsystem up for the window's life; SDL counts users.
class VideoSubsystem {
 public:
  VideoSubsystem() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~VideoSubsystem() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// Must run between drawing and SDL_RenderPresent, since the back buffer's content is undefined
// after a present. It sizes the picture by the renderer's output, which on a high-DPI display has
// more pixels than the window's nominal size.
void saveWindowFrame(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  platform::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    platform::logLine(std::string("desktop: cannot read the window back: ") + SDL_GetError());
    return;
  }
  platform::savePng(s.get(), path);
}

}  // namespace

int runDesktop(const DesktopOptions& options, platform::Stage& stage, platform::FrameLoop& frames,
               const DesktopHooks& hooks) {
  VideoSubsystem video;
  if (!video.ok()) {
    platform::logLine(std::string("desktop: no video: ") + SDL_GetError());
    return 1;
  }
  int w = options.width > 0 ? options.width : static_cast<int>(std::lround(stage.width()));
  int h = options.height > 0 ? options.height : static_cast<int>(std::lround(stage.height()));
  // Keeps both sides at 1 or more, so a stage whose size rounds to 0 still gets a window.
  w = std::clamp(w, 1, platform::kMaxFrameSide);
  h = std::clamp(h, 1, platform::kMaxFrameSide);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    platform::logLine(std::string("desktop: cannot open a window: ") + SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateRenderer(window.get(), -1, flags));
  // The software fallback asks for no vsync, so the delay at the end of the loop does the pacing.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    platform::logLine(std::string("desktop: cannot make a renderer: ") + SDL_GetError());
    return 1;
  }
  std::unique_ptr<SDL_Cursor, CursorDeleter> arrow(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  std::unique_ptr<SDL_Cursor, CursorDeleter> hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  bool handShown = false;

  {
    // Textures belong to the renderer: this scope ends before it does.
    platform::FontCache fonts(options.fontPath);
    platform::PictureCache pictures(renderer.get());
    platform::RenderOptions look{options.background};
    platform::EventRouter events(stage, hooks);

    if (hooks.onStart) hooks.onStart();
    // Taken after onStart, so time spent in that hook counts neither in the first step nor towards
    // quitAfterMs.
    const Uint64 started = SDL_GetTicks64();
    Uint64 last = started;
    bool running = true;
    while (running) {
      const Uint64 iterationStart = SDL_GetTicks64();
      SDL_Event e;
      while (running && SDL_PollEvent(&e)) {
        int ww = 0, wh = 0;
        // Asked again for each event, because a resize may sit in the same batch as the clicks
        // that follow it.
        SDL_GetWindowSize(window.get(), &ww, &wh);
        running = events.handle(e, ww, wh);
      }
      if (!running) break;
      if (hooks.shouldQuit && hooks.shouldQuit()) break;

      const Uint64 now = SDL_GetTicks64();
      // With maxStepMs 250, a stall of 900 ms advances the game by 250; the other 650 are dropped,
      // because last moves to now regardless.
      frames.advance(static_cast<std::int64_t>(std::min<Uint64>(now - last, static_cast<Uint64>(options.maxStepMs))));
      last = now;
      if (hooks.afterFrame) hooks.afterFrame();

      bool wantHand = events.handCursorWanted();
      // Sets the cursor only on a change, and only if both shapes could be created; otherwise the
      // default cursor stays.
      if (wantHand != handShown && arrow && hand) {
        SDL_SetCursor(wantHand ? hand.get() : arrow.get());
        handShown = wantHand;
      }

      platform::renderStage(renderer.get(), stage, fonts, pictures, look);
      // Measured from the time read before this step, so the frame that reaches the limit is still
      // drawn, saved if asked, and presented.
      bool lastFrame = options.quitAfterMs > 0 && now - started >= static_cast<Uint64>(options.quitAfterMs);
      if (lastFrame && !options.screenshotOnQuit.empty()) saveWindowFrame(renderer.get(), options.screenshotOnQuit);
      SDL_RenderPresent(renderer.get());
      if (lastFrame) break;

      // Vsync usually paces us; a virtual display or a driver without it doesn't.
      Uint64 spent = SDL_GetTicks64() - iterationStart;
      // A 5 ms iteration sleeps 11 ms and a 20 ms one not at all; the test also keeps the unsigned
      // subtraction from wrapping.
      if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
    }
  }
  return 0;
}

}  // namespace app
