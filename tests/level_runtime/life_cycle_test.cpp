// Binding, save data, title and play screens, the clock and the
// congratulation screen, through the stand-in level.
#include <functional>
#include <map>
#include <utility>

#include "level_runtime/congratulation.h"
#include "level_runtime/play_clock.h"
#include "platform/core/log.h"
#include "platform/storage/memory_storage.h"
#include "tests/level_runtime/standin_fixture.h"

namespace {

using platform::Object;
using testing_support::StandinFixture;

// ---- Life cycle and frame binding

using Binding = StandinFixture;

TEST_F(Binding, AddOnTheFirstFrameStillLeadsToStart) {
  enter();
  EXPECT_EQ(gameMc.currentLabel(), "start");
}

TEST_F(Binding, EachShowingOfGameReusesTheHudAndRenewsTheRest) {
  startNewGame();
  platform::Part hud = level->mcGamePlayUI;
  platform::Part zoomBefore = gameMc.find("zoomUI/fgameZoom");
  show("start");
  play("tap level/btnContinue\n");
  EXPECT_TRUE(level->mcGamePlayUI.is(hud));
  EXPECT_TRUE(gameMc.find("mcGamePlayUiContainer/mcGamePlayUI").is(hud));
  EXPECT_FALSE(gameMc.find("zoomUI/fgameZoom").is(zoomBefore));
  EXPECT_EQ(gameMc.find("zoomUI").numChildren(), 1u);
}

TEST_F(Binding, AfterRemovelTapsOnTheSceneDoNothing) {
  startNewGame();
  level->removel();
  play("tap level/zoom1\nexpect label level main1\n");
  const auto ticks = level->field("timeCount");
  wait(3000);
  EXPECT_EQ(level->field("timeCount"), ticks);
}

TEST_F(Binding, AResumeLabelTheArtLacksOrNoLabelResumesAtMain1) {
  for (Object rec : {Object{{"saved", "saved"}, {"labelname", "zoom47"}}, Object{{"saved", "saved"}}}) {
    writeSave(rec);
    enter();
    play("tap level/btnContinue\nexpect label level main1\nexpect field currentlabel main1\n");
  }
}

TEST_F(Binding, DelaysTiedToAViewEndWhenTheViewIsLeft) {
  startNewGame();
  int ran = 0;
  level->viewAfter(500, [&] { ++ran; });
  show("main2");
  wait(1000);
  EXPECT_EQ(ran, 0);
  level->viewAfter(500, [&] { ++ran; });
  wait(1000);
  EXPECT_EQ(ran, 1);
}

// ---- Level save data

using SaveData = StandinFixture;

TEST_F(SaveData, NewGameWritesAnEmptyRecordAtOnceAndTheSceneMarkReachesTheNextWrite) {
  writeSave({{"saved", "saved"}, {"labelname", "zoom2"}, {"puzzle2", 1}});
  enter();
  play("tap level/btnPlay\ntap level/mc_Indication/btnPlay\n");
  // Wiped at the box's Play; the scene's mark is in memory only.
  EXPECT_TRUE(saveFile()->empty());
  EXPECT_EQ(level->sharedobj().data.at("saved").asText(), "saved");
  level->saveData();
  EXPECT_EQ(saveFile()->at("labelname").asText(), "main1");
  EXPECT_EQ(level->field("puzzle2"), 0);
}

TEST_F(SaveData, ARecordThatLacksKeysRestoresThemAsZero) {
  writeSave({{"saved", "saved"}, {"labelname", "main2"}, {"puzzle3", 1}, {"i2_hit", 1}, {"timeCount", 61}});
  enter();
  EXPECT_EQ(level->field("puzzle3"), 1);
  EXPECT_EQ(level->field("i2_hit"), 1);
  EXPECT_EQ(level->field("puzzle2"), 0);
  EXPECT_EQ(level->field("door4"), 0);
  EXPECT_EQ(level->field("timeCount"), 61);
}

// A number no field or frame can hold is a bad value: read as the default,
// one line each, and play goes on from there (the clock counts on).
TEST_F(SaveData, NumbersOutOfRangeAreReadAsTheDefault) {
  struct Case {
    const char* key;
    platform::Value value;
    const char* logged;
  };
  const Case cases[] = {
      {"timeCount", 1e300, "timeCount is out of range"},
      {"timeCount", -1e300, "timeCount is out of range"},
      {"timeCount", std::int64_t{INT64_MAX}, "timeCount is out of range"},
      {"puzzle2", 9.3e18, "puzzle2 is out of range"},
      {"inven1", platform::List{true, true, 1e300, "i1"}, "inven1 names frame"},
      {"inven1", platform::List{true, true, std::int64_t{5'000'000'000}, "i1"}, "inven1 names frame"},
      {"inven1", platform::List{true, true, -1e300, "i1"}, "inven1 names frame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + platform::toDebugString(c.value));
    Object rec{{"saved", "saved"}, {"labelname", "main2"}};
    rec[c.key] = c.value;
    leave();  // its save would replace this one
    writeSave(rec);
    platform::LogCapture log;
    enter();
    play("tap level/btnContinue\nexpect label level main2\n");
    EXPECT_EQ(log.count(c.logged), 1) << log.text();
    EXPECT_EQ(level->field("timeCount"), 0);
    EXPECT_EQ(level->field("puzzle2"), 0);
    EXPECT_EQ(slot(1).currentFrame(), 1);
    wait(2000);
    EXPECT_EQ(level->field("timeCount"), 2);
  }
}

// Another writer's NaN, Infinity or 1e999 costs its key alone: the game
// continues where it stood, with that field at 0 and one line for it.
TEST_F(SaveData, ANonFiniteNumberCostsOnlyItsKey) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  const std::string name = level_runtime::LevelSave::fileNameFor(90);
  struct Case {
    const char* key;
    const char* spelled;
  } cases[] = {{"timeCount", "NaN"}, {"timeCount", "1e999"}, {"puzzle2", "-Infinity"}, {"puzzle2", "-1e999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.spelled);
    std::map<std::string, std::string> keys{{"saved", "\"saved\""}, {"labelname", "\"main2\""},
                                            {"timeCount", "61"},      {"puzzle2", "1"},
                                            {"puzzle3", "1"},         {"inven1", "[true,true,2,\"i1\"]"}};
    keys[c.key] = c.spelled;
    std::string body;
    for (const auto& [k, v] : keys) body.append(body.empty() ? "" : ",").append("\"" + k + "\":" + v);
    leave();
    storage.putRaw(name, "{\"format\":1,\"data\":{" + body + "}}");
    platform::LogCapture log;
    enter();
    play("tap level/btnContinue\nexpect label level main2\n");
    const std::string key = c.key;
    EXPECT_EQ(log.count(key + " is out of range"), 1) << log.text();
    EXPECT_EQ(log.count("set aside"), 0) << log.text();
    EXPECT_EQ(level->field("timeCount"), key == "timeCount" ? 0 : 61);
    EXPECT_EQ(level->field("puzzle2"), key == "puzzle2" ? 0 : 1);
    EXPECT_EQ(level->field("puzzle3"), 1);
    EXPECT_EQ(slot(1).currentFrame(), 2);
  }
}

// A value of the level's save the game cannot use (of the wrong kind, with a
// fraction, out of range, an object for a flag, a slot of the wrong shape)
// would be replaced at the first write over its key. The file as it was is
// kept in a copy first, that key alone reads as its default, play goes on
// from the save, and the next entry finds nothing to copy. A file the game
// can use whole gets no copy.
TEST_F(SaveData, AValueTheGameCannotUseIsKeptInACopyBeforeTheFirstWrite) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  const std::string name = level_runtime::LevelSave::fileNameFor(90);
  struct Case {
    const char* key;  // null: the file as it stands
    const char* spelled;
    const char* logged;
  } cases[] = {
      {"timeCount", "\"61\"", "timeCount is not a number"},
      {"timeCount", "61.5", "timeCount is not a whole number"},
      {"puzzle2", "0.5", "puzzle2 is not a whole number"},
      {"puzzle2", "1e300", "puzzle2 is out of range"},
      {"puzzle3", "{\"done\":1}", "puzzle3 is not a number"},
      {"puzzle3", "true", "puzzle3 is not a number"},
      {"inven1", "\"i1\"", "inven1 is no slot's list"},
      {"inven1", "[true,true,2]", "inven1 lacks a slot's four values"},
      {"inven1", "[{},true,2,\"i1\"]", "inven1 holds a flag that is not a Boolean"},
      {"inven1", "[true,true,2.5,\"i1\"]", "inven1 names no whole frame"},
      {"inven1", "[true,true,5000000000,\"i1\"]", "inven1 names frame out of range"},
      {"inven1", "[true,true,2,7]", "inven1 holds an item name that is not text"},
      {"labelname", "2", "labelname is not text"},
      {nullptr, nullptr, nullptr},
  };
  int copies = 0;
  for (const Case& c : cases) {
    const std::string key = c.key ? c.key : "";
    SCOPED_TRACE(c.key ? key + " = " + c.spelled : "a file the game can use");
    std::map<std::string, std::string> keys{{"saved", "\"saved\""}, {"labelname", "\"main2\""},
                                            {"timeCount", "61"},      {"puzzle2", "1"},
                                            {"puzzle3", "1"},         {"inven1", "[true,true,2,\"i1\"]"},
                                            {"inven2", "[]"},         {"future", "[1]"}};
    if (c.key) keys[key] = c.spelled;
    std::string body;
    for (const auto& [k, v] : keys) body.append(body.empty() ? "" : ",").append("\"" + k + "\":" + v);
    const std::string bytes = "{\"format\":1,\"data\":{" + body + "}}";
    leave();  // its save would replace this one
    storage.putRaw(name, bytes);
    const std::string copy = platform::unreadableCopyName(name, copies + 1);
    platform::LogCapture log;
    enter();
    if (c.key) {
      ++copies;
      EXPECT_EQ(log.count(c.logged), 1) << log.text();
      EXPECT_EQ(log.count("the level save's " + key + " cannot be used; the file as it was is kept as " + copy), 1)
          << log.text();
      EXPECT_EQ(storage.raw(copy), bytes) << "the copy is the file as it was";
    } else {
      EXPECT_FALSE(storage.raw(copy));
      EXPECT_EQ(log.count("cannot be used"), 0) << log.text();
    }
    play("tap level/btnContinue\nexpect label level " + std::string(key == "labelname" ? "main1" : "main2") + "\n");
    EXPECT_EQ(level->field("puzzle2"), key == "puzzle2" ? 0 : 1);
    EXPECT_EQ(level->field("puzzle3"), key == "puzzle3" ? 0 : 1);
    EXPECT_EQ(level->placed(1), key != "inven1");
    const std::int64_t clock = key == "timeCount" ? 0 : 61;
    EXPECT_EQ(level->field("timeCount"), clock);
    wait(2000);
    EXPECT_EQ(level->field("timeCount"), clock + 2) << "the clock counts on";
    leave();
    EXPECT_EQ(saveFile()->at("future"), platform::Value(platform::List{std::int64_t{1}}));

    // Entered again, the file holds nothing the game cannot use.
    platform::LogCapture again;
    enter();
    EXPECT_EQ(again.count("cannot be used"), 0) << again.text();
    EXPECT_FALSE(storage.raw(platform::unreadableCopyName(name, copies + 1)));
    EXPECT_EQ(level->field("timeCount"), clock + 2);
  }
}

// With no room for the copy, the level's file is left as it is for the run:
// play goes on from it, and nothing is written over what it holds.
TEST_F(SaveData, AValueTheGameCannotUseWithNoRoomForACopyIsNeverWrittenOver) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  const std::string name = level_runtime::LevelSave::fileNameFor(90);
  const std::string bytes = R"({"format":1,"data":{"saved":"saved","labelname":"main2","puzzle2":1,"timeCount":"61"}})";
  storage.putRaw(name, bytes);
  storage.setFailWritesOf(platform::unreadableCopyName(name), true);
  platform::LogCapture log;
  enter();
  EXPECT_EQ(log.count("no copy could be made"), 1) << log.text();
  play("tap level/btnContinue\nexpect label level main2\n");
  EXPECT_EQ(level->field("puzzle2"), 1);
  wait(2000);
  EXPECT_EQ(level->field("timeCount"), 2);
  leave();
  EXPECT_EQ(storage.raw(name), bytes);
}

// An unreadable level save starts a new game, as a missing one does, but
// what it held waits beside it; the next unreadable one gets a copy of its
// own, so the first copy stays.
TEST_F(SaveData, AnUnreadableSaveIsSetAsideBeforeTheNewGameReplacesIt) {
  auto& storage = dynamic_cast<platform::MemoryStorage&>(p.storage());
  const std::string name = level_runtime::LevelSave::fileNameFor(90);
  const std::string first = R"({"format":1,"data":{"saved":"saved","timeCount":61)";
  int copy = 0;
  for (std::string bytes : {first, std::string(9, '\0')}) {
    SCOPED_TRACE(bytes.size());
    const std::string aside = platform::unreadableCopyName(name, ++copy);
    leave();
    storage.putRaw(name, bytes);
    platform::LogCapture log;
    enter();
    EXPECT_EQ(log.count("set aside as " + aside), 1) << log.text();
    play("expect hidden level/btnContinue\ntap level/btnPlay\nexpect label level main1\n");
    EXPECT_TRUE(saveFile()->empty()) << "the new game's record";
    EXPECT_EQ(storage.raw(aside), bytes);
  }
  EXPECT_EQ(storage.raw(platform::unreadableCopyName(name, 1)), first);
}

TEST_F(SaveData, OneSetterWritesFieldAndRecordAndRefusesUnknownNames) {
  startNewGame();
  EXPECT_TRUE(level->setField("i15_hit3", 1));
  EXPECT_EQ(level->sharedobj().data.at("i15_hit3").asInt(), 1);
  EXPECT_FALSE(level->setField("puzzle72", 1));  // not a key of the families
  EXPECT_EQ(level->sharedobj().data.count("puzzle72"), 0u);
  // A level's further key is reset and restored like the base's.
  level_runtime::LevelSave save(p.storage(), "x.conf");
  save.data = {{"puzzle72", 4}};
  level_runtime::Progress withExtra(save, {"puzzle72"});
  withExtra.sharedfun();
  EXPECT_EQ(withExtra.get("puzzle72"), 4);
  withExtra.resets();
  EXPECT_EQ(withExtra.get("puzzle72"), 0);
}

TEST_F(SaveData, PauseThenKillKeepsTheMomentOfThePause) {
  startNewGame();
  wait(5000);
  play("tap level/pausebut\n");
  EXPECT_EQ(shell->pauses + host.pauses, 1);
  level->saveData();  // the shell's pause saves
  wait(5000);
  EXPECT_EQ(saveFile()->at("timeCount").asInt(), 5);
}

// ---- Title, play screen and clock

using Title = StandinFixture;

TEST_F(Title, WithASavePlayOpensTheBoxOnceAndContinueStillWorks) {
  writeSave({{"saved", "saved"}, {"labelname", "main2"}});
  enter();
  play(
      "expect visible level/btnContinue\n"
      "expect hidden level/mc_Indication\n"
      "tap level/btnPlay\n"
      "expect visible level/mc_Indication\n");
  // A second press on the title's Play does nothing; the box stays as it is.
  play("tap level/btnPlay\nexpect visible level/mc_Indication\nexpect label level start\n");
  play("tap level/mc_Indication/btnContinue\nexpect label level main2\n");
  EXPECT_EQ(saveFile()->at("labelname").asText(), "main2");  // Continue leaves the file alone
}

TEST_F(Title, ClockCountsOnlyWhileNotPausedAndShowsItsText) {
  startNewGame();
  EXPECT_EQ(level->clockShown(), "0:0");
  wait(1000);
  EXPECT_EQ(level->clockShown(), "00:01");
  gameMc.setProp("pausevar", true);
  wait(3000);
  EXPECT_EQ(level->field("timeCount"), 1);
  gameMc.setProp("pausevar", false);
  wait(1000);
  EXPECT_EQ(level->clockShown(), "00:02");
}

TEST(ClockText, Table) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {599, "09:59"}, {6000, "100:00"}, {0, "00:00"}};
  for (auto [s, text] : cases) EXPECT_EQ(level_runtime::clockText(s), text) << s;
}

TEST_F(Title, ShareAddressesEncodeAsTheirPagesExpect) {
  enter();
  play("tap level/google_btn\ntap level/facebook_btn\ntap level/twitter_btn\n");
  const auto& opened = p.recordingLinks().opened();
  ASSERT_EQ(opened.size(), 3u);
  const std::string url = level->links.Game_url;
  EXPECT_EQ(opened[0], level->links.googleShare + "?url=" + url);
  EXPECT_EQ(opened[1], level->links.facebookShare + "?u=" + platform::percentEncode(url) + "&t=Brackenfold");
  EXPECT_EQ(opened[2], level->links.twitterShare + "?status=" + platform::percentEncode(url));
}

// The shared page is the portal's play page: its path and keys are fixed, a
// bare "games" first; only the host and the values are ours.
TEST(GameUrl, PlayPageWithItsThreeKeys) {
  const std::string url = level_runtime::LevelLinks{}.Game_url;
  const std::size_t scheme = url.find("://");
  ASSERT_NE(scheme, std::string::npos) << url;
  const std::size_t path = url.find('/', scheme + 3);
  const std::size_t query = url.find('?');
  ASSERT_NE(path, std::string::npos) << url;
  ASSERT_NE(query, std::string::npos) << url;
  EXPECT_EQ(url.substr(path, query - path), "/play.php");
  std::vector<std::string> keys;
  std::string rest = url.substr(query + 1);
  for (std::size_t at = 0; at <= rest.size();) {
    std::size_t end = rest.find('&', at);
    if (end == std::string::npos) end = rest.size();
    const std::string pair = rest.substr(at, end - at);
    const std::size_t eq = pair.find('=');
    keys.push_back(eq == std::string::npos ? pair : pair.substr(0, eq) + "=");
    if (eq != std::string::npos) {
      EXPECT_LT(eq + 1, pair.size()) << pair << " has an empty value";
    }
    at = end + 1;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"games", "id=", "game="})) << url;
}

