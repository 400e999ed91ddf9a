#pragma once
// A level as data: the tables a level class fills in its constructor and the
// base interprets. Names follow the game's own tables; see vgamecontainer.h
// for how each is used.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board.h"

namespace level_runtime {

// "field at least value"; all entries must hold.
struct Need {
  std::string field;
  std::int64_t atLeast = 1;
};
using Condition = std::vector<Need>;

// One drop test of upFun.
struct DropRule {
  enum class Kind { Use, Fill };
  enum class Outcome { Play, StopAt, FlagOnly };
  std::string view;          // "zoom13" or "iner4"
  int item = 0;              // dragged item id
  std::string hitFlag;       // "i1_hit", "i15_hit2"
  std::string target;        // "zm13_mc" or a path below it
  int requiredFrame = 1;
  Condition extra;           // empty: none
  Kind kind = Kind::Use;
  Outcome outcome = Outcome::Play;
  int stopFrame = 0;         // Outcome::StopAt
  bool keepSlot = false;     // Use: hide the item but keep its slot (second use)
  // Fill only.
  std::string subClip;       // "i3"
  std::vector<std::string> fillSet;
  std::string fillFlag;
  // Parts below the target that go to a frame as the item is placed (a
  // letter that lights beside its slot); none by default.
  std::vector<std::pair<std::string, int>> marks;
  // Fill: the frame the full target plays on from.
  int playFrom = 2;
};

// Items that leave the inventory once a condition holds.
struct UsedItemEntry {
  Condition when;
  std::vector<int> items;
};
enum class RuleBranches { Both, CloseOnly, None };

// A symbol lock of a zoom view; answers are for dials 1..n, dial 1 first.
struct LockSpec {
  std::vector<int> answers;
  std::string stateVar;
  std::string prerequisite;  // "" for none
};

// A joint clue of a lock view: the lock clip's first-frame script sets `flag`
// to 1, before it arms the lock, once every entry of `needs` holds.
struct JointClue {
  std::string flag;
  Condition needs;
};

// A button sequence of a zoom view: button numbers in press order.
struct SequenceSpec {
  int buttons = 0;
  std::vector<int> order;
  std::string stateVar;
  std::string prerequisite;
  int openDelayMs = 300;
  // Further flags the press gate needs besides the prerequisite; a sequence
  // view's hint shows only while they hold too.
  Condition alsoNeeds{};
  // Solved, the clip plays on from this frame to its last.
  int playFrom = 3;
  // How long a pressed button shows its frame 2.
  int pressedMs = 100;
};

// A loose item inside a view clip (or on the view frame), handed out by a
// pick-up once its state variable shows it not yet taken.
struct ItemInside {
  std::string part;          // "obj12"
  int item = 0;
  std::string stateVar;
  std::int64_t doneValue = 1;  // 2 when it shares the view's own variable
};

// The usual forms of a zoom view; the base runs a view of one of these forms
// from its entry alone.
struct ViewSpec {
  enum class Form { Plain, PickUp, Clue, Tap, Lock, Sequence, ItemUse, SlotFill, Staged };
  Form form = Form::Plain;
  std::string stateVar;        // the view's own progress field (hit flag for ItemUse)
  std::string hintPrerequisite;  // hint shown when this is >= 1; "" = no hint
  std::vector<ItemInside> items;  // handed out at the clip's last frame (PickUp: on the frame)
  std::vector<int> clueItems;     // used up at the clip's last frame
  // SlotFill: sub-clip name -> hit flag, shown when the flag is set.
  std::vector<std::pair<std::string, std::string>> fillParts;
  // Staged: the clip rests on each stage's frame (the first stage on frame
  // 1) with input on until that stage's hit flag is set, then shows the next
  // stage's frame, after the last stage its last frame. The drop that sets a
  // flag plays the clip on from the frame after its rest.
  std::vector<std::pair<int, std::string>> stages;  // rest frame, hit flag
};

// A mini-game window ("zoom61" / "zoom62").
struct MiniGameSpec {
  std::string backScene = "main1";
  std::string gate;              // "" = buttons always live while unsolved
  std::string returnView;        // "zoom25"
  std::string clip;              // default "puzz61" / "puzz62"
  int hintFun = 0;               // 0: 61 / 62
  bool refreshCoins = true;
  // Window 62: the delayed return of a win locks input as it goes (61's
  // always does); a skip's return does not.
  bool winReturnLocksInput = false;
  // The board clip's parts the mechanic drives (its tables' artParts()).
  puzzles::BoardParts board;
  // What the window draws so a player can solve the board (its tables' look()).
  puzzles::BoardLook look;
};

// A mini-game entry: zoom view n's clip, once the view's own flag is set,
// waits on frame 3 while its mini-game is unsolved (the view itself opens
// the game's window), and once the game is solved plays on from frame 4,
// setting the follow-up flag; from then on it shows its last frame.
struct MiniGameEntry {
  int game = 61;
  std::string followFlag;
  bool inputOn = false;    // frame 3 turns input on first
  bool copyWaits = false;  // a scene's copy of the clip only shows the end
};

// What a scene stops showing once a condition holds: the hotspots of
// finished views, the items already taken.
struct HideRule {
  int scene = 0;
  Condition when;
  std::vector<std::string> parts;  // "zoom3", "obj6", "zm20_mc/obj21"
};

// The labelled frames of the level's art besides the fixed ones:
// "main1".."main<scenes>", "zoom1".."zoom<views>", "iner1".."iner<windows>".
struct ArtFrames {
  int scenes = 4;
  int views = 0;
  int windows = 0;
};

// The base's plain forms of an inner window.
enum class InnerForm { Empty, Wiring, Clue };

// Item K handed out by its usual part "objK".
inline ItemInside take(int item, std::string stateVar, std::int64_t doneValue = 1) {
  return {"obj" + std::to_string(item), item, std::move(stateVar), doneValue};
}

// A pieces window: each piece of its clip `in<K>_mc` shows while its need
// holds, and an opening that finds every piece sets the window's flag.
struct PiecesWindow {
  std::string flag;                                  // "puzzlein3"
  std::vector<std::pair<std::string, Need>> pieces;  // "i1" shown while puzzle7 >= 2
  bool onFrame = false;  // the pieces stand on the window's frame itself, not in its clip
};

// A combine window: a drop rule on its clip `in<K>_mc` plays it open; once
// `opened` is set the clip shows its last frame, which hands out `item`
// (nothing for item 0). Stages after the opening rest as a staged view's
// do: the clip stops on a stage's frame with input on until its drop has
// set its flag, then shows the next stage's frame, after the last one its
// last frame.
struct CombineWindow {
  std::string opened;  // the drop's hit flag, "i17_hit"
  ItemInside item;
  std::vector<std::pair<int, std::string>> stages{};  // rest frame, hit flag
};

// Table rows as a level writes them (the warnings flag designated
// initializers that leave fields out, so rows are made by these).
inline DropRule itemUse(std::string view, int item, std::string hitFlag, std::string target) {
  DropRule r;
  r.view = std::move(view);
  r.item = item;
  r.hitFlag = std::move(hitFlag);
  r.target = std::move(target);
  return r;
}
inline DropRule slotFill(std::string view, int item, std::string hitFlag, std::string target, std::string subClip,
                         std::vector<std::string> fillSet, std::string fillFlag) {
  DropRule r = itemUse(std::move(view), item, std::move(hitFlag), std::move(target));
  r.kind = DropRule::Kind::Fill;
  r.subClip = std::move(subClip);
  r.fillSet = std::move(fillSet);
  r.fillFlag = std::move(fillFlag);
  return r;
}
inline DropRule when(DropRule r, Condition c) {
  r.extra = std::move(c);
  return r;
}
inline DropRule onFrame(DropRule r, int frame) {
  r.requiredFrame = frame;
  return r;
}
inline DropRule stopAt(DropRule r, int frame) {
  r.outcome = DropRule::Outcome::StopAt;
  r.stopFrame = frame;
  return r;
}
inline DropRule flagOnly(DropRule r) {
  r.outcome = DropRule::Outcome::FlagOnly;
  return r;
}
inline DropRule keepSlot(DropRule r) {
  r.keepSlot = true;
  return r;
}
inline DropRule playsFrom(DropRule r, int frame) {
  r.playFrom = frame;
  return r;
}
inline DropRule marking(DropRule r, std::string part, int frame) {
  r.marks.emplace_back(std::move(part), frame);
  return r;
}

inline ViewSpec view(ViewSpec::Form form, std::string stateVar, std::string hintPrerequisite = "",
                     std::vector<ItemInside> items = {}, std::vector<int> clueItems = {}) {
  ViewSpec v;
  v.form = form;
  v.stateVar = std::move(stateVar);
  v.hintPrerequisite = std::move(hintPrerequisite);
  v.items = std::move(items);
  v.clueItems = std::move(clueItems);
  return v;
}
inline ViewSpec pickUpView(std::vector<ItemInside> items) {
  return view(ViewSpec::Form::PickUp, "", "", std::move(items));
}
inline ViewSpec clueView(std::string flag) { return view(ViewSpec::Form::Clue, std::move(flag)); }
// The hit flag a drop of item K sets.
inline std::string hitFlag(int item) { return "i" + std::to_string(item) + "_hit"; }
// Views table rows of the forms opened under a gate: the items handed out
// at the clip's last frame and the clue items used up there.
inline ViewSpec lockView(std::string flag, std::string gate, std::vector<ItemInside> items = {},
                         std::vector<int> used = {}) {
  return view(ViewSpec::Form::Lock, std::move(flag), std::move(gate), std::move(items), std::move(used));
}
inline ViewSpec sequenceView(std::string flag, std::string gate, std::vector<ItemInside> items = {},
                             std::vector<int> used = {}) {
  return view(ViewSpec::Form::Sequence, std::move(flag), std::move(gate), std::move(items), std::move(used));
}
inline ViewSpec tapView(std::string flag, std::vector<ItemInside> items = {}) {
  return view(ViewSpec::Form::Tap, std::move(flag), "", std::move(items));
}
// Item K used on the view's clip (its hit flag is the view's).
inline ViewSpec itemUseView(int item, std::vector<ItemInside> items = {}) {
  return view(ViewSpec::Form::ItemUse, hitFlag(item), "", std::move(items));
}
// Item K lying on the view's frame as "objK".
inline ViewSpec pickUpView(int item, std::string flag) { return pickUpView({take(item, std::move(flag))}); }
inline ViewSpec slotFillView(std::string stateVar, std::vector<std::pair<std::string, std::string>> parts,
                             std::vector<ItemInside> items = {}) {
  ViewSpec v = view(ViewSpec::Form::SlotFill, std::move(stateVar), "", std::move(items));
  v.fillParts = std::move(parts);
  return v;
}

inline ViewSpec stagedView(std::vector<std::pair<int, std::string>> stages, std::vector<ItemInside> items = {}) {
  ViewSpec v = view(ViewSpec::Form::Staged, "", "", std::move(items));
  v.stages = std::move(stages);
  return v;
}

inline MiniGameSpec miniGame(std::string backScene, std::string returnView, std::string gate = "") {
  MiniGameSpec m;
  m.backScene = std::move(backScene);
  m.returnView = std::move(returnView);
  m.gate = std::move(gate);
  return m;
}

struct LevelData {
  int number = 0;                           // N of "g23velmora<N>.conf", "game<N>"
  std::string WalkThrough_url;
  std::vector<std::string> strInventoryObject{""};  // index = item id
  std::map<int, int> inspect;               // item id -> inner window K
  std::vector<DropRule> dropRules;
  std::vector<UsedItemEntry> usedItemRule;
  RuleBranches ruleBranches = RuleBranches::Both;
  // An inner window's close button sounds twice (two plays, the used-item
  // rule between them); a level whose close sounds once says false.
  bool closeSoundsTwice = true;
  std::map<std::string, std::string> backScene;  // "zoom3" -> "main1"
  std::map<int, LockSpec> locks;            // zoom view -> lock
  std::map<int, SequenceSpec> sequences;    // zoom view -> sequence
  std::map<int, JointClue> jointClues;      // lock view -> its joint clue
  std::map<int, ViewSpec> views;            // zoom view -> form
  std::map<int, MiniGameEntry> entries;     // zoom view -> its clip's mini-game entry
  std::map<int, InnerForm> innerWindows;    // K -> form (absent: empty)
  std::map<int, std::string> windowFlags;   // K -> window K's flag, where it is not "puzzlein<K>"
  std::map<int, PiecesWindow> piecesWindows;    // K -> pieces (before innerWindows)
  std::map<int, CombineWindow> combineWindows;  // K -> combine (before innerWindows)
  // K -> the item a tap-to-open window K hands out on its clip's last frame.
  std::map<int, ItemInside> windowItems;
  // K -> the stages a tap-to-open window K's opening rests on, as a staged
  // view's (rest frame, hit flag): the clip stops there with input on until
  // the drop has set the flag, then shows the next stage's frame, after the
  // last its last frame. Opened before, it starts from its first stage.
  std::map<int, std::vector<std::pair<int, std::string>>> windowStages;
  MiniGameSpec miniGame61, miniGame62;
  ArtFrames frames;
  std::map<int, std::vector<int>> sceneCopies;  // scene -> views whose clip stands on it too
  std::vector<HideRule> hideRules;
  // Scene -> the scenes its arrows lead to; a scene not named here has an
  // arrow to every other scene.
  std::map<int, std::vector<int>> sceneArrows;
  // An open lock's check button shows its frame 2 when the view is shown
  // again; false: frame 1, as before it opened.
  bool openLockShowsOpen = true;
  // Further keys of the saved families ("i31_hit2", "puzzle72").
  std::vector<std::string> extraKeys;

