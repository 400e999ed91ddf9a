// The level base under load: a scene change with all 34 slots held and 40
// parts on the frame, and a drop tested against 20 rules.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "art/loader.h"
#include "art/source.h"
#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "platform/storage/storage.h"
#include "tests/level_runtime/fakes.h"
#include "tests/level_runtime/standin_level.h"

namespace {

std::filesystem::path root() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

std::shared_ptr<platform::SymbolLibrary> load(const art::BuildOutput& out) {
  if (!out.contents) return nullptr;
  auto bytes = art::writePackage(*out.contents);
  return bytes ? art::loadPackage(std::span<const std::uint8_t>(*bytes)).library : nullptr;
}

// The stand-in level, its scenes padded to 40 parts, entered and resumed at
// "main1" with every slot held.
struct Bench {
  Bench() {
    std::ifstream in(root() / "tests/level_runtime/standin/package.json");
    nlohmann::json src = nlohmann::json::parse(in);
    src["symbols"]["gameMc"]["parts"].push_back(
        {{"name", "deco{i}"}, {"for", {{"i", {1, 20}}}}, {"size", {12, 12}}, {"on", "main1..main2"}});
    std::ostringstream text;
    text << src.dump();
    art = load(art::compileSource(text.str(), {}));
    appLib = load(art::compileSourceDir(root() / "assets/app"));
    shell = std::make_unique<testing_support::FakeShell>(p, appLib);
    platform::Object save{{"saved", "saved"}, {"labelname", "main1"}};
    for (int k = 1; k <= 34; ++k) save["inven" + std::to_string(k)] = platform::List{true, true, 1 + k % 3, "i2"};
    p.storage().write("g23velmora90.conf", save);
    auto screen = platform::Container::create();
    platform::Part game1 = p.display().root().addChild(screen);
    gameMc = game1.addChild(art->instantiate("gamecontainer")).find("gameMc");
    level = std::make_shared<standin::StandinLevel>();
    game1.addChild(std::static_pointer_cast<platform::DisplayObject>(level));
    level->init(gameMc, *shell, host);
    p.frames().step();
    gameMc.gotoAndStop("game");
    p.frames().step();
  }
  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> art, appLib;
  std::unique_ptr<testing_support::FakeShell> shell;
  testing_support::FakeHost host;
  platform::Part gameMc;
  std::shared_ptr<standin::StandinLevel> level;
};

void BM_SceneChangeFullInventory(benchmark::State& state) {
  Bench b;
  if (b.level->checkEmpyplace() != 0 || b.gameMc.numChildren() < 40) state.SkipWithError("set-up");
  bool flip = false;
  for (auto _ : state) {
    b.gameMc.gotoAndStop(flip ? "main1" : "main2");
    flip = !flip;
  }
}
BENCHMARK(BM_SceneChangeFullInventory);

void BM_DropAgainstTwentyRules(benchmark::State& state) {
  Bench b;
  b.gameMc.gotoAndStop("zoom4");
  b.level->data.dropRules.clear();
  // Every rule matches the view and the item; all but the target's frame hold,
  // so each drop walks all twenty.
  for (int i = 0; i < 20; ++i)
    b.level->data.dropRules.push_back(
        level_runtime::onFrame(level_runtime::itemUse("zoom4", 2, "i2_hit", "zm4_mc"), 2 + i));
  platform::Event e;
  for (auto _ : state) {
    b.level->clicked = true;
    b.level->globalMc = b.level->slot(1);
    b.level->upFun(e);
  }
}
BENCHMARK(BM_DropAgainstTwentyRules);

}  // namespace
