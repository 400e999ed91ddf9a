#pragma once
// The debug log: free-text diagnostic lines. Tests capture it to check that a
// fault was reported once and not silently swallowed.
//
// Lines often quote what came from outside (a save file, a package, a
// request), so every line is made safe here, before any sink sees it: bytes
// outside printable ASCII and the backslash become "\xNN", so no ESC, CR or
// LF can forge or rewrite a line, and a line is cut after kMaxLogLine
// characters.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/log_text.h"

namespace platform {

// Hands the sink safeLogText(line): escaped and cut.
void logLine(std::string_view line);

// Replaces the sink (stderr by default); returns the old one. An empty
// function restores stderr.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

// Keeps every line logged while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::string& text() const { return text_; }
  int count(std::string_view needle) const;

 private:
  std::string text_;
  LogSink previous_;
};

}  // namespace platform
