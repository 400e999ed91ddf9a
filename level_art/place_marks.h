#pragma once
// Alike items that go to different places ("Puzzle Piece" twice, one for
// the picture frame, one for the slot board) carry a small coloured shape in
// a corner of their bag card, and the place each goes to carries the same
// shape: no words, so no card's name is cut or moved for it. Places that
// take items of one name differ in shape and colour, so a mark reads
// without colour too; one of such a group that is only looked at (a tap
// opens its window) carries a ring. A clip that takes alike items in turn
// shows the mark of the one it waits for. An item a tap in the bag opens
// carries a lens in its card's top right corner, so it reads as a thing to
// look at.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/tables.h"
#include "level_runtime/level_data.h"

namespace level_art {

// The ring of an item a tap opens; the shapes of the places, in the order
// they are handed out.
inline constexpr const char* kTapMark = "ring";
inline constexpr const char* kPlaceShapes[] = {"circle", "square", "diamond", "plus", "cross"};
// The lens on the bag card of an item a tap opens a window of: its symbol,
// and with the item's id, its part on the card.
inline constexpr const char* kLensClass = "lookLens";

struct MarkedPlace {
  std::string shape;          // kTapMark or one of kPlaceShapes
  std::string colour;         // "#rrggbb"
  std::string clip;           // the clip dropped on ("zm25_mc", "in5_mc"); "" for the ring
  std::vector<std::string> slots;  // the slot fills' sub-clips ("i1", "i3") of marked items
  std::vector<int> items;
  // A clip that takes its items in turn is a place per turn: the frames it
  // waits on for this one; 0 where the place takes its items on any frame.
  int firstFrame = 0, lastFrame = 0;
};

struct PlaceMarks {
  std::map<int, int> items;          // item id -> its place's index in `places`
  std::vector<MarkedPlace> places;
  std::set<int> looked;              // items a tap in the bag opens a window of: their cards carry a lens
};

// Only groups of two or more items of one name, one of them at least
// dropped somewhere, that do not all go to one place: every member of such
// a group is marked, with its place's mark. A group with a member that goes
// nowhere at all keeps plain cards.
PlaceMarks placeMarks(const level_runtime::LevelData& d, const Tables& tables);
PlaceMarks placeMarks(const level_runtime::LevelData& d);

// Draws the marks on the bag's cards, on the places' slots or edges, and on
// the room spots that open those places.
void drawPlaceMarks(art::SourceDoc& source, const level_runtime::LevelData& d, const Tables& tables);
void drawPlaceMarks(art::SourceDoc& source, const level_runtime::LevelData& d);

}  // namespace level_art
