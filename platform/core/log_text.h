#pragma once
// Text that quotes what came from outside (a save file, a package, a
// request), made safe for a log line: bytes outside printable ASCII and the
// backslash become "\xNN", so no ESC, CR or LF can forge or rewrite a line,
// and the result is cut to `cap` characters with "..." after it when
// anything was left out. Header-only, so the standalone server uses the
// same rule as the game's log.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kMaxLogLine = 1000;

inline std::string safeLogText(std::string_view text, std::size_t cap = kMaxLogLine) {
  std::string out;
  out.reserve((text.size() < cap ? text.size() : cap) + 3);
  std::size_t used = 0;
  for (; used < text.size(); ++used) {
    auto u = static_cast<unsigned char>(text[used]);
    const bool plain = u >= 0x20 && u < 0x7f && u != '\\';
    const std::size_t width = plain ? 1 : 4;
    if (out.size() + width > cap) break;
    if (plain) {
      out += static_cast<char>(u);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", u);
      out += buf;
    }
  }
  if (used < text.size()) out += "...";
  return out;
}

}  // namespace platform
