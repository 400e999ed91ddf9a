// What the clue stage decides, read from its typed result: which text a
// place says and why, and the lines and notes it adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level_art/clue_papers.h"
#include "level_art/clue_texts.h"
#include "level_runtime/level_data.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;
using Why = ClueWords::Why;

// The last thing said of a place, or null.
const ClueWords::Said* saidAt(const ClueWords& w, const TextAt& at) {
  const ClueWords::Said* out = nullptr;
  for (const auto& s : w.said)
    if (s.at == at) out = &s;
  return out;
}

// Two locks of one name in two rooms: a clue beside one still says its room.
TEST(ClueWords, LocksOfOneNameAreToldApartByTheirRoom) {
  LevelData d;
  d.locks = {{20, {{2, 2, 10}, "puzzle20", "puzzle41"}}, {21, {{3, 5}, "puzzle21", "puzzle42"}}};
  d.views[41] = clueView("puzzle41");
  d.views[42] = clueView("puzzle42");
  d.backScene = {{"zoom20", "main3"}, {"zoom21", "main1"}, {"zoom41", "main3"}, {"zoom42", "main1"}};
  J source = {{"symbols",
               {{"gameMc",
                 {{"screens",
                   {{"main3", {{"parts", {{"zoom20", {{"label", "Chest"}}}}}}},
                    {"main1", {{"parts", {{"zoom21", {{"label", "Chest"}}}}}}},
                    {"zoom41", {{"parts", {{"note", {{"size", {260, 60}}, {"label", "2 2 10"}}}}}}},
                    {"zoom42", {{"parts", {{"note", {{"size", {260, 60}}, {"label", "3 5"}}}}}}}}}}}}}};
  const ClueWords w = clueWords(source, d);
  const auto* three = saidAt(w, TextAt{"gameMc", "zoom41", {"note"}, "label", ""});
  const auto* one = saidAt(w, TextAt{"gameMc", "zoom42", {"note"}, "label", ""});
  ASSERT_TRUE(three && one);
  EXPECT_EQ(three->text, "Chest in Room 3: 2 2 10");
  EXPECT_EQ(one->text, "Chest in Room 1: 3 5");
}

// A paper whose title and line both give its code keeps the code once, in
// its line, and is titled by what it is: its spot's name in the room.
TEST(ClueWords, APaperTitledWithItsCodeIsTitledByItsSpot) {
  LevelData d;
  d.locks = {{20, {{2, 2, 10}, "puzzle20", "puzzle41"}}};
  d.views[41] = clueView("puzzle41");
  d.backScene = {{"zoom20", "main3"}, {"zoom41", "main2"}};
  J source = {{"symbols",
               {{"gameMc",
                 {{"screens",
                   {{"main3", {{"parts", {{"zoom20", {{"label", "Casket"}}}}}}},
                    {"main2", {{"parts", {{"zoom41", {{"label", "Painting"}}}}}}},
                    {"zoom41",
                     {{"parts", {{"note", {{"size", {260, 100}}, {"label", "2 2 10"}, {"captions", {"2 2 10"}}}}}}}}}}}}}}};
  const ClueWords w = clueWords(source, d);
  const auto* title = saidAt(w, TextAt{"gameMc", "zoom41", {"note"}, "label", ""});
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Painting");
}

// A Casket (lock 20) in Room 3 whose code a clue view's note gives, the
// note in the Casket's room or in another one.
TEST(ClueWords, AClueOnALocksCodeIsNamedForTheLockAndItsRoomWhenElsewhere) {
  struct {
    const char* what;
    const char* noteRoom;
    std::string note, want;
    Why why;
  } cases[] = {
      {"beside the lock", "main3", "2 2 10", "Casket: 2 2 10", Why::Named},
      {"in another room", "main2", "2 2 10", "Casket in Room 3: 2 2 10", Why::Named},
      {"naming the lock, in another room", "main2", "Casket: 2 2 10", "Casket in Room 3: 2 2 10", Why::Roomed},
      {"dials said, in another room", "main1", "dials 1 to 3: 2 2 10", "Casket in Room 3, dials 1 to 3: 2 2 10",
       Why::Named},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.locks = {{20, {{2, 2, 10}, "puzzle20", "puzzle41"}}};
    d.views[41] = clueView("puzzle41");
    d.backScene = {{"zoom20", "main3"}, {"zoom41", c.noteRoom}};
    J source = {{"symbols",
                 {{"gameMc",
                   {{"screens",
                     {{"main3", {{"parts", {{"zoom20", {{"label", "Casket"}}}}}}},
                      {"zoom41", {{"parts", {{"note", {{"size", {260, 60}}, {"label", c.note}}}}}}}}}}}}}};
    const ClueWords w = clueWords(source, d);
    const auto* s = saidAt(w, TextAt{"gameMc", "zoom41", {"note"}, "label", ""});
    ASSERT_NE(s, nullptr) << c.what;
    EXPECT_EQ(s->text, c.want) << c.what;
    EXPECT_EQ(s->why, c.why) << c.what;
    EXPECT_EQ(s->lock, 20) << c.what;
    EXPECT_EQ(s->flag, "puzzle41") << c.what;
    // Told there already: nothing drawn besides.
    EXPECT_TRUE(w.notes.empty() && w.lines.empty()) << c.what;
  }
}

