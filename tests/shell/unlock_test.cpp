// The level-unlock panel in the real game, reached, closed and reopened every
// way the player can: whatever the order, coins leave the balance only in the
// write that opens the level they pay for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/headless.h"
#include "level_select/level_select_screen.h"
#include "platform/core/log.h"
#include "shell/app_shell.h"

namespace {

// Both prefixes end in a slash so that a child's name can be appended directly, as in kUnlock +
// "btnConfirm".
const char* const kUnlock = "mcLevelSectionContainer/mcLevelSection/";
const char* const kEarn = "mcEarnCoinsContainer/mcEarnCoins/";

// One thing the player does; false when it could not be done.
struct Step {
  std::string what;
  std::function<bool()> run;
};

// Steps drive the game through the script runner, while onFile() reads the save behind the shell's
// back, so a test can compare what the game holds with what it has stored. begin() must succeed
// before the other helpers are used, since session is empty until then.
class UnlockPanel : public ::testing::Test {
 protected:
  // A fresh game on the level list with that balance.
  bool begin(std::int64_t coins) {
    // The new session is built before the assignment destroys the previous row's, so the two
    // overlap briefly.
    session = std::make_unique<app::HeadlessSession>(app::Options{});
    if (!session->started()) return false;
    for (const char* line : {"wait 5000", "tap Titlecontinue", "tap gift_Mc/closebtn"})
      if (!runLine(line)) return false;
    // Fixing the draw at its lower bound keeps the sums exact: 60 coins plus a gift make 160, and
    // one level at 100 leaves 60.
    shell().setRandom([](int lo, int) { return lo; });  // every gift pays 100
    shell().setTotalCoins(coins);
    shell().updateCoins();
    return runLine("tap mcGame1");
  }
  shell::AppShell& shell() { return *session->game().shell(); }
  bool runLine(const std::string& line) {
    app::RunResult r = session->runner().runLine(line);
    // A non-fatal check, because gtest's ASSERT macros cannot be used in a function returning
    // bool; callers stop on the false result instead.
    EXPECT_TRUE(r.ok) << r.report();
    return r.ok;
  }
  bool shown(const std::string& path) {
    platform::Part x = session->runner().resolve(path);
    // A path that resolves to nothing counts as hidden, and testing x first keeps raw() from being
    // used on an empty part.
    return x && x.raw()->visibleOnStage();
  }
  Step line(const std::string& l) {
    // The text is captured by value because the step outlives the argument. The session is looked
    // up when the step runs, which matters because the rows are built before begin() has made one.
    return {l, [this, l] { return runLine(l); }};
  }
  // The unlock panel's confirm, when the panel is there to be pressed.
  Step confirmIfShown() {
    return {"confirm if shown", [this] {
              // A hidden panel is a success without a tap, so the row's opened set tells the cases
              // apart: {3} where the confirm had to happen, {} where it must not.
              return !shown("mcLevelSectionContainer") || runLine(std::string("tap ") + kUnlock + "btnConfirm");
            }};
  }
  // Level 1 entered from the list, finished and left again.
  Step finishLevelOne() {
    return {"level 1 played and finished", [this] {
              for (const char* l : {"tap game1/icon_clip1/a1", "expect label level start", "tap level/btnPlay",
                                    "wait 1000"})
                if (!runLine(l)) return false;
              platform::Part art = shell().currentGameMc();
              if (!art.onStage()) return false;
              // The ending is staged instead of played: label and flag are set first, then the
              // level screen is called. The handle in art is kept so that the step can prove, 100
              // ms later, that the level has left the stage.
              art.gotoAndStop("cong");
              art.setProp("removegame", platform::Value(true));
              shell().levelScreen()->rootcallfunction();
              return runLine("wait 100") && !art.onStage();
            }};
  }

  struct OnFile {
    std::int64_t coins = 0;
    std::set<int> open;  // levels 2..7 with their open flag
  };
  OnFile onFile() {
    OnFile f;
    auto save = session->platform().storage().read(shell::kAppSaveFile);
    if (!save) return f;
    // A save without tcoin gives -1, which no balance of zero or more matches; a missing save
    // gives 0 coins and no open levels.
    f.coins = save->count("tcoin") ? save->at("tcoin").asInt(-1) : -1;
    for (int n = 2; n <= 7; ++n) {
      auto it = save->find("isSWaitingTimeRemove_level_" + std::to_string(n));
      if (it != save->end() && it->second.asBool(false)) f.open.insert(n);
    }
    return f;
  }

