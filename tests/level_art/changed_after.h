#pragma once
// A stage after the merge that changes what was laid out or drawn before
// it: the check after the merge must name the value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/source.h"

namespace level_art_test {

struct ChangeAfter {
  const char* what;
  std::string at;  // the value changed, as the check names it
  void (*change)(art::SourceDoc&);
};

// Each change made on a copy of `game`; `check(changed)` lists what it finds.
template <class Check>
void expectEachNamed(const art::SourceDoc& game, const std::vector<ChangeAfter>& changes, Check check) {
  for (const ChangeAfter& c : changes) {
    SCOPED_TRACE(c.what);
    art::SourceDoc changed = game;
    c.change(changed);
    const std::vector<std::string> unlike = check(changed);
    EXPECT_NE(std::find(unlike.begin(), unlike.end(), c.at), unlike.end()) << ::testing::PrintToString(unlike);
  }
}

}  // namespace level_art_test
