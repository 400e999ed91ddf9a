#pragma once
// The size a PNG picture declares in its header, read without decoding it: a
// 27 KB file may claim 30,000 x 30,000 pixels, and the decoder would take
// 3.5 GB for it before anyone could say no.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// The largest picture the game decodes. The stage is 800 x 480; art far
// beyond that is a mistake or an attack.
struct PictureLimits {
  std::uint32_t side = 4096;              // width and height each
  std::uint64_t pixels = 4096ull * 2048;  // width x height: 32 MB once decoded
};

struct PngHeader {
  std::uint32_t width = 0, height = 0;
};

// The PNG signature and the IHDR chunk that must follow it. Null, with the
// reason in *why, when the bytes do not start that way.
std::optional<PngHeader> readPngHeader(std::span<const std::uint8_t> bytes, std::string* why = nullptr);

// Why a picture of that size may not be decoded; empty when it may.
std::string pictureSizeProblem(const PngHeader& header, const PictureLimits& limits);

}  // namespace platform
