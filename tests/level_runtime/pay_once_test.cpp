// A level is paid once per play, whatever write a run stops at: the whole
// game (shell, level list, level 1) on a storage that stops storing after
// the k-th write of the level's end, then started again on what was stored.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/platform_verbs.h"
#include "app/runner.h"
#include "level_runtime/congratulation.h"
#include "level_runtime/level_save.h"
#include "level_runtime/vgamecontainer.h"
#include "platform/headless/headless_platform.h"
#include "platform/storage/memory_storage.h"
#include "shell/app_save.h"

namespace {

using platform::MemoryStorage;

const std::string kLevelSave = level_runtime::LevelSave::fileNameFor(1);

// One start of the app on the files an earlier run left.
class AppRun {
 public:
  // `writes`: how many writes this run stores; every one when not given.
  explicit AppRun(const std::map<std::string, std::string>& files, std::optional<std::size_t> writes = {})
      : game_(p_, app::Options{}), runner_(p_.display(), p_.frames(), p_.clock()) {
    for (const auto& [name, bytes] : files) storage().putRaw(name, bytes);
    if (writes) storage().failWritesAfter(*writes);
    started_ = game_.start();
    app::addPlatformVerbs(runner_, p_, nullptr);
    game_.addRunnerVerbs(runner_);
  }

  MemoryStorage& storage() { return dynamic_cast<MemoryStorage&>(p_.storage()); }
  shell::AppShell& shell() { return *game_.shell(); }
  level_runtime::Vgamecontainer* level() {
    return dynamic_cast<level_runtime::Vgamecontainer*>(level_runtime::LevelObject::of(shell().currentGameMc()));
  }
  void play(const std::string& line) {
    app::RunResult r = runner_.runLine(line);
    ASSERT_TRUE(r.ok) << line << ": " << r.report();
  }
  // From the intro to level 1's title screen.
  void toLevelOne() {
    ASSERT_TRUE(started_);
    play("wait 5000");
    play("tap Titlecontinue");
    if (platform::Part gift = p_.display().root().find("gift_Mc"); gift.visible()) play("tap gift_Mc/closebtn");
    play("tap mcGame1");
    enterLevel(1);
  }
  // From the level list.
  void enterLevel(int n) {
    play("tap game1/icon_clip1/a" + std::to_string(n));
    // The package is read on a worker thread: bounded real waits for it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (runner_.resolve("level").currentLabel() != "start" && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      p_.frames().step();
    }
    play("expect label level start");
  }
  bool canContinue() { return runner_.resolve("level/btnContinue").visible(); }
  platform::Part resolve(const std::string& path) { return runner_.resolve(path); }
  std::string text(const std::string& path) { return runner_.resolve(path).text(); }
  // The level's last animation has ended.
  void win() {
    ASSERT_NE(level(), nullptr);
    level()->levelEnd();
    play("wait 2000");
    play("expect label level cong");
  }

 private:
  platform::HeadlessPlatform p_;
  app::Game game_;
  app::Runner runner_;
  bool started_ = false;
};

class PayOnce : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartCoins = 40;
  static constexpr std::int64_t kAward = 100;  // a quick play pays the most

  // A new game of level 1, played a little and saved, as a pause or the
  // save timer would, with `coins` on file.
  static void playALittle(AppRun& run, std::int64_t coins) {
    run.toLevelOne();
    run.play("tap level/btnPlay");
    run.play("tap level/zoom1");
    run.play("tap level/obj1");
    run.play("tap level/downbtn");
    run.shell().setTotalCoins(coins);
    run.shell().storeData1();
    run.level()->saveData();
  }

  // A first run played a little, then won with `writes` more writes stored.
  std::map<std::string, std::string> winStoppingAfter(std::optional<std::size_t> writes, std::int64_t coins) {
    AppRun run({});
    playALittle(run, coins);
    before_ = run.storage().writeCount();
    if (writes) run.storage().failWritesAfter(*writes);
    run.win();
    endWrites_ = run.storage().writeCount() - before_;
    return run.storage().files();
  }

  std::size_t before_ = 0, endWrites_ = 0;
};

