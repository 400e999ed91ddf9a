#pragma once
// How the view clips and window clips a level's tables imply are drawn. The
// tag of a thing to take is here too, since the clips hand them out as
// scenes and views do.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "art/text_measure.h"
#include "level_runtime/clip_needs.h"
#include "level_runtime/level_data.h"
#include "level_art/copy_plan.h"
#include "level_art/names.h"
#include "level_art/tables.h"
#include "level_art/window_cues.h"

namespace level_art {

using level_runtime::LevelData;

// A clip as it is drawn: what it must hold, and the frames, marks and
// words its forms give it.
struct DrawnClip : level_runtime::ClipNeeds {
  int frames = 0;           // 0: the form's default
  int markPx = 14, keySide = 32;  // a dial's or button's mark and side: it reads at 10 px on a scene's copy
  std::map<std::string, std::string> shares;  // a pieces window's piece -> its share of the clue
  std::map<std::string, std::string> said;    // a piece -> its share named for its lock, where decided so
  bool nameRow = false;     // its only frame holds its things: its name gets a row of its own
  std::string spot;         // that name, as the tables give its spot
  // A thing it hands out, by its place in `items`: the item's name, what its
  // card says (told apart by number from another of the same) and the card's width.
  struct Take {
    std::string name, caption;
    double width = 0;
  };
  std::vector<Take> takes;
  double cardGrow = 1;  // its cards drawn this much larger than at their least (cardGrowth)
  std::map<std::string, std::string> fillItems;  // a fill -> the item it shows once placed, where named
  std::string dropCue;  // what to drop on it ("Drop the Key on it"); "" for nothing
};

// The frames a clip is drawn with.
int clipFrames(const art::SourceDoc& forms, const DrawnClip& c);
// How large a scene draws its copies of the close-ups.
double copyScale(const art::SourceDoc& forms);

// A window clip's item and what it reveals once opened, by clip.
using WindowLooks = std::map<std::string, std::pair<std::string, std::string>>;

// The clips `clips` as the level's forms draw them, by clip, with the words
// the tables give their things.
std::map<std::string, DrawnClip> drawnClips(const LevelData& d, const art::SourceDoc& forms, const Tables& tables,
                                            const std::map<std::string, level_runtime::ClipNeeds>& clips);

// A clip's symbol; `looks` draws a window clip as the item held, `names`
// gives its tag the name it goes by, `cues` a window's words of how it
// opens, `copies` what its copies show.
art::SourceDoc clipSymbol(const LevelData& d, const art::SourceDoc& forms, const std::string& cls, const DrawnClip& c,
                          const WindowLooks& looks, const Names& names, const WindowCues& cues = WindowCues(),
                          const CopyPlan& copies = CopyPlan());

// A clip's width and height before any scale.
std::pair<int, int> clipSize(const DrawnClip& c);

// How tall a card to take is at least on its close-up's screen, whatever
// the scale the clip is drawn at there; and how tall one that is smaller
// is grown to be: as on a narrow clip drawn large.
inline constexpr double kCardLeast = 40;
inline constexpr double kCardOnScreen = 60;
// A close-up clip's symbol as `draw` draws `c`, its cards, where they
// would be less than kCardLeast tall, grown (c.cardGrow) to be
// kCardOnScreen tall at the scale its size gives it on its screen, with a
// part `below` px tall under it there; a grown card grows the clip, which
// may lower that scale. Not so much that the clip is drawn smaller for its
// row of cards, or loses a part beside them (its name, an opened lock's
// code); not beside buttons (clip_art.cpp).
art::SourceDoc withCardsSized(DrawnClip& c, const std::function<art::SourceDoc(const DrawnClip&)>& draw,
                              std::optional<double> below);

// A thing to take: a tag with its name under "Take".
art::SourceDoc item(const Tables& tables, int id);
// A thing seen where it is not taken (a scene's floor): its name alone.
art::SourceDoc thing(const Tables& tables, int id);
// A box for a short text: its width for one line at 14 px.
int textBoxWidth(const std::string& s);
// What each piece of a clue says, from its share (piece 1 first): one that
// carries none of the clue's numbers says so, or it reads as a share gone
// missing; where none carries any (the window's own words give the clue),
// "Blank" on each reads as a thing still to fill, so they say which they are.
std::vector<std::string> pieceLabels(const std::vector<std::string>& shares);
// Where a piece of a clue lies once found, drawn under it: one found alone
// does not read as the whole clue. On the frames `on`, or on all for null.
art::SourceDoc piecePlace(const std::string& piece, const art::SourceDoc& on);
using art::textWidthAt;

// A clip's name tag, `w` wide at (x, y), set to read at 10 px on a scene's
// copy drawn at `copyScale`; its text size and its height.
art::SourceDoc nameTag(const std::string& text, int w, int x, int y, double copyScale);
// The width a name tag needs to say its text whole at its size, 0 where its
// own width does; the clip around it is that and kTagMargins wide.
int widerTag(const art::SourceDoc& tag);
inline constexpr int kTagMargins = 16;
int nameTagPx(double copyScale);
int nameTagHeight(double copyScale);

// A scene's copy of a close-up a tap opens, set in its spot's card, which
// says its name: its tag says what a tap does there, then what came of it.
// Where the thing it hands out is still inside, its name says so ("Candle
// inside", a long name alone), laid over "Empty", which shows once the
// runtime hides the thing taken; with nothing inside, "Opened". Where its
// tag does not show on the first frame, where the tap waits, its own
// captions say each state ("Door (shut)"): the tag says nothing. False
// where it has no tag.
bool tapCopyWords(art::SourceDoc& sym);

}  // namespace level_art
