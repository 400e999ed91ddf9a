#pragma once
// The layout stage: where the things of each kind of screen lie, placed by
// the art compiler's own placement (art::placeParts), once the names and
// words are settled. One function per kind of screen, in the file named for it.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "platform/display/geometry.h"
#include "level_art/name_passes.h"
#include "level_art/origin.h"
#include "level_art/room.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// layout_room.cpp: the rooms, and the copies of close-ups hung under their
// spots; `lying`: {room, spot} where a thing to take lies in the spot. A
// card's spot size and its copy's class are written here, where they end;
// `cards` gives what the drawing left out (a value the document has is kept).
void layOutRooms(art::SourceDoc& symbols, const std::set<std::pair<std::string, std::string>>& lying = {},
                 const RoomCards& cards = {});
// {room, spot} where the screens lay a thing to take in the spot.
std::set<std::pair<std::string, std::string>> lyingIn(const level_runtime::LevelScreens& screens);
// Where `symbols`, the game after the merge, holds otherwise than the rooms
// laid out before it (`laid`: the rooms as laidScreens gave them, laid out
// by layOutRooms), as "gameMc/screens/main1/parts/zm3_mc/scale": empty
// where the merge and the stages after it leave every room as laid out.
// The layout itself is not run again: it takes a copy's class for a clip.
std::vector<std::string> unlikeRooms(const art::SourceDoc& symbols, const art::SourceDoc& laid);
// The same for the screens `picked` names, laid by laidScreens: those
// screens and the symbols laid with them compared whole, another screen's
// parts one by one.
std::vector<std::string> unlikeScreens(const art::SourceDoc& symbols, const art::SourceDoc& laid,
                                       bool (*picked)(const std::string& label));
// Each close-up's screen and clip (layout_close_up.cpp's layOutCloseUp), on
// the whole game or on the close-ups alone as laidScreens gives them.
void layOutCloseUps(art::SourceDoc& symbols, const SpotNames& names, const Origin& origin);
// layout_close_up.cpp: where `symbols`, the game after the merge, holds
// otherwise than the close-ups laid out before it (`laid`: as laidScreens
// gave them, laid out by layOutCloseUps), as "zm3_mc/parts/dial/at".
std::vector<std::string> unlikeCloseUps(const art::SourceDoc& symbols, const art::SourceDoc& laid);
// What a layout run before the merge changed on its laid set (`before` it,
// `after` it), written on another laid set (`on`) where that holds the
// place: the rooms as laid out, with the close-ups then laid out on them.
void layOn(const art::SourceDoc& before, const art::SourceDoc& after, art::SourceDoc& on);
// layout_close_up.cpp
void layOutCloseUp(art::SourceDoc& symbols, const std::string& label, art::SourceDoc& screen, const SpotNames& names,
                   const Origin& origin);
// layout_window.cpp
void layOutWindow(art::SourceDoc& symbols, const std::string& label, art::SourceDoc& screen, const SpotNames& names,
                  const Origin& origin, const WindowPlaces& windows = {});

// layout_window.cpp: every window's screen and its clip, on the whole game
// or on the windows alone as laidWindows gives them before the merge.
void layOutWindows(art::SourceDoc& symbols, const SpotNames& names, const Origin& origin,
                   const WindowPlaces& windows = {});
// The values a layout set on `laid` (`before` it: the windows or the
// rooms as laidScreens gives them) given to the game's symbols (`drawn`),
// in the same order of keys: where the rooms' layout puts a key first or
// the spots in another order, the game keeps that order too.
void giveLaid(const art::SourceDoc& before, const art::SourceDoc& laid, art::SourceDoc& drawn);
// The paths ("in3_mc/parts/obj8/at") where `after` differs from `before`,
// or, where only keys are put in another order, the symbols so changed.
std::vector<std::string> changedPaths(const art::SourceDoc& before, const art::SourceDoc& after);
// Where the window layout would still change `symbols`, the game after the
// merge ("in3_mc/parts/obj8/at"): empty where every window was laid out before.
std::vector<std::string> unlikeLaid(const art::SourceDoc& symbols, const SpotNames& names, const Origin& origin,
                                    const WindowPlaces& windows);

// layout_window.cpp: a window clip of the level's own (`own`, its art)
// with two pieces side by side has them stacked in the game (`doc`, the
// level's art laid over the drawing); `grown`: clips a later stage adds a
// row to, left as they are.
void stackGivenPieces(const art::SourceDoc& own, art::SourceDoc& doc, const std::set<std::string>& grown);

// And a window whose room holds only the level's own clip has it centred
// there; `windows` says which windows hold a paper of pieces, and gets
// the windows so centred, which the layout then leaves.
void centreLoneClips(const art::SourceDoc& own, art::SourceDoc& doc, WindowPlaces& windows, const std::set<std::string>& grown);

// Where a screen's parts end, by name, before they are written: a part is
// placed once, where it ends.
using Places = std::map<std::string, platform::Point>;

// The height a close-up's or a window's one thing has, with a part
// `below` px tall under it (its check button, its progress); the scale a
// thing w x h is drawn at there (cards are sized for it too).
double screenThingRoom(std::optional<double> below);
double screenThingScale(double w, double h, std::optional<double> below);

// What close-ups and windows share: the screen's one thing drawn as large as
// the room lets it (layout_close_up.cpp), its place written at once or, with
// `places`, kept there; and what a clip leaves to the layout centred in it
// (layout.cpp).
void fitScreenThing(art::SourceDoc& symbols, const std::string& label, art::SourceDoc& screen, const SpotNames& names,
                    const Origin& origin, Places* places = nullptr);
void centreClipParts(art::SourceDoc& symbols, const std::string& cls);

}  // namespace level_art
