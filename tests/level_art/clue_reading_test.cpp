// A lock's name found in a clue's text, as a word of its own and in any
// case, and the room said after it there.
#include <gtest/gtest.h>

#include "level_art/clue_steps.h"

namespace {

TEST(ClueReading, ANameIsSaidAsAWordOfItsOwn) {
  struct Case {
    std::string text, name;
    bool says;
    std::string withRoom;  // in Room 2
  } cases[] = {
      {"Safe: 3 9", "safe", true, "Safe in Room 2: 3 9"},
      {"Open the SAFE", "Safe", true, "Open the SAFE in Room 2"},
      // Part of a longer word is not the name; a later whole one is.
      {"Safekeeping, a safe: 1", "Safe", true, "Safekeeping, a safe in Room 2: 1"},
      {"Unsafe box", "safe", false, "Unsafe box"},
      {"Box: 1 4", "Safe", false, "Box: 1 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(level_art::says(c.text, c.name), c.says) << c.text;
    EXPECT_EQ(level_art::withRoom(c.text, c.name, 2), c.withRoom) << c.text;
  }
}

// Each text of a place read once for a lock: what of its code it gives,
// by share, and what it says once named for the lock. Marks are matched as
// written, words in any case.
TEST(ClueReading, ATextIsReadOnceForItsLock) {
  using level_art::Box;
  const level_art::ClueTarget safe{4, false, {3, 9, 8, 6}, {{"a", 0, 2}, {"b", 2, 4}}};
  const std::map<std::string, int> digits = {{"3", 3}, {"9", 9}, {"8", 8}, {"6", 6}};
  const level_art::ClueTarget marks{5, true, {1, 1, 2, 3}, {{"c", 0, 4}}};
  const std::map<std::string, int> shapes = {{"▲", 1}, {"●", 2}, {"A", 3}};
  const Box roomy{true, 260, 100}, tiny{true, 40, 34}, unsized{};
  struct Case {
    std::string text;
    bool symbols;  // the lock whose buttons show shapes, else the safe
    int where;
    Box box;
    std::string gives;  // '1' for each position given
    std::vector<bool> holds;
    std::string named;
    bool roomed, room;
  } cases[] = {
      {"Safe: 3 9 8 6", false, 2, roomy, "1111", {true, true}, "Safe in Room 2: 3 9 8 6", true, true},
      // The name in another case, the room after it.
      {"Open the SAFE: 3 9", false, 2, roomy, "1100", {true, false}, "Open the SAFE in Room 2: 3 9", true, true},
      // It says its room already, or none is to be said.
      {"SAFE in room 1: 3 9", false, 2, roomy, "1100", {true, false}, "", false, false},
      {"Safe: 8 6", false, 0, roomy, "0011", {false, true}, "", false, false},
      // Inside a longer word it is not the name.
      {"Safekeeping: 8 6", false, 0, roomy, "0011", {false, true}, "Safe: Safekeeping: 8 6", false, true},
      {"dials 3 and 4: 8 6", false, 0, roomy, "0011", {false, true}, "Safe, dials 3 and 4: 8 6", false, true},
      // Where it says it starts, a run that fits elsewhere gives nothing.
      {"Dials 3 and 4: 3 9", false, 0, roomy, "0000", {false, false}, "", false, false},
      {"Safe: 3 9 8 6", false, 2, tiny, "1111", {true, true}, "Safe in Room 2: 3 9 8 6", true, false},
      // A template's box holds all but a short piece.
      {"3 9", false, 0, unsized, "1100", {true, false}, "Safe, dials 1 and 2: 3 9", false, false},
      // Bare numbers for some of the dials say which; dots or the whole code show it already.
      {"9 8", false, 2, roomy, "0110", {false, false}, "Safe in Room 2, dials 2 and 3: 9 8", false, true},
      {"6", false, 0, roomy, "0001", {false, false}, "Safe, dial 4: 6", false, true},
      {"3 9 . .", false, 0, roomy, "1100", {true, false}, "Safe: 3 9 . .", false, true},
      {"3 9 8 6", false, 0, roomy, "1111", {true, true}, "Safe: 3 9 8 6", false, true},
      {"The first two: 3 9", false, 0, unsized, "1100", {true, false}, "Safe: The first two: 3 9", false, true},
      {"▲▲●", true, 0, roomy, "1110", {false}, "Safe: ▲▲●", false, true},
      {"▲ TWICE, then ● A", true, 0, roomy, "1111", {true}, "Safe: ▲ TWICE, then ● A", false, true},
      {"Last: A", true, 0, roomy, "0001", {false}, "Safe: Last: A", false, true},
      // A mark is not a word: "a" is no "A".
      {"Last: a", true, 0, roomy, "0000", {false}, "", false, false},
      // A share of an order says the presses it gives, and is named as a share of dials is.
      {"presses 3 and 4 of 4: ● A", true, 0, roomy, "0011", {false}, "Safe, presses 3 and 4 of 4: ● A", false, true},
      {"Press 4 of 4: A", true, 2, roomy, "0001", {false}, "Safe in Room 2, press 4 of 4: A", false, true},
      {"presses 1 to 3 of 4: ▲ twice, then ●", true, 0, roomy, "1110", {false},
       "Safe, presses 1 to 3 of 4: ▲ twice, then ●", false, true},
      // Where it says it starts, a run that fits elsewhere gives nothing.
      {"press 1 of 4: A", true, 0, roomy, "0000", {false}, "", false, false},
      {"Safe, presses 2 and 3 of 4: ▲ ●", true, 0, roomy, "0110", {false}, "", false, false},
  };
  for (const Case& c : cases) {
    const level_art::ClueLock lock{c.symbols ? marks : safe, c.symbols ? shapes : digits, "Safe", c.where};
    const auto read = level_art::readClues({{{}, c.text, c.box}}, lock);
    ASSERT_EQ(read.size(), 1u);
    const level_art::ClueRead& r = read[0];
    std::string gives;
    for (bool g : r.gives) gives += g ? '1' : '0';
    EXPECT_EQ(gives, c.gives) << c.text;
    EXPECT_EQ(r.clue, c.gives.find('1') != std::string::npos) << c.text;
    EXPECT_EQ(r.holds, c.holds) << c.text;
    EXPECT_EQ(r.named, c.named) << c.text;
    EXPECT_EQ(r.roomed, c.roomed) << c.text;
    EXPECT_EQ(r.room, c.room) << c.text;
  }
}

// A place is walked once for the stage; each pass after sees it through
// the words decided since: a text said anew, captions dropped, the lines
// under any clip walked there (one placed inside another too) and the
// notes on its screen, but not those of other places.
TEST(ClueReading, APlaceWalkedOnceShowsTheWordsDecidedSince) {
  using level_art::ClueWords;
  using level_art::TextAt;
  const art::SourceDoc source = art::SourceDoc::parse(R"({"symbols": {
    "gameMc": {"screens": {
      "zoom4": {"parts": {"note": {"label": "Old", "captions": ["3 9", "8 6"]}, "zm4_mc": {"symbol": "zm4_mc"}}},
      "zoom5": {"parts": {"other": {"label": "Elsewhere"}}}}},
    "zm4_mc": {"label": "Box", "parts": {"pad": {"symbol": "pad_mc"}}},
    "pad_mc": {"text": "1 2"},
    "zm5_mc": {"label": "Not here"}}})");
  const level_art::PlaceShown place = level_art::placeShown(source, {"zoom4", "zm4_mc", 1});
  const TextAt title{"gameMc", "zoom4", {"note"}, "label", ""};
  struct Case {
    const char* what;
    void (*decide)(ClueWords&, const TextAt&);
    std::string want;
  } cases[] = {
      {"as the document has it", [](ClueWords&, const TextAt&) {}, "Old|3 9|8 6|Box|1 2"},
      {"a text said anew, the last saying wins",
       [](ClueWords& w, const TextAt& at) {
         w.say({at, "Safe", ClueWords::Why::Named, 4, ""});
         w.say({at, "Safe in Room 2", ClueWords::Why::Roomed, 4, ""});
       },
       "Safe in Room 2|3 9|8 6|Box|1 2"},
      {"captions dropped",
       [](ClueWords& w, const TextAt&) { w.dropped.push_back({{"gameMc", "zoom4", {"note"}, "captions", ""}, 4, ""}); },
       "Old|Box|1 2"},
      {"lines under the clips walked, not others",
       [](ClueWords& w, const TextAt&) {
         w.lines.push_back({"pad_mc", "clueCode4", "Safe: 8 6", "", ClueWords::Why::CodeShown, 4, ""});
         w.lines.push_back({"zm5_mc", "clueCode5", "Box: 1", "", ClueWords::Why::CodeShown, 5, ""});
       },
       "Old|3 9|8 6|Box|1 2|Safe: 8 6"},
      {"notes on its screen, not others",
       [](ClueWords& w, const TextAt&) {
         w.notes.push_back({"zoom4", "clueNote4", "Safe: 3 9", 4, ""});
         w.notes.push_back({"zoom5", "clueNote5", "Box: 1", 5, ""});
       },
       "Old|3 9|8 6|Box|1 2|Safe: 3 9"},
  };
  for (const Case& c : cases) {
    ClueWords words;
    c.decide(words, title);
    std::string got;
    for (const level_art::Shown& s : level_art::shownNow(place, words)) got += (got.empty() ? "" : "|") + s.text;
    EXPECT_EQ(got, c.want) << c.what;
  }
}

}  // namespace
