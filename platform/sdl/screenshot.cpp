#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.h"

namespace platform {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
  if (s) SDL_FreeSurface(s);
}

SurfacePtr renderTreeToSurface(const DisplayObject& root, double stageWidth, double stageHeight, int width,
                               int height, const RenderOptions& options) {
  if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) {
    logLine("screenshot: size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range 1.." +
            std::to_string(kMaxFrameSide));
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    logLine(std::string("screenshot: cannot make a surface: ") + SDL_GetError());
    return nullptr;
  }
  // The software renderer needs no video driver, so this works headless.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (!renderer) {
    logLine(std::string("screenshot: cannot make a software renderer: ") + SDL_GetError());
    return nullptr;
  }
  {
    FontCache fonts;
    PictureCache pictures(renderer);
    renderTree(renderer, root, stageWidth, stageHeight, fonts, pictures, options);
    SDL_RenderPresent(renderer);
  }  // textures go before their renderer
  SDL_DestroyRenderer(renderer);
  return surface;
}

SurfacePtr renderToSurface(Stage& stage, int width, int height, const RenderOptions& options) {
  return renderTreeToSurface(stage.rootClip(), stage.width(), stage.height(), width, height, options);
}

bool savePng(SDL_Surface* surface, const std::string& pngPath) {
  if (!surface) return false;
  if (IMG_SavePNG(surface, pngPath.c_str()) != 0) {
    logLine("screenshot: cannot write " + pngPath + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool saveScreenshot(Stage& stage, const std::string& pngPath, int width, int height, const RenderOptions& options) {
  auto surface = renderToSurface(stage, width, height, options);
  return surface && savePng(surface.get(), pngPath);
}

std::optional<std::uint32_t> pixelAt(const SDL_Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return std::nullopt;
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  Uint32 raw = 0;
  int bpp = surface->format->BytesPerPixel;
  if (bpp != 4) return std::nullopt;
  SDL_memcpy(&raw, row + static_cast<ptrdiff_t>(x) * bpp, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(raw, surface->format, &r, &g, &b, &a);
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

}  // namespace platform