  static std::string itemName(int id) { return std::string("i").append(std::to_string(id)); }
  // The flag a clue or tap-to-open window K sets.
  std::string windowFlag(int k) const {
    auto it = windowFlags.find(k);
    return it != windowFlags.end() ? it->second : "puzzlein" + std::to_string(k);
  }
};

// A slot fill's rules: item k of the list fills sub-clip i<k> of the target,
// and the fill is done once every item's hit flag i<item>_hit is set.
inline void fillRules(LevelData& d, const std::string& view, const std::string& target,
                      std::initializer_list<int> items, const std::string& flag) {
  std::vector<std::string> hits;
  for (int item : items) hits.push_back("i" + std::to_string(item) + "_hit");
  for (size_t k = 0; k < hits.size(); ++k)
    d.dropRules.push_back(slotFill(view, items.begin()[k], hits[k], target, "i" + std::to_string(k + 1), hits, flag));
}
// The same fill's sub-clips for its view: i<k> shows once item k is placed.
inline std::vector<std::pair<std::string, std::string>> fillParts(std::initializer_list<int> items) {
  std::vector<std::pair<std::string, std::string>> v;
  for (int item : items) v.emplace_back(std::string("i").append(std::to_string(v.size() + 1)), std::string("i").append(std::to_string(item)) + "_hit");
  return v;
}

}  // namespace level_runtime
