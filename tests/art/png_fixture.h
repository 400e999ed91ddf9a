#pragma once
// PNG files made by hand: a header that declares any size, with or without a
// scrap of image data, as a picture bomb is made.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace png_fixture {

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return c ^ 0xffffffffu;
}

inline void put32(Bytes& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

inline void chunk(Bytes& b, std::string_view type, const Bytes& data) {
  put32(b, static_cast<std::uint32_t>(data.size()));
  std::size_t from = b.size();
  b.insert(b.end(), type.begin(), type.end());
  b.insert(b.end(), data.begin(), data.end());
  put32(b, crc32(b.data() + from, b.size() - from));
}

// Signature, IHDR (8-bit RGBA) declaring width x height, a small IDAT that
// holds far too little for that size, IEND; checksums right, so a decoder
// believes the header.
inline Bytes declaring(std::uint32_t width, std::uint32_t height) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  put32(ihdr, width);
  put32(ihdr, height);
  for (std::uint8_t v : {8, 6, 0, 0, 0}) ihdr.push_back(v);
  chunk(b, "IHDR", ihdr);
  // A stored (uncompressed) deflate block of one zero byte: row 0's filter.
  chunk(b, "IDAT", Bytes{0x78, 0x01, 0x01, 0x01, 0x00, 0xfe, 0xff, 0x00, 0x00, 0x01, 0x00, 0x01});
  chunk(b, "IEND", {});
  return b;
}

}  // namespace png_fixture
