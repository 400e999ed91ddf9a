#pragma once
// What a board mechanic needs from the level that shows it. The mechanics
// know nothing of levels: the level hands in its tables, the board clip and
// these callbacks, and hears about the win.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/part.h"
#include "platform/time/clock.h"

namespace puzzles {

// A part of a board clip that a mechanic drives and the frames it needs: what
// the level's art must draw for the mechanic.
struct BoardPart {
  std::string name;
  int frames = 1;
};
using BoardParts = std::vector<BoardPart>;

// What a player must see of a board to solve it, for the art to draw: the
// rule for the window's band, the links a move can use, how each frame of a
// cell looks (a token's colour and mark), and what every cell shows when
// solved. Each mechanic's tables fill it from what they hold (look()); the
// level hands it to its window with the board's parts
// (MiniGameSpec::look), and level_art/board_art.cpp draws it:
//   - each link as a line under the cells, centre to centre, an arrowhead
//     at `to` when it is one way (drawn again over the cells, so a cell
//     close by hides none of it);
//   - with `tokens`, the cells' frames as tokens: a disc of the token's
//     colour with its mark (a letter, so colours are told apart without
//     colour), the last token entry with an empty mark meaning "empty";
//   - each goal as a faint ring under its cell in the wanted token's colour
//     and, with its mark, a small badge at the cell's corner;
//   - the hint picture (frame 2 of hint_btn): the board over itself, every
//     cell as its goal (or `example`) says, a cell the art captions on its
//     wanted frame with that face; with `solvedPlaces`, the parts it names
//     as the board draws them, where one solved arrangement puts them.
// Part names are the board clip's parts ("i5", "cir/n13" for a part inside
// "cir"); links and goals may only name parts the board lays out itself.
struct BoardToken {
  std::string mark;    // drawn on the token; "" with an empty colour: an empty cell
  std::string colour;  // "#rrggbb"; "" draws the cell without a token
};
struct BoardLink {
  std::string from, to;
  bool oneWay = false;  // a move goes from `from` to `to` only
  int ring = 0;         // the ring (from 1) whose button moves along it; 0: none
  // Pixels to the left of its way from `from` to `to`: links of several
  // rings between the same cells lie side by side.
  double offset = 0;
};
// A link drawn other than straight in the board's line colour: through
// points of the board's own space on its way from `from` (a line that keeps
// to the gaps between the cells), in its own colour ("" keeps the usual).
struct LinkRoute {
  std::string from, to;
  std::vector<std::pair<double, double>> bends;
  std::string colour;
  // On a tag beside the line (right of the midpoint of its first and last
  // bends): the way a move takes it ("\u2195"), where the line leaves its
  // cells another way round.
  std::string way;
};
struct BoardGoal {
  std::string part;
  int frame = 0;        // the frame wanted (0: any, drawn as no mark)
  std::string caption;  // what the solved cell shows when it is not a token ("3", "Key")
};
// How a goal that is a caption (not a token) shows on the open board.
enum class CaptionGoal {
  HintOnly,  // in the hint only: the cells or the rule say the goal themselves
  Tag,       // on a tag at (tagX, tagY) from the cell's centre, clear of its caption
  Corner,    // small at (tagX, tagY), inside the cell: for cells too close for tags
  Ring,      // a ring under each cell that wants a picture: one kind of picture to place
};
struct BoardLook {
  std::string rule;              // one line, in a player's words
  std::vector<BoardLink> links;
  std::vector<BoardToken> tokens;  // by frame, frame 1 first; empty: the art keeps its own cell look
  std::vector<BoardGoal> goals;
  // Where many boards solve it (totals to reach), one of them for the hint
  // picture; the goals are then not marked on the cells.
  std::vector<BoardGoal> example;
  // The button of each ring (ring 1 first) where a board has several: a
  // ring's links and its button share a colour, so a player sees which
  // cells each button turns.
  std::vector<std::string> ringButtons;
  // Beside the colours, each cell's button numbers ("1 3": the buttons
  // that move it), small inside the cell at (ringsX, ringsY) from its
  // centre, for players who do not tell the colours apart.
  struct RingMark {
    std::string part, numbers;
  };
  std::vector<RingMark> ringMarks;
  double ringsX = 0, ringsY = 0;
  // Parts that never move, drawn in the hint as well (walls).
  std::vector<std::string> fixtures;
  // How some links run (a link both ways may be named either way round).
  std::vector<LinkRoute> routes;
  // The cells are drawn as `tokens` (false: they keep the art's own look,
  // sensors and controls inside them; the tokens colour only the goal
  // marks and the hint picture).
  bool tokenCells = true;
  CaptionGoal captionGoals = CaptionGoal::HintOnly;
  // Each goal ring has a tag with its token's mark beside it (false: one
  // kind of token, whose ring says it all).
  bool markTags = true;
  // How far a token's goal ring reaches past its cell: a board whose cells
  // stand close takes a thinner ring, so rings and tags keep apart.
  int goalPad = 7;
  double tagX = 0, tagY = -30;
  // The mark tags drawn over their cells at (markX, markY) from the centre,
  // for cells larger than a token, with no room for a tag between them
  // (false: beside the cell, at a corner clear of a token).
  bool marksInside = false;
  double markX = 0, markY = 0;
  // A cell's mark tag at this place from its centre, tried before the
  // corners: for a cell whose free corners would hang it by another cell.
  std::map<std::string, std::pair<double, double>> markAt;
  // A board solved by moving its cells, not by their frames: from each
  // part's box as the level's art lays the board out, the top left of each
  // part the hint draws as the board draws it, moved cells where one solved
  // arrangement leaves them; empty when there is none.
  std::function<std::map<std::string, platform::Point>(const std::map<std::string, platform::Rect>&)> solvedPlaces;
  // Pieces inside the board's parts ("r1/i3": picture 3 of ring r1) that the
  // hint draws, each as a disc of its box with the caption it shows solved:
  // from the boxes as for solvedPlaces, those inside parts named by path.
  std::function<std::map<std::string, std::string>(const std::map<std::string, platform::Rect>&)> solvedCaptions;
  // What the hint picture is, on the banner over it, where it is not the
  // board solved (a key of the cards' faces); empty: the board solved.
  std::string hintSays;
  // Two mechanics on one board: links, tokens and goals of both; the rules
  // joined.
  void add(const BoardLook& other);
  bool empty() const { return rule.empty() && links.empty() && goals.empty() && example.empty(); }
};

// Links from neighbour lists by cell (entry 0 unused): one line per pair
// listed both ways, one one-way link per pair listed one way only.
std::vector<BoardLink> linksOf(const std::string& prefix, const std::vector<std::vector<int>>& neighbours);
// Goals from a frame per cell (entry 0 unused; frame 0 skipped).
std::vector<BoardGoal> goalsOf(const std::string& prefix, const std::vector<int>& frames);
// A token look for each of `kinds` token kinds, in colours told apart by
// most colour-blind players too, marked by `marks` ("A", "B", ... when
// empty), then the empty cell when withEmpty.
std::vector<BoardToken> tokensOf(int kinds, std::vector<std::string> marks = {}, bool withEmpty = true);

// What a goal tag says at a place that must end empty: an empty ring, like
// the pale well the place shows then (short, so the hint's well holds it).
inline constexpr const char* kEndsEmpty = "\u25cb";

// A look whose wanted numbers are drawn on the board, not left to the
// hint: each cell's wanted number is on a tag over it, and the rule says
// "each number to its mark" instead of pointing at the hint.
BoardLook eachNumberToItsMark(BoardLook look);

// prefix1..prefixN with `frames` frames each.
BoardParts numberedParts(const std::string& prefix, int count, int frames);
// The highest frame a table names (entry 0 counted too), at least 1.
int highestFrame(const std::vector<int>& frames);

struct BoardHooks {
  // Starts a tween that ends with the window's showing (the level's viewTween).
  std::function<platform::TimerHandle(const platform::Part&, platform::TweenSpec)> tween;
  std::function<void()> inputOff;
  std::function<void()> inputOn;
  // The board reached its goal; the cells no longer take clicks.
  std::function<void()> won;
  // Starts a delay that ends with the window's showing (the level's
  // viewAfter); a mechanic without it runs what it would delay at once.
  std::function<platform::TimerHandle(std::int64_t, std::function<void()>)> after;
};

// Hooks for two mechanics dealt on one board: the first win of either is
// told once, after stopBoth() has stopped them both.
BoardHooks winOnce(BoardHooks hooks, std::function<void()> stopBoth);

// A button that takes no tap yet (a board waiting for its clue) is drawn at
// this strength: the look check reads half strength or less as disabled.
inline constexpr double kDimmedButton = 0.45;

// The number after the cell prefix in a part's name ("i12" -> 12), 0 if none.
int cellNumber(const std::string& name, const std::string& prefix);

// A white glow, as the boards use it; blur in pixels both ways.
platform::GlowFilter whiteGlow(bool inner, double blur = 10);

// Parts inside a clip that turns, kept upright so their captions read: each
// turns back by the clip's angle about its own centre, so a square part has
// the same box at every quarter angle as it had unturned.
class UprightParts {
 public:
  using Tween = std::function<platform::TimerHandle(const platform::Part&, platform::TweenSpec)>;
  // Their centres in the clip, taken as they stand now.
  void note(const std::vector<platform::Part>& parts);
  // Turned back by the clip's angle, at once.
  void face(double clipAngle) const;
  // Tweens, ms long, that end where face(clipAngle) puts them.
  std::vector<platform::TimerHandle> turn(double clipAngle, std::int64_t ms, const Tween& tween) const;