  // Declared before session, so it is destroyed after it and still exists while the session shuts
  // down.
  platform::LogCapture quiet;
  std::unique_ptr<app::HeadlessSession> session;
};

TEST_F(UnlockPanel, CoinsAndTheLevelsOpenFlagMoveTogether) {
  auto tap = [this](const std::string& path) { return line("tap " + path); };
  const std::string unlock = kUnlock, earn = kEarn;
  struct Row {
    const char* name;
    std::int64_t coins;
    std::vector<Step> steps;
    std::set<int> opened;  // at the end
    // This is the earn panel; the unlock panel has to be hidden at the end of every row.
    bool panelShown;       // at the end
  };
  const Step level3 = tap("game1/icon_clip1/a3"), level4 = tap("game1/icon_clip1/a4");
  const Step confirm = tap(unlock + "btnConfirm"), close = tap(unlock + "btnClose");
  const Step gift = tap(earn + "mcGiftBox/btnGiftBox"), earnClose = tap(earn + "btnClose");
  // Payment needs the clock to move, so steps placed between gift and giftPays happen while the
  // gift is still pending.
  const Step giftPays = line("wait 4000"), videoPays = line("wait 6000");
  const Step back = line("key back");
  // Rows starting below 100 cannot pay at the first confirm, which leads to the earn panel
  // instead; a later confirm pays once the reward is in.
  Row rows[] = {
      {"the gift pays after the panel was closed and shown again",
       60, {level3, confirm, gift, earnClose, level3, close, giftPays, confirmIfShown()}, {}, false},
      {"the gift returns to the panel", 60, {level3, confirm, gift, giftPays, confirm}, {3}, false},
      {"the gift returns to the panel, then it is closed", 60, {level3, confirm, gift, giftPays, close}, {}, false},
      {"the gift pays after the earn panel was closed", 60, {level3, confirm, gift, earnClose, giftPays,
                                                             confirmIfShown()}, {3}, false},
      {"the gift pays while the panel shows another level",
       60, {level3, confirm, gift, earnClose, level4, giftPays, confirm}, {4}, false},
      {"a video from the panel turns it", 80, {level3, tap(unlock + "mcWatchVideo"), videoPays, confirm}, {3}, false},
      {"a video from the earn panel returns to it", 80, {level3, confirm, tap(earn + "mcWatchVideo"), videoPays,
                                                         confirm}, {3}, false},
      {"the share offer returns to the panel", 60, {level3, confirm, tap(earn + "mcTwitterShare/btnTwitterShare"),
                                                    confirm}, {3}, false},
      {"the share offer from the earn button after a detour",
       60, {level3, confirm, earnClose, tap("game1/earnbtn"), tap(earn + "mcTwitterShare/btnTwitterShare"),
            confirmIfShown()}, {}, true},
      {"closed with enough coins", 110, {level3, close}, {}, false},
      {"closed, shown again and paid", 110, {level3, close, level3, confirm}, {3}, false},
      {"the back key on every panel",
       60, {line("arch arm"), level3, back, back, confirm, back, back,
            tap(earn + "mcTwitterShare/btnTwitterShare"), back, back, confirm}, {3}, false},
      {"the back key while a gift opens after the panel was closed",
       60, {line("arch arm"), level3, confirm, gift, earnClose, level3, close, back, giftPays, back,
            confirmIfShown()}, {}, false},
      {"a level finished while a gift opens",
       60, {level3, confirm, gift, earnClose, finishLevelOne(), giftPays, confirmIfShown()}, {3}, false},
      {"a level finished after the panel was closed",
       60, {level3, confirm, gift, earnClose, level3, close, finishLevelOne(), giftPays, confirmIfShown()}, {},
       false},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    bool done = begin(row.coins);
    for (Step& step : row.steps) {
      if (!done) break;
      SCOPED_TRACE(step.what);
      // The file is read around each step, not just at the end of the row, so a loss that a later
      // step makes good is still caught.
      const OnFile before = onFile();
      done = step.run();
      EXPECT_TRUE(done);
      const OnFile after = onFile();
      // What the shell holds is on file, and nothing opened closes again.
      EXPECT_EQ(after.coins, shell().totalCoins());
      for (int n : before.open) EXPECT_TRUE(after.open.count(n)) << n;
      // Going from 160 coins and {} to 60 and {3} gives bought = 1, and 60 equals 160 - 100. With
      // nothing bought the balance may rise, as when a gift pays, but not fall.
      const auto bought = static_cast<std::int64_t>(after.open.size() - before.open.size());
      if (bought == 0) EXPECT_GE(after.coins, before.coins) << "coins taken and nothing opened";
      else EXPECT_EQ(after.coins, before.coins - 100 * bought) << "a level opened at another price";
    }
    // A row that stopped early never reached the state its last columns describe.
    if (!done) continue;
    EXPECT_EQ(onFile().open, row.opened);
    EXPECT_EQ(shown("mcLevelSectionContainer"), false);
    EXPECT_EQ(shown("mcEarnCoinsContainer"), row.panelShown);
  }
}

}  // namespace
