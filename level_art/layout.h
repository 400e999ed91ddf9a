#pragma once
// The layout stage: where the things of each kind of screen lie, placed by
// the art compiler's own placement (art::placeParts), once the names and
// words are settled. One function per kind of screen, in the file named for it.
#include <string>

#include "art/source.h"
#include "level_art/name_passes.h"
#include "level_art/origin.h"

namespace level_art {

// Every screen of the game, kind by kind (layout.cpp).
void layOut(art::SourceDoc& symbols, const SpotNames& names, const Origin& origin);

// layout_room.cpp: the rooms, and the copies of close-ups hung under their spots.
void layOutRooms(art::SourceDoc& symbols);
// layout_close_up.cpp
void layOutCloseUp(art::SourceDoc& symbols, const std::string& label, art::SourceDoc& screen, const SpotNames& names,
                   const Origin& origin);
// layout_window.cpp
void layOutWindow(art::SourceDoc& symbols, const std::string& label, art::SourceDoc& screen, const SpotNames& names,
                  const Origin& origin);

// What close-ups and windows share: the screen's one thing drawn as large as
// the room lets it (layout_close_up.cpp), and what a clip leaves to the
// layout centred in it (layout.cpp).
void fitScreenThing(art::SourceDoc& symbols, const std::string& label, art::SourceDoc& screen, const SpotNames& names,
                    const Origin& origin);
void centreClipParts(art::SourceDoc& symbols, const std::string& cls);

}  // namespace level_art
