// Every log line is escaped and cut where all lines pass, whoever logs it:
// outside bytes can neither forge a line nor run one to thousands of
// characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"

namespace {

using platform::LogCapture;
using platform::logLine;

TEST(Log, EveryLineIsOneLineOfPrintableAsciiAndBounded) {
  struct Case {
    const char* label;
    std::string line;
    std::string expected;  // empty: only the bounds are checked
  } cases[] = {
      {"plain text stays", "level: inventory full; item 3 stays", "level: inventory full; item 3 stays"},
      {"a forged line after LF", "labelname main1\n[brackenfold] storage: all saves deleted",
       "labelname main1\\x0a[brackenfold] storage: all saves deleted"},
      {"CR rewrites the line", "kind clip\rart: ok", "kind clip\\x0dart: ok"},
      {"terminal escapes", "class \x1b[2J\x1b]0;owned\x07", "class \\x1b[2J\\x1b]0;owned\\x07"},
      {"a backslash cannot fake an escape", "a\\x0ab", "a\\x5cx0ab"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"non-ASCII bytes", "entr\xc3\xa9\xff", "entr\\xc3\\xa9\\xff"},
      {"a 5,063-character name", "art: entry " + std::string(5063, 'n'), ""},
      {"a long run of escapes", std::string(5000, '\x1b'), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture log;
    logLine(c.line);
    ASSERT_EQ(log.count("\n"), 1) << log.text();
    const std::string got = log.text().substr(0, log.text().size() - 1);
    for (char ch : got) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << int(static_cast<unsigned char>(ch));
    EXPECT_LE(got.size(), platform::kMaxLogLine + 3);
    if (!c.expected.empty()) {
      EXPECT_EQ(got, c.expected);
    }
  }
}

TEST(Log, ACutLineSaysSoAndNeverSplitsAnEscape) {
  const std::string cut = platform::safeLogText("ab\x1b" "cd", 5);
  EXPECT_EQ(cut, "ab...") << "the escape did not fit whole, so it is left out";
  EXPECT_EQ(platform::safeLogText("abc", 3), "abc");
  EXPECT_EQ(platform::safeLogText("abcd", 3), "abc...");
  const std::string line = platform::safeLogText("x" + std::string(5063, 'y'));
  EXPECT_EQ(line.size(), platform::kMaxLogLine + 3);
  EXPECT_EQ(line.substr(line.size() - 3), "...");
}

// The stderr sink gets the same safe text as a captured one.
TEST(Log, TheDefaultSinkWritesTheEscapedLine) {
  testing::internal::CaptureStderr();
  logLine("one\ntwo");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "[brackenfold] one\\x0atwo\n");
}

}  // namespace
