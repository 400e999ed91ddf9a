#include "puzzles/board.h"

#include <algorithm>
#include <charconv>

namespace puzzles {

int cellNumber(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  const char* b = name.data() + prefix.size();
  const char* e = name.data() + name.size();
  auto [p, ec] = std::from_chars(b, e, n);
  if (ec != std::errc{} || p != e || n < 1) return 0;
  return n;
}

platform::GlowFilter whiteGlow(bool inner) {
  platform::GlowFilter g;
  g.color = 0xffffff;
  g.alpha = 1;
  g.blurX = g.blurY = 10;
  g.strength = 2;
  g.inner = inner;
  return g;
}

bool symmetric(const std::vector<std::vector<int>>& nb) {
  const int n = static_cast<int>(nb.size()) - 1;
  for (int a = 1; a <= n; ++a)
    for (int b : nb[a]) {
      if (b < 1 || b > n) return false;
      if (b != a && std::find(nb[b].begin(), nb[b].end(), a) == nb[b].end()) return false;
    }
  return true;
}

}  // namespace puzzles
