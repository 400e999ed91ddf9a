#pragma once
// What the server benchmarks share: a package folder with a 23 KB and a
// 5 MB package, and the percentiles of the fetch times they report.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "server/server.h"

namespace bench {

inline constexpr std::size_t kPackage = 23 * 1024;
inline constexpr std::size_t kBig = 5'000'000;

// Removed at the end.
struct Folder {
  std::filesystem::path path;
  Folder() {
    char tmpl[] = "/tmp/bf-server-bench-XXXXXX";
    path = ::mkdtemp(tmpl);
    std::ofstream(path / "velmora2.bfart", std::ios::binary) << std::string(kPackage, 'p');
    std::ofstream(path / "velmora5.bfart", std::ios::binary) << std::string(kBig, 'b');
  }
  // Starts `maker` on it with the default limits; false, the benchmark
  // skipped, when it does not start.
  bool serve(server::MakerServer& maker, benchmark::State& state) const {
    server::Config config;
    config.packageFolder = path.string();
    if (maker.start(config)) return true;
    state.SkipWithError(maker.lastError().c_str());
    return false;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The `p`-th percentile (0..100) of `ms`, which it reorders; 0 when empty.
inline double percentile(std::vector<double>& ms, int p) {
  if (ms.empty()) return 0;
  const auto at = std::min(ms.size() - 1, ms.size() * static_cast<std::size_t>(p) / 100);
  std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(at), ms.end());
  return ms[at];
}

}  // namespace bench
