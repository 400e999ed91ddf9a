#pragma once
// A board window's drawings from its mechanic's BoardLook (puzzles/board.h):
// the rule line, the links, the token looks, the goal marks and the hint
// picture. Nothing here has a position of its own: lines, rings and the
// solved copy name the board's parts and follow wherever the level's art
// and the layout put them (the art source's "line", "over" and "layoutOf",
// docs/art-format.md).
#include <map>
#include <string>
#include <utility>

#include "art/source.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"
#include "puzzles/board.h"

namespace level_art {

// The band's line for a board: its rule, or the common one for a board
// that states none.
std::string boardRule(const puzzles::BoardLook& look);
// Whether the level's own writing on a board (`ownBoard`, its symbol as the
// level's art gives it) says most of the rule already: more than half of
// the rule's words are there.
bool saysTheRule(const std::string& rule, const art::SourceDoc& ownBoard);

// Where a board ends, decided before it is drawn (decideBoards) from the
// tables, its drawing and what the level's own art gives of it, so the
// board is drawn once there.
struct BoardPlace {
  // Its fixed places moved as one in its box, so no grid sits packed into
  // a corner.
  double dx = 0, dy = 0;
  // The board and its hint picture moved in the window, where the board is
  // smaller than the window's board area and the level does not place it.
  double windowDx = 0, windowDy = 0;
  // Its size as its rows need; null where the level's art sizes it.
  art::SourceDoc size;
  // The board as it ends, the level's art over the drawing: the places the
  // level gives are set from it (writeGivenBoards).
  art::SourceDoc placed;
  // The solved copy's parts, its cells as the level's art shows them.
  art::SourceDoc solved;
  std::string window;
  // The level's writing on the board says its rule (saysTheRule): the
  // band names the board instead.
  bool ruleOnBoard = false;
};
using BoardPlaces = std::map<std::string, BoardPlace>;  // by board

// What a board's window gains from its look:
//   boardParts: the board symbol's parts (its cells); links and goal rings
//     go under them, goal marks over them, and with tokens the cells take
//     the token symbol "<board>Token";
//   symbols: the package's symbols, gaining "<board>Token" and the solved
//     copy "<board>Solved";
//   hintButton: the window's hint_btn part (with its "at"), gaining on
//     frame 2 the copy over the board, whose box in the window is
//     boardBox ([x, y, width, height]).
// A look with neither links nor goals leaves all three as they were. With a
// place, the bends of links lie where the board moves them, the solved copy
// is the decided one and the hint picture follows the board in its window.
void drawBoard(const puzzles::BoardLook& look, const std::string& board, const art::SourceDoc& boardBox,
               art::SourceDoc& boardParts, art::SourceDoc& symbols, art::SourceDoc& hintButton,
               const BoardPlace* place = nullptr);

// A board screen's board and its cells, as the screen lists them.
std::pair<std::string, puzzles::BoardParts> boardCells(const level_runtime::Screen& s);

// The board's symbols in `symbols`: the board with its cells in groups
// (runs of "i1".."iN" as one template), what its look draws over them, its
// token and its solved copy; the hint button gains the hint picture.
void drawBoardSymbols(const puzzles::BoardLook& look, const std::string& board, const puzzles::BoardParts& cells,
                      const BoardPlace* place, art::SourceDoc& symbols, art::SourceDoc& hintButton);

// On the board as the level's art lays it over the drawing (symbols): what
// `board` shows a player at fixed places (its mechanic's pieces, its texts)
// moved as one to lie centred in the board's box, so no grid sits packed
// into a corner; the rest of the board moves with them, never out of the
// box. A board with parts the layout places itself is left as it is.
// Returns how far it moved.
std::pair<double, double> centreBoard(const puzzles::BoardParts& pieces, const std::string& board,
                                      art::SourceDoc& symbols);

// Where a mini-game window shows its board: x, y, width, height.
inline constexpr int kBoardArea[4] = {8, 44, 540, 280};

// How far a board of `size` moves in `window`: one the level draws smaller
// than the window's board area lies in its middle, not in its top left
// corner, with its hint picture over it. A board the level places itself
// stays where it is.
std::pair<double, double> boardShiftInWindow(const std::string& window, const std::string& board,
                                             const art::SourceDoc& size, const Origin& origin);

// On the board as the level's art lays it over the drawing (symbols): the
// solved copy of `board` shows each goal cell with the caption and fill the
// art gives its wanted frame, and a look whose cells move (solvedPlaces)
// redraws the copy from the board as that art lays it out, each part in the
// board's own look.
void placeSolvedCells(const puzzles::BoardLook& look, const std::string& board, art::SourceDoc& symbols);

// Each mini-game's board, before anything is drawn: drawn where nothing
// moves it, the level's art laid over it, then centred in its box and in
// its window and its solved cells placed, in that order.
BoardPlaces decideBoards(const level_runtime::LevelData& d, const level_runtime::LevelScreens& screens,
                         const Origin& origin);
// The places the level's own art (`own`) gives its boards set in the game
// (`doc`) where they end.
void writeGivenBoards(const BoardPlaces& places, const art::SourceDoc& own, art::SourceDoc& doc);

}  // namespace level_art
