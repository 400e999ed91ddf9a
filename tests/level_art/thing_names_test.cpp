// What windows and close-ups say of their things: a pieces window's share of
// its clue on each piece, a close-up's tag naming its thing.
#include <gtest/gtest.h>

#include "level_art/clue_texts.h"
#include "level_art/copy_names.h"
#include "level_art/view_words.h"
#include "level_art/lock_model.h"
#include "level_art/window_outcomes.h"
#include "level_runtime/level_screens.h"
#include "level_art/clip_art.h"
#include "level_runtime/view_texts.h"

namespace {

using namespace level_runtime;
using namespace level_art;

TEST(ClueShares, EachPieceShowsItsShareOfWhatItsClueServes) {
  LevelData d;
  d.locks = {{3, {{3, 9, 8, 6}, "puzzle3", "puzzlein1"}},
             {10, {{6, 2, 8, 3}, "puzzle10", "puzzle56"}},
             {24, {{4, 7, 8, 2, 5, 6}, "puzzle24", "puzzlein4"}}};
  d.jointClues = {{10, {"puzzle56", {{"puzzlein2", 1}, {"puzzle9", 1}}}}};
  d.sequences = {{12, {4, {4, 4, 4, 1, 2, 2, 3}, "puzzle12", "puzzlein3", 300}}};
  struct {
    const char* flag;
    size_t pieces;
    std::vector<std::string> want;
  } cases[] = {
      {"puzzlein1", 2, {"dials 1 and 2: 3 9", "dials 3 and 4: 8 6"}},
      {"puzzlein1", 4, {"dial 1: 3", "dial 2: 9", "dial 3: 8", "dial 4: 6"}},
      {"puzzlein4", 2, {"dials 1 to 3: 4 7 8", "dials 4 to 6: 2 5 6"}},
      // A joint clue's first half, over two pieces.
      {"puzzlein2", 2, {"dial 1: 6", "dial 2: 2"}},
      {"puzzlein3", 2, {"first 4 three times, then 1", "then 2, 2, 3"}},
      // More pieces than dials: the spare ones have nothing to say.
      {"puzzlein2", 3, {"", "dial 1: 6", "dial 2: 2"}},
      {"puzzle77", 2, {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(clueShares(d, c.flag, c.pieces), c.want) << c.flag << " over " << c.pieces;
}

// A fill that only sets its flag stays on its first frame, so a line on its
// last frame would never show and one on every frame would show the code
// before the lock takes it: the things it takes carry the code instead, in
// the order of their parts, each seen once placed.
TEST(ClueShares, AStillFillsThingsCarryTheCodeItsFlagReadies) {
  using Shares = std::map<std::string, std::map<std::string, std::string>>;
  struct Case {
    const char* what;
    size_t things;
    DropRule::Outcome outcome;
    bool marks;
    const char* flag;
    Shares want;
  } cases[] = {
      {"four coins, four dials", 4, DropRule::Outcome::FlagOnly, false, "puzzle24",
       {{"zm24_mc", {{"i1", "dial 1: 7"}, {"i2", "dial 2: 5"}, {"i3", "dial 3: 3"}, {"i4", "dial 4: 1"}}}}},
      {"two coins, two dials each", 2, DropRule::Outcome::FlagOnly, false, "puzzle24",
       {{"zm24_mc", {{"i1", "dials 1 and 2: 7 5"}, {"i2", "dials 3 and 4: 3 1"}}}}},
      {"a fill that plays on to its last frame", 4, DropRule::Outcome::Play, false, "puzzle24", {}},
      {"one whose things mark the clue their own way", 4, DropRule::Outcome::FlagOnly, true, "puzzle24", {}},
      {"more things than dials", 5, DropRule::Outcome::FlagOnly, false, "puzzle24", {}},
      {"a flag that readies no lock", 4, DropRule::Outcome::FlagOnly, false, "puzzle23", {}},
  };
  for (const Case& c : cases) {
    LevelData d;
    d.locks = {{25, {{7, 5, 3, 1}, "puzzle25", "puzzle24"}}};
    std::vector<std::string> hits;
    for (size_t i = 0; i < c.things; ++i) hits.push_back("i" + std::to_string(16 + i) + "_hit");
    for (size_t i = 0; i < c.things; ++i) {
      DropRule r = slotFill("zoom24", static_cast<int>(16 + i), hits[i], "zm24_mc", "i" + std::to_string(i + 1), hits, c.flag);
      r.outcome = c.outcome;
      if (c.marks) r.marks = {{"zm24_mc2/mark" + std::to_string(i), 2}};
      d.dropRules.push_back(r);
    }
    EXPECT_EQ(stillFillShares(d), c.want) << c.what;
  }
}

// The names themselves are decided before drawing (names_test.cpp); on the
// written art, a slot keeps to its fill's frames and a tag stays as named.
TEST(ThingNames, SlotsKeepToTheirFillsFramesAndTagsAsNamed) {
  art::SourceDoc doc = art::SourceDoc::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {"zoom5": {"label": "Door", "captions": ["Open it"]}}}}},
    "zm5_mc": {"parts": {"clipTag": {"text": "The old door"}, "i1": {"on": 1}, "i1Slot": {"over": "i1", "on": [1, 3]}}},
    "zm6_mc": {"parts": {"clipTag": {"text": "Slots"}}}}})");
  Names names;
  names.spots["zm5_mc"] = "Door";
  writeCopyNames(copyNames(doc, names.spots), doc);
  const auto& s = doc["symbols"];
  struct {
    const char* what;
    art::SourceDoc got, want;
  } cases[] = {
      {"a tag is not renamed once written", s["zm5_mc"]["parts"]["clipTag"]["text"], "The old door"},
      {"a clip with no spot keeps its tag", s["zm6_mc"]["parts"]["clipTag"]["text"], "Slots"},
      {"a spot's line is left as drawn", s["gameMc"]["screens"]["main1"]["parts"]["zoom5"]["captions"],
       art::SourceDoc::array({"Open it"})},
      {"a slot keeps to its fill's frames", s["zm5_mc"]["parts"]["i1Slot"]["on"], 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ThingNames, CopiedCloseUpsWithoutATagSayTheirNameAndCaptionsLargeEnoughToRead) {
  art::SourceDoc doc = art::SourceDoc::parse(R"j({"symbols": {
    "gameMc": {"screens": {
      "main1": {"parts": {"zm7_mc": {"symbol": "zm7_mc", "scale": 0.4}, "zm8_mc": {"symbol": "zm8_mc", "scale": 0.4},
                          "zoom8": {"label": "Mirror", "captions": ["Look"]}}},
      "main2": {"parts": {"zm8_mc": {"symbol": "zm8_mc", "scale": 0.3}}},
      "zoom9": {"parts": {"zm9_mc": {"scale": 1.2}}}}},
    "zm7_mc": {"size": [160, 100], "frames": 5, "label": "Door",
               "captions": ["Door (shut)", "Door", "door", "Liquid", "Liquid"]},
    "zm8_mc": {"size": [80, 60], "frames": 3, "label": ""},
    "zm9_mc": {"size": [168, 112], "label": "Box", "captions": ["Shut"]}}})j");
  Names names;
  names.spots["zm8_mc"] = "Mirror";
  writeCopyNames(copyNames(doc, names.spots), doc);
  const auto& s = doc["symbols"];
  using J = art::SourceDoc;
  const J& door = s["zm7_mc"];
  const J& mirror = s["zm8_mc"];
  struct {
    const char* what;
    J got, want;
  } cases[] = {
      {"the label becomes the tag", door["parts"]["clipTag"]["text"], "Door"},
      {"set to read at a copy's 0.4", door["parts"]["clipTag"]["textSize"], 26},
      {"in the bottom row", door["parts"]["clipTag"]["at"], J::array({8, 100 - 38 - 2})},
      {"the label is not drawn twice", door["label"], ""},
      {"captions leave the look", door.contains("captions"), false},
      {"a caption shows on its frames", door["parts"]["clipCaption1"]["on"], J::array({1, 1})},
      {"as large as the tag", door["parts"]["clipCaption1"]["textSize"], 26},
      {"a run of one caption is one text", door["parts"]["clipCaption4"]["on"], J::array({4, 5})},
      {"a caption that is the name is left to the tag", door["parts"].contains("clipCaption2"), false},
      {"whatever its case", door["parts"].contains("clipCaption3"), false},
      {"no label: the spot's name", mirror["parts"]["clipTag"]["text"], "Mirror"},
      {"sized for the smallest copy", mirror["parts"]["clipTag"]["textSize"], 34},
      {"made tall enough for the tag and a caption", mirror["size"][1].get<int>() >= 2 * 46, true},
      {"made wide enough for its name", mirror["size"][0].get<int>() >= textWidthAt("Mirror", 34) + 16, true},
      {"a clip no scene copies is left be", s["zm9_mc"]["label"], "Box"},
      {"and keeps its captions", s["zm9_mc"]["captions"], J::array({"Shut"})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// What a window or an item use leaves the player with, from the tables, for
// each way it can end.
TEST(Outcomes, WindowsAndItemUsesSayWhatCameOfThem) {
  LevelData d;
  d.strInventoryObject = {"", "Cutter piece", "Cutter piece", "Cutter", "Apple", "Key", "Paper", "Note", "Rag", "Egg", "Box"};
  d.inspect = {{1, 1}, {4, 2}, {6, 3}, {7, 4}, {8, 5}, {2, 6}};
  d.backScene = {{"zoom9", "main2"}, {"zoom12", "main1"}, {"zoom20", "main3"}};
  // Two pieces dropped together make a third thing.
  d.combineWindows[1] = {"i2_hit", take(3, "puzzlein1")};
  // The Rag dropped on the Box only opens it: the Paper was inside.
  d.inspect[10] = 7;
  d.combineWindows[7] = {"i8_hit", take(6, "puzzlein7")};
  d.dropRules = {itemUse("iner1", 2, "i2_hit", "in1_mc"), itemUse("zoom20", 5, "i5_hit", "zm20_mc")};
  // One opened with a tap hands out what it held.
  d.windowItems[2] = take(9, "puzzlein2");
  for (int k : {3, 4, 5, 6}) d.innerWindows[k] = InnerForm::Wiring;
  d.locks[9] = {{1, 2, 3}, "puzzle9", "puzzlein3"};
  d.sequences[12] = {3, {1, 2, 3}, "puzzle12", "puzzle40", 300, {{"puzzlein4", 1}}};
  d.views[20] = view(ViewSpec::Form::ItemUse, "i5_hit");
  art::SourceDoc source = art::SourceDoc::parse(R"({"symbols": {
    "gameMc": {"screens": {
      "main1": {"parts": {"zoom12": {"label": "Levers"}}},
      "main2": {"parts": {"zoom9": {"label": "Safe"}}},
      "main3": {"parts": {"zoom20": {"label": "Door"}}}}},
    "in6_mc": {"parts": {"obj4": {"on": 4}, "obj9": {"on": 4}}}}})");
  const auto got = outcomes(source, d);
  // Decided before drawing, the same words come from the names the spots go
  // by and the things the level's art adds to a clip; one it adds and takes
  // away again (obj5) is not named.
  Names names;
  names.labels = {{{"main1", "zoom12"}, "Levers"}, {{"main2", "zoom9"}, "Safe"}, {{"main3", "zoom20"}, "Door"}};
  const Origin own = Origin::read(art::SourceDoc::parse(
      R"({"symbols": {"in6_mc": {"parts": {"obj4": {"new": true, "on": 4}, "obj9": {"new": true, "on": 4},
                                          "obj5": null}}}})"));
  const auto decided = decideOutcomes(d, levelScreens(d), lockModels(d, names), own);
  EXPECT_EQ(decided, got);
  struct {
    const char* clip;
    std::string want;
  } cases[] = {
      {"in1_mc", "You made a Cutter"},
      {"in7_mc", "You found a Paper"},
      {"in2_mc", "You found an Egg"},
      {"in3_mc", "The Safe in Room 2 can open now"},
      {"in4_mc", "One step nearer to opening the Levers in Room 1"},
      {"in5_mc", "Nothing more to do with the Rag"},
      // Items the window's art hands out, named from the tables.
      {"in6_mc", "You found an Apple and an Egg"},
      {"zm20_mc", "The Key opened the Door"},
  };
  for (const auto& c : cases) {
    auto it = got.find(c.clip);
    ASSERT_NE(it, got.end()) << c.clip;
    EXPECT_EQ(it->second, c.want) << c.clip;
  }
}

