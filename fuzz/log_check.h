#pragma once
// The fuzz targets' log sink: every line the code under test logs must come
// out escaped and cut, whatever bytes the input put into it.
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

namespace fuzzing {

inline void checkEveryLogLine() {
  static const bool set = [] {
    platform::setLogSink([](std::string_view line) {
      if (line.size() > platform::kMaxLogLine + 3) std::abort();
      for (char c : line)
        if (c < 0x20 || c >= 0x7f) std::abort();
    });
    return true;
  }();
  (void)set;
}

}  // namespace fuzzing
