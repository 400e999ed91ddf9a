/*
 * Escapes each diagnostic line and sends it to one shared sink, or to stderr when none is set;
 * nested captures must end in reverse order.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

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
  // Moving on by one character counts overlapping matches: "aa" is found twice in "aaa".
  for (size_t pos = text_.find(needle); pos != std::string::npos; pos = text_.find(needle, pos + 1)) ++n;
  return n;
}

}  // namespace platform
