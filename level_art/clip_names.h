#pragma once
// How a close-up still says what it is on the frame that hands out its
// things, beside or under them, or in its top row once opened.
#include <string>

#include "art/source.h"
#include "level_art/clip_art.h"

namespace level_art {

// On its last frame an opened lock keeps its name in its top row and its
// dials at their code; `parts` are the clip's, `w` wide.
void openedFrame(const LevelData& d, const art::SourceDoc& forms, const std::string& cls, const DrawnClip& c,
                 art::SourceDoc& parts, int w);
// A close-up done with its keys or slots named beside or under what it
// hands out on its last frame; its height, grown or not.
int nameBesideThings(const std::string& cls, const DrawnClip& c, int frames, art::SourceDoc& parts, int w, int h);

}  // namespace level_art
