// A built art package plays in the headless runner: scripted go-tos and taps
// reach the parts the package places, through the real hit test.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner.h"
#include "art/loader.h"
#include "platform/headless/headless_platform.h"

namespace {

using platform::EventType;
using platform::Part;

TEST(PackageInRunner, SampleLevelTakesGoTosAndTaps) {
  auto loaded = art::loadPackage(std::filesystem::path(BF_BUILD_DIR) / "packages" / "velmora_sample.bfart");
  ASSERT_TRUE(loaded.ok()) << loaded.error->message;
  platform::HeadlessPlatform p;
  Part top = p.display().root().addChild(loaded.library->instantiate("gamecontainer"));
  // Script paths are walked by name from the stage root, so gamecontainer/gameMc resolves only
  // once the instance has this name.
  top.raw()->name = "gamecontainer";
  Part game = top.part("gameMc");
  ASSERT_TRUE(game.exists());

  // What a level does with its art: handlers on labels, taps that move on.
  std::vector<std::string> shown;
  for (const char* label : {"start", "game", "main1", "zoom1"})
    game.bindFrame(label, [&shown, &game] { shown.push_back(game.currentLabel()); });
  // Binding main1 here takes the place of the loop's handler for that label. If both ran, a visit
  // would be recorded twice and the list compared at the end would not match.
  game.bindFrame("main1", [&shown, game] {
    shown.push_back("main1");
    game.part("zoom1").on(EventType::Click, "open", [game](platform::Event&) { game.gotoAndStop("zoom1"); });
  });
  game.bindFrame("zoom1", [&shown, game] {
    shown.push_back("zoom1");
    // A tap moves the dial one frame on, so the script's three taps take it from frame 1 to frame
    // 4.
    game.part("dial2").on(EventType::Click, "turn", [game](platform::Event&) { game.part("dial2").nextFrame(); });
    game.part("closeBtn").on(EventType::Click, "close", [game](platform::Event&) { game.gotoAndStop("main1"); });
  });

  app::Runner runner(p.display(), p.frames(), p.clock());
  // The 1 is the number of words split off before the rest of the line becomes one argument: for
  // goto gamecontainer/gameMc main1, a[0] is the path and a[1] the label. A returned text fails
  // the line, nullopt passes it.
  runner.addVerb("goto", 1, [&runner](const app::Runner::Args& a) -> std::optional<std::string> {
    if (a.size() != 2) return "goto PATH LABEL";
    Part target = runner.resolve(a[0]);
    if (!target.hasLabel(a[1])) return a[0] + " has no label " + a[1];
    target.gotoAndStop(a[1]);
    return std::nullopt;
  });
  std::istringstream script(
      "goto gamecontainer/gameMc main1\n"
      "expect label gamecontainer/gameMc main1\n"
      "expect visible gamecontainer/gameMc/door\n"
      "tap gamecontainer/gameMc/zoom1\n"
      "expect label gamecontainer/gameMc zoom1\n"
      "expect hidden gamecontainer/gameMc/door\n"
      "tap gamecontainer/gameMc/dial2 x3\n"
      "expect frame gamecontainer/gameMc/dial2 4\n"
      "tap gamecontainer/gameMc/closeBtn\n"
      "expect label gamecontainer/gameMc main1\n");
  auto r = runner.run(script);
  EXPECT_TRUE(r.ok) << r.report();
  // One entry for the goto, one for the tap on zoom1 and one for the return through closeBtn.
  EXPECT_EQ(shown, (std::vector<std::string>{"main1", "zoom1", "main1"}));
}

}  // namespace
