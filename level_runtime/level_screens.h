#pragma once
// The screens a level's tables imply, and what stands on each, in the order
// the art draws them. Both what the game checks a package against and the
// placeholder art are read off this one model, so they cannot drift apart.
#include <map>
#include <string>
#include <vector>

#include "art/validator.h"
#include "level_runtime/clip_needs.h"
#include "level_runtime/level_data.h"

namespace level_runtime {

struct ScreenThing {
  enum class Kind {
    NavButton,      // to room `scene`
    Spot,           // opens view `view`
    HintMarker,     // on view `view`'s spot; its path is the `mc` the scene hint shows
    ItemInSpot,     // item `item`, lying in view `view`'s spot
    ItemOnFloor,    // item `item`, lying on the scene's floor
    Copy,           // a scene's copy of clip `clip` (view `view`'s, if it is one)
    ViewClip,       // view `view`'s clip `clip`
    Dial,           // of clip `clip`
    ClipButton,     // of clip `clip`
    Fill,           // of clip `clip`
    LastFrameItem,  // item `item` on the last frame of clip `clip`
    CheckButton,    // a lock view's
    Progress,       // a sequence view's
    PickUp,         // item `item`, taken in view `view`
    ClueNote,       // what view `view` or window `window` reveals
    Board,          // board clip `clip` of mini-game `scene`
    BoardPart,      // of board `clip`
    SkipButton,
    ResetButton,
    SkipPanel,
    HintButton,
    Back,
    Close,
    WindowClip,     // window `window`'s clip `clip`
    CluePiece,      // a piece of window `window`'s clue, on its frame
    HeldItem,       // what window `window` looks at, named `name`
    CongUI,
  };
  Kind kind = Kind::CongUI;
  std::string path;  // the part's path on its screen
  // What the art must hold; a thing the code never drives is only drawn.
  bool required = true;
  art::PartRequirement::Kind art = art::PartRequirement::Kind::Any;
  int minFrames = 0;
  int view = 0, item = 0, scene = 0, window = 0;
  std::string clip;
  std::string name;  // where the tables give it
};

struct Screen {
  enum class Kind { Room, CloseUp, Board, Window, Congratulation };
  Kind kind = Kind::Room;
  std::string label;
  int number = 0;     // the room's, view's, board's or window's
  std::string about;  // a window's: the names of what it looks at
  std::vector<ScreenThing> things;
};

struct LevelScreens {
  std::vector<std::string> labels;  // gameMc's frame labels, in order
  std::vector<Screen> screens;      // one per label from the first room on
  std::map<std::string, ClipNeeds> clips;  // the view and window clips, as collectClips says
};

// The scenes, zoom views and windows the tables imply (or the level's frames
// say), the two boards and the congratulation, with what stands on each.
LevelScreens levelScreens(const LevelData& d);

// The level contract of every package plus what the screens require.
art::Contract screensContract(const LevelScreens& s);

}  // namespace level_runtime
