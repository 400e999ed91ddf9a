#pragma once
// What takes a tap: the one rule that the desktop's hand cursor and the look
// check of scripted runs share.
//
// A part takes a tap when
//  - it is in button mode (set by code) or its art draws it as a button
//    (Look::button), or
//  - it has a press or click listener of its own and nothing inside it takes
//    a tap. A panel, or a level's art clip, whose one listener acts on the
//    buttons inside it by their names is not itself a thing to tap: its
//    buttons are.
// Whether the player can see or reach the part is not part of this rule.
#include "platform/display/display_object.h"

namespace platform {

bool takesTap(const DisplayObject& part);

// The part a touch on `target` (the hit test's target) is for: the target or
// the nearest part above it that takes a tap; null when none does.
const DisplayObject* tapOwner(const DisplayObject* target);

}  // namespace platform
