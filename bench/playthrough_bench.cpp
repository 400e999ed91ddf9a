// A whole play-through through the headless runner: level 1 as a new game,
// from the app's start to its congratulation screen, against the game time
// it covers. Saves are kept in memory; the maker's server is the embedded
// one on loopback, so its answers cross a real socket.
//
// Then the play-through's big costs on their own, on level 1's own package
// and save: reading the package (and its manifest alone), what the level's
// code drives (its entry checks the package against it), making the parts of
// every scene, and encoding the level's save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless.h"
#include "art/loader.h"
#include "art/manifest.h"
#include "art/zip_io.h"
#include "levels/registry.h"
#include "platform/core/log.h"
#include "platform/display/display_object.h"
#include "platform/storage/memory_storage.h"
#include "platform/storage/object_codec.h"

namespace {

std::filesystem::path root() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }
std::filesystem::path buildDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::string readAll(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  ok = in && !bytes.str().empty();
  return bytes.str();
}

const char* kLevel1Save = "g23velmora1.conf";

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
  double startupS = 0, gameS = 0, playS = 0, saves = 0;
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
    if (auto* memory = dynamic_cast<platform::MemoryStorage*>(&session.platform().storage()))
      saves += static_cast<double>(memory->writeCount());
  }
  const auto n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters["game_s"] = gameS / n;
  state.counters["startup_ms"] = startupS / n * 1000;
  // Save files written in one play-through, each one a whole encode.
  state.counters["saves"] = saves / n;
  // How many times faster than the game's own clock, start-up aside.
  state.counters["x_game_clock"] = playS > 0 ? gameS / playS : 0;
}
BENCHMARK(BM_Level1NewGamePlaythrough)->UseManualTime()->Unit(benchmark::kMillisecond);

// Level 1's package from its bytes to a linked library, as the level select
// does once per entry into the level.
void BM_Level1PackageParse(benchmark::State& state) {
  bool ok = false;
  const std::string bytes = readAll(buildDir() / "Asset" / art::levelPackageName(1), ok);
  if (!ok) state.SkipWithError("no level 1 package in the build");
  for (auto _ : state) {
    auto r = art::loadPackage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!r.ok()) {
      state.SkipWithError(r.error->message.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.library);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Level1PackageParse)->Unit(benchmark::kMillisecond);

// Level 1's manifest alone, from its text to the symbols, as the package
// read above does it between the archive and the linking.
void BM_Level1ManifestParse(benchmark::State& state) {
  bool ok = false;
  const std::string bytes = readAll(buildDir() / "Asset" / art::levelPackageName(1), ok);
  std::vector<art::ZipEntry> entries;
  const art::Limits limits;
  if (ok) ok = !art::readZip(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), limits, entries);
  const auto manifest = std::find_if(entries.begin(), entries.end(), [](const art::ZipEntry& e) { return e.name == art::kManifestEntry; });
  if (!ok || manifest == entries.end()) {
    state.SkipWithError("no level 1 manifest in the build");
    return;
  }
  const std::string_view text(reinterpret_cast<const char*>(manifest->data.data()), manifest->data.size());
  for (auto _ : state) {
    art::Manifest m;
    if (auto error = art::parseManifest(text, limits, m)) {
      state.SkipWithError(error->message.c_str());
      break;
    }
    benchmark::DoNotOptimize(m);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Level1ManifestParse)->Unit(benchmark::kMillisecond);

// What level 1's code drives, derived from its tables at each entry into the
// level before its package is checked.
void BM_Level1ContractDerivation(benchmark::State& state) {
  auto level = levels::makeLevel(1);
  if (!level) {
    state.SkipWithError("no level 1");
    return;
  }
  double parts = 0;
  for (auto _ : state) {
    art::Contract contract = level->artContract();
    parts = 0;
    for (const auto& f : contract.frames) parts += static_cast<double>(f.parts.size());
    benchmark::DoNotOptimize(contract);
  }
  state.counters["parts"] = parts;
}
BENCHMARK(BM_Level1ContractDerivation)->Unit(benchmark::kMicrosecond);

// Every part of level 1's art made once: its top clip, then its game clip
// shown on each labelled frame in turn, each frame's parts made and the last
// frame's dropped, and the nested clips walked through their frames too.
void BM_Level1PartCreation(benchmark::State& state) {
  bool ok = false;
  const std::string bytes = readAll(buildDir() / "Asset" / art::levelPackageName(1), ok);
  auto r = art::loadPackage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!ok || !r.ok()) {
    state.SkipWithError("no usable level 1 package in the build");
    return;
  }
  platform::LogCapture quiet;
  double parts = 0;
  for (auto _ : state) {
    auto top = r.library->instantiate(r.root.empty() ? std::string("gamecontainer") : r.root);
    auto* game = static_cast<platform::Container*>(top.get())->childByName("gameMc");
    auto* clip = game ? game->asClip() : nullptr;
    if (!clip) {
      state.SkipWithError("no gamecontainer/gameMc clip");
      break;
    }
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      clip->gotoAndStop(f);
      for (const auto& c : clip->children())
        if (platform::Clip* sub = c->asClip())
          for (int g = 2; g <= sub->totalFrames(); ++g) sub->gotoAndStop(g);
      parts += static_cast<double>(clip->numChildren());
    }
    benchmark::DoNotOptimize(top);
  }
  state.counters["scene_parts"] = benchmark::Counter(parts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Level1PartCreation)->Unit(benchmark::kMillisecond);

// Level 1's save as the play-through leaves it just before its last board,
// encoded as every save writes it.
void BM_Level1SaveEncode(benchmark::State& state) {
  bool ok = false;
  const std::string script = readAll(root() / "levels/level01/playthrough/level01_new.script", ok);
  // Up to the last board's entry, while the save still holds the whole level.
  const auto cut = script.find("expect label level zoom62");
  if (!ok || cut == std::string::npos) {
    state.SkipWithError("cannot read the play-through");
    return;
  }
  platform::Object record;
  {
    platform::LogCapture quiet;
    app::HeadlessSession session(app::Options{});
    std::istringstream lines(script.substr(0, cut));
    app::RunResult r = session.runner().run(lines);
    auto* memory = dynamic_cast<platform::MemoryStorage*>(&session.platform().storage());
    auto raw = memory ? memory->raw(kLevel1Save) : std::nullopt;
    auto decoded = raw ? platform::decodeObject(*raw) : std::nullopt;
    if (!session.started() || !r.ok || !decoded) {
      state.SkipWithError(("the play-through left no level 1 save: " + r.report()).c_str());
      return;
    }
    record = std::move(*decoded);
  }
  std::size_t size = 0;
  for (auto _ : state) {
    auto text = platform::encodeObject(record);
    size = text ? text->size() : 0;
    benchmark::DoNotOptimize(text);
  }
  state.counters["keys"] = static_cast<double>(record.size());
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_Level1SaveEncode)->Unit(benchmark::kMicrosecond);

}  // namespace