TEST_F(Title, InfoButtonOpensAndClosesInTurn) {
  startNewGame();
  play("tap level/infrm_btn\nexpect frame level/infrm_btn 2\ntap level/infrm_btn\nexpect frame level/infrm_btn 1\n");
}

// ---- Congratulation screen

TEST(Stars, Bands) {
  const std::pair<std::int64_t, int> cases[] = {{0, 5},   {900, 5},  {901, 4},  {960, 4}, {961, 3},
                                                {1020, 3}, {1021, 2}, {1080, 2}, {1081, 1}, {99999, 1}};
  for (auto [s, stars] : cases) EXPECT_EQ(level_runtime::starsFor(s), stars) << s;
}

using Congratulation = StandinFixture;

TEST_F(Congratulation, PaysStarsAndWipesAndPlayAgainStartsAfresh) {
  startNewGame();
  for (auto [seconds, coins, stars] : {std::tuple{3600, 50, 1}, std::tuple{900, 150, 5}}) {
    level->setField("timeCount", seconds);
    level->removel();
    show("cong");
    EXPECT_EQ(shell->coins, coins);
    EXPECT_EQ(level->hud("starMc").currentFrame(), stars);
    // The whole row of five, the earned ones filled, even for a slow escape.
    const platform::Symbol* row = level->hud("starMc").raw()->symbol();
    ASSERT_TRUE(row);
    std::string want;
    for (int i = 1; i <= 5; ++i) want += i <= stars ? "\u2605" : "\u2606";
    EXPECT_EQ(row->look.frameCaptions.at(static_cast<size_t>(stars - 1)), want) << seconds << " s";
    EXPECT_TRUE(saveFile()->empty());
    EXPECT_EQ(gameMc.prop("sount").asBool(true), false);
    play("tap level/playagnbtn\nexpect label level start\nexpect hidden level/btnContinue\n");
    play("tap level/btnPlay\nexpect text level/timeText 0:0\n");
    EXPECT_EQ(level->checkEmpyplace(), 1);
  }
  EXPECT_TRUE(level->gameEnterFin);
}

