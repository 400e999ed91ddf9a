// What a level's own art names must be in the derived art or say it is new;
// what it sets is known after, by where it set it.
#include <gtest/gtest.h>

#include "level_art/board_art.h"
#include "level_art/lock_words.h"
#include "level_art/origin.h"
#include "level_art/view_words.h"

namespace {

using J = art::SourceDoc;
using level_art::Origin;

// Parsed once and shared by the tests that ask for it, as a const reference, so that no row can
// change it for the next. It has parts directly under a symbol, parts under two screens, and mark1
// inside q1, so a wrong name can be tried at each depth.
const J& derived() {
  static const J d = J::parse(R"({"symbols": {
    "gameMc": {"parts": {"hud": {"at": [0, 0]}},
               "screens": {"main1": {"parts": {"zoom1": {"size": [40, 40]}, "zoom2": {"size": [40, 40]}}},
                           "zoom4": {"parts": {"lock1": {"at": [10, 10]}, "screenTitle": {"text": "Lock"}}}}},
    "zm4_mc": {"size": [100, 60], "parts": {"clipTag": {"text": "Code lock"}, "q1": {"parts": {"mark1": {}}}}}}})");
  return d;
}

// Each row runs one level's art through Origin::of and looks at both results: the errors it adds,
// and the level's art itself, which it edits in place to take the "new" declarations out.
TEST(Origin, NamesTheLevelsArtGivesAreTheDerivedArtsOrDeclaredNew) {
  // The error is compared as a whole, so a row fixes both the path, from the symbols down, and the
  // reason after it. Taking away an unknown part and declaring a known one new have reasons of
  // their own.
  struct Case {
    const char* what;
    const char* own;
    const char* error;  // "" where it is taken
  } cases[] = {
      {"a derived part renamed", R"({"symbols": {"zm4_mc": {"parts": {"clipTag": {"text": "Safe"}}}}})", ""},
      {"a misspelt screen part", R"({"symbols": {"gameMc": {"screens": {"zoom4": {"parts": {"lok1": {"at": [1, 2]}}}}}}})",
       "symbols/gameMc/screens/zoom4/parts/lok1: no such part in the derived art"},
      {"a misspelt symbol's part", R"({"symbols": {"zm4_mc": {"parts": {"clipTg": {"text": "Safe"}}}}})",
       "symbols/zm4_mc/parts/clipTg: no such part in the derived art"},
      {"a part within a part", R"({"symbols": {"zm4_mc": {"parts": {"q1": {"parts": {"mark9": {}}}}}}})",
       "symbols/zm4_mc/parts/q1/parts/mark9: no such part in the derived art"},
      {"a misspelt symbol", R"({"symbols": {"zm5_mc": {"label": "Box"}}})",
       "symbols/zm5_mc: no such symbol in the derived art"},
      {"a misspelt screen", R"({"symbols": {"gameMc": {"screens": {"zoom5": {"parts": {}}}}}})",
       "symbols/gameMc/screens/zoom5: no such screen in the derived art"},
      {"a part declared new", R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {"door": {"new": true}}}}}}})", ""},
      {"a symbol declared new, its parts with it",
       R"({"symbols": {"pieces": {"new": true, "parts": {"p1": {}}}, "gameMc": {"parts": {"hud": {"symbol": "pieces"}}}}})",
       ""},
      {"a derived part taken away", R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {"zoom2": null}}}}}})", ""},
      {"an unknown part taken away", R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {"zoom3": null}}}}}})",
       "symbols/gameMc/screens/main1/parts/zoom3: no such part in the derived art to take away"},
      {"a derived part declared new", R"({"symbols": {"zm4_mc": {"parts": {"clipTag": {"new": true}}}}})",
       "symbols/zm4_mc/parts/clipTag: marked new, but the derived art has this part"},
  };
  for (const auto& c : cases) {
    // Parsed anew for each row, because Origin::of writes to it.
    J own = J::parse(c.own);
    std::vector<std::string> errors;
    // The Origin returned is dropped here; the next test asks what it knows.
    Origin::of(own, derived(), errors);
    if (!*c.error) {
      EXPECT_TRUE(errors.empty()) << c.what << ": " << errors.front();
      // Looks through the whole text, so a declaration left on a symbol or on a part at any depth
      // is found.
      EXPECT_EQ(own.dump().find("\"new\""), std::string::npos) << c.what << ": the declaration reaches the build";
    } else {
      // One mistake gives one error. The assertion ends the test on any other count, so front() is
      // not called on an empty list.
      ASSERT_EQ(errors.size(), 1u) << c.what;
      EXPECT_EQ(errors.front(), c.error) << c.what;
    }
  }
}

