// The pause pop-up takes every tap: while it shows, touches on the board
// around it reach nothing of the level.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/platform_verbs.h"
#include "app/runner.h"
#include "level_runtime/vgamecontainer.h"
#include "platform/headless/headless_platform.h"

namespace {

using platform::Part;

class PausedBoard : public ::testing::Test {
 protected:
  PausedBoard() : game_(p_, app::Options{}), runner_(p_.display(), p_.frames(), p_.clock()) {
    started_ = game_.start();
    app::addPlatformVerbs(runner_, p_, nullptr);
    game_.addRunnerVerbs(runner_);
  }

  void play(const std::string& line) {
    app::RunResult r = runner_.runLine(line);
    ASSERT_TRUE(r.ok) << r.report();
  }

  // Level 1's play-through from app start up to its first board.
  void toFirstBoard() {
    ASSERT_TRUE(started_);
    const auto tree = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::ifstream script(tree / "levels" / "level01" / "playthrough" / "level01_new.script");
    ASSERT_TRUE(script) << "level 1's play-through";
    for (std::string line; std::getline(script, line);) {
      if (line == "expect label level start") awaitTitle();
      play(line);
      if (HasFatalFailure() || line == "expect label level zoom61") return;
    }
    FAIL() << "the play-through never opens zoom61";
  }

  // The package is read on a worker thread: bounded real waits for it.
  void awaitTitle() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (runner_.resolve("level").currentLabel() != "start" && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      p_.frames().step();
    }
  }

  // Every part of the board: where it is, what frame it shows, whether it shows.
  static void describe(const Part& part, std::ostringstream& out) {
    out << part.name() << "@" << part.x() << "," << part.y() << "#" << part.currentFrame()
        << (part.visible() ? "" : "-") << "\n";
    for (size_t i = 0; i < part.numChildren(); ++i) describe(part.childAt(i), out);
  }
  std::string board() {
    std::ostringstream out;
    describe(runner_.resolve("level/puzz61"), out);
    return out.str();
  }

  // A touch where the part is drawn, as a player's finger would land,
  // whatever lies over it.
  void touch(const Part& part) {
    const platform::Point c = part.centreOnStage();
    p_.display().post(platform::Stage::PointerKind::Down, c);
    p_.display().post(platform::Stage::PointerKind::Up, c);
    runner_.settle();
  }

  platform::HeadlessPlatform p_;
  app::Game game_;
  app::Runner runner_;
  bool started_ = false;
};

TEST_F(PausedBoard, TapsOnTheBoardChangeNothingUntilContinue) {
  toFirstBoard();
  if (HasFatalFailure()) return;
  Part popup = game_.shell()->popupmc();
  ASSERT_FALSE(popup.visible());
  Part puzzle = runner_.resolve("level/puzz61");
  ASSERT_TRUE(puzzle);
  Part first = runner_.resolve("level/puzz61/i5");
  ASSERT_TRUE(first) << "the play-through's first move";

  // A minute without input pauses the level.
  p_.frames().advance(61'000);
  ASSERT_TRUE(popup.visible());
  const std::string before = board();
  std::vector<Part> targets;
  for (size_t i = 0; i < puzzle.numChildren(); ++i) targets.push_back(puzzle.childAt(i));
  for (const char* n : {"level/hint_btn", "level/skip_btn", "level/closeBtn"})
    if (Part b = runner_.resolve(n); b && b.visible()) targets.push_back(b);
  const platform::Rect resume = popup.find("continu").bounds();
  for (const Part& t : targets) {
    // A touch on the pop-up's own button resumes, as it should.
    if (resume.contains(t.centreOnStage())) continue;
    SCOPED_TRACE(t.path());
    const auto why = runner_.tappable(t, t.path());
    EXPECT_TRUE(why && why->find("covered by") != std::string::npos) << (why ? *why : "reachable under the pop-up");
    touch(t);
  }
  EXPECT_EQ(board(), before);
  EXPECT_EQ(runner_.resolve("level").currentLabel(), "zoom61");
  EXPECT_TRUE(popup.visible());
  EXPECT_TRUE(runner_.resolve("level").prop("pausevar").asBool()) << "the clock stays stopped";

  // Continue gives the board back: the play-through's first move now moves it.
  touch(popup.find("continu"));
  EXPECT_FALSE(popup.visible());
  play("tap level/puzz61/i5");
  play("tap level/puzz61/i2");
  EXPECT_NE(board(), before);
}

}  // namespace
