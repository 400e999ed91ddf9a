#pragma once
// The view clips and window clips a level's tables imply: which exist and
// what each must hold for the level's code to drive it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "level_runtime/level_data.h"

namespace level_runtime {

// What one view clip (or window clip) must hold.
struct ClipNeeds {
  int minFrames = 0;        // what the code needs of it (a staged clip's last rest and one more)
  int lastStage = 0;        // a staged clip's last rest frame; 0 for a clip without stages
  bool a1 = false;          // plays from "a1" when it opens
  bool entry = false;       // a mini-game entry: waits on frame 3, plays on from 4
  int dials = 0, dialFrames = 0;
  std::vector<int> answers;  // per dial, dial 1 first: it needs a frame past its own
  int buttons = 0;
  std::vector<std::string> fills;  // sub-clips showing placed items
  std::vector<std::pair<std::string, int>> items;  // part, item id: on the last frame
  std::string form;         // "lock", "sequence", "tap", "use", "fill", "entry", "window", "plain"
};

// Which view and window clips exist, and what each must hold, by clip;
// `viewCount` is how many zoom views the level has.
std::map<std::string, ClipNeeds> collectClips(const LevelData& d, int viewCount);

}  // namespace level_runtime
