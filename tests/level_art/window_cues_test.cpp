// What a window says of how it opens, decided before the art is drawn: a
// tapped window's first words, and the row its drop cue takes.
#include <gtest/gtest.h>

#include "art/text_measure.h"
#include "level_art/window_cues.h"
#include "tests/level_art/window_screen.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;
using level_art_test::windowScreen;

TEST(WindowCues, ATappedWindowSaysHowItOpensWhereItsTitleNamesWhatItHolds) {
  struct {
    const char* what;
    bool held;          // the Diary is looked at in window 4
    std::string about;  // what the window's screen names
    J own;              // the level's symbols
    const char* want;   // nullptr: left to the words after the merge
  } cases[] = {
      {"nothing looked at", false, "", J::object(), "Tap to open"},
      {"its title is what it looks at", true, "Diary", J::object(), "Tap to open"},
      {"the title differs only in case", true, "diary", J::object(), "Tap to open"},
      {"the level's own title names something else", true, "Diary", {{"in4_mc", {{"label", "Notebook"}}}}, nullptr},
      {"the level's own title names it", true, "Book", {{"in4_mc", {{"label", "Diary"}}}}, "Tap to open"},
      {"a title that is not what it looks at", true, "Book", J::object(), nullptr},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.strInventoryObject = {"", "Diary", "Key"};
    d.innerWindows[4] = InnerForm::Wiring;
    if (c.held) d.inspect[1] = 4;
    const WindowCues cues = decideWindowCues(d, windowScreen(4, c.about), Names(), LockModels(), Origin::read({{"symbols", c.own}}));
    auto opens = cues.opens.find("in4_mc");
    if (!c.want) {
      EXPECT_EQ(opens, cues.opens.end()) << c.what;
      continue;
    }
    ASSERT_NE(opens, cues.opens.end()) << c.what;
    EXPECT_EQ(opens->second, c.want) << c.what;
  }
  // A window a drop opens says so by its drop cue, not by a tap.
  LevelData d;
  d.strInventoryObject = {"", "Diary", "Key"};
  d.innerWindows[4] = InnerForm::Wiring;
  d.dropRules = {itemUse("iner4", 2, "i2_hit", "in4_mc")};
  EXPECT_EQ(decideWindowCues(d, windowScreen(4, ""), Names(), LockModels(), Origin()).opens.count("in4_mc"), 0u);
}

TEST(WindowCues, ADropCueIsARowUnderTheWindowAsWideAsItsWordsNeed) {
  const std::string cue = "Drop the Key on it";
  const double words = art::textWidthAt(cue, 14) + 24.0 - 16;
  const J tagOnly = {{"parts", {{"clipTag", {{"new", true}, {"text", "Key here"}}}}}};
  const J tagOfItsOwn = {{"parts", {{"clipTag", {{"new", true}, {"kind", "text"}, {"text", "Key here"}}}}}};
  struct {
    const char* what;
    std::string target;
    J own;
    bool row;
    double drawnW, width, y;  // the window drawn that wide; the row's width and height
  } cases[] = {
      {"the builder's window", "in4_mc", J::object(), true, 280, std::max(264.0, words), 120},
      {"a window too narrow for the words", "in4_mc", J::object(), true, 60, words, 120},
      {"the level's size for the window", "in4_mc", {{"in4_mc", {{"size", {600, 88}}}}}, true, 280, 584, 88},
      {"its screen's size wins over the clip's",
       "in4_mc",
       {{"in4_mc", {{"size", {600, 88}}}},
        {"gameMc", {{"screens", {{"iner4", {{"parts", {{"in4_mc", {{"size", {500, 90}}}}}}}}}}}}},
       true,
       280,
       484,
       90},
      {"a tag the level only places stands for the cue", "in4_mc", {{"in4_mc", tagOnly}}, false, 280, 0, 0},
      {"a tag of the level's own kind leaves the cue", "in4_mc", {{"in4_mc", tagOfItsOwn}}, true, 280,
       std::max(264.0, words), 120},
      {"a drop on a close-up is no window's", "zm20_mc", J::object(), false, 280, 0, 0},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.strInventoryObject = {"", "Key"};
    d.dropRules = {itemUse(c.target.rfind("in", 0) == 0 ? "iner4" : "zoom20", 1, "i1_hit", c.target)};
    const WindowCues cues = decideWindowCues(d, windowScreen(4, ""), Names(), LockModels(), Origin::read({{"symbols", c.own}}));
    auto row = cues.rows.find(c.target);
    ASSERT_EQ(row != cues.rows.end(), c.row) << c.what;
    if (!c.row) continue;
    const CueBox box = cueBox(row->second, cue, c.drawnW, 120);
    EXPECT_EQ(box.width, c.width) << c.what;
    EXPECT_EQ(box.height, 24) << c.what;
    EXPECT_EQ(box.x, 8) << c.what;
    EXPECT_EQ(box.y, c.y) << c.what;
    EXPECT_EQ(row->second.textSize, 14) << c.what;
  }
}

