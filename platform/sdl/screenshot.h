#pragma once
// Frames rendered without a window: a software renderer on a memory surface,
// so --screenshot and the tests work with no display at all.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/stage.h"
#include "platform/sdl/renderer.h"

struct SDL_Surface;

namespace platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Largest side a rendered frame may have.
constexpr int kMaxFrameSide = 8192;

// The stage drawn at width x height (stretched on each axis); null on bad
// sizes or when the renderer can't be made (logged).
SurfacePtr renderToSurface(Stage& stage, int width, int height, const RenderOptions& options = {});
SurfacePtr renderTreeToSurface(const DisplayObject& root, double stageWidth, double stageHeight, int width,
                               int height, const RenderOptions& options = {});

// The frame written as PNG; false (logged) when it can't be rendered or saved.
// The picture is written beside the path and renamed over it only once it is
// whole on disk, so a full disk or a file-size limit fails the save and
// leaves what the path held as it was.
bool saveScreenshot(Stage& stage, const std::string& pngPath, int width, int height,
                    const RenderOptions& options = {});
bool savePng(SDL_Surface* surface, const std::string& pngPath);

// The pixel as ARGB; empty outside the surface.
std::optional<std::uint32_t> pixelAt(const SDL_Surface* surface, int x, int y);

}  // namespace platform
