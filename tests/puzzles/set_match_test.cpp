// The set match: picks, the delayed test of a full pick, sets found and
// turned back, the win, and what a new deal does to picks and a test still
// due; in pairs (two families) and in threes.
#include "puzzles/set_match.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/art_fixture.h"

namespace {

using puzzles::SetMatch;
using puzzles::SetMatchTables;

SetMatchTables pairs() { return {}; }  // N1..N10 with S1..S10, tested after 1 s
SetMatchTables threes() {
  SetMatchTables t;
  t.families = {"M", "N", "S"};
  t.testMs = 100;
  return t;
}

// A board clip holding every tile of the tables, dealt on a headless stage.
struct SetBoard {
  explicit SetBoard(const SetMatchTables& t) : game(t) {
    testing_support::LibraryBuilder b;
    b.box("tile", 40, 40);
    b.clip("tile", 2);
    b.clip("board", 1);
    double x = 0;
    for (const std::string& f : t.families)
      for (int k = 1; k <= t.sets; ++k) b.place("board", f + std::to_string(k), "tile", 1, 1, x += 45, 100);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
    game.deal(board, hooks());
  }
  // The test's delay is the level's, not the board's: it outlives the board.
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.won = [this] { ++wins; };
    h.after = [this](std::int64_t ms, std::function<void()> fn) { return p.clock().after(ms, std::move(fn)); };
    return h;
  }
  void click(const std::string& tile) {
    platform::Part c = board.find(tile);
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
  }
  void clicks(const std::vector<std::string>& tiles) {
    for (const std::string& t : tiles) click(t);
  }
  int frame(const std::string& tile) const { return board.find(tile).currentFrame(); }
  bool shown(const std::string& tile) const { return board.find(tile).visible(); }
  void wait(std::int64_t ms) { p.frames().advance(ms); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  SetMatch game;
  int wins = 0;
};

TEST(SetMatch, PicksInPairs) {
  struct Case {
    const char* what;
    std::vector<std::string> clicks;
    int picked;
    std::vector<std::string> faceUp;  // every other tile at rest
  };
  const std::vector<Case> cases = {
      {"a tile picks", {"N1"}, 1, {"N1"}},
      {"the same tile again drops the pick", {"N1", "N1"}, 0, {}},
      {"another tile completes the pick", {"N1", "S3"}, 2, {"N1", "S3"}},
      {"a third tile while the test is due does nothing", {"N1", "S3", "S4"}, 2, {"N1", "S3"}},
      {"nor does a picked one", {"N1", "S3", "N1"}, 2, {"N1", "S3"}},
      {"two of one family are a full pick too", {"N1", "N2"}, 2, {"N1", "N2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBoard f(pairs());
    f.clicks(c.clicks);
    EXPECT_EQ(f.game.picked(), c.picked);
    EXPECT_EQ(f.game.testing(), c.picked == 2);
    for (const char* family : {"N", "S"})
      for (int k = 1; k <= 10; ++k) {
        const std::string t = std::string(family) + std::to_string(k);
        const bool up = std::find(c.faceUp.begin(), c.faceUp.end(), t) != c.faceUp.end();
        EXPECT_EQ(f.frame(t), up ? 2 : 1) << t;
      }
  }
}

TEST(SetMatch, AFullPickIsTestedOnceItsDelayIsOver) {
  struct Case {
    const char* what;
    std::vector<std::string> clicks;
    bool set;
  };
  const std::vector<Case> cases = {
      {"a pair", {"N3", "S3"}, true},
      {"in either order", {"S3", "N3"}, true},
      {"two numbers", {"N3", "S4"}, false},
      {"one family", {"N1", "N2"}, false},
      {"1 is not 10", {"N1", "S10"}, false},
      {"nor 10 1", {"N10", "S1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBoard f(pairs());
    f.clicks(c.clicks);
    f.wait(950);
    EXPECT_EQ(f.frame(c.clicks[0]), 2) << "not before a second";
    EXPECT_TRUE(f.game.testing());
    f.wait(100);
    EXPECT_EQ(f.game.picked(), 0);
    EXPECT_EQ(f.game.found(), c.set ? 1 : 0);
    for (const std::string& t : c.clicks) {
      EXPECT_EQ(f.shown(t), !c.set) << t;
      EXPECT_EQ(f.frame(t), c.set ? 2 : 1) << t << ": a set vanishes as it was, the rest turns back";
    }
    f.click(c.clicks[0]);
    EXPECT_EQ(f.game.picked(), c.set ? 0 : 1) << "a found tile takes no pick";
  }
}

TEST(SetMatch, TheLastSetWinsOnceAndTheBoardTakesNoMoreClicks) {
  SetBoard f(pairs());
  const auto sets = SetMatch::solve(f.game.tables());
  ASSERT_EQ(sets.size(), 10u);
  for (const auto& set : sets) {
    EXPECT_EQ(f.wins, 0);
    f.clicks(set);
    f.wait(1000);
  }
  EXPECT_EQ(f.game.found(), 10);
  EXPECT_TRUE(f.game.solved());
  EXPECT_EQ(f.wins, 1);
  f.game.click("N1");
  EXPECT_EQ(f.game.picked(), 0);
  EXPECT_FALSE(f.board.find("N1").raw()->buttonMode);
  EXPECT_FALSE(f.board.find("S1").hasListener(platform::EventType::Click, "puzz62match_fun"));
}

// A deal drops the picks and the test still due: the test never counts a
// set of picks the player no longer sees, matching or not.
TEST(SetMatch, ADealDropsThePicksAndTheirTest) {
  for (const std::vector<std::string>& picks : std::vector<std::vector<std::string>>{{"N1", "S1"}, {"N1", "S2"}}) {
    SetBoard f(pairs());
    f.clicks(picks);
    f.wait(500);
    f.game.reset();
    f.wait(1000);
    EXPECT_EQ(f.game.found(), 0) << picks[1];
    EXPECT_EQ(f.game.picked(), 0);
    for (const std::string& t : picks) {
      EXPECT_TRUE(f.shown(t));
      EXPECT_EQ(f.frame(t), 1);
    }
  }
  // A full pick after the deal waits its own delay, not the old one's.
  SetBoard g(pairs());
  g.clicks({"N1", "S2"});
  g.wait(500);
  g.game.reset();
  g.clicks({"N3", "S3"});
  g.wait(600);
  EXPECT_TRUE(g.shown("N3")) << "the old test was due";
  g.wait(500);
  EXPECT_FALSE(g.shown("N3"));
  EXPECT_EQ(g.game.found(), 1);
  // A first pick goes too: the next tile is a first pick again.
  SetBoard f(pairs());
  f.click("N4");
  f.game.reset();
  f.click("S5");
  EXPECT_EQ(f.game.picked(), 1);
  EXPECT_EQ(f.frame("N4"), 1);
  f.wait(1000);
  EXPECT_EQ(f.frame("S5"), 2);
}

// The level's delay outlives the board: the last set's test still wins with
// the board gone, and a test of tiles that are gone counts by their numbers.
TEST(SetMatch, ATestDueAfterTheBoardIsGoneJudgesThePicksItHeld) {
  SetBoard f(pairs());
  const auto sets = SetMatch::solve(f.game.tables());
  for (size_t i = 0; i + 1 < sets.size(); ++i) {
    f.clicks(sets[i]);
    f.wait(1000);
  }
  f.clicks(sets.back());
  f.board.removeFromParent();
  f.wait(1000);
  EXPECT_EQ(f.wins, 1);

  SetBoard g(pairs());
  g.clicks({"N2", "S3"});
  g.board.removeFromParent();
  g.wait(1000);
  EXPECT_EQ(g.game.found(), 0);
}

TEST(SetMatch, PicksInThrees) {
  SetBoard f(threes());
  f.clicks({"M2", "N2"});
  EXPECT_FALSE(f.game.testing()) << "two of three";
  f.click("M2");
  EXPECT_EQ(f.game.picked(), 0) << "a picked tile drops both picks";
  EXPECT_EQ(f.frame("N2"), 1);
  f.clicks({"M2", "N2", "S3"});
  EXPECT_TRUE(f.game.testing());
  f.wait(150);
  EXPECT_EQ(f.game.picked(), 0);
  EXPECT_EQ(f.game.found(), 0) << "two of a number are no set";
  f.clicks({"S2", "M2", "N2"});
  f.wait(150);
  EXPECT_EQ(f.game.found(), 1);
  for (const char* t : {"M2", "N2", "S2"}) EXPECT_FALSE(f.shown(t)) << t;
  EXPECT_TRUE(f.shown("S3"));
}

TEST(SetMatchTables, BadTablesAreRefused) {
  const std::vector<std::pair<const char*, void (*)(SetMatchTables&)>> cases = {
      {"one family", [](SetMatchTables& t) { t.families = {"N"}; }},
      {"a family twice", [](SetMatchTables& t) { t.families = {"N", "N"}; }},
      {"a family ending in a digit", [](SetMatchTables& t) { t.families = {"N", "S2"}; }},
      {"an unnamed family", [](SetMatchTables& t) { t.families = {"N", ""}; }},
      {"no sets", [](SetMatchTables& t) { t.sets = 0; }},
      {"one face for both", [](SetMatchTables& t) { t.pickedFrame = t.restFrame; }},
  };
  EXPECT_TRUE(pairs().problem().empty());
  EXPECT_TRUE(threes().problem().empty());
  for (const auto& [what, change] : cases) {
    SetMatchTables t = pairs();
    change(t);
    EXPECT_FALSE(t.problem().empty()) << what;
    EXPECT_TRUE(SetMatch::solve(t).empty()) << what;
  }
  // Bad tables deal nothing: the board takes no pick.
  SetMatchTables bad = pairs();
  bad.families = {"N"};
  SetBoard f(pairs());
  SetMatch game(bad);
  game.deal(f.board, f.hooks());
  game.click("N1");
  EXPECT_EQ(game.picked(), 0);
}

TEST(SetMatchTables, TheArtHoldsEveryTileWithBothFaces) {
  const auto parts = threes().artParts();
  ASSERT_EQ(parts.size(), 30u);
  EXPECT_EQ(parts.front().name, "M1");
  EXPECT_EQ(parts[19].name, "N10");
  EXPECT_EQ(parts.back().name, "S10");
  for (const auto& p : parts) EXPECT_EQ(p.frames, 2) << p.name;
}

// A card turned up for less than half a second cannot be read before it
// turns back: a board tested that soon lies face up, and its words say so.
TEST(SetMatchTables, ABoardTestedTooSoonToReadItsLastCardLiesFaceUp) {
  struct Case {
    SetMatchTables t;
    bool up;
    const char* rule;
  } cases[] = {
      {pairs(), false, "Turn over two cards: the same number stays found; find all 10 pairs"},
      {threes(), true, "Tap three cards, one of each kind, of one number; find all 10 sets"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.t.facesUp(), c.up) << c.rule;
    EXPECT_EQ(c.t.rule(), c.rule);
    EXPECT_EQ(c.t.look().hintSays.rfind(c.up ? "Each card's number" : "Every card face up", 0), 0u) << c.rule;
  }
  SetMatchTables soon = pairs();
  soon.testMs = 100;
  EXPECT_EQ(soon.rule(), "Tap two cards of one number; find all 10 pairs");
}

}  // namespace
