// Start-up, the app save object, pause and resume, keys, the title screen.
#include <functional>
#include <map>

#include "platform/core/log.h"
#include "platform/storage/memory_storage.h"
#include "tests/shell/shell_fixture.h"

namespace shelltest {
namespace {

using shell::AppShell;
using shell::kAppSaveFile;

class StartUp : public ShellTest {};

TEST_F(StartUp, FirstStartKeepsDefaultsAndWritesNothing) {
  start();
  EXPECT_FALSE(p.storage().exists(kAppSaveFile));
  auto& f = shell->fields();
  EXPECT_EQ(f.totalCoins, 0);
  EXPECT_TRUE(f.bgsoundon);
  EXPECT_TRUE(f.isGiftBoxAvaiable);
  EXPECT_TRUE(f.isTwitterAvaiable);
  EXPECT_EQ(shell->languge(), "english");
  EXPECT_FALSE(shell->popupmc().visible());
  // The first write of the run creates the file with `data` and `tcoin`.
  shell->storeData1();
  auto saved = p.storage().read(kAppSaveFile);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->at("data").isObject());
  EXPECT_EQ(saved->at("tcoin"), platform::Value(std::int64_t{0}));
}

TEST_F(StartUp, SaveRoundTripKeepsUnknownKeys) {
  platform::Object file{{"tcoin", std::int64_t{340}}, {"data", platform::Object{}},
                        {"isDunvikOpened", true}, {"numLastGiftOpenTime", std::int64_t{1'700'000'000}},
                        {"isGiftBoxAvaiable", false}, {"SnumLevelPlaying", std::int64_t{4}},
                        {"someFutureKey", platform::Object{{"x", 2.5}}}, {"isTwitterAvaiable", "no"}};
  ASSERT_TRUE(p.storage().write(kAppSaveFile, file));
  start();
  auto& f = shell->fields();
  EXPECT_EQ(f.totalCoins, 340);
  EXPECT_TRUE(f.opened[3]);
  EXPECT_FALSE(f.isGiftBoxAvaiable);
  EXPECT_EQ(f.numLastGiftOpenTime, 1'700'000'000);
  EXPECT_TRUE(f.isTwitterAvaiable) << "a value of the wrong kind leaves the default";
  EXPECT_TRUE(f.bgsoundon) << "a save without bgsoundon has music on";
  shell->setTotalCoins(360);
  shell->storeData1();
  auto saved = p.storage().read(kAppSaveFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->at("tcoin"), platform::Value(std::int64_t{360}));
  EXPECT_EQ(saved->at("someFutureKey"), file.at("someFutureKey"));
  EXPECT_EQ(saved->at("SnumLevelPlaying"), file.at("SnumLevelPlaying"));
  // The value the game could not use is in the copy; the file has the one it goes by.
  EXPECT_EQ(saved->at("isTwitterAvaiable"), platform::Value(true));
  auto copy = p.storage().read(platform::unreadableCopyName(kAppSaveFile));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->at("isTwitterAvaiable"), platform::Value("no"));
}

// A value of the shell's that the game cannot use as it stands (a balance
// written as text, with a fraction, of another kind, beyond its bounds)
// would be replaced by the first write of the run. The file as it was is
// kept beside it first, the log names the key, and the keys take what the
// run goes by, so the next start finds nothing to copy again.
TEST_F(StartUp, AValueTheGameCannotUseIsKeptInACopyBeforeTheFirstWrite) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  struct Case {
    const char* key;
    std::string spelled;
    const char* logged;
    platform::Value written;  // under the key once the run has written
  } cases[] = {
      {"tcoin", "\"110\"", "tcoin is not a number", std::int64_t{0}},
      {"tcoin", "1.5", "tcoin is not a whole number", std::int64_t{0}},
      {"tcoin", "-0.5", "tcoin is not a whole number", std::int64_t{0}},
      {"tcoin", "true", "tcoin is not a number", std::int64_t{0}},
      {"tcoin", "{\"n\":110}", "tcoin is not a number", std::int64_t{0}},
      {"tcoin", "-40", "balance -40 is outside", std::int64_t{0}},
      {"tcoin", "5000000000", "balance 5000000000 is outside", shell::kMaxCoins},
      {"gCount1", "2.5", "gCount1 is not a whole number", std::int64_t{0}},
      {"numLastGiftOpenTime", "\"1700000000\"", "numLastGiftOpenTime is not a number", std::int64_t{0}},
      {"isTwitterAvaiable", "0", "isTwitterAvaiable is not a Boolean", true},
      {"isOstrelOpened", "\"true\"", "isOstrelOpened is not a Boolean", false},
  };
  int copies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.spelled);
    std::map<std::string, std::string> keys{{"tcoin", "300"}, {"gCount1", "6"}, {"data", "{}"}, {"future", "[1]"}};
    keys[c.key] = c.spelled;
    std::string body;
    for (const auto& [k, v] : keys) body += std::string(body.empty() ? "" : ",").append("\"" + k + "\":" + v);
    const std::string bytes = "{\"format\":1,\"data\":{" + body + "}}";
    storage.putRaw(kAppSaveFile, bytes);
    const std::string copy = platform::unreadableCopyName(kAppSaveFile, ++copies);
    platform::LogCapture log;
    start();
    EXPECT_EQ(log.count(c.logged), 1) << log.text();
    EXPECT_EQ(log.count("the app save's " + std::string(c.key) + " cannot be used; the file as it was is kept as " +
                        copy),
              1)
        << log.text();
    EXPECT_EQ(storage.raw(copy), bytes) << "the copy is the file as it was";
    auto saved = storage.read(kAppSaveFile);
    ASSERT_TRUE(saved) << "the start wrote the balance";
    EXPECT_EQ(saved->at(c.key), c.written);
    EXPECT_EQ(saved->at("future"), platform::Value(platform::List{std::int64_t{1}}));
    EXPECT_EQ(shell->fields().gCount[1], std::string(c.key) == "gCount1" ? 0 : 6) << "the other keys are read";
    // Started again, the file holds nothing it cannot use.
    platform::LogCapture again;
    start();
    EXPECT_FALSE(storage.raw(platform::unreadableCopyName(kAppSaveFile, copies + 1))) << again.text();
    EXPECT_EQ(again.count("cannot be used"), 0) << again.text();
    shell.reset();
  }
}

