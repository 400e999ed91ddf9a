#pragma once
// A board window's drawings from its mechanic's BoardLook (puzzles/board.h):
// the rule line, the links, the token looks, the goal marks and the hint
// picture. Nothing here has a position of its own: lines, rings and the
// solved copy name the board's parts and follow wherever the level's art
// and the layout put them (the art source's "line", "over" and "layoutOf",
// docs/art-format.md).
#include <string>

#include "art/source.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "puzzles/board.h"

namespace level_art {

// The band's line for a board: its rule, or the common one for a board
// that states none.
std::string boardRule(const puzzles::BoardLook& look);

// What a board's window gains from its look:
//   boardParts: the board symbol's parts (its cells); links and goal rings
//     go under them, goal marks over them, and with tokens the cells take
//     the token symbol "<board>Token";
//   symbols: the package's symbols, gaining "<board>Token" and the solved
//     copy "<board>Solved";
//   hintButton: the window's hint_btn part (with its "at"), gaining on
//     frame 2 the copy over the board, whose box in the window is
//     boardBox ([x, y, width, height]).
// A look with neither links nor goals leaves all three as they were.
void drawBoard(const puzzles::BoardLook& look, const std::string& board, const art::SourceDoc& boardBox,
               art::SourceDoc& boardParts, art::SourceDoc& symbols, art::SourceDoc& hintButton);

// Once the level's own art lies over the derived source (symbols): what
// `board` shows a player at fixed places (its mechanic's pieces, its texts)
// moved as one to lie centred in the board's box, so no grid sits packed
// into a corner; the rest of the board moves with them, never out of the
// box. A board with parts the layout places itself is left as it is.
void centreBoard(const puzzles::BoardParts& pieces, const std::string& board, art::SourceDoc& symbols);

// Where a mini-game window shows its board: x, y, width, height.
inline constexpr int kBoardArea[4] = {8, 44, 540, 280};

// Once the level's own art lies over the derived source (symbols): a board
// the level draws smaller than the window's board area lies in its middle,
// not in its top left corner, with its hint picture over it. A board the
// level places itself stays where it is.
void centreBoardInWindow(const std::string& window, const std::string& board, art::SourceDoc& symbols,
                         const Origin& origin);

// Once the level's own art lies over the derived source (symbols): the
// solved copy of `board` shows each goal cell with the caption and fill the
// art gives its wanted frame, and a look whose cells move (solvedPlaces)
// redraws the copy from the board as that art lays it out, each part in the
// board's own look.
void placeSolvedCells(const puzzles::BoardLook& look, const std::string& board, art::SourceDoc& symbols);

// The board stage, once the level's own art lies over the derived source
// (symbols): each mini-game's board centred in its box and in its window,
// then its solved cells placed in the hint, in that order.
void placeBoards(const level_runtime::LevelData& data, art::SourceDoc& symbols, const Origin& origin);

}  // namespace level_art
