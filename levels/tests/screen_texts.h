#pragma once
// Every text a frame draws, as sorted "path: text" lines: text fields,
// labels and frame captions, from the whole stage. Tests compare two of these
// to see that an input said nothing; sorted, since a dragged item is drawn
// on top of its bag and so changes the drawing order alone.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/renderer.h"

namespace levels_test {

inline std::vector<std::string> screenTexts(const platform::DisplayObject& root) {
  static platform::FontCache fonts;
  std::vector<std::string> out;
  for (const auto& t : platform::describeTree(root, 800, 480, 800, 480, fonts).texts)
    out.push_back(t.owner->debugPath() + ": " + t.text);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace levels_test
