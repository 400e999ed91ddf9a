// A whole play-through through the headless runner: level 1 as a new game,
// from the app's start to its congratulation screen, against the game time
// it covers. Saves are kept in memory; the maker's server is the embedded
// one on loopback, so its answers cross a real socket.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless.h"
#include "platform/core/log.h"

namespace {

std::filesystem::path root() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

void BM_Level1NewGamePlaythrough(benchmark::State& state) {
  const std::filesystem::path path = root() / "levels/level01/playthrough/level01_new.script";
  std::ifstream in(path);
  std::stringstream script;
  script << in.rdbuf();
  // An empty script passes at once and the benchmark would never end; with
  // the error the loop below is not entered.
  if (!in || script.str().empty()) state.SkipWithError(("cannot read the play-through " + path.string()).c_str());
  // The game's diagnostics (a missing save on a fresh start) are expected.
  platform::LogCapture quiet;
  using Clock = std::chrono::steady_clock;
  double startupS = 0, gameS = 0, playS = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    app::HeadlessSession session(app::Options{});
    const auto t1 = Clock::now();
    std::istringstream lines(script.str());
    app::RunResult r = session.runner().run(lines);
    const auto t2 = Clock::now();
    if (!session.started() || !r.ok) {
      state.SkipWithError(("the play-through failed: " + r.report()).c_str());
      break;
    }
    const double play = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(play);
    startupS += std::chrono::duration<double>(t1 - t0).count();
    playS += play;
    gameS += session.platform().clock().now() / 1000.0;
  }
  const auto n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters["game_s"] = gameS / n;
  state.counters["startup_ms"] = startupS / n * 1000;
  // How many times faster than the game's own clock, start-up aside.
  state.counters["x_game_clock"] = playS > 0 ? gameS / playS : 0;
}
BENCHMARK(BM_Level1NewGamePlaythrough)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
