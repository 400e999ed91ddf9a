/*
 * Reads the size a PNG declares from its first 33 bytes and judges it against given limits, with
 * no decoder involved. readPngHeader tests signature, length, chunk type and size in that order,
 * and the first failure supplies the reason. pictureSizeProblem takes the resulting header and
 * words a refusal, or returns an empty string.
 */
#include "platform/display/png_header.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kIhdrLength = 13;
// Signature, chunk length and type, the 13 data bytes, the chunk's CRC.
constexpr std::size_t kHeaderBytes = 8 + 8 + kIhdrLength + 4;
// PNG allows no dimension of 2^31 or more.
constexpr std::uint32_t kLargestDimension = 0x7fffffffu;

// Most significant byte first: 00 00 03 20 gives 800. The caller must ensure that at + 3 is inside
// b.
std::uint32_t bigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

}  // namespace

std::optional<PngHeader> readPngHeader(std::span<const std::uint8_t> bytes, std::string* why) {
  auto bad = [&](const char* reason) -> std::optional<PngHeader> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // The size test comes first because std::equal reads eight bytes unchecked. The cast matters
  // where char is signed: 0x89 would compare as -119 against 137.
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin(),
                  [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
    return bad("not a PNG file");
  if (bytes.size() < kHeaderBytes) return bad("its PNG header is cut short");
  if (bigEndian32(bytes, 8) != kIhdrLength || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
      bytes[15] != 'R')
    return bad("its PNG header (IHDR) is not the first chunk");
  PngHeader h{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
  if (h.width == 0 || h.height == 0 || h.width > kLargestDimension || h.height > kLargestDimension)
    return bad("its PNG header gives an impossible size");
  return h;
}

std::string pictureSizeProblem(const PngHeader& h, const PictureLimits& limits) {
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits.
  std::uint64_t pixels = std::uint64_t(h.width) * h.height;
  if (h.width <= limits.side && h.height <= limits.side && pixels <= limits.pixels) return {};
  return "it declares " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels; the limit is " +
         std::to_string(limits.side) + " a side and " + std::to_string(limits.pixels) + " in all";
}

}  // namespace platform
