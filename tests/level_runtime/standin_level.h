#pragma once
// The stand-in level: a small art package (standin/package.json) and a level
// class written the way the real levels are, as tables plus a few handlers.
// Header only: the test folder builds *_test.cpp files alone.
#include "level_runtime/vgamecontainer.h"

namespace standin {

class StandinLevel : public level_runtime::Vgamecontainer {
 public:
  StandinLevel();
  static level_runtime::LevelData tables();

  int strt61Count = 0;

 protected:
  void sceneHandler(int n) override;
  void viewClipDone(int n) override;
  void strt61() override { ++strt61Count; }
};



using level_runtime::DropRule;
using level_runtime::LevelData;
using level_runtime::ViewSpec;
using Form = ViewSpec::Form;
using level_runtime::itemUse;
using level_runtime::view;
using level_runtime::when;

inline LevelData StandinLevel::tables() {
  LevelData d;
  d.number = 90;
  d.WalkThrough_url = "https://walkthrough.brackenfold.example/walkthrough.php?id=90&game=brackenfold";
  d.strInventoryObject = {"", "Key", "Gem", "Coin"};
  d.inspect = {{1, 1}};
  d.backScene = {{"zoom1", "main1"}, {"zoom2", "main1"}, {"zoom3", "main1"}, {"zoom4", "main2"}};
  d.views = {
      {1, level_runtime::pickUpView({{"obj1", 1, "puzzle1", 1}})},
      {2, view(Form::Lock, "puzzle2", "puzzlein1", {{"obj2", 2, "puzzle2", 2}})},
      {3, view(Form::Sequence, "puzzle3")},
      {4, view(Form::ItemUse, "i2_hit")},
  };
  // Lock answers, dial 1 first; button orders; as the level's tables give them.
  d.locks = {{2, {{2, 3}, "puzzle2", "puzzlein1"}}};
  d.sequences = {{3, {3, {2, 1, 3}, "puzzle3", "", 300}}};
  d.innerWindows = {{1, level_runtime::InnerForm::Clue}};
  d.dropRules = {
      when(itemUse("zoom4", 2, "i2_hit", "zm4_mc"), {{"puzzle61", 1}}),
  };
  d.miniGame61 = level_runtime::miniGame("main2", "zoom3");
  return d;
}

inline StandinLevel::StandinLevel() : Vgamecontainer(tables()) {}

inline void StandinLevel::sceneHandler(int n) {
  if (n == 1) {
    // A scene copy of the lock view's clip: its frame has no check button.
    bindViewClip(2, gameMc.find("zm2_mc"));
    gameMc.find("zoom1").setVisible(field("puzzle1") < 1);
  }
}

inline void StandinLevel::viewClipDone(int n) {
  if (n == 4) levelEnd();
}

}  // namespace standin
