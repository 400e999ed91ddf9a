// What a lock's own view says, decided before the art is drawn: its band
// (whose lock, how far its dials turn) and the dials made to turn alike.
#include <gtest/gtest.h>

#include "level_art/lock_words.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

// Room 1 with the spot of view 5, a two-dial lock whose code is 3 5, and
// the clip the builder draws for it with `drawnDials` dials.
struct Safe {
  LevelData d;
  LevelScreens model;
  Names names;
  explicit Safe(int drawnDials) {
    d.locks = {{5, {{3, 5}, "puzzle5", "puzzle41"}}};
    d.views[5] = view(ViewSpec::Form::Lock, "puzzle5");
    d.backScene = {{"zoom5", "main1"}};
    model.clips["zm5_mc"].dials = drawnDials;
    names.labels[{"main1", "zoom5"}] = "Safe";
  }
};

TEST(LockWords, ABandSaysWhoseLockAndHowFarItsDialsTurn) {
  struct {
    const char* what;
    int drawnDials;
    J own;  // the level's symbols
    std::string band;
    int turnedTo;  // 0: no dial turned
  } cases[] = {
      {"the builder's dials", 2, J::object(), "Safe: set the dials (each 1 to 9), then Check", 0},
      {"dials that each stop at their answer turn alike",
       2,
       {{"zm5_mc", {{"parts", {{"q1", {{"frames", 4}}}, {"q2", {{"frames", 6}}}}}}}},
       "Safe: set the dials (each 1 to 5), then Check",
       6},
      {"dials that differ, not at the answer, keep their tops",
       2,
       {{"zm5_mc", {{"parts", {{"q1", {{"frames", 4}}}, {"q2", {{"frames", 8}}}}}}}},
       "Safe: set the dials (they go up to 3, 7), then Check",
       0},
      {"the level's template gives its own dials' frames",
       0,
       {{"zm5_mc", {{"parts", {{"q{i}", {{"new", true}, {"frames", 7}}}}}}}},
       "Safe: set the dials (each 1 to 6), then Check",
       0},
      {"a dial's frames taken away fall back to the template",
       2,
       {{"zm5_mc", {{"parts", {{"q1", {{"frames", nullptr}}}, {"q{i}", {{"new", true}, {"frames", 7}}}}}}}},
       "Safe: set the dials (they go up to 6, 9), then Check",
       0},
      {"no dials to read: no range", 0, J::object(), "Safe: set the dials, then Check", 0},
      {"the level's own label names the lock",
       2,
       {{"gameMc", {{"screens", {{"main1", {{"parts", {{"zoom5", {{"label", "Strongbox"}}}}}}}}}}}},
       "Strongbox: set the dials (each 1 to 9), then Check",
       0},
      {"the level's own band stays its own",
       2,
       {{"gameMc", {{"screens", {{"zoom5", {{"parts", {{"screenTitle", {{"text", "Turn them"}}}}}}}}}}}},
       "",
       0},
  };
  for (const auto& c : cases) {
    Safe s(c.drawnDials);
    J own = {{"symbols", c.own}};
    const Origin origin = Origin::read(own);
    // The names stage reads the level's label before drawing; so does this.
    if (const J* label = origin.given("gameMc", Origin::screenPart("main1", "zoom5"), "label"))
      s.names.labels[{"main1", "zoom5"}] = label->get<std::string>();
    const LockWords w = decideLockWords(s.d, s.model, J::object(), s.names, origin);
    auto band = w.bands.find(5);
    EXPECT_EQ(band == w.bands.end() ? "" : band->second, c.band) << c.what;
    if (!c.turnedTo) {
      EXPECT_TRUE(w.turns.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(w.turns.size(), 2u) << c.what;
    for (const auto& t : w.turns) {
      EXPECT_EQ(t.clip, "zm5_mc") << c.what;
      EXPECT_EQ(t.frames, c.turnedTo) << c.what << " " << t.dial;
    }
    // The level's own dials then say so in the game.
    J game = own;
    writeTurns(w, game);
    EXPECT_EQ(game["symbols"]["zm5_mc"]["parts"]["q1"]["frames"], c.turnedTo) << c.what;
    EXPECT_EQ(game["symbols"]["zm5_mc"]["parts"]["q2"]["frames"], c.turnedTo) << c.what;
  }
}

// Buttons pressed in order: the band says so, by the lock's name.
TEST(LockWords, ASequenceViewSaysToPressInOrder) {
  LevelData d;
  d.sequences[4].prerequisite = "puzzle4";
  d.views[4] = view(ViewSpec::Form::Sequence, "puzzle4");
  d.backScene = {{"zoom4", "main2"}};
  Names names;
  names.labels[{"main2", "zoom4"}] = "Music box";
  const LockWords w = decideLockWords(d, {}, J::object(), names, Origin());
  ASSERT_EQ(w.bands.count(4), 1u);
  EXPECT_EQ(w.bands.at(4), "Music box: press the buttons in the right order");
  EXPECT_TRUE(w.turns.empty());
}

}  // namespace
