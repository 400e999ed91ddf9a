// Loading art packages: a level-sized one made here, and the sample level.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/loader.h"
#include "art/placeholder_sound.h"
#include "art/source.h"

namespace {

std::string named(const char* base, int n) {
  std::string s = base;
  s += std::to_string(n);
  return s;
}

// About what a level holds: 250 symbols, 2,000 frames between them, a main
// timeline with a few hundred parts over its scenes, buttons and slots.
platform::Bytes levelSizedPackage() {
  // The counts below add up: 200 leaves, 48 clips, gameMc and gamecontainer make the 250 symbols.
  art::PackageContents c;
  c.manifest.name = "bench";
  c.manifest.root = "gamecontainer";
  auto& syms = c.manifest.symbols;
  const int kLeaves = 200, kClips = 48;
  for (int i = 0; i < kLeaves; ++i) {
    platform::Symbol s;
    s.className = named("leaf", i);
    // Every fourth leaf has 5 frames: 50 x 5 + 150 x 2 = 550.
    s.frameCount = i % 4 == 0 ? 5 : 2;  // some dials, most two-state buttons
    s.look.shape = platform::ShapeKind::Rect;
    s.look.box = {0, 0, 60, 40};
    s.look.label = s.className;
    for (int f = 1; f <= s.frameCount; ++f) s.look.frameCaptions.push_back(std::to_string(f));
    syms.push_back(std::move(s));
  }
  for (int i = 0; i < kClips; ++i) {
    platform::Symbol s;
    s.className = named("clip", i);
    s.frameCount = 20;
    for (int l = 0; l < 4; ++l) s.labels.push_back({l * 5 + 1, named("l", l)});
    // Leaves are dealt out in turn and wrap round: clip0 takes leaf0 to leaf11, clip16 takes
    // leaf192 to leaf199 and then leaf0 to leaf3.
    for (int p = 0; p < 12; ++p)
      s.placements.push_back({named("p", p), named("leaf", (i * 12 + p) % kLeaves), 1 + p % 5,
                              20 - p % 3, {p * 10.0, p * 5.0, 1, 1, 0, 1}, true});
    syms.push_back(std::move(s));
  }
  platform::Symbol game;
  game.className = "gameMc";
  game.frameCount = 489;  // 550 in the leaves, 960 in the clips, 1 on top: 2,000 in all
  for (int l = 0; l < 75 && l < game.frameCount; ++l) game.labels.push_back({l * 4 + 1, named("zoom", l)});
  for (int p = 0; p < 1200; ++p) {
    // Each part lasts four frames, cut off at the end of the timeline. As 7 and 489 share no
    // factor, the starts spread over all the frames, which leaves roughly ten parts on each.
    int first = 1 + (p * 7) % game.frameCount;
    // Two parts in three are leaves. The rest are clips, and as p is then a multiple of 3, only
    // every third clip is placed here.
    game.placements.push_back({named("part", p),
                               p % 3 ? named("leaf", p % kLeaves) : named("clip", p % kClips), first,
                               std::min(game.frameCount, first + 3), {double(p % 700), double(p % 400), 1, 1, 0, 1},
                               true});
  }
  syms.push_back(std::move(game));
  platform::Symbol top;
  top.className = "gamecontainer";
  top.placements.push_back({"gameMc", "gameMc", 1, 1, {}, true});
  syms.push_back(std::move(top));
  for (const auto& n : art::levelSounds()) c.sounds.push_back({n, ".wav", art::placeholderSound(n)});
  return art::writePackage(c).value();
}

void BM_LoadLevelSizedPackage(benchmark::State& state) {
  // Built once outside the timed loop, so that loading is measured without the building; freeing
  // each result at the end of its pass is timed too.
  const auto bytes = levelSizedPackage();
  for (auto _ : state) {
    auto r = art::loadPackage(std::span<const std::uint8_t>(bytes));
    if (!r.ok()) state.SkipWithError(r.error->message.c_str());
    // Keeps the compiler from dropping work whose result is otherwise unused.
    benchmark::DoNotOptimize(r.library);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadLevelSizedPackage)->Unit(benchmark::kMillisecond);

// Finds the assets from the path this file was compiled under, so the source tree must still be
// there at run time. A folder without a source file, or with one that does not compile, marks the
// benchmark as skipped with a message.
void loadSource(benchmark::State& state, const char* folder) {
  auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / folder;
  if (!std::filesystem::exists(dir / art::kSourceFile)) {
    state.SkipWithError("no package source there yet");
    return;
  }
  auto built = art::compileSourceDir(dir);
  if (!built.contents) {
    state.SkipWithError("source does not build");
    return;
  }
  const auto bytes = art::writePackage(*built.contents).value();
  for (auto _ : state) {
    auto r = art::loadPackage(std::span<const std::uint8_t>(bytes));
    if (!r.ok()) state.SkipWithError(r.error->message.c_str());
    benchmark::DoNotOptimize(r.library);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
void BM_LoadSamplePackage(benchmark::State& state) { loadSource(state, "sample_level"); }
void BM_LoadAppPackage(benchmark::State& state) { loadSource(state, "app"); }
BENCHMARK(BM_LoadSamplePackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAppPackage)->Unit(benchmark::kMillisecond);

}  // namespace
