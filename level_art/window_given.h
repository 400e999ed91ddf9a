#pragma once
// What the level's own art gives each window, asked of it once, and what the
// windows stage would set on the words it gives, decided before it is laid
// over, so the stage finds them as it would leave them.
#include <map>
#include <string>

#include "level_art/origin.h"
#include "level_art/window_cues.h"
#include "level_art/window_outcomes.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// One window clip as the level's art gives it, and its screen's placing of
// it; what it points at is the origin's.
struct WindowGiven {
  bool clip = false;    // the art names the clip
  bool screen = false;  // it names the window's screen
  const art::SourceDoc* label = nullptr;     // the clip's own
  const art::SourceDoc* captions = nullptr;  // the clip's own
  bool drawsMore = false;                    // it gives the clip parts or frames
  // "label", "captions", "size" the screen's placing gives, where the
  // placing keeps the clip's symbol: the windows stage moves them to the clip.
  art::SourceDoc moved = art::SourceDoc::object();
  const art::SourceDoc* size = nullptr;  // the screen's placing's size, else the clip's
  bool tagOnly = false;  // a tag of its own the art only places and names
};

// Each window clip the screens draw, an item is dropped on or a tap opens,
// by clip.
std::map<std::string, WindowGiven> windowsGiven(const level_runtime::LevelScreens& model, const WindowFacts& facts,
                                                const Origin& origin);

// Each window's title, by clip: the level's art's, else what it looks at.
std::map<std::string, std::string> windowTitles(const level_runtime::LevelScreens& model,
                                                const std::map<std::string, WindowGiven>& given);

// Sets each tapped window's first caption the level's art gives
// (WindowCues::firstCaptions, in the one form) as the windows stage leaves
// it: less the name its title says already on a window with no things of
// its own. `titles`: each window's title (windowTitles).
void decideGivenWords(const WindowFacts& facts, const level_runtime::LevelScreens& model,
                      const std::map<std::string, WindowGiven>& given, const std::map<std::string, std::string>& titles,
                      WindowCues& cues);

}  // namespace level_art