TEST_F(PayOnce, AStopAtAnyWriteOfTheEndPaysTheLevelOnce) {
  winStoppingAfter(std::nullopt, kStartCoins);
  const std::size_t writes = endWrites_;
  ASSERT_GE(writes, 2u) << "the payment and the clearing of the level's save";
  for (std::size_t k = 0; k <= writes; ++k) {
    SCOPED_TRACE("stopped after " + std::to_string(k) + " of the end's " + std::to_string(writes) + " writes");
    auto files = winStoppingAfter(k, kStartCoins);

    AppRun again(files);
    again.toLevelOne();
    const bool paid = again.shell().totalCoins() == kStartCoins + kAward;
    EXPECT_TRUE(paid || again.shell().totalCoins() == kStartCoins) << again.shell().totalCoins();
    EXPECT_EQ(again.shell().saveData().has("isSAllreadyEnter_level_1"), paid) << "the completion goes with the coins";
    // Paid: the play is over and cannot be continued. Not paid: the play is
    // where it was saved, and finishing it pays.
    EXPECT_EQ(again.canContinue(), !paid);
    if (again.canContinue()) {
      again.play("tap level/btnContinue");
      again.win();
    }
    EXPECT_EQ(again.shell().totalCoins(), kStartCoins + kAward);
    auto app = again.storage().read(shell::kAppSaveFile);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->at("tcoin").asInt(), kStartCoins + kAward);
    EXPECT_TRUE(app->at("isSAllreadyEnter_level_1").asBool());
    EXPECT_EQ(app->count(level_runtime::kLevelSavesToClear), 0u) << "the mark is dropped once honoured";

    // And one more start finds nothing to continue.
    AppRun third(again.storage().files());
    third.toLevelOne();
    EXPECT_FALSE(third.canContinue());
    EXPECT_EQ(third.shell().totalCoins(), kStartCoins + kAward);
  }
}

// What coins pay for reaches the file in the same write as the coins: a run
// stopped after any write of the payment leaves both on file or neither, so
// no coins are lost and nothing is paid twice.
struct PaidChange {
  const char* what;
  platform::Object save;  // on file before
  std::vector<std::string> toPanel, pay;
  std::int64_t before, after;  // coins on file
  std::function<bool(const platform::Object&)> bought;
};

class PaidTogether : public ::testing::Test {
 protected:
  static std::map<std::string, std::string> startFiles(const PaidChange& c) {
    MemoryStorage s;
    EXPECT_TRUE(s.write(shell::kAppSaveFile, c.save));
    return s.files();
  }
  // One run up to the payment; `writes` more writes stored from there on.
  static std::map<std::string, std::string> payStoppingAfter(const PaidChange& c, std::optional<std::size_t> writes,
                                                            std::size_t* payWrites = nullptr) {
    AppRun run(startFiles(c));
    for (const auto& line : c.toPanel) {
      if (line == "close the gift") {
        if (run.resolve("gift_Mc").visible()) run.play("tap gift_Mc/closebtn");
        continue;
      }
      run.play(line);
    }
    const std::size_t before = run.storage().writeCount();
    if (writes) run.storage().failWritesAfter(*writes);
    for (const auto& line : c.pay) run.play(line);
    if (payWrites) *payWrites = run.storage().writeCount() - before;
    return run.storage().files();
  }
};

