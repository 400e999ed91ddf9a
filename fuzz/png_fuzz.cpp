// Any bytes as a picture, through the game's own decode step: the header's
// size is checked against the limits, then the PNG decoder runs. Refusals
// are fine; a crash, or a picture past the limits or of another size than
// its header declared, is not.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/sdl/png_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Smaller than the game's, so each run stays quick; the checks are the same.
  platform::PictureLimits limits;
  limits.side = 1024;
  limits.pixels = 1024 * 512;
  std::span<const std::uint8_t> bytes(data, size);
  std::string why;
  platform::SurfacePtr picture = platform::decodePng(bytes, why, limits);
  if (!picture) return 0;
  auto header = platform::readPngHeader(bytes);
  if (!header || static_cast<std::uint32_t>(picture->w) != header->width ||
      static_cast<std::uint32_t>(picture->h) != header->height)
    std::abort();
  if (!platform::pictureSizeProblem(*header, limits).empty()) std::abort();
  return 0;
}