// ---- The level end

using LevelEnd = StandinFixture;

// Two paths to the last animation, the second 300 ms after the first: one
// "cong", one payment, and Play again is not followed by a second "cong".
TEST_F(LevelEnd, RunsOncePerPlayWhoeverAsks) {
  startNewGame();
  level->levelEnd();
  wait(300);
  level->levelEnd();
  wait(800);
  EXPECT_EQ(gameMc.currentLabel(), "cong");
  EXPECT_EQ(host.completions, 1);
  EXPECT_EQ(shell->coins, 100);
  play("tap level/playagnbtn\nexpect label level start\n");
  wait(2000);
  EXPECT_EQ(gameMc.currentLabel(), "start");
  EXPECT_EQ(host.completions, 1);
  EXPECT_EQ(shell->coins, 100);
}

// A new play may end again, however it starts; each end pays once.
TEST_F(LevelEnd, EachNewPlayEndsAndPaysOnce) {
  const std::pair<const char*, std::function<void()>> anew[] = {
      {"Play again", [this] { play("tap level/playagnbtn\ntap level/btnPlay\n"); }},
      {"a new level object", [this] {
         play("tap level/Homebtn\n");
         enter();
         play("tap level/btnPlay\n");
       }},
  };
  startNewGame();
  int ends = 0;
  auto endTwice = [&] {
    level->levelEnd();
    level->levelEnd(500);
    wait(1100);
    ++ends;
    EXPECT_EQ(gameMc.currentLabel(), "cong");
    EXPECT_EQ(host.completions, ends);
    EXPECT_EQ(shell->coins, 100 * ends);
  };
  endTwice();
  for (const auto& [how, start] : anew) {
    SCOPED_TRACE(how);
    start();
    ASSERT_EQ(gameMc.currentLabel(), "main1");
    endTwice();
  }
}

}  // namespace