// A close-up's name gives way to a caption that names its thing in more
// words at either end of its frames; between them the caption keeps only
// its own words (the whole phrase the name stands in), and a code keeps the
// name of its lock.
TEST(ThingNames, ACloseUpNamesItsThingOncePerFrame) {
  art::SourceDoc doc = art::SourceDoc::parse(R"json({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {"zm8_mc": {"symbol": "zm8_mc", "scale": 0.5}}}}},
    "zm8_mc": {"frames": 6, "size": [160, 100], "label": "Door",
               "captions": ["Old door", "Door", "Door (open)", "Door: 4 5 3", "A locked door: tap it", "Way out"]}}})json");
  writeCopyNames(copyNames(doc, {}), doc);
  const auto& parts = doc["symbols"]["zm8_mc"]["parts"];
  EXPECT_EQ(parts["clipTag"]["on"], art::SourceDoc::array({2, 6}));
  struct {
    const char* part;
    const char* want;
  } cases[] = {{"clipCaption1", "Old door"},
               // "Open" alone would read as what to do: it says it is done.
               {"clipCaption3", "Opened"},
               {"clipCaption4", "Door: 4 5 3"},
               // Not "A locked : tap it": the phrase the name stands in goes whole.
               {"clipCaption5", "Tap it"},
               {"clipCaption6", "Way out"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(parts.contains(c.part)) << c.part;
    EXPECT_EQ(parts[c.part]["text"], c.want) << c.part;
  }
  // "Door" itself is left to the tag.
  EXPECT_FALSE(parts.contains("clipCaption2"));
}

}  // namespace
