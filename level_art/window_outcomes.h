#pragma once
// What each window's and item use's clip leaves the player with, decided
// before the art is drawn, so the drawing and the stages after it say the
// same words.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "level_art/lock_model.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// What the windows' words need of the level's tables, read once, so the
// steps after ask this and never the tables again.
struct WindowFacts {
  // The lock a clip's flags move on: the first whose clue one of them is
  // (it can open now), else the first that needs one among others.
  struct Readies {
    int view = 0;  // the lock's view
    int room = 0;  // the room it lies in; 0 for none
    bool opens = false;
  };
  // A window the player looks into, or an item use's clip.
  struct Clip {
    bool use = false;                 // an item use's clip, not a window
    int view = 0;                     // an item use's view
    std::vector<int> items;           // the items its tables hand out
    std::vector<std::string> joined;  // a window's things joined there, named in lower case
    std::string held;                 // the thing a window looks at last, by name
    std::string used;                 // what is dropped on an item use ("an item" for a nameless one)
    std::optional<Readies> lock;
  };
  std::map<std::string, Clip> clips;
  // The windows a tap opens and what each looks at (tapOpened()).
  std::map<std::string, std::string> tapped;
  // The window clips an item is dropped on.
  std::set<std::string> droppedOn;
};

WindowFacts windowFacts(const level_runtime::LevelData& d, const Tables& tables);

// By clip, as outcomes() reads them from a document, here from the facts,
// the things each clip is drawn handing out and those the level's art adds,
// and the names each lock's spot goes by (`locks`).
std::map<std::string, std::string> decideOutcomes(const WindowFacts& facts, const level_runtime::LevelScreens& screens,
                                                  const Tables& tables, const LockModels& locks, const Origin& origin);
// The same, the tables and the facts read here.
std::map<std::string, std::string> decideOutcomes(const level_runtime::LevelData& d,
                                                  const level_runtime::LevelScreens& screens, const LockModels& locks,
                                                  const Origin& origin);

}  // namespace level_art