// With no room for the copy, the file is left as it is for the run: the
// balance it holds waits for a start that can use it or keep it.
TEST_F(StartUp, AValueTheGameCannotUseWithNoRoomForACopyIsNeverWrittenOver) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  const std::string bytes = R"({"format":1,"data":{"tcoin":"110","data":{}}})";
  storage.putRaw(kAppSaveFile, bytes);
  storage.setFailWritesOf(platform::unreadableCopyName(kAppSaveFile), true);
  platform::LogCapture log;
  start();
  toHome();
  EXPECT_EQ(log.count("no copy could be made"), 1) << log.text();
  if (shown("gift_Mc")) tap("gift_Mc/closebtn");
  tap("earnbtn");
  tap("mcEarnCoinsContainer/mcEarnCoins/mcTwitterShare/btnTwitterShare");
  EXPECT_EQ(shell->totalCoins(), 50);
  EXPECT_EQ(storage.raw(kAppSaveFile), bytes);
  EXPECT_TRUE(shown("txtSaveTrouble"));
}

// An older game's file has no balance: every other key is still read, so
// an offer taken or a gift opened is not paid again, and the balance (0)
// is written back with every key it held.
TEST_F(StartUp, FileWithoutTcoinKeepsEveryOtherField) {
  ASSERT_TRUE(p.storage().write(kAppSaveFile, {{"isOstrelOpened", true},
                                               {"gCount1", std::int64_t{7}},
                                               {"isTwitterAvaiable", false},
                                               {"isGiftBoxAvaiable", false},
                                               {"numLastGiftOpenTime", std::int64_t{1'700'000'000}},
                                               {"bgsoundon", false}}));
  start();
  auto saved = p.storage().read(kAppSaveFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->at("tcoin"), platform::Value(std::int64_t{0}));
  EXPECT_EQ(saved->at("isOstrelOpened"), platform::Value(true));
  EXPECT_EQ(saved->at("isTwitterAvaiable"), platform::Value(false));
  const auto& f = shell->fields();
  EXPECT_EQ(f.totalCoins, 0);
  EXPECT_TRUE(f.opened[2]);
  EXPECT_EQ(f.gCount[1], 7);
  EXPECT_FALSE(f.isTwitterAvaiable) << "the one-time share would pay 50 again";
  EXPECT_FALSE(f.isGiftBoxAvaiable) << "a gift already taken would pay again";
  EXPECT_EQ(f.numLastGiftOpenTime, 1'700'000'000);
  EXPECT_FALSE(f.bgsoundon);
  toHome();
  EXPECT_EQ(part("mcGame2/lock1").currentFrame(), 2) << "the opened pack shows open this run";
}

// A number the field cannot hold is a bad value: the field keeps its
// default, one line says so, and nothing wrong reaches the next write.
TEST_F(StartUp, NumbersOutOfRangeInTheSaveAreIgnored) {
  struct Case {
    const char* key;
    platform::Value value;
    std::function<std::int64_t(const shell::ShellFields&)> field;
    std::int64_t expected;
    const char* logged;
  };
  auto coins = [](const shell::ShellFields& f) { return f.totalCoins; };
  auto gifts = [](const shell::ShellFields& f) { return std::int64_t{f.numLastGiftOpenTime}; };
  auto solved = [](const shell::ShellFields& f) { return f.gCount[1]; };
  const Case cases[] = {
      {"tcoin", 1e300, coins, 0, "tcoin is out of range"},
      {"tcoin", -1e300, coins, 0, "tcoin is out of range"},
      {"tcoin", 9.3e18, coins, 0, "tcoin is out of range"},
      // Whole numbers past the balance's bounds are kept to them.
      {"tcoin", std::int64_t{5'000'000'000}, coins, shell::kMaxCoins, "balance 5000000000 is outside"},
      {"tcoin", std::int64_t{INT64_MAX}, coins, shell::kMaxCoins, "is outside"},
      {"tcoin", std::int64_t{-40}, coins, 0, "balance -40 is outside"},
      {"gCount1", 1e300, solved, 0, "gCount1 is out of range"},
      {"numLastGiftOpenTime", 1e300, gifts, 0, "numLastGiftOpenTime is out of range"},
      {"numLastGiftOpenTime", std::int64_t{5'000'000'000}, gifts, 0, "numLastGiftOpenTime is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + platform::toDebugString(c.value));
    platform::Object file{{"tcoin", std::int64_t{0}}, {"data", platform::Object{}}};
    file[c.key] = c.value;
    ASSERT_TRUE(p.storage().write(kAppSaveFile, file));
    platform::LogCapture log;
    start();
    EXPECT_EQ(c.field(shell->fields()), c.expected);
    EXPECT_EQ(log.count(c.logged), 1) << log.text();
    shell->storeData1();
    EXPECT_EQ(p.storage().read(kAppSaveFile)->at("tcoin"), platform::Value(shell->totalCoins()));
  }
}

// A number JSON cannot spell (another writer's NaN, an overflowing 1e999)
// costs its key alone: that field keeps its default with one line, the rest
// of the file loads, the file as it was is kept in a copy, and the next
// write stores the file whole again.
TEST_F(StartUp, ANonFiniteNumberCostsOnlyItsKey) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  struct Case {
    const char* key;
    std::string spelled;
  } cases[] = {{"tcoin", "1e999"},    {"tcoin", "NaN"},          {"tcoin", "-Infinity"},
               {"gCount1", "NaN"},    {"gCount1", "-1e999"},     {"numLastGiftOpenTime", "Infinity"},
               {"isTwitterAvaiable", "NaN"}, {"gCount1", "1" + std::string(400, '0')}};
  int copies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.spelled.substr(0, 20));
    // Defaults everywhere but here: 300 coins, 6 levels, the share taken, pack 2 open.
    std::map<std::string, std::string> keys{{"tcoin", "300"},
                                            {"gCount1", "6"},
                                            {"numLastGiftOpenTime", "1700000000"},
                                            {"isTwitterAvaiable", "false"},
                                            {"isOstrelOpened", "true"},
                                            {"data", "{}"}};
    keys[c.key] = c.spelled;
    std::string body;
    for (const auto& [k, v] : keys) body += std::string(body.empty() ? "" : ",").append("\"" + k + "\":" + v);
    const std::string bytes = "{\"format\":1,\"data\":{" + body + "}}";
    storage.putRaw(kAppSaveFile, bytes);
    platform::LogCapture log;
    start();
    const auto& f = shell->fields();
    const std::string key = c.key;
    EXPECT_EQ(f.totalCoins, key == "tcoin" ? 0 : 300);
    EXPECT_EQ(f.gCount[1], key == "gCount1" ? 0 : 6);
    EXPECT_EQ(f.numLastGiftOpenTime, key == "numLastGiftOpenTime" ? 0 : 1'700'000'000);
    EXPECT_EQ(f.isTwitterAvaiable, key == "isTwitterAvaiable");
    EXPECT_TRUE(f.opened[2]);
    EXPECT_EQ(log.count("app save's " + key + " is"), 1) << log.text();
    EXPECT_EQ(log.count("set aside"), 0) << log.text();
    EXPECT_EQ(storage.raw(platform::unreadableCopyName(kAppSaveFile, ++copies)), bytes);
    auto saved = storage.read(kAppSaveFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("isOstrelOpened"), platform::Value(true));
    EXPECT_EQ(saved->at("tcoin"), platform::Value(shell->totalCoins()));
  }
}

// The first write of the run puts defaults where the unreadable file was;
// the file itself waits beside it, and the next unreadable one replaces it.
TEST_F(StartUp, AnUnreadableSaveIsSetAsideBeforeDefaultsReplaceIt) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  int copy = 0;
  for (std::string bytes : {std::string(R"({"format":1,"data":{"tcoin":4200,"data":{}})"), std::string("\x00\xff")}) {
    SCOPED_TRACE(bytes);
    // Each start's copy is its own: the second never replaces the first.
    const std::string aside = platform::unreadableCopyName(kAppSaveFile, ++copy);
    storage.putRaw(kAppSaveFile, bytes);
    platform::LogCapture log;
    start();
    EXPECT_EQ(shell->totalCoins(), 0);
    EXPECT_EQ(log.count("set aside as " + aside), 1) << log.text();
    shell->storeData1();
    EXPECT_EQ(storage.read(kAppSaveFile)->at("tcoin"), platform::Value(std::int64_t{0}));
    EXPECT_EQ(storage.raw(aside), bytes);
  }
  EXPECT_EQ(storage.raw(platform::unreadableCopyName(kAppSaveFile, 1)),
            R"({"format":1,"data":{"tcoin":4200,"data":{}})");
}

// Whenever a write the player's progress depends on fails, one line on top
// of the screen says what a restart would keep; it goes once saving works.
TEST_F(StartUp, AWriteThatFailsIsShownOnScreen) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  const std::string good = R"({"format":1,"data":{"tcoin":140,"data":{}}})";
  struct Case {
    const char* what;
    std::function<void()> before, during, after;
    const char* says;
    bool goes;  // the line goes once writes work again in this run
  } cases[] = {
      {"the app save cannot be replaced", [] {}, [&] { storage.setFailWritesOf(kAppSaveFile, true); },
       [&] { storage.setFailWritesOf(kAppSaveFile, false); }, "could not be saved", true},
      {"a folder that takes no write (read-only, full)", [] {}, [&] { storage.setFailWrites(true); },
       [&] { storage.setFailWrites(false); }, "could not be saved", true},
      {"the app save refused for the run after a read error",
       [&] { storage.setReadError(kAppSaveFile, "cannot read: Input/output error"); }, [] {},
       [&] { storage.setReadError(kAppSaveFile, ""); }, "could not be read", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storage.putRaw(kAppSaveFile, good);
    c.before();
    start();
    toHome();
    ASSERT_FALSE(HasFatalFailure());
    c.during();
    const auto onFile = storage.raw(kAppSaveFile);
    // Coins earned on the home screen: the share offer.
    if (shown("gift_Mc")) tap("gift_Mc/closebtn");
    tap("earnbtn");
    tap("mcEarnCoinsContainer/mcEarnCoins/mcTwitterShare/btnTwitterShare");
    EXPECT_TRUE(shown("txtSaveTrouble"));
    EXPECT_NE(part("txtSaveTrouble").text().find(c.says), std::string::npos) << part("txtSaveTrouble").text();
    EXPECT_EQ(storage.raw(kAppSaveFile), onFile) << "nothing reached the file";
    c.after();
    shell->storeData1();
    EXPECT_EQ(shown("txtSaveTrouble"), !c.goes);
    EXPECT_EQ(storage.raw(kAppSaveFile) == onFile, !c.goes);
    shell.reset();
  }
}

TEST_F(StartUp, IntroHandsOverToTitleAtFrame101) {
  start();
  EXPECT_EQ(root().currentFrame(), 1);
  p.frames().advance(4000);  // 96 frames at 24 fps
  EXPECT_EQ(root().currentFrame(), 1);
  p.frames().advance(300);
  EXPECT_EQ(root().currentFrame(), 4);
  EXPECT_EQ(part("mcLanguage/l1").currentFrame(), 2);
  p.frames().advance(10'000);
  EXPECT_EQ(root().currentFrame(), 4) << "the title screen waits for its continue button";
}

TEST_F(StartUp, LanguageChoice) {
  start();
  p.frames().advance(4300);
  struct Case {
    std::vector<int> clicks;
    const char* language;
    int frame;
  } cases[] = {{{}, "english", 1}, {{19}, "chineseT", 19}, {{4, 20}, "dutch", 20}, {{2, 1}, "english", 1}};
  for (const auto& c : cases) {
    for (int n : c.clicks) tap("mcLanguage/l" + std::to_string(n));
    p.frames().step();
    EXPECT_EQ(shell->languge(), c.language);
    EXPECT_EQ(part("mcLanguage/Lam").currentFrame(), c.frame);
    EXPECT_EQ(part("Titlecontinue").currentFrame(), c.frame);
    for (int n = 1; n <= 20; ++n)
      EXPECT_EQ(part("mcLanguage/l" + std::to_string(n)).currentFrame(), n == c.frame ? 2 : 1) << c.language << n;
  }
  tap("mcLanguage/l18");
  tap("Titlecontinue");
  p.frames().step();
  EXPECT_EQ(root().currentLabel(), "Levels");
  EXPECT_EQ(part("mcLanguageLabel").currentLabel(), "chineses");
  awaitRequests();
  // A restart begins in English again.
  start();
  EXPECT_EQ(shell->languge(), "english");
}

class Pause : public ShellTest {
 protected:
  void SetUp() override {
    start();
    toHome();
  }
};

TEST_F(Pause, NothingHappensWithoutARunningLevel) {
  shell->popMcFun();
  p.lifecycle().deactivate();
  p.frames().advance(61'000);  // idle and the save timer
  EXPECT_FALSE(shell->popupmc().visible());
  EXPECT_EQ(p.recordingAudio().stopAllCount(), 0);
}

TEST_F(Pause, PauseAndResumeAStandInLevel) {
  tap("gift_Mc/closebtn");  // as a player does before any level
  runLevel();
  // Where the level list puts it: the pop-up's art is drawn around that point.
  platform::Part(std::static_pointer_cast<platform::DisplayObject>(level)).addChild(shell->popupmc());
  shell->popupmc().setPosition(395.35, 246.85);
  p.lifecycle().deactivate();
  p.lifecycle().deactivate();
  EXPECT_EQ(level->saves, 2);
  EXPECT_TRUE(shell->popupmc().visible());
  EXPECT_EQ(level->art.prop("pausevar"), platform::Value(true));
  EXPECT_EQ(p.recordingAudio().stopAllCount(), 2);
  tapPart(shell->popupmc().find("continu"));
  EXPECT_FALSE(shell->popupmc().visible());
  EXPECT_EQ(level->art.prop("pausevar"), platform::Value(false));
  EXPECT_EQ(host->soundresets, 1);
}

TEST_F(Pause, ThePopUpShadesTheWholeStageWithItsBoxInTheMiddle) {
  // Where the level list puts it: the art is drawn around that point.
  constexpr double kX = 395.35, kY = 246.85;
  platform::Part popup = shell->popupmc();
  auto onStage = [&](const platform::Part& part) {
    platform::Rect r = part.bounds(popup);
    return platform::Rect{r.x + kX, r.y + kY, r.width, r.height};
  };
  const platform::Rect shade = onStage(popup.find("shade"));
  EXPECT_LE(shade.x, 0);
  EXPECT_LE(shade.y, 0);
  EXPECT_GE(shade.x + shade.width, 800);
  EXPECT_GE(shade.y + shade.height, 480);
  // The box, its line and its button each centred on the stage's middle.
  for (size_t k = 1; k < popup.numChildren(); ++k) {
    const platform::Rect r = onStage(popup.childAt(k));
    EXPECT_NEAR(r.x + r.width / 2, 400, 0.5) << "part " << k;
  }
  const platform::Rect box = onStage(popup.childAt(1));
  EXPECT_NEAR(box.y + box.height / 2, 240, 0.5);
}

TEST_F(Pause, IdleAndTheSaveTimer) {
  runLevel();
  p.lifecycle().notifyInput();
  p.frames().advance(59'000);
  EXPECT_EQ(level->saves, 1) << "the 59 s timer saves";
  EXPECT_FALSE(shell->popupmc().visible());
  p.frames().advance(1'500);
  EXPECT_TRUE(shell->popupmc().visible()) << "60 s idle pauses";
  EXPECT_EQ(level->saves, 2);
}

TEST_F(Pause, ALevelTakenOffTheScreenIsLeftAlone) {
  runLevel();
  level->art.removeFromParent();
  shell->popMcFun();
  shell->saveTimerProcess();
  shell->continueFun();
  EXPECT_EQ(level->saves, 0);
  EXPECT_FALSE(shell->popupmc().visible());
  EXPECT_EQ(host->soundresets, 0);
}

TEST_F(Pause, BackKeyTwiceDuringALevel) {
  p.lifecycle().setArchitecture("arm64");
  runLevel();
  auto e = p.lifecycle().keyDown(platform::Key::Back);
  EXPECT_TRUE(e.defaultCancelled());
  EXPECT_TRUE(shown("exit_Mc"));
  EXPECT_EQ(level->saves, 1);
  EXPECT_EQ(level->art.prop("pausevar"), platform::Value(true));
  EXPECT_EQ(p.recordingAudio().stopAllCount(), 1);
  p.lifecycle().keyDown(platform::Key::Back);
  EXPECT_FALSE(shown("exit_Mc"));
  EXPECT_EQ(level->saves, 2);
  EXPECT_EQ(level->art.prop("pausevar"), platform::Value(false));
  EXPECT_EQ(host->soundresets, 1);
  EXPECT_FALSE(p.lifecycle().exitRequested());
}

TEST_F(Pause, OtherKeySavesAndStopsTheClockUntilContinue) {
  p.lifecycle().setArchitecture("arm64");
  runLevel();
  auto e = p.lifecycle().keyDown(platform::Key::VolumeUp);
  EXPECT_EQ(level->saves, 1);
  EXPECT_TRUE(level->art.prop("pausevar").asBool());
  EXPECT_FALSE(e.defaultCancelled());
  EXPECT_FALSE(shown("exit_Mc"));
  EXPECT_FALSE(shell->popupmc().visible());
  EXPECT_EQ(p.recordingAudio().stopAllCount(), 0);
  EXPECT_FALSE(shell->backclicked());
  // A second key keeps it stopped; the pop-up's continue starts it again.
  p.lifecycle().keyDown(platform::Key::VolumeDown);
  EXPECT_EQ(level->saves, 2);
  EXPECT_TRUE(level->art.prop("pausevar").asBool());
  shell->continueFun();
  EXPECT_FALSE(level->art.prop("pausevar").asBool());
  EXPECT_EQ(host->soundresets, 1);
}

TEST_F(Pause, KeysAreNotHandledOffArm) {
  p.lifecycle().setArchitecture("x86_64");
  runLevel();
  auto e = p.lifecycle().keyDown(platform::Key::Back);
  EXPECT_FALSE(e.defaultCancelled());
  EXPECT_EQ(level->saves, 0);
  EXPECT_FALSE(shown("exit_Mc"));
  EXPECT_TRUE(p.lifecycle().exitRequested()) << "the platform's default";
}

TEST_F(Pause, QuitSavesTheLevelThenExits) {
  p.lifecycle().setArchitecture("arm64");
  runLevel();
  p.lifecycle().keyDown(platform::Key::Back);
  tap("exit_Mc/quit");
  EXPECT_EQ(level->saves, 2);
  EXPECT_TRUE(p.lifecycle().exitRequested());
  EXPECT_FALSE(shown("exit_Mc"));
}

}  // namespace
}  // namespace shelltest
