#pragma once
// The stage's fixed places: a close-up or a window draws in the room below
// the band of buttons, left of the HUD strip, above the inventory bar.
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "art/source.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"
#include "level_art/origin.h"
#include "level_art/tables.h"

namespace level_art {

// A window's screen and its clip are named for each other: in<K>_mc on iner<K>.
inline bool isWindowScreen(const std::string& label) { return label.rfind("iner", 0) == 0; }
inline std::string windowClip(const std::string& screen) { return "in" + screen.substr(4) + "_mc"; }
inline std::string windowScreen(const std::string& clip) { return "iner" + clip.substr(2, clip.size() - 5); }
// A close-up's screen and its clip likewise: zm<K>_mc on zoom<K>.
inline bool isCloseUpScreen(const std::string& label) { return label.rfind("zoom", 0) == 0; }
inline std::string closeUpClip(const std::string& screen) { return "zm" + screen.substr(4) + "_mc"; }
// Every screen of the game, where a stage reads them all.
inline bool anyScreen(const std::string&) { return true; }
// A room of the game, one of its scenes: main<N>.
inline bool isRoomScreen(const std::string& label) { return label.rfind("main", 0) == 0; }
// `f(label, screen, clip)` for each window screen of the game in `symbols`.
template <typename F>
void eachWindow(const art::SourceDoc& symbols, F&& f) {
  if (!symbols.is_object()) return;
  auto game = symbols.find("gameMc");
  if (game == symbols.end() || !game->is_object()) return;
  auto screens = game->find("screens");
  if (screens == game->end() || !screens->is_object()) return;
  for (const auto& [label, screen] : screens->items())
    if (isWindowScreen(label)) f(label, screen, windowClip(label));
}

constexpr int kRoomW = 636, kRoomH = 330, kBand = 36, kFloor = 96;
// A room's wall, below the band, and its floor, as "within" boxes.
inline art::SourceDoc wallBox() { return art::SourceDoc::array({0, kBand, kRoomW, kRoomH - kBand - kFloor}); }
inline art::SourceDoc floorBox() { return art::SourceDoc::array({0, kRoomH - kFloor, kRoomW, kFloor}); }

// A window's things the layout places once the words are final, decided
// before drawing, so the drawing leaves them out.
struct WindowPlaces {
  // Windows where the level's art shows what is held, its paper or clip:
  // no second picture of it is drawn beside that.
  std::set<std::string> heldShown;
  // A window's clue pieces, on their paper ({x, y, w, h}, where the room has
  // it before the layout centres what the window holds).
  struct Paper {
    std::array<int, 4> box;
    std::set<std::string> pieces;
  };
  std::map<std::string, Paper> papers;
  // Windows whose one clip the level's art places, centred in the game
  // before the layout (centreLoneClips): the layout leaves them as they are.
  std::set<std::string> centred;
};

// A room's cards, decided before drawing: a spot with a copy of its
// close-up hung under it, and the copy. How large the card is, and which
// class the copy draws, follow from the clip once it is final, so the
// drawing leaves those values to the room layout, which writes them once.
struct RoomCards {
  // {room, spot} -> the spot's own size, before its copy widens it.
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> spots;
  // {room, copy} -> the clip the copy shows.
  std::map<std::pair<std::string, std::string>, std::string> copies;
  // {room, copy} -> the spot it hangs below, or beside where the room
  // has no space below it: the layout says which.
  std::map<std::pair<std::string, std::string>, std::string> hung;
  // {room, spot} where a thing to take lies in the spot: on the wall, or on
  // the floor where the wall has no room for a copy's keys to read.
  std::set<std::pair<std::string, std::string>> holding;
  // The copies' scale, before a room short of space makes them smaller.
  double scale = 0.4;
  // And, laid out with the rooms, the windows' things.
  WindowPlaces windows;
};
// screen_art.cpp; what the level's art takes away stays away.
RoomCards decideRoomCards(const Tables& tables, const level_runtime::LevelScreens& screens,
                          const art::SourceDoc& forms, const Origin& origin = Origin());

// Where a window's clue pieces lie together, as a window clip would hold them.
inline constexpr std::array<int, 4> kPiecesPaper{kRoomW / 2 - 220, kBand + 30, 440, 170};
// The box a paper's pieces lie in, inside its edge.
inline art::SourceDoc piecesBox(const std::array<int, 4>& paper) {
  return art::SourceDoc::array({paper[0] + 8, paper[1] + 8, paper[2] - 16, paper[3] - 16});
}
// The parts of a close-up's or a window's band of buttons and its title.
inline const std::set<std::string>& bandParts() {
  static const std::set<std::string> band = {"screenTitle", "hint_btn", "downbtn", "closeBtn", "lock1", "loadMc1"};
  return band;
}
// Whether a window's parts show something besides its band and its held
// item's picture.
bool showsMoreThanHeld(const art::SourceDoc& parts);
// screen_art.cpp
WindowPlaces decideWindowPlaces(const level_runtime::LevelScreens& screens, const Origin& origin = Origin());

}  // namespace level_art
