#pragma once
// What a window says of how it opens, decided before the art is drawn, as
// names and lock words are: the first frame of one the tables open with a
// tap, and the drop cue of one an item is dropped on, a row of its own
// under the window's things, and the line that says what came of it. The
// builder draws each window once with them; what only the level's own art
// draws (its captions, its sizes, its tags) is finished on the window's
// clip before the merge.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "level_art/lock_model.h"
#include "level_art/origin.h"
#include "level_art/window_outcomes.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

struct WindowCues {
  // The windows a tap opens and what each looks at (tapOpened()).
  std::map<std::string, std::string> tapped;
  // A window the tables open with a tap, its title naming what it looks
  // at, if anything: its first frame's words, by clip, where it draws that
  // title (it has no things of its own).
  std::map<std::string, std::string> opens;
  // A drop cue's row, by clip: in text of `textSize`, `height` high, as
  // wide as the window's width the level's art gives (`width`), else the
  // drawn one; it lies under the window at the height the level's art
  // gives (`under`), else the drawn one.
  struct Row {
    int textSize = 14;
    int height = 24;
    std::optional<double> width, under;
  };
  std::map<std::string, Row> rows;
  // A tapped window's first caption where the level's art gives its
  // captions, in the one form (tapCaption) and as the windows stage leaves
  // it (decideGivenWords), by clip: set so in the game once the level's art
  // is laid over (writeWindowCues).
  std::map<std::string, std::string> firstCaptions;
  // An item use's line, by clip, where the level's art leaves the clip alone:
  // what came of it, drawn under what it holds on its last frame (drawUseLine).
  std::map<std::string, std::string> useLines;
  // Words and sizes the level's art gives a window's screen where it places
  // the clip ("label", "captions", "size"), by clip: the clip's own, moved
  // there in the game once the level's art is laid over (writeWindowCues).
  std::map<std::string, art::SourceDoc> screenWords;
  // What each window's and item use's clip leaves the player with, by clip
  // (decideOutcomes).
  std::map<std::string, std::string> outcomes;
  // Windows the level's art leaves alone (nothing of the clip or of its
  // window's screen is the level's): drawn with every word they say, at
  // their final size (wholeWindow), so the windows stage after the merge
  // passes them by.
  std::set<std::string> whole;
  // The other windows the windows stage would still finish (title row,
  // caption lines, drop cue row, outcome line, size), each clip as that
  // stage leaves it, finished on its own with the level's art of it and the
  // clue words on it (laidWindows, finishedWindows), then drawn so in the
  // game, so the windows stage after passes them by.
  std::map<std::string, art::SourceDoc> finishedClips;
};

// From what the tables say of the windows (`facts`: which a tap opens,
// which take a drop), the screens (what each window looks at), the names
// and the locks as read before (their names, and where their clues lie)
// and the titles and sizes the level's art gives its windows.
WindowCues decideWindowCues(const WindowFacts& facts, const level_runtime::LevelScreens& model, const Tables& tables,
                            const Names& names, const LockModels& locks, const Origin& origin);
// The same, the tables and the facts read here.
WindowCues decideWindowCues(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                            const Names& names, const LockModels& locks, const Origin& origin);

// A tapped window's first caption in one form ("Book: tap to open"): by the
// name `first` leads with, else by `held`, the thing it looks at.
std::string tapCaption(const std::string& first, const std::string& held);

// Draws clip `cls`'s use line (useLines) where nothing else on it tells
// what came of it: no captions, no label, no code drawn on it.
void drawUseLine(const WindowCues& cues, const std::string& cls, art::SourceDoc& clip);
// Whether a code is drawn on the clip, a line of its own.
bool codeDrawn(const art::SourceDoc& clip);

// The level's own captions set in the game (`doc`, the level's art laid
// over `derived`) to what was decided (firstCaptions), and the words its
// windows' screens give their clips moved to the clips.
void writeWindowCues(const WindowCues& cues, const art::SourceDoc& derived, art::SourceDoc& doc);

// The row a drop cue `text` takes in a window drawn `drawnW` by `drawnH`:
// its size and where it lies, in the number kinds the windows stage sets
// them in, so a window it finishes keeps the row as drawn.
struct CueBox {
  double width;
  int height, x;
  double y;
};
CueBox cueBox(const WindowCues::Row& row, const std::string& text, double drawnW, double drawnH);

}  // namespace level_art
