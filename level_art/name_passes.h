#pragma once
// What the stages that name and word a level's art share once its own art
// lies over the derived one (the stages themselves: package.cpp's layOver).
#include <map>
#include <set>
#include <string>
#include <utility>

#include "art/source.h"
#include "level_art/origin.h"
#include "level_art/window_words.h"

namespace level_art {

using SpotNames = std::map<std::string, std::string>;  // "zm7_mc" -> its spot's name

// copy_names.cpp: what a scene's copy of a close-up says.
bool repeats(const std::string& label, const std::string& caption);
std::pair<int, int> nameSpan(const std::string& name, const art::SourceDoc& caps, int frames);
void sayNameOnce(art::SourceDoc& caps, const std::string& name, int from, int to);
// The copies' stage itself is in copy_names.h.

// window_words.h: a note's title, a window's rows of words and its outcome,
// decided by windowWords and written by writeWindowWords.

// The layout stage that follows them is in layout.h.

}  // namespace level_art
