#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>

#include "platform/core/log.h"
#include "platform/storage/replace_file.h"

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

namespace {

// An SDL stream that gathers what is written into memory, so the encoder's
// output can be checked whole before any of it reaches the file. The
// encoder does not look at what its writes return; a failure here is kept
// and asked for after.
struct MemoryOut {
  std::string bytes;
  std::size_t at = 0;
  bool failed = false;

  static MemoryOut& of(SDL_RWops* rw) { return *static_cast<MemoryOut*>(rw->hidden.unknown.data1); }
  static Sint64 SDLCALL size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
  static Sint64 SDLCALL seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryOut& m = of(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                                                     : static_cast<Sint64>(m.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    m.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(m.at);
  }
  static size_t SDLCALL read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t SDLCALL write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    MemoryOut& m = of(rw);
    if (size == 0 || count == 0) return 0;
    if (count > SIZE_MAX / size) {
      m.failed = true;
      return 0;
    }
    const std::size_t n = size * count;
    try {
      if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
    } catch (const std::bad_alloc&) {
      m.failed = true;
      return 0;
    }
    std::memcpy(m.bytes.data() + m.at, data, n);
    m.at += n;
    return count;
  }
  static int SDLCALL close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
};

// The picture as PNG bytes; nothing when it cannot be encoded whole.
std::optional<std::string> encodePng(SDL_Surface* surface, std::string& problem) {
  MemoryOut out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = MemoryOut::size;
  rw->seek = MemoryOut::seek;
  rw->read = MemoryOut::read;
  rw->write = MemoryOut::write;
  rw->close = MemoryOut::close;
  rw->hidden.unknown.data1 = &out;
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
    problem = IMG_GetError();
    return std::nullopt;
  }
  if (out.failed || out.bytes.empty()) {
    problem = "out of memory while encoding";
    return std::nullopt;
  }
  return std::move(out.bytes);
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& pngPath) {
  if (!surface) return false;
  auto fail = [&pngPath](const std::string& problem) {
    logLine("screenshot: cannot write " + pngPath + ": " + problem);
    return false;
  };
  // A file-size limit (ulimit -f) fails the write instead of killing us.
  ::signal(SIGXFSZ, SIG_IGN);
  std::string problem;
  std::optional<std::string> png = encodePng(surface, problem);
  if (!png) return fail(problem);
  // Written beside the name and renamed over it once written, synced and
  // closed without an error: a picture cut short by a full disk or a size
  // limit never takes the place of one that was there.
  const std::filesystem::path path(pngPath);
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  FdGuard dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return fail(systemError("cannot open the folder", errno));
  ReplaceOptions replace;
  replace.mode = 0666;  // as any new file: the umask decides
  if (!replaceFileAt(dir.get(), path.filename().string(), *png, replace, problem)) return fail(problem);
  if (!problem.empty()) logLine("screenshot: " + pngPath + ": " + problem);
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
