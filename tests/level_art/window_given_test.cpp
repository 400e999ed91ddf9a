// A tapped window's first caption the level's art gives, decided before the
// merge: the windows stage must find it as it would leave it, and must not
// lose a name the window has nowhere else to say.
#include <gtest/gtest.h>

#include <string>

#include "level_art/window_given.h"
#include "level_art/window_words.h"
#include "tests/level_art/window_screen.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;
using level_art_test::windowScreen;

// Each case walks the steps by hand for window 5, which looks at the Book: seed the cues, let
// decideGivenWords settle the first caption, then write it. The name goes only where the window's
// title shows the same name; a case that gives the title's row to something else, or shows the
// window's things another way, keeps "Book: tap to open".
TEST(WindowGiven, ATappedWindowsFirstCaptionSaysNoNameItsTitleSaysAlready) {
  ClipNeeds plain;
  plain.form = "window";
  ClipNeeds takes = plain;
  // Differs from plain only by this one item, so the case using it shows that the item alone keeps
  // the name in the caption.
  takes.items = {{"obj3", 3}};
  struct {
    const char* what;
    ClipNeeds needs;
    J own;      // the level's in5_mc
    bool drop;  // a drop rule opens it
    std::string want;
  } cases[] = {
      {"its own title, the name a bare tap gets", plain, {{"label", "Book"}, {"captions", {"tap", "", "", "Box: 4 2"}}},
       false, "Tap to open"},
      {"its own title leads the caption", plain,
       {{"label", "Clue paper"}, {"captions", {"Clue paper: tap it", "", "", "Box: 4 2"}}}, false, "Tap to open"},
      {"the drawn title, what it looks at", plain, {{"captions", {"Book: tap it", "", "", "Box: 4 2"}}}, false,
       "Tap to open"},
      {"a title naming something else", plain,
       {{"label", "Paper"}, {"captions", {"Book: tap it", "", "", "Box: 4 2"}}}, false, "Book: tap to open"},
      {"things of its own take the title's row", takes,
       {{"label", "Book"}, {"captions", {"Book: tap it", "", "", "Box: 4 2"}}}, false, "Book: tap to open"},
      {"an outcome line on its last frame", plain, {{"label", "Book"}, {"captions", {"Book: tap it", "", "", ""}}},
       false, "Book: tap to open"},
      {"a drop cue in it", plain, {{"label", "Book"}, {"captions", {"Book: tap it", "", "", "Box: 4 2"}}}, true,
       "Book: tap to open"},
      {"parts of the level's own", plain,
       {{"label", "Book"}, {"captions", {"Book: tap it", "", "", "Box: 4 2"}}, {"parts", {{"x", {{"new", true}}}}}},
       false, "Book: tap to open"},
  };
  for (const auto& c : cases) {
    LevelData d;
    if (c.drop) {
      // Only the target is set. The cues below still call the window tapped, so the name can be
      // kept here only through what windowFacts reads from this rule.
      DropRule r;
      r.target = "in5_mc";
      d.dropRules.push_back(r);
    }
    const Origin origin = Origin::read({{"symbols", {{"in5_mc", c.own}}}});
    WindowCues cues;
    cues.tapped["in5_mc"] = "Book";
    // The caption starts in its long form: "Book: tap it" becomes "Book: tap to open", and a bare
    // "tap" borrows the name Book. decideGivenWords then shortens it or leaves it.
    cues.firstCaptions["in5_mc"] = tapCaption(c.own["captions"][0].get<std::string>(), "Book");
    const LevelScreens model = windowScreen(5, "Book", c.needs);
    const WindowFacts facts = windowFacts(d, readTables(d, model));
    const auto given = windowsGiven(model, facts, origin);
    // Changes cues in place, so it has to run after both maps are seeded and before anything is
    // written.
    decideGivenWords(facts, model, given, windowTitles(model, given), cues);
    EXPECT_EQ(cues.firstCaptions.at("in5_mc"), c.want) << c.what;
    // The game starts with the level's raw caption, so the check below passes only if the decided
    // one was really written over it.
    J game = {{"symbols", {{"in5_mc", c.own}}}};
    writeWindowCues(cues, J::object(), game);
    EXPECT_EQ(game["symbols"]["in5_mc"]["captions"][0], c.want) << c.what;
  }
}

// What is decided before the merge is what the stage leaves: on the clip as
// drawn with nothing in it, laid over with the level's words, the stage sets
// no first caption.
TEST(WindowGiven, TheWindowsStagePassesTheDecidedCaptionBy) {
  ClipNeeds plain;
  plain.form = "window";
  // The second label is not what the window looks at, yet its caption leads with that same label,
  // so the name is still said twice and is dropped.
  for (const char* label : {"Clue paper", "Folded clue"}) {
    const J mine = {{"label", label}, {"captions", {std::string(label) + ": tap it", "", "", "Box: 4 2"}}};
    WindowCues cues;
    cues.tapped["in5_mc"] = "Clue paper";
    cues.firstCaptions["in5_mc"] = tapCaption(mine["captions"][0].get<std::string>(), "Clue paper");
    const Origin origin = Origin::read({{"symbols", {{"in5_mc", mine}}}});
    const LevelScreens model = windowScreen(5, "Clue paper", plain);
    const WindowFacts facts = windowFacts(LevelData(), readTables(LevelData(), model));
    const auto given = windowsGiven(model, facts, origin);
    decideGivenWords(facts, model, given, windowTitles(model, given), cues);
    J game = {{"symbols", J::object()}};
    // A reference into game, so the merge and the write further down are what windowWords reads
    // through it.
    J& symbols = game["symbols"];
    J& placed = symbols["gameMc"]["screens"]["iner5"]["parts"];
    placed["screenTitle"] = {{"text", "A closer look: Clue paper"}};
    placed["in5_mc"] = {{"symbol", "in5_mc"}};
    symbols["in5_mc"] = {{"size", {280, 120}}, {"frames", 4}, {"label", "Clue paper"}, {"parts", J::object()}};
    // Copied before the merge, because writeWindowCues takes the bare drawing apart from the
    // merged game.
    const J drawn = game;
    // A merge patch replaces arrays whole and merges objects by key: the label and all four
    // captions come from the level, while size, frames and the empty parts stay as drawn.
    game["symbols"].merge_patch(J{{"in5_mc", mine}});
    writeWindowCues(cues, drawn, game);
    const WindowWords w = windowWords(symbols, cues.outcomes, origin, cues.tapped, {}, {}, cues.firstCaptions);
    for (const auto& e : w.edits)
      EXPECT_FALSE(e.at.symbol == "in5_mc" && e.at.key == "captions") << label << ": " << e.value.dump();
    // Finding no caption edit is not enough by itself: this shows the caption already had its
    // final words.
    EXPECT_EQ(w.now("in5_mc")["captions"][0], "Tap to open") << label;
  }
}

}  // namespace
