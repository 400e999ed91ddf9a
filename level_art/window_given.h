#pragma once
// What the windows stage would set on the words the level's own art gives
// a window, decided on what that art gives before it is laid over, so the
// stage finds them as it would leave them.
#include <map>
#include <string>

#include "level_art/origin.h"
#include "level_art/window_cues.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// Sets each tapped window's first caption the level's art gives
// (WindowCues::firstCaptions, in the one form) as the windows stage leaves
// it: less the name its title says already on a window with no things of
// its own. `titles`: each window's title (windowTitles).
void decideGivenWords(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                      const Origin& origin, const std::map<std::string, std::string>& titles, WindowCues& cues);

}  // namespace level_art
