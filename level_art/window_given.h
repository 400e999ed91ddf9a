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

struct GivenWindowWords {
  // A tapped window's first caption, by clip, where the level's art gives
  // its captions: in the one form (tapCaption), less the name its title
  // says already on a window with no things of its own.
  std::map<std::string, std::string> firstCaptions;
};

GivenWindowWords decideGivenWindowWords(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                                        const WindowCues& cues, const Origin& origin);

// giveWindowCues with those first captions in place of the cues' own.
void giveWindowCues(const WindowCues& cues, const GivenWindowWords& given, art::SourceDoc& own);

}  // namespace level_art
