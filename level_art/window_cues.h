#pragma once
// What a window says of how it opens, decided before the art is drawn, as
// names and lock words are: the first frame of one the tables open with a
// tap, and the drop cue of one an item is dropped on, a row of its own
// under the window's things. The builder draws each window once with them;
// the windows stage after the merge still sets what only the level's own
// art draws (its captions, its sizes, its tags).
#include <map>
#include <optional>
#include <string>

#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

struct WindowCues {
  // A window the tables open with a tap, its title naming what it looks
  // at, if anything: its first frame's words, by clip, where it draws that
  // title (it has no things of its own).
  std::map<std::string, std::string> opens;
  // A drop cue's row, by clip: in text of `textSize`, `height` high, as
  // wide as the window's width the level's art gives (`width`), else the
  // drawn one; it lies under the window at the height the level's art
  // gives (`under`), else the drawn one.
  struct Row {
    int textSize = 14;
    int height = 24;
    std::optional<double> width, under;
  };
  std::map<std::string, Row> rows;
};

// From the tables (which windows a tap opens, which take a drop), the
// screens (what each window looks at) and the titles and sizes the
// level's art gives its windows.
WindowCues decideWindowCues(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                            const Origin& origin);

// The row a drop cue `text` takes in a window drawn `drawnW` by `drawnH`:
// its size and where it lies.
struct CueBox {
  double width, height, x, y;
};
CueBox cueBox(const WindowCues::Row& row, const std::string& text, double drawnW, double drawnH);

}  // namespace level_art
