#pragma once
// What a level's code drives, from its tables alone, and the pieces of it
// that the art's build shares: how many screens of each kind the level
// has, and which views have anything to show.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/validator.h"
#include "level_runtime/clip_needs.h"
#include "level_runtime/level_data.h"

namespace level_runtime {

struct ScreenCounts {
  int scenes = 1, views = 0, windows = 0;
};

// The scenes, zoom views and inner windows the tables imply, or the ones
// the level's frames say.
ScreenCounts screenCounts(const LevelData& d);

// A view the tables say anything about; the others have no hotspot.
bool viewHasContent(const LevelData& d, const std::map<std::string, ClipNeeds>& clips, int n);

// What stands on scene s besides its hotspots: the items it hides once taken,
// and the view clips it shows a copy of.
struct SceneThings {
  std::vector<std::string> items;
  std::set<std::string> copies;
};
SceneThings sceneThings(const LevelData& d, const std::map<std::string, ClipNeeds>& clips, int s);

// What the level's code drives: the level contract of every package plus
// the labels and parts the tables name, with the frames dials and progress
// clips need. Walked from the tables alone, without drawing the art.
art::Contract levelArtContract(const LevelData& d);

}  // namespace level_runtime