// A note beside the lock that names it already, and a text that gives
// another code, are left as they are.
TEST(ClueWords, ATextThatNamesItsLockAtHomeOrGivesNoCodeStays) {
  LevelData d;
  d.locks = {{20, {{2, 2, 10}, "puzzle20", "puzzle41"}}};
  d.views[41] = clueView("puzzle41");
  d.backScene = {{"zoom20", "main3"}, {"zoom41", "main3"}};
  J source = {{"symbols",
               {{"gameMc",
                 {{"screens",
                   {{"main3", {{"parts", {{"zoom20", {{"label", "Casket"}}}}}}},
                    {"zoom41",
                     {{"parts",
                       {{"note", {{"size", {260, 60}}, {"label", "Casket: 2 2 10"}}},
                        {"other", {{"size", {260, 60}}, {"label", "7 7 7"}}}}}}}}}}}}}};
  const ClueWords w = clueWords(source, d);
  EXPECT_EQ(saidAt(w, TextAt{"gameMc", "zoom41", {"note"}, "label", ""}), nullptr);
  EXPECT_EQ(saidAt(w, TextAt{"gameMc", "zoom41", {"other"}, "label", ""}), nullptr);
}

// A joint clue: two views each give half the Casket's dials. One half is
// written already and is named; the other is drawn on a note of its own,
// for the flag that shows it.
TEST(ClueWords, AJointCluesSharesAreEachToldWhereTheirFlagIsSet) {
  LevelData d;
  d.locks = {{20, {{4, 7, 8, 2}, "puzzle20", "puzzle50"}}};
  d.jointClues[20] = {"puzzle50", {{"puzzle41", 1}, {"puzzle42", 1}}};
  d.views[41] = clueView("puzzle41");
  d.views[42] = clueView("puzzle42");
  d.backScene = {{"zoom20", "main3"}, {"zoom41", "main3"}, {"zoom42", "main3"}};
  J source = {{"symbols",
               {{"gameMc",
                 {{"screens",
                   {{"main3", {{"parts", {{"zoom20", {{"label", "Casket"}}}}}}},
                    {"zoom41", {{"parts", {{"note", {{"size", {260, 60}}, {"label", "dials 1 and 2: 4 7"}}}}}}},
                    {"zoom42", {{"parts", {{"note", {{"size", {260, 60}}, {"label", "Nothing here"}}}}}}}}}}}}}};
  const auto targets = clueTargets(d);
  ASSERT_EQ(targets.size(), 1u);
  ASSERT_EQ(targets[0].shares.size(), 2u);
  EXPECT_EQ(targets[0].shares[0].flag, "puzzle41");
  EXPECT_EQ(targets[0].shares[0].to, 2u);
  EXPECT_EQ(targets[0].shares[1].flag, "puzzle42");
  EXPECT_EQ(targets[0].shares[1].from, 2u);

  const ClueWords w = clueWords(source, d);
  const auto* first = saidAt(w, TextAt{"gameMc", "zoom41", {"note"}, "label", ""});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "Casket, dials 1 and 2: 4 7");
  EXPECT_EQ(first->flag, "puzzle41");
  ASSERT_EQ(w.notes.size(), 1u);
  EXPECT_EQ(w.notes[0].screen, "zoom42");
  EXPECT_EQ(w.notes[0].text, "Casket, dials 3 and 4: 8 2");
  EXPECT_EQ(w.notes[0].lock, 20);
  EXPECT_EQ(w.notes[0].flag, "puzzle42");
  EXPECT_EQ(saidAt(w, TextAt{"gameMc", "zoom42", {"note"}, "label", ""}), nullptr);
}