 private:
  struct Noted {
    platform::Part part;
    double cx = 0, cy = 0;  // its centre in the clip
    double ox = 0, oy = 0;  // its box's centre in its own space
  };
  std::pair<double, double> placeAt(const Noted& n, double angle) const;
  std::vector<Noted> parts_;
};

// Fewest steps from cell a to cell b at [a][b], a step going from a cell to
// one of the cells its list names (lists per cell, entry 0 unused);
// kNoWay where none leads.
inline constexpr int kNoWay = 1 << 20;
std::vector<std::vector<int>> stepsBetween(const std::vector<std::vector<int>>& next);

// Lists per cell (entry 0 unused) that name each other both ways; tables
// are checked with this before a board is dealt.
bool symmetric(const std::vector<std::vector<int>>& neighbours);

// Start and goal hold the same frames, in any order (entry 0 unused).
bool samePieces(const std::vector<int>& start, const std::vector<int>& goal);

// True for tables without a problem; a problem is logged.
bool usable(const std::string& problem);

// The cells of a slide board ("i1".."iN") and the move both slide boards
// make: two cells tween to each other's place, then go back to where the
// deal found them and trade the frames they had when the move began. Owned
// by a mechanic's state; its click and tween callbacks end with it.
class SwapBoard : public std::enable_shared_from_this<SwapBoard> {
 public:
  // clickKey keys the cells' click listeners; goal is a frame per cell (0:
  // any frame).
  SwapBoard(std::string prefix, std::string clickKey, std::vector<int> goal);

