#pragma once
// Alike items that go to different places: each card in the bag carries a
// mark (a coloured letter, and where the item goes), and the place it fits
// carries the same mark, so a player needs no wrong drops to tell them apart.
#include <map>
#include <string>

#include "art/source.h"
#include "level_runtime/level_data.h"

namespace level_art {

struct PlaceMark {
  std::string letter;  // "A"
  std::string colour;  // the badge's fill
  std::string clip;    // where it is dropped ("zm25_mc", "in5_mc"); "" for an item that opens a window
  std::string slot;    // a slot fill's sub-clip ("i3"), else ""
  int window = 0;      // the window it opens when tapped, for an item dropped nowhere
};

// Item id -> its mark. Only items whose name another item shares, where
// one of them is dropped somewhere and they do not all go to one place.
std::map<int, PlaceMark> placeMarks(const level_runtime::LevelData& d);

// Draws the marks on the bag's cards and on the places, once the level's own
// art has named the spots (so a card says the spot's final name).
void drawPlaceMarks(art::SourceDoc& source, const level_runtime::LevelData& d);

}  // namespace level_art
