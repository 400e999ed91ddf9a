#pragma once
// Clues a player can match to their locks. Each lock answer and press order
// has the flags that make it ready; where the tables set such a flag (a
// clue view, a window, a tapped view, an item used, a game won) the code is
// shown, named for the lock it opens ("Locker, dials 1 and 2: 6 4"). The
// texts are read from the whole source, the level's own art laid over the
// derived one, so that a level's hand-made clue is named too.
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"

namespace level_art {

using level_runtime::LevelData;

// A lock (dials) or a sequence (buttons) and the flags that show its code:
// its prerequisite, or each flag of its joint clue with that share of it.
struct ClueTarget {
  int view = 0;
  bool presses = false;
  std::vector<int> code;
  struct Share {
    std::string flag;
    size_t from = 0, to = 0;  // the dials or presses it gives
  };
  std::vector<Share> shares;
};
std::vector<ClueTarget> clueTargets(const LevelData& d);

// Where a flag is set: a screen ("zoom4", "iner3") and the clip on it that
// shows the setting ("zm2_mc", "" for none); `scene` is the room of a view's
// screen, 0 for a window (a thing held, seen in any room).
struct CluePlace {
  std::string screen;
  std::string clip;
  int scene = 0;
};
std::vector<CluePlace> placesSetting(const LevelData& d, const std::string& flag);

// Every text a place shows, on any frame: labels, captions and text parts
// of its screen and of the clips placed there, but not the hint (which
// gives every code away), the band title or the dials' own marks.
std::vector<std::string> placeTexts(const art::SourceDoc& source, const CluePlace& place);

// What each mark of a target's dials or buttons says, by value ("7" -> 7,
// or a level's own symbols).
std::map<std::string, int> targetSymbols(const art::SourceDoc& source, const ClueTarget& t);

// Whether the texts give code[from, to) whole or in shares that add up to
// it: a share may say where it starts ("dials 3 and 4: 8 3", ". . 5 2",
// "first 2 1"); one that does not may stand anywhere it fits.
bool textsHold(const std::vector<std::string>& texts, const std::vector<int>& code, size_t from, size_t to,
               const std::map<std::string, int>& symbols);

// The name a lock's spot carries in the level's art, and its room.
std::string lockName(const art::SourceDoc& source, const LevelData& d, int view);

// What each window's and item use's clip leaves the player with once it has
// played through, by clip, from the tables: the items it hands out ("You
// made a Cutter: it goes in your bag"), the lock its flag readies ("The Safe
// in Room 2 can open now"), the thing the item opened, or what is left.
std::map<std::string, std::string> outcomes(const art::SourceDoc& source, const LevelData& d);

// Names every clue for its lock and draws the code where a flag is set but
// no text there shows it (a tapped view's opened frame, an item use's last
// frame, a view played on after its game). A lock view's title the level's
// art gives (origin) is its own.
void nameClues(art::SourceDoc& source, const LevelData& d, const Origin& origin);

}  // namespace level_art
