// The screens a level's tables imply, and what stands on each: small tables
// in, one line per thing out, in drawing order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level_runtime/level_art_contract.h"
#include "level_runtime/level_screens.h"
#include "tests/support/contract_text.h"

namespace {

using namespace level_runtime;
using T = ScreenThing::Kind;
using Form = ViewSpec::Form;

// The words the expected lines below are written in: changing one here means changing it in the
// cases too. The switch has no default, so a compiler that warns of unhandled enumerators can
// point out a new kind.
const char* kindName(T k) {
  switch (k) {
    case T::NavButton: return "nav";
    case T::Spot: return "spot";
    case T::HintMarker: return "marker";
    case T::ItemInSpot: return "in spot";
    case T::ItemOnFloor: return "on floor";
    case T::Copy: return "copy";
    case T::ViewClip: return "view clip";
    case T::Dial: return "dial";
    case T::ClipButton: return "clip button";
    case T::Fill: return "fill";
    case T::LastFrameItem: return "last frame item";
    case T::CheckButton: return "check";
    case T::Progress: return "progress";
    case T::PickUp: return "pick up";
    case T::ClueNote: return "clue note";
    case T::Board: return "board";
    case T::BoardPart: return "board part";
    case T::SkipButton: return "skip";
    case T::ResetButton: return "reset";
    case T::SkipPanel: return "skip panel";
    case T::HintButton: return "hint";
    case T::Back: return "back";
    case T::Close: return "close";
    case T::WindowClip: return "window clip";
    case T::CluePiece: return "piece";
    case T::HeldItem: return "held";
    case T::CongUI: return "cong";
  }
  return "?";
}

// A clip's own frame count is collectClips' to say; everything else the
// model decides is on the line.
std::string line(const ScreenThing& t) {
  // Builds the line from the kind and path, then adds only the fields that are set; a number of
  // zero is left out. A dial zm1_mc/q1 with 4 frames in clip zm1_mc gives "dial zm1_mc/q1 frames 4
  // of zm1_mc".
  std::string s = std::string(kindName(t.kind)) + " " + t.path;
  if (!t.required) s += " (drawn only)";
  if (t.minFrames && t.kind != T::ViewClip && t.kind != T::WindowClip && t.kind != T::Copy)
    s += " frames " + std::to_string(t.minFrames);
  if (t.view) s += " view " + std::to_string(t.view);
  if (t.item) s += " item " + std::to_string(t.item);
  if (t.scene) s += " scene " + std::to_string(t.scene);
  if (t.window) s += " window " + std::to_string(t.window);
  // The clip is named only when it differs from the path, so a thing that is its own clip isn't
  // said to be part of itself.
  if (!t.clip.empty() && t.clip != t.path) s += " of " + t.clip;
  if (!t.name.empty()) s += " \"" + t.name + "\"";
  return s;
}

// Gives the lines of the first screen with this label. An unknown label gives one line saying so,
// which makes the comparison fail with a readable message instead of looking like an empty screen.
std::vector<std::string> thingsOn(const LevelScreens& screens, const std::string& label) {
  for (const Screen& s : screens.screens)
    if (s.label == label) {
      std::vector<std::string> out;
      for (const ScreenThing& t : s.things) out.push_back(line(t));
      return out;
    }
  return {"no screen " + label};
}

ViewSpec viewOf(Form form, const std::string& state = "", const std::string& hint = "",
              std::vector<ItemInside> items = {}) {
  ViewSpec v;
  v.form = form;
  v.stateVar = state;
  v.hintPrerequisite = hint;
  v.items = std::move(items);
  return v;
}

// Two rooms and nothing else, for each case to add to.
LevelData rooms() {
  // Items count from 1, so the name at index 0 is left blank: item 1 is Key and item 2 is Coin.
  // With two scenes and no views or windows, whatever else a case expects comes from its own
  // tables or is there in any level.
  LevelData d;
  d.number = 9;
  d.strInventoryObject = {"", "Key", "Coin"};
  d.frames = {2, 0, 0};
  return d;
}

TEST(LevelScreens, LabelsAndScreenKindsInOrder) {
  LevelData d = rooms();
  // Only view 2 is described, yet zoom1 is expected as well: views run from 1 up to the highest
  // one named. The window likewise comes from its table, as rooms() leaves the window count at 0.
  d.views = {{2, viewOf(Form::Plain)}};
  d.innerWindows = {{1, InnerForm::Wiring}};
  const LevelScreens s = levelScreens(d);
  // The labels add, start and game are frames without a screen, so they are missing from the
  // second list below.
  EXPECT_EQ(s.labels, (std::vector<std::string>{"add", "start", "game", "main1", "main2", "zoom1", "zoom2", "zoom61",
                                                "zoom62", "iner1", "cong"}));
  std::vector<std::string> kinds;
  // Kinds are printed as their enum values, so reordering that enum changes these strings: 0 is a
  // room, 1 a view, 2 a mini-game, 3 an inner window and 4 the cong screen.
  for (const Screen& screen : s.screens)
    kinds.push_back(screen.label + " " + std::to_string(static_cast<int>(screen.kind)) + " " +
                    std::to_string(screen.number));
  EXPECT_EQ(kinds, (std::vector<std::string>{"main1 0 1", "main2 0 2", "zoom1 1 1", "zoom2 1 2", "zoom61 2 61",
                                             "zoom62 2 62", "iner1 3 1", "cong 4 0"}));
}

// Each case edits a fresh copy of rooms() and compares the whole list of one screen, so a missing,
// extra or misplaced thing fails it.
TEST(LevelScreens, TablesGiveEachScreenItsThings) {
  struct Case {
    const char* what;
    std::function<void(LevelData&)> tables;
    const char* label;
    std::vector<std::string> things;
  };
  for (const Case& c : std::vector<Case>{
           {"arrows limit a room's way out to the rooms they name",
            [](LevelData& d) {
              // Room 1 names only room 3, so main2 gets no button although it exists.
              d.frames.scenes = 3;
              d.sceneArrows = {{1, {3}}};
            },
            "main1",
            {"hint hint_btn frames 2", "nav main3 scene 3"}},
           {"a room without arrows leads to every other",
            [](LevelData& d) {
              // The same tables seen from room 2, which has no entry: it gets a button to each
              // room but itself.
              d.frames.scenes = 3;
              d.sceneArrows = {{1, {3}}};
            },
            "main2",
            {"hint hint_btn frames 2", "nav main1 scene 1", "nav main3 scene 3"}},
           {"a spot only for a view the tables say something of",
            [](LevelData& d) {
              // Both views lead back to main1, but only view 2 is described, so zoom1 gets neither
              // spot nor marker.
              d.backScene = {{"zoom1", "main1"}, {"zoom2", "main1"}};
              d.views = {{2, viewOf(Form::Plain)}};
            },
            "main1",
            {"hint hint_btn frames 2", "nav main2 scene 2", "spot zoom2 view 2", "marker hzoom2/mc view 2"}},
           {"a lock: its dials reach past their answers, its check button",
            [](LevelData& d) {
              // A dial needs one frame more than its answer and at least two: answer 3 gives 4
              // frames, answer 0 gives 2. The hint button stands here because the view names a
              // hint prerequisite, puzzle9; the sequence view below names none and has no hint.
              d.views = {{1, viewOf(Form::Lock, "puzzle1", "puzzle9")}};
              d.locks = {{1, {{3, 0}, "puzzle1", ""}}};
            },
            "zoom1",
            {"back downbtn", "hint hint_btn frames 2 view 1", "view clip zm1_mc view 1",
             "dial zm1_mc/q1 frames 4 of zm1_mc", "dial zm1_mc/q2 frames 2 of zm1_mc", "check lock1 frames 2 view 1"}},
           {"a sequence: two frames of progress a press",
            [](LevelData& d) {
              // Two buttons are pressed three times in the order 1, 2, 2. The buttons follow the
              // button count, and the progress clip follows the presses: 3 presses make 6 frames.
              d.views = {{1, viewOf(Form::Sequence, "puzzle1")}};
              d.sequences = {{1, {2, {1, 2, 2}, "puzzle1", ""}}};
            },
            "zoom1",
            {"back downbtn", "view clip zm1_mc view 1", "clip button zm1_mc/q1 frames 2 of zm1_mc",
             "clip button zm1_mc/q2 frames 2 of zm1_mc", "progress loadMc1 frames 6 view 1"}},
           {"a pick-up hands out its items; a clue view shows its note",
            [](LevelData& d) {
              // Two items that share one flag still get a line each, in table order. View 2's note
              // belongs to its own screen and must not show up here.
              d.views = {{1, viewOf(Form::PickUp, "puzzle1", "", {{"obj1", 1, "puzzle1"}, {"obj2", 2, "puzzle1"}})},
                         {2, viewOf(Form::Clue, "puzzle2")}};
            },
            "zoom1",
            {"back downbtn", "pick up obj1 view 1 item 1", "pick up obj2 view 1 item 2"}},
           {"a clue view's note is drawn, not driven",
            [](LevelData& d) { d.views = {{2, viewOf(Form::Clue, "puzzle2")}}; },
            "zoom2",
            {"back downbtn", "clue note clue2 (drawn only) view 2"}},
           {"a room's items lie in the spot that hands them out, or on the floor; copies after the spots",
            [](LevelData& d) {
              // View 1 hands out obj1, so it is tied to that view and drawn before, and thus
              // beneath, the spot. No view hands out obj2, so it lies on the floor, after the
              // copy. The hide rule names obj2 twice, but it is listed once.
              d.backScene = {{"zoom1", "main1"}};
              d.views = {{1, viewOf(Form::PickUp, "puzzle1", "", {{"obj1", 1, "puzzle1"}})}};
              d.hideRules = {{1, {{"puzzle1", 1}}, {"obj2", "obj1", "obj2"}}};
              d.sceneCopies = {{1, {1}}};
            },
            "main1",
            {"hint hint_btn frames 2", "nav main2 scene 2", "in spot obj1 view 1 item 1", "spot zoom1 view 1",
             "marker hzoom1/mc view 1", "copy zm1_mc view 1", "on floor obj2 item 2"}},
           {"a window with pieces on its frame",
            [](LevelData& d) {
              d.frames.windows = 1;
              d.piecesWindows = {{1, {"puzzle40", {{"i1", {"puzzle1", 2}}, {"i2", {"puzzle3", 2}}}, true}}};
            },
            "iner1",
            {"close closeBtn window 1", "piece i1 window 1", "piece i2 window 1"}},
           {"a window that only shows what it looks at",
            [](LevelData& d) { d.inspect = {{1, 1}, {2, 1}}; },
            "iner1",
            {"close closeBtn window 1", "held heldItem (drawn only) window 1 \"Key and Coin\""}},
           {"a clue window's note, named for what it looks at",
            [](LevelData& d) {
              // Item 2 opens window 1, so the note takes that item's name, Coin. The clue form
              // replaces the held item of the case above, where two items share the window and
              // their names are joined by "and".
              d.inspect = {{2, 1}};
              d.innerWindows = {{1, InnerForm::Clue}};
            },
            "iner1",
            {"close closeBtn window 1", "clue note in1_mc (drawn only) window 1 \"Coin\""}},
           {"a board and the parts its mechanic drives",
            [](LevelData& d) {
              // Parts are named by their path inside the board, nested ones included, and keep the
              // frame counts given here. They are listed after the buttons and the skip panel, not
              // right behind the board.
              d.miniGame62.clip = "boardB";
              d.miniGame62.board = {{"cir", 4}, {"cir/n1", 2}};
            },
            "zoom62",
            {"hint hint_btn frames 2", "back downbtn", "board boardB scene 62", "skip skip_btn", "reset reset_btn",
             "skip panel mcSkip", "board part boardB/cir frames 4 of boardB", "board part boardB/cir/n1 frames 2 of boardB"}},
       }) {
    LevelData d = rooms();
    c.tables(d);
    // The description is printed on failure, as all cases share this one check.
    EXPECT_EQ(thingsOn(levelScreens(d), c.label), c.things) << c.what;
  }
}

// The contract is the model's required things, screen by screen, and asks
// nothing of what is only drawn.
TEST(LevelScreens, TheContractAsksForWhatTheScreensRequire) {
  // These tables give two screens with one required and one drawn-only thing each: zoom2 has
  // downbtn and clue2, iner1 has closeBtn and heldItem.
  LevelData d = rooms();
  d.views = {{2, viewOf(Form::Clue, "puzzle2")}};
  d.inspect = {{1, 1}};
  const std::vector<std::string> lines = testing_support::contractLines(levelArtContract(d));
  // Compares whole lines, so a text that differs in any character counts as absent.
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("frame gameMc@zoom2: downbtn kind 0 frames 0"));
  EXPECT_TRUE(has("frame gameMc@iner1: closeBtn kind 0 frames 0"));
  EXPECT_TRUE(has("frame gameMc@cong: congUI kind 0 frames 0"));
  // Keep these two worded exactly like the lines expected above: with any other wording they would
  // pass whatever the contract asks for.
  EXPECT_FALSE(has("frame gameMc@zoom2: clue2 kind 0 frames 0"));
  EXPECT_FALSE(has("frame gameMc@iner1: heldItem kind 0 frames 0"));
  // Here iner1 comes from the inspect table alone, with no entry in innerWindows.
  EXPECT_TRUE(has("labels of gameMc: add start game main1 main2 zoom1 zoom2 zoom61 zoom62 iner1 cong"));
}

}  // namespace