  void deal(platform::Part board, BoardHooks hooks);
  bool dealt() const { return board_.exists(); }
  int cells() const { return static_cast<int>(goal_.size()) - 1; }
  platform::Part cell(int n) const;
  int number(const platform::Part& cell) const;  // 0 for a part that is no cell
  // Dealt and every cell on its goal frame; once the board is gone, by the
  // frames the cells had when it went (a win test that outlives its window).
  bool solved() const;
  // A goal other than a frame per cell: the board's own test of its cells'
  // frames (by cell, entry 0 unused).
  void setGoalTest(std::function<bool(const std::vector<int>&)> test) { goalTest_ = std::move(test); }
  platform::Part board() const { return board_; }
  bool live() const { return live_; }            // cells take clicks
  bool swapping() const { return stage_ != 0; }  // a move is under way

  void inputOff() const;
  void inputOn() const;

  // Cells to their start frames, unlit unless keepGlows, places noted; a
  // click on cell n calls onClick(n) (one listener per cell however often
  // this runs). Ends a move under way: its tweens, if they still end, move
  // nothing.
  void lay(const std::vector<int>& start, std::function<void(int)> onClick, bool keepGlows = false);
  // Input off, a tweens to b's place and b to a's; with settleMs, both then
  // settle to full size for that long. When all is done: back home, frames
  // traded, then settled(), input on, and (unless the mechanic rests first
  // and calls finish() itself) the win test.
  void swap(platform::Part a, platform::Part b, std::int64_t ms, std::function<void()> settled,
            std::int64_t settleMs = 0, bool finishLater = false);
  // The win test: a solved board stops taking clicks and reports the win.
  void finish();
  // The cells stop taking clicks, with no win told.
  void stop();

 private:
  void halfDone();
  void trade();

  std::string prefix_, clickKey_;
  std::vector<int> goal_;
  std::function<bool(const std::vector<int>&)> goalTest_;
  platform::Part board_;
  BoardHooks hooks_;
  std::function<void(int)> onClick_;
  std::function<void()> settled_;
  bool live_ = false;
  platform::Part a_, b_;  // the two cells of the move under way
  int halves_ = 0;        // tweens of the move's stage that have ended
  int stage_ = 0;         // 1: sliding, 2: settling
  std::int64_t settleMs_ = 0;
  bool finishLater_ = false;
  int frameA_ = 0, frameB_ = 0;
  std::vector<std::pair<double, double>> home_;
  std::vector<int> frames_;  // the cells' frames as laid and traded
};

}  // namespace puzzles
