// What a window's or item use's outcome needs of the level, read once from
// its tables: which lock its flags move on and how far, what it hands out,
// what it looks at, and which windows a tap or a drop opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "level_art/tables.h"
#include "level_art/window_outcomes.h"

namespace {

using namespace level_runtime;
using namespace level_art;

TEST(WindowFacts, TheLockAClipsFlagsMoveOn) {
  using Readies = WindowFacts::Readies;
  struct {
    const char* what;
    void (*level)(LevelData&);
    const char* clip;
    std::optional<Readies> want;
  } cases[] = {
      {"the window's own flag opens a lock", [](LevelData& d) { d.locks[9] = {{1, 2}, "puzzle9", "puzzlein3"}; },
       "in3_mc", Readies{9, 2, true}},
      {"a lock no scene holds is in no room", [](LevelData& d) { d.locks[11] = {{1}, "puzzle11", "puzzlein3"}; },
       "in3_mc", Readies{11, 0, true}},
      {"a sequence that needs it among others",
       [](LevelData& d) { d.sequences[12] = {3, {1, 2, 3}, "puzzle12", "puzzle40", 300, {{"puzzlein3", 1}}}; },
       "in3_mc", Readies{12, 1, false}},
      {"a joint clue that needs it", [](LevelData& d) { d.jointClues[12] = {"j12", {{"puzzlein3", 1}}}; }, "in3_mc",
       Readies{12, 1, false}},
      // Opening beats a step nearer whatever the order of the flags.
      {"a later flag that opens wins over an earlier one needed among others",
       [](LevelData& d) {
         d.sequences[12] = {3, {1, 2, 3}, "puzzle12", "puzzle40", 300, {{"puzzlein3", 1}}};
         DropRule fill;
         fill.view = "iner3";
         fill.kind = DropRule::Kind::Fill;
         fill.target = "in3_mc";
         fill.fillFlag = "full3";
         d.dropRules.push_back(fill);
         d.locks[9] = {{1, 2}, "puzzle9", "full3"};
       },
       "in3_mc", Readies{9, 2, true}},
      {"a pieces window's flag", [](LevelData& d) {
         d.piecesWindows[3].flag = "pieces3";
         d.locks[9] = {{1, 2}, "puzzle9", "pieces3"};
       },
       "in3_mc", Readies{9, 2, true}},
      {"an item use's drop flag", [](LevelData& d) {
         d.views[20] = view(ViewSpec::Form::ItemUse, "");
         d.dropRules.push_back(itemUse("zoom20", 1, "i1_hit", "zm20_mc"));
         d.locks[9] = {{1, 2}, "puzzle9", "i1_hit"};
       },
       "zm20_mc", Readies{9, 2, true}},
      // Where one flag readies more than one, the tables' order decides:
      // locks before button rows, each by its view.
      {"of two locks on the same flag, the first",
       [](LevelData& d) {
         d.locks[15] = {{1}, "puzzle15", "puzzlein3"};
         d.locks[9] = {{1, 2}, "puzzle9", "puzzlein3"};
       },
       "in3_mc", Readies{9, 2, true}},
      {"a lock before a button row on the same flag",
       [](LevelData& d) {
         d.sequences[12] = {3, {1, 2, 3}, "puzzle12", "puzzlein3", 300, {}};
         d.locks[15] = {{1}, "puzzle15", "puzzlein3"};
       },
       "in3_mc", Readies{15, 0, true}},
      {"an item use's flag no lock needs", [](LevelData& d) { d.views[20] = view(ViewSpec::Form::ItemUse, "used20"); },
       "zm20_mc", std::nullopt},
      // An empty flag is no flag, even where a lock has no prerequisite.
      {"a lock with no prerequisite", [](LevelData& d) {
         d.views[20] = view(ViewSpec::Form::ItemUse, "");
         d.locks[9] = {{1, 2}, "puzzle9", ""};
       },
       "zm20_mc", std::nullopt},
  };
  for (const auto& c : cases) {
    LevelData d;
    d.strInventoryObject = {"", "Key"};
    d.inspect = {{1, 3}};
    d.innerWindows[3] = InnerForm::Wiring;
    d.backScene = {{"zoom9", "main2"}, {"zoom12", "main1"}};
    c.level(d);
    const WindowFacts facts = windowFacts(d, readTables(d, {}));
    auto clip = facts.clips.find(c.clip);
    ASSERT_NE(clip, facts.clips.end()) << c.what;
    ASSERT_EQ(clip->second.lock.has_value(), c.want.has_value()) << c.what;
    if (!c.want) continue;
    EXPECT_EQ(clip->second.lock->view, c.want->view) << c.what;
    EXPECT_EQ(clip->second.lock->room, c.want->room) << c.what;
    EXPECT_EQ(clip->second.lock->opens, c.want->opens) << c.what;
  }
}

TEST(WindowFacts, WhatAClipHandsOutAndLooksAt) {
  LevelData d;
  d.strInventoryObject = {"", "Sickle head", "", "Stick", "Sickle", "Stone"};
  // Window 1 joins the Sickle head and the Stick; window 2 looks at a
  // nameless thing and the Stick; window 4 is opened by a drop, window 5 by stages.
  d.inspect = {{1, 1}, {2, 2}, {3, 2}};
  d.combineWindows[1] = {"i3_hit", take(4, "puzzlein1")};
  d.dropRules = {itemUse("iner1", 3, "i3_hit", "in1_mc"), itemUse("iner4", 5, "i5_hit", "in4_mc"),
                 itemUse("zoom20", 5, "i5_hit2", "zm20_mc")};
  d.windowItems[2] = take(5, "puzzlein2");
  for (int k : {2, 4, 5, 6}) d.innerWindows[k] = InnerForm::Wiring;
  d.windowStages[5] = {{2, "stage5"}};
  d.views[20] = view(ViewSpec::Form::ItemUse, "used20");
  d.views[20].items = {take(1, "got20")};
  const WindowFacts facts = windowFacts(d, readTables(d, {}));

  const WindowFacts::Clip& joined = facts.clips.at("in1_mc");
  EXPECT_EQ(joined.items, std::vector<int>{4});
  EXPECT_EQ(joined.joined, (std::vector<std::string>{"sickle head", "stick", "stick"}));
  EXPECT_EQ(joined.held, "Sickle head");
  EXPECT_FALSE(joined.use);

  const WindowFacts::Clip& looked = facts.clips.at("in2_mc");
  EXPECT_EQ(looked.items, std::vector<int>{5});
  EXPECT_EQ(looked.held, "Stick") << "a nameless thing is not what it looks at";

  const WindowFacts::Clip& use = facts.clips.at("zm20_mc");
  EXPECT_TRUE(use.use);
  EXPECT_EQ(use.view, 20);
  EXPECT_EQ(use.items, std::vector<int>{1});
  EXPECT_EQ(use.used, "Stone");

  EXPECT_EQ(facts.clips.count("in4_mc"), 0u) << "a window nothing is looked at in leaves nothing";
  const std::map<std::string, std::string> tapped = {{"in2_mc", "Stick"}, {"in6_mc", ""}};
  EXPECT_EQ(facts.tapped, tapped) << "not where a drop or a stage opens it";
  const std::set<std::string> dropped = {"in1_mc", "in4_mc"};
  EXPECT_EQ(facts.droppedOn, dropped) << "a close-up's drop is no window's";
}

}  // namespace