// What the level's own art says of its windows that the windows stage would
// change is set in the game once it is laid over: a tapped window's first
// caption in the one form, and the words its screen gives the clip moved to
// the clip, where the stage reads them.
TEST(WindowCues, TheLevelsOwnWindowWordsAreSetInTheGame) {
  struct {
    const char* what;
    bool tapped;
    J captions;
    J first;  // the first caption as given to the merge
  } cases[] = {
      {"a name and how it opens", true, {"Book: tap", "", "", "4 2"}, "Book: tap to open"},
      {"only how it opens: by what it looks at", true, {"tap", "", "4 2"}, "Diary: tap to open"},
      {"another word for a tap", true, {"Tap to unfold", "", "4 2"}, "Diary: tap to open"},
      {"a name alone", true, {"Clue", "", "4 2"}, "Clue: tap to open"},
      {"one caption is no frames to open", true, {"Clue"}, "Clue"},
      {"a drop opens it, not a tap", false, {"Book: tap", "", "4 2"}, "Book: tap"},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.strInventoryObject = {"", "Diary", "Key"};
    d.innerWindows[4] = InnerForm::Wiring;
    d.inspect[1] = 4;
    if (!c.tapped) d.dropRules = {itemUse("iner4", 2, "i2_hit", "in4_mc")};
    const J own = {{"symbols", {{"in4_mc", {{"captions", c.captions}}}}}};
    J game = own;
    writeWindowCues(decideWindowCues(d, windowScreen(4, "Diary"), Names(), LockModels(), Origin::read(own)), J::object(),
                    game);
    EXPECT_EQ(game["symbols"]["in4_mc"]["captions"][0], c.first) << c.what;
    EXPECT_EQ(game["symbols"]["in4_mc"]["captions"].size(), c.captions.size()) << c.what;
  }
  LevelData d;
  d.innerWindows[4] = InnerForm::Wiring;
  J own = {{"symbols",
            {{"gameMc",
              {{"screens",
                {{"iner4", {{"parts", {{"in4_mc", {{"at", {10, 20}}, {"size", {200, 90}}, {"label", "Clue pieces"}}}}}}}}}}}}}};
  const WindowCues cues = decideWindowCues(d, windowScreen(4, ""), Names(), LockModels(), Origin::read(own));
  EXPECT_EQ(cues.whole.count("in4_mc"), 0u);
  // The drawing gives the screen's clip a label of its own: it comes back there.
  const J drawn = J::parse(R"({"symbols": {"gameMc": {"screens": {"iner4": {"parts": {"in4_mc": {"label": "Pieces"}}}}}}})");
  J game = drawn;
  game.merge_patch(own);
  writeWindowCues(cues, drawn, game);
  EXPECT_EQ(game["symbols"]["in4_mc"], J({{"label", "Clue pieces"}, {"size", {200, 90}}}));
  EXPECT_EQ(game["symbols"]["gameMc"]["screens"]["iner4"]["parts"]["in4_mc"], J({{"label", "Pieces"}, {"at", {10, 20}}}));
}

}  // namespace
