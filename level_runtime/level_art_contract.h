#pragma once
// The pieces of a level's art that its contract and its drawing share: how
// many screens of each kind it has, and which views have anything to show.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_runtime/level_data.h"
#include "level_runtime/view_clips.h"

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

}  // namespace level_runtime
