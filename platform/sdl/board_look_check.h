#pragma once
// The look check's rules for a mini-game board: a board is the part beside
// a window's skip_btn that holds the board's own drawings (parts named
// "boardLink...", "boardGoal_...", "boardMark_...", "want_..."). On such a board it
// reports:
//  - a part drawn outside the board's frame (its own shape's box);
//  - a link line ("boardLink...") that passes under a part drawn after it
//    which it does not join (neither end at it): the cell hides the link;
//  - a tag (a goal mark or tag, or a text) that covers a line's arrowhead;
//  - a drawing of the board art's own ("board...") over a cell that takes
//    a tap, which would swallow the taps there;
//  - a goal tag ("want_<cell>") touching a cell that takes a tap other
//    than its own, where it reads as that cell's (a turned cell by its
//    box as turned);
//  - a tag beside a token's cell ("boardMark_<cell>", "boardRings_<cell>")
//    that reads as another cell's (one a link ends at or a goal ring lies
//    under): touching it, clearly nearer it than its own, or on the middle
//    of its side as near as to its own.
#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

void boardLookFaults(const DisplayObject& root, std::vector<std::string>& faults);

}  // namespace platform
