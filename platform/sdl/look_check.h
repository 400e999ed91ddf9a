#pragma once
// The look check: what a player would see is wrong on a frame, found from the
// display tree and the renderer's own layout of its texts. Scripted runs
// (--check-look) run it after every step, so every frame a play-through stops
// on is held to it.
//
// On one frame it reports:
//  - two tappable parts on top of each other: both take a tap
//    (platform/display/tap.h), both are shown (they and their parents
//    visible, not transparent, on the stage) and within reach (the hit test
//    at the centre of each lands on it, inside it, or on another part that
//    takes a tap), not hidden entirely under opaque shapes drawn after it
//    (shapes of parts that take taps hide nothing here), neither holds the
//    other, and their boxes on the stage share more than a sliver;
//  - a text over another text: the boxes where the renderer puts the
//    letters of two parts' texts (a text field's text, a look's label and
//    frame caption) share more than a sliver, and neither is hidden
//    entirely under an opaque shape drawn after it;
//  - a caption that shows a name: a text that is seen and, trimmed, is
//    exactly an instance name or a class name of a library the frame's
//    parts come from, the instance name of a part on the stage, or a frame
//    label of its own part;
//  - with the text rules on, for every text that is seen, as laid out at
//    800x480: one set below the smallest size (kSmallestText), one whose
//    letters leave its box or its ellipse, and one broken inside a word
//    (two of its lines not parted by a space or a newline of the text).
//  - with the text rules on, a text that fits at 800x480 but is cut in a
//    window of another shape (kOtherWindows);
//  - with the text rules on, a caption that reads as an action on a part
//    that takes no tap, and a text too faint on what lies behind it
//    (platform/sdl/look_rules.h);
//  - a board's hint without its picture: a hint_btn beside a skip_btn (a
//    mini-game window) on its frame 2 with nothing inside it drawn;
//  - on a mini-game board, a part outside its frame, a link under a cell it
//    does not join, a tag over an arrowhead (platform/sdl/board_look_check.h);
//  - a blank card and one caption on two things, and with the text
//    rules on, a text cut by a shape or a line (platform/sdl/look_rules.h).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/stage.h"
#include "platform/sdl/font_cache.h"

namespace platform {

// Windows a player may stretch the stage to: taller (4:3, 16:10) and
// wider (16:9) than the stage.
inline constexpr std::pair<int, int> kOtherWindows[] = {{1024, 640}, {1024, 768}, {1280, 720}};

struct LookRules {
  bool text = true;  // the text rules above
};

// Faults known and awaiting their mends, which a run reports without
// failing: each line a fault as the check words it, or the start of one
// followed by "*". Blank lines and lines starting with "#" are left out.
struct KnownFaults {
  std::vector<std::string> lines;
  bool has(const std::string& fault) const;
  // None when the file cannot be read.
  static std::optional<KnownFaults> read(const std::string& path);
};

// One line per fault, naming the parts by their paths; empty when the frame
// is sound.
std::vector<std::string> checkLook(const Stage& stage, FontCache& fonts, const LookRules& rules = {});

// Whether the lines break a word of the text: each line must be the next
// piece of the text, and what parts two lines must be spaces or a newline.
bool breaksAWord(const std::string& text, const std::vector<std::string>& lines);
// Whether two lines part a code at a space of the text ("8 2" / "4 7" or
// "3, 1," / "2" reads as two codes), or a phrase a number ends ("Room" /
// "2"), that would fit as wide as the widest of the lines, by `width`.
bool breaksACode(const std::string& text, const std::vector<std::string>& lines,
                 const std::function<double(const std::string&)>& width);

}  // namespace platform