TEST_F(PaidTogether, AStopAtAnyWriteOfAPaymentLeavesBothOrNeither) {
  const std::vector<std::string> toHome = {"wait 5000", "tap Titlecontinue", "close the gift"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const PaidChange cases[] = {
      {"level 3 opened for 100 coins",
       {{"tcoin", std::int64_t{110}},
        {"data", platform::Object{}},
        {"SnumLevelPlaying", std::int64_t{2}},
        {"SnumLevelCompleted", std::int64_t{2}},
        {"isSWaitingTimeRemove_level_2", true},
        {"isSAllreadyEnter_level_1", true},
        {"isSAllreadyEnter_level_2", true},
        {"gCount1", std::int64_t{2}}},
       with(toHome, {"tap mcGame1", "tap game1/icon_clip1/a3", "expect frame mcLevelSectionContainer/mcLevelSection 1"}),
       {"tap mcLevelSectionContainer/mcLevelSection/btnConfirm"},
       110,
       10,
       [](const platform::Object& app) {
         auto it = app.find("isSWaitingTimeRemove_level_3");
         return it != app.end() && it->second.isBool() && it->second.asBool();
       }},
      {"the share offer's 50 coins",
       {{"tcoin", std::int64_t{30}}, {"data", platform::Object{}}},
       with(toHome, {"tap earnbtn"}),
       {"tap mcEarnCoinsContainer/mcEarnCoins/mcTwitterShare/btnTwitterShare"},
       30,
       80,
       [](const platform::Object& app) {
         auto it = app.find("isTwitterAvaiable");
         return it != app.end() && it->second.isBool() && !it->second.asBool();
       }},
  };
  for (const PaidChange& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t writes = 0;
    auto whole = payStoppingAfter(c, std::nullopt, &writes);
    ASSERT_GE(writes, 1u);
    {
      MemoryStorage done;
      for (const auto& [name, bytes] : whole) done.putRaw(name, bytes);
      auto app = done.read(shell::kAppSaveFile);
      ASSERT_TRUE(app);
      EXPECT_EQ(app->at("tcoin").asInt(), c.after);
      EXPECT_TRUE(c.bought(*app));
    }
    for (std::size_t k = 0; k <= writes; ++k) {
      SCOPED_TRACE("stopped after " + std::to_string(k) + " of " + std::to_string(writes) + " writes");
      auto files = payStoppingAfter(c, k);
      AppRun again(files);
      auto app = again.storage().read(shell::kAppSaveFile);
      ASSERT_TRUE(app);
      const std::int64_t coins = app->at("tcoin").asInt();
      const bool bought = c.bought(*app);
      EXPECT_TRUE((coins == c.after && bought) || (coins == c.before && !bought))
          << coins << " coins on file, " << (bought ? "bought" : "not bought");
      again.play("wait 5000");
      EXPECT_EQ(again.shell().totalCoins(), coins);
    }
  }
}

// The app save cannot be replaced at the level's end, while the level's own
// file can: the played-out save must not be stored empty before the payment
// is on file (Home and the save timer write it), and the player is told.
class UnsavedPayment : public PayOnce {
 protected:
  // Level 1 played a little, saved, and won with the app save refusing writes.
  void winUnsaved(AppRun& run) {
    playALittle(run, kStartCoins);
    run.storage().setFailWritesOf(shell::kAppSaveFile, true);
    run.win();
    run.play("tap level/congUI/fgameCong/Homebtn");
    run.play("wait 60000");  // the save timer too
  }
  bool finishedPlayOnFile(AppRun& run) {
    auto rec = run.storage().read(kLevelSave);
    return rec && rec->count("saved") && rec->count("inven1");
  }
};

TEST_F(UnsavedPayment, TheFinishedPlayStaysUntilItsPaymentIsOnFile) {
  AppRun run({});
  winUnsaved(run);
  EXPECT_TRUE(finishedPlayOnFile(run));
  EXPECT_NE(run.text("game1/txtInfo").find("The game could not be saved"), std::string::npos)
      << run.text("game1/txtInfo");
  auto app = run.storage().read(shell::kAppSaveFile);
  ASSERT_TRUE(app);
  EXPECT_EQ(app->at("tcoin").asInt(), kStartCoins) << "the payment never reached the file";

  // The game stops here. The next start finds the play to finish, and
  // finishing it pays once.
  AppRun again(run.storage().files());
  again.toLevelOne();
  EXPECT_EQ(again.shell().totalCoins(), kStartCoins);
  ASSERT_TRUE(again.canContinue());
  again.play("tap level/btnContinue");
  again.win();
  EXPECT_EQ(again.storage().read(shell::kAppSaveFile)->at("tcoin").asInt(), kStartCoins + kAward);
  AppRun third(again.storage().files());
  third.toLevelOne();
  EXPECT_FALSE(third.canContinue());
  EXPECT_EQ(third.shell().totalCoins(), kStartCoins + kAward);
}

TEST_F(UnsavedPayment, ThePaymentIsRetriedAtTheNextEntry) {
  AppRun run({});
  winUnsaved(run);
  // Still failing: another level's entry clears nothing, the level starts
  // anew (its play is paid in memory), and nothing is written over the
  // finished play.
  level_runtime::LevelSave other(run.storage(), level_runtime::LevelSave::fileNameFor(2));
  level_runtime::readLevelSave(other, 2, run.shell());  // level 2's entry
  EXPECT_TRUE(finishedPlayOnFile(run));
  run.enterLevel(1);
  EXPECT_FALSE(run.canContinue());
  run.play("tap level/btnPlay");
  run.play("wait 60000");
  run.play("tap level/Home_btn");
  EXPECT_TRUE(finishedPlayOnFile(run));
  EXPECT_EQ(run.shell().totalCoins(), kStartCoins + kAward) << "paid once, in memory";

  // Writes work again: the next entry writes the payment, then clears the play.
  run.storage().setFailWritesOf(shell::kAppSaveFile, false);
  run.enterLevel(1);
  EXPECT_FALSE(run.canContinue());
  auto app = run.storage().read(shell::kAppSaveFile);
  ASSERT_TRUE(app);
  EXPECT_EQ(app->at("tcoin").asInt(), kStartCoins + kAward);
  EXPECT_TRUE(app->at("isSAllreadyEnter_level_1").asBool());
  EXPECT_EQ(app->count(level_runtime::kLevelSavesToClear), 0u);
  EXPECT_FALSE(run.storage().read(kLevelSave)->count("saved"));
  AppRun again(run.storage().files());
  again.toLevelOne();
  EXPECT_FALSE(again.canContinue());
  EXPECT_EQ(again.shell().totalCoins(), kStartCoins + kAward);
}

// Neither the app save nor the level's own file takes the level's end: the
// line must not promise the play is kept, for a restart has none of it.
TEST_F(UnsavedPayment, WhenTheLevelsSaveFailsTooTheLineSaysWhatIsLost) {
  AppRun run({});
  playALittle(run, kStartCoins);
  run.storage().setFailWritesOf(shell::kAppSaveFile, true);
  run.storage().setFailWritesOf(kLevelSave, true);
  run.win();
  run.play("tap level/congUI/fgameCong/Homebtn");
  const std::string line = run.text("game1/txtInfo");
  EXPECT_NE(line.find("lost if the game closes"), std::string::npos) << line;
  EXPECT_EQ(line.find("kept until saving works again"), std::string::npos) << line;

  // And so it is: a restart has neither the coins nor the completion.
  AppRun again(run.storage().files());
  again.toLevelOne();
  EXPECT_EQ(again.shell().totalCoins(), kStartCoins);
  EXPECT_FALSE(again.shell().saveData().has("isSAllreadyEnter_level_1"));
}

// A stop right after the payment, and the level's save then cannot be
// cleared at all: the level still starts as a new game, never a paid one.
TEST_F(PayOnce, ASaveThatCannotBeClearedIsNotContinued) {
  auto files = winStoppingAfter(1, kStartCoins);
  AppRun again(files, 0);
  again.toLevelOne();
  EXPECT_FALSE(again.canContinue());
  EXPECT_TRUE(again.storage().read(kLevelSave)->count("saved")) << "the file could not change";
  EXPECT_EQ(again.shell().totalCoins(), kStartCoins + kAward);
}

TEST_F(PayOnce, ALevelPaymentAtTheBoundKeepsTheBalanceThere) {
  auto files = winStoppingAfter(std::nullopt, shell::kMaxCoins - 10);
  AppRun again(files);
  EXPECT_EQ(again.shell().totalCoins(), shell::kMaxCoins);
}

// An app save from before the mark existed loads as it always did.
TEST_F(PayOnce, AnOldSaveWithoutTheMarkLoads) {
  MemoryStorage old;
  ASSERT_TRUE(old.write(shell::kAppSaveFile, {{"tcoin", std::int64_t{70}},
                                              {"data", platform::Object{}},
                                              {"isSAllreadyEnter_level_1", true},
                                              {"SnumLevelPlaying", std::int64_t{2}},
                                              {"SnumLevelCompleted", std::int64_t{1}}}));
  ASSERT_TRUE(old.write(kLevelSave, {{"saved", "saved"}, {"labelname", "main1"}}));
  AppRun run(old.files());
  run.toLevelOne();
  EXPECT_EQ(run.shell().totalCoins(), 70);
  EXPECT_TRUE(run.canContinue());
}

}  // namespace