// The windows a tap opens, read from the tables with the thing each looks
// at; one a drop or its stages move on is not among them.
TEST(ClueWords, TheWindowsATapOpensComeFromTheTables) {
  struct {
    const char* what;
    bool held, dropped, staged;
    const char* want;  // the thing looked at; nullptr: not opened by a tap
  } cases[] = {
      {"looking at nothing held", false, false, false, ""},
      {"looking at a thing held", true, false, false, "Diary"},
      {"opened by a drop", true, true, false, nullptr},
      {"moved on by its stages", false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.strInventoryObject = {"", "Diary", "Key"};
    d.innerWindows[4] = InnerForm::Wiring;
    if (c.held) d.inspect[1] = 4;
    if (c.dropped) d.dropRules = {itemUse("iner4", 2, "i2_hit", "in4_mc")};
    if (c.staged) d.windowStages[4] = {};
    const auto tapped = tapOpened(d);
    const auto found = tapped.find("in4_mc");
    if (!c.want) {
      EXPECT_EQ(found, tapped.end()) << c.what;
      continue;
    }
    ASSERT_NE(found, tapped.end()) << c.what;
    EXPECT_EQ(found->second, c.want) << c.what;
  }
}

// An item use with nothing to show gets its outcome as a last-frame line,
// unless a code drawn there tells it already.
TEST(ClueWords, AnItemUseWithNothingToShowSaysWhatCameOfIt) {
  for (const bool coded : {false, true}) {
    LevelData d;
    d.strInventoryObject = {"", "Key"};
    d.views[20] = view(ViewSpec::Form::ItemUse, "i1_hit");
    d.dropRules = {itemUse("zoom20", 1, "i1_hit", "zm20_mc")};
    d.backScene = {{"zoom20", "main3"}};
    if (coded) {
      d.locks = {{9, {{1, 2}, "puzzle9", "i1_hit"}}};
      d.backScene["zoom9"] = "main3";
    }
    J source = {{"symbols",
                 {{"gameMc",
                   {{"screens",
                     {{"main3", {{"parts", {{"zoom20", {{"label", "Door"}}}, {"zoom9", {{"label", "Safe"}}}}}}},
                      {"zoom20", {{"parts", {{"zm20_mc", {{"symbol", "zm20_mc"}}}}}}}}}}},
                  {"zm20_mc", {{"size", {160, 60}}}}}}};
    const ClueWords w = clueWords(source, d);
    ASSERT_EQ(w.lines.size(), 1u) << coded;
    EXPECT_EQ(w.lines[0].clip, "zm20_mc");
    if (coded) {
      EXPECT_EQ(w.lines[0].key, "clueCode9");
      EXPECT_EQ(w.lines[0].text, "Safe: 1 2");
      EXPECT_EQ(w.lines[0].shrinks, "zoom20");
    } else {
      EXPECT_EQ(w.lines[0].why, Why::UseDone);
      EXPECT_EQ(w.lines[0].text, "The Key opened the Door");
      EXPECT_EQ(w.lines[0].text, w.outcomes.at("zm20_mc"));
    }
  }
  // One drawn with its line already (the level's art left it alone) gets no second.
  LevelData d;
  d.strInventoryObject = {"", "Key"};
  d.views[20] = view(ViewSpec::Form::ItemUse, "i1_hit");
  d.backScene = {{"zoom20", "main3"}};
  J clip = {{"size", {160, 60}}};
  lastFrameLine(clip, "useDone", "The Key opened the Door");
  const J source = {{"symbols", {{"zm20_mc", clip}}}};
  EXPECT_TRUE(clueWords(source, d).lines.empty());
}

// The writer: a text said twice keeps the last, dropped captions go, and a
// line grows its clip by a row while the screen's copy is drawn smaller so
// that it keeps its height.
TEST(ClueWords, WritingKeepsTheLastSayingAndShrinksACopyForItsLine) {
  J source = {{"symbols",
               {{"gameMc",
                 {{"screens",
                   {{"zoom2",
                     {{"parts",
                       {{"note", {{"label", "4 4"}, {"captions", {"4 4"}}}},
                        {"zm2_mc", {{"symbol", "zm2_mc"}, {"at", {100, 50}}, {"scale", 1.0}}}}}}}}}}},
                {"zm2_mc", {{"size", {200, 100}}}}}}};
  ClueWords w;
  const TextAt note{"gameMc", "zoom2", {"note"}, "label", ""};
  w.say({note, "Box: 4 4", Why::Named, 2, "puzzle9"});
  w.say({note, "A note", Why::SaidOnce, 2, "puzzle9"});
  EXPECT_EQ(w.now(note, "4 4"), "A note");
  w.dropped.push_back({TextAt{"gameMc", "zoom2", {"note"}, "captions", ""}, 2, "puzzle9"});
  w.lines.push_back({"zm2_mc", "clueCode2", "Box: 4 4", "zoom2", Why::CodeShown, 2, "puzzle9", {}});
  writeClueWords(w, source);
  const J& screen = source["symbols"]["gameMc"]["screens"]["zoom2"]["parts"];
  EXPECT_EQ(screen["note"], J({{"label", "A note"}}));
  const J& clip = source["symbols"]["zm2_mc"];
  ASSERT_TRUE(clip["parts"].contains("clueCode2"));
  EXPECT_EQ(clip["parts"]["clueCode2"]["text"], "Box: 4 4");
  const double h = clip["size"][1].get<double>();
  EXPECT_GT(h, 100);
  const double scale = screen["zm2_mc"]["scale"].get<double>();
  EXPECT_DOUBLE_EQ(scale * h, 100.0);
  // Shrunk about its middle.
  EXPECT_EQ(screen["zm2_mc"]["at"][0].get<double>(), std::round(100 + 200 * (1 - scale) / 2));
}

// What the clue stage says on values the level's own art gives is set
// first: the writer then changes none of them, and the document ends as it
// would had the writer written everything.
TEST(ClueWords, TheLevelsOwnValuesAreNamedFirst) {
  LevelData d;
  d.strInventoryObject = {"", "Key"};
  // Casket (lock 20): its code on a note of the level's own in another room.
  d.locks = {{20, {{2, 2, 10}, "puzzle20", "puzzle41"}}, {9, {{1, 2}, "puzzle9", "i1_hit"}}, {8, {{4, 4}, "puzzle8", "i1_hit"}}};
  d.views[41] = clueView("puzzle41");
  // Safe and Box (locks 9, 8): readied where the Key is used, on a clip the
  // level sizes, each with a line of its own.
  d.views[30] = view(ViewSpec::Form::ItemUse, "i1_hit");
  d.dropRules = {itemUse("zoom30", 1, "i1_hit", "zm30_mc")};
  d.backScene = {{"zoom20", "main3"}, {"zoom41", "main2"}, {"zoom9", "main3"}, {"zoom8", "main3"}, {"zoom30", "main3"}};
  const J derived = {
      {"symbols",
       {{"gameMc",
         {{"screens",
           {{"main3",
             {{"parts", {{"zoom20", {{"label", "Casket"}}}, {"zoom9", {{"label", "Safe"}}}, {"zoom8", {{"label", "Box"}}}}}}},
            {"main2", {{"parts", {{"zoom41", {{"label", "Painting"}}}}}}},
            {"zoom41", {{"parts", {{"note", {{"size", {260, 60}}, {"label", "A note"}}}}}}},
            {"zoom30", {{"parts", {{"zm30_mc", {{"symbol", "zm30_mc"}}}}}}}}}}},
        {"zm30_mc", {{"size", {160, 60}}, {"fill", "#202020"}}}}}};
  const J own0 = {{"symbols",
                   {{"gameMc", {{"screens", {{"zoom41", {{"parts", {{"note", {{"label", "2 2 10"}}}}}}}}}}},
                    {"zm30_mc", {{"size", {200, 90}}}}}}};
  // The stage as it was: everything written after the merge.
  J once = derived;
  once.merge_patch(own0);
  writeClueWords(clueWords(once, d), once);
  ASSERT_EQ(once["symbols"]["gameMc"]["screens"]["zoom41"]["parts"]["note"]["label"], "Casket in Room 3: 2 2 10");
  ASSERT_GT(once["symbols"]["zm30_mc"]["size"][1].get<double>(), 90);

  J merged = derived;
  merged.merge_patch(own0);
  ClueWords w = clueWords(merged, d);
  writeGivenClueWords(w, own0, merged);
  EXPECT_EQ(merged["symbols"]["gameMc"]["screens"]["zoom41"]["parts"]["note"]["label"], "Casket in Room 3: 2 2 10");
  EXPECT_EQ(merged["symbols"]["zm30_mc"]["size"], once["symbols"]["zm30_mc"]["size"]);
  for (const auto& s : w.said) EXPECT_NE(s.at.screen, "zoom41") << s.text;
  const J before = merged;
  writeClueWords(w, merged);
  EXPECT_EQ(merged, once);
  // Nothing set on the level's values is written again: each reads the
  // same after the writer.
  const J flatOwn = own0.flatten();
  for (const auto& [path, value] : flatOwn.items())
    EXPECT_EQ(merged.at(J::json_pointer(path)), before.at(J::json_pointer(path))) << path;
  // The lines the clip grew for are the writer's, one under the other
  // below what the clip held.
  const J& parts = merged["symbols"]["zm30_mc"]["parts"];
  EXPECT_EQ(parts["clueCode8"]["text"], "Box: 4 4");
  EXPECT_EQ(parts["clueCode9"]["text"], "Safe: 1 2");
  EXPECT_EQ(parts["clueCode8"]["at"], J({6, 92}));
  EXPECT_GT(parts["clueCode9"]["at"][1].get<double>(), 92);
}

}  // namespace
