/*
 * Small helpers on request and answer text: multipart boundaries, content types, header checks and
 * path decoding. They share no state; only decodePath changes its argument.
 */
#include "server/request_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

namespace server {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string randomBoundary() {
  std::random_device rd;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string b = "bf-";
  for (int i = 0; i < 24; ++i) b += "0123456789abcdef"[hex(rd)];
  return b;
}

std::string contentTypeOf(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

bool badHeaderName(std::string_view name) {
  if (name.empty()) return true;
  return std::any_of(name.begin(), name.end(), [](char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return u <= 0x20 || u == 0x7f;
  });
}

bool badHeaderValue(std::string_view value) {
  return std::any_of(value.begin(), value.end(), [](char ch) {
    // Unsigned, so bytes from 0x80 up pass instead of comparing as negative.
    const auto u = static_cast<unsigned char>(ch);
    return (u < 0x20 && u != '\t') || u == 0x7f;
  });
}

std::size_t decodePath(char* s) {
  char* out = s;
  for (const char* in = s; *in;) {
    const int hi = in[0] == '%' ? hexDigit(in[1]) : -1;
    // in[2] is read only after in[1] proved a hex digit, so a path ending in "%" or "%4" is not
    // read past its NUL.
    const int lo = hi >= 0 ? hexDigit(in[2]) : -1;
    // One pass only: "%252e" becomes "%2e" and is not decoded again.
    if (lo >= 0 && (hi | lo) != 0) {
      *out++ = static_cast<char>(hi * 16 + lo);
      in += 3;
    } else {
      *out++ = *in++;
    }
  }
  *out = '\0';
  return static_cast<std::size_t>(out - s);
}

}  // namespace server
