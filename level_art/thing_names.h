#pragma once
// What a level's art says once its own art lies over the derived one; the
// names themselves are decided before drawing (names.h). A slot drawn under a
// fill keeps to the fill's frames, and a dial to the marks of its frames.
// A close-up a scene copies says its name, and its captions, in texts large
// enough to read on the copy, and keeps it on the frame that holds only what
// it hands out, so no copy is left a bare box once they are taken.
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/names.h"
#include "level_art/origin.h"
#include "level_art/room.h"
#include "level_art/window_cues.h"

namespace level_art {

// `origin` says what the level's own art gave, which the builder leaves as
// it is; `windows`, what is decided of the windows before drawing: by clip,
// what a window leaves the player with once it has played through (its last
// line says so where nothing else shows), and the windows drawn whole.
// `names` are the names decided before drawing (decideNames); `tapped`, the
// windows a tap opens (tapOpened()); `screens`, what stands on each screen;
// `rooms`, the cards whose sizes and copies' classes the room layout writes.
void nameThings(art::SourceDoc& source, const Names& names = Names(), const Origin& origin = Origin(),
                const WindowCues& windows = {},
                const std::map<std::string, std::string>& tapped = {},
                const level_runtime::LevelScreens& screens = {}, const RoomCards& rooms = {});
// The rooms and the close-ups as laid out before the merge, each on what
// laidScreens gave of them (the rooms with what the close-ups' layout then
// wrote on them), and the whole document as the place marks left it: what
// the merge and the stages after it leave as it is.
struct LaidOut {
  art::SourceDoc rooms, closeUps, marked;
};

// The stages after the copies, on a document whose copies are drawn
// finished (the package build checks they are: unlikeDrawn) and whose
// windows' words are given and whose windows, rooms and close-ups are
// laid out before the merge: where the words or a layout would still
// change it (unlikeLaid, unlikeRooms, unlikeCloseUps), that is said
// ("in3_mc/parts/obj8/at changes a window laid out").
std::vector<std::string> nameAfterCopies(art::SourceDoc& source, const Names& names, const Origin& origin,
                                         const WindowCues& windows, const std::map<std::string, std::string>& tapped,
                                         const RoomCards& rooms, const LaidOut& laid);

}  // namespace level_art