// A value is asked for by symbol, by the path below it and by key. The path is empty for the
// symbol itself; part() and screenPart() build the others.
TEST(Origin, SaysWhatTheLevelGaveAndTookByWhere) {
  J own = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"zoom4": {"parts": {"lock1": {"at": [5, 6]}, "screenTitle": null}},
                           "main1": {"parts": {"door": {"new": true, "at": [1, 1]}}}}},
    "zm4_mc": {"label": "Safe", "parts": {"clipTag": {"size": [80, 20]}}}}})");
  // Known from the level's art alone, before the derived art is drawn, and
  // the same once it is checked against it.
  const Origin before = Origin::read(own);
  std::vector<std::string> errors;
  // Must come after read(own): Origin::of takes the "new" declarations out of own, and a later
  // read would no longer find that the door was added.
  const Origin checked = Origin::of(own, derived(), errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  // The same table is filled and checked for both, so a difference between reading alone and
  // checking fails with its own prefix.
  for (const Origin* at : {&before, &checked}) {
    const Origin& o = *at;
    const char* when = at == &before ? "before drawing: " : "checked: ";
    struct {
      const char* what;
      bool got, want;
    } cases[] = {
        {"a screen part's place", o.gave("gameMc", Origin::screenPart("zoom4", "lock1"), "at"), true},
        {"not what it left", o.gave("gameMc", Origin::screenPart("zoom4", "lock1"), "size"), false},
        {"a symbol's own key", o.gave("zm4_mc", "", "label"), true},
        {"and what it says", *o.given("zm4_mc", "", "label") == "Safe", true},
        {"a part's key", o.gave("zm4_mc", Origin::part("clipTag"), "size"), true},
        {"not its derived text", o.gave("zm4_mc", Origin::part("clipTag"), "text"), false},
        {"a part taken away", o.took("gameMc", Origin::screenPart("zoom4", "screenTitle")), true},
        {"taken is not given", o.gave("gameMc", "screens/zoom4/parts", "screenTitle"), false},
        {"a part not taken", o.took("gameMc", Origin::screenPart("zoom4", "lock1")), false},
        {"a new part", o.added("gameMc", Origin::screenPart("main1", "door")), true},
        {"and what it sets", o.gave("gameMc", Origin::screenPart("main1", "door"), "at"), true},
        {"a derived part is not new", o.added("zm4_mc", Origin::part("clipTag")), false},
        {"nothing given: all the builder's", Origin().gave("zm4_mc", "", "label"), false},
        {"the declaration is not a value", o.gave("gameMc", Origin::screenPart("main1", "door"), "new"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << when << c.what;
  }
}

// Where the level's art gives the very value the builder would, it is still
// the level's: a lock view's title, a board's place in its window.
TEST(Origin, WhatTheLevelGaveStaysThoughTheBuilderWouldHaveWrittenTheSame) {
  level_runtime::LevelData d;
  using Form = level_runtime::ViewSpec::Form;
  d.views[3].form = Form::Lock;
  d.views[4].form = Form::Lock;
  d.locks = {{3, {{1, 2}, "puzzle3", "puzzlein1"}}, {4, {{2, 1}, "puzzle4", "puzzlein2"}}};
  d.backScene = {{"zoom3", "main1"}, {"zoom4", "main1"}};
  // Asked of the function that words it rather than spelled out, so the test holds if the wording
  // changes. The title of view 3 is put on both screens.
  const std::string title = level_art::viewTitle(d, 3, level_runtime::viewTakes(d, 3));
  // In these nested braces a list of pairs that start with a string becomes an object, and {8, 44}
  // an array. Windows 61 and 62 hold boards of one size at one place.
  J doc = {{"symbols",
            {{"gameMc",
              {{"screens",
                {{"main1", {{"parts", {{"zoom3", {{"label", "Safe"}}}, {"zoom4", {{"label", "Box"}}}}}}},
                 {"zoom3", {{"parts", {{"screenTitle", {{"text", title}}}}}}},
                 {"zoom4", {{"parts", {{"screenTitle", {{"text", title}}}}}}},
                 {"zoom61", {{"parts", {{"puzz61", {{"at", {8, 44}}}}}}}},
                 {"zoom62", {{"parts", {{"puzz62", {{"at", {8, 44}}}}}}}}}}}},
             {"puzz61", {{"size", {200, 100}}}},
             {"puzz62", {{"size", {200, 100}}}}}}};
  // Says again what the derived art already says for zoom4 and zoom62, so the merge below changes
  // no value and only the origin can tell whose each one is.
  J own = {{"symbols",
            {{"gameMc",
              {{"screens",
                {{"zoom4", {{"parts", {{"screenTitle", {{"text", title}}}}}}},
                 {"zoom62", {{"parts", {{"puzz62", {{"at", {8, 44}}}}}}}}}}}}}}};
  std::vector<std::string> errors;
  const Origin origin = Origin::of(own, doc, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  doc.merge_patch(own);
  level_art::Names names;
  // Filled by hand in place of decideNames, under the room and the spot's path. The band of lock 3
  // gets its "Safe" from here.
  names.labels[{"main1", "zoom3"}] = "Safe";
  const level_art::LockWords locks = level_art::decideLockWords(d, {}, J::object(), names, origin);
  const J& symbols = doc["symbols"];
  // Gives where the board ends up: its place in the art, (8, 44), plus the shift. For zoom61 the
  // shift is (170, 90), which makes (178, 134); for zoom62, whose place the level wrote, it is (0,
  // 0).
  auto shift = [&](const char* window, const char* board) {
    const auto [dx, dy] = level_art::boardShiftInWindow(window, board, symbols[board]["size"], origin);
    return J::array({8 + dx, 44 + dy});
  };
  struct {
    const char* what;
    // A lock without a band is given as a null J, which can be compared like the rest; at() would
    // throw for it.
    J got, want;
  } cases[] = {
      {"the builder's title names its lock", locks.bands.count(3) ? J(locks.bands.at(3)) : J(),
       "Safe: set the dials, then Check"},
      {"the level's stays", locks.bands.count(4) ? J(locks.bands.at(4)) : J(), J()},
      {"the builder's board is centred", shift("zoom61", "puzz61"), J::array({8 + 170, 44 + 90})},
      {"the level's stays where it put it", shift("zoom62", "puzz62"), J::array({8, 44})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

}  // namespace
