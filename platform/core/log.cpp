#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

std::string safeLogText(std::string_view text, std::size_t cap) {
  std::string out;
  out.reserve(std::min(text.size(), cap) + 3);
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

void logLine(std::string_view line) {
  const std::string safe = safeLogText(line);
  if (sink()) {
    sink()(safe);
    return;
  }
  std::fprintf(stderr, "[brackenfold] %s\n", safe.c_str());
}

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

LogCapture::LogCapture() {
  previous_ = setLogSink([this](std::string_view l) {
    text_.append(l);
    text_.push_back('\n');
  });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

int LogCapture::count(std::string_view needle) const {
  int n = 0;
  for (size_t pos = text_.find(needle); pos != std::string::npos; pos = text_.find(needle, pos + 1)) ++n;
  return n;
}

}  // namespace platform
