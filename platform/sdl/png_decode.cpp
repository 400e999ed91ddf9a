/*
 * Turns in-memory PNG bytes into an SDL surface, running the cheap checks before the costly
 * decode.
 */
#include "platform/sdl/png_decode.h"

#include <SDL_image.h>

#include <climits>

namespace platform {

SurfacePtr decodePng(std::span<const std::uint8_t> bytes, std::string& why, const PictureLimits& limits) {
  // SDL takes the length as an int, so a larger size wouldn't survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    why = "empty or too large";
    return nullptr;
  }
  auto header = readPngHeader(bytes, &why);
  if (!header) return nullptr;
  if (why = pictureSizeProblem(*header, limits); !why.empty()) return nullptr;
  // Reads `bytes` in place; the load's 1 closes the stream, even on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Only the decoder whose header was read may run.
  SurfacePtr surface(rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr);
  if (!surface) why = std::string("cannot decode: ") + IMG_GetError();
  return surface;
}

}  // namespace platform
