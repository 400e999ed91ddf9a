#pragma once
// Decoding a PNG picture, with its declared size checked against the limits
// before the decoder runs: the one way pictures reach a texture.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/display/png_header.h"

namespace platform {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
  }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Null, with the reason in `why`, when the bytes are no PNG, declare a size
// past the limits, or do not decode.
SurfacePtr decodePng(std::span<const std::uint8_t> bytes, std::string& why, const PictureLimits& limits = {});

}  // namespace platform
