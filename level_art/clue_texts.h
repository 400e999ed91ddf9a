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
#include "level_art/clue_papers.h"
#include "level_art/tables.h"
#include "level_art/text_at.h"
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
std::string lockName(const art::SourceDoc& source, const LevelData& d, const Tables& tables, int view);

// What each window's and item use's clip leaves the player with once it has
// played through, by clip, from the tables: the items it hands out ("You
// made a Cutter"), the lock its flag readies ("The Safe
// in Room 2 can open now"), the thing the item opened, or what is left.
std::map<std::string, std::string> outcomes(const art::SourceDoc& source, const LevelData& d);

// The windows a tap opens (a tapped form no drop or stage moves on), by
// clip, with the name of the thing each looks at ("" for none).
std::map<std::string, std::string> tapOpened(const LevelData& d, const Tables& tables);
std::map<std::string, std::string> tapOpened(const LevelData& d);

// What the clue stage says, decided from the document without touching it
// and written once by writeClueWords. Each step reads what the steps before
// it decided through now(), dialTop() and the lists, never the document.
struct ClueWords {
  enum class Why {
    NoteTitle,  // a note's title gave way to its line, which tells the same dials
    Named,      // a clue's code, named for its lock
    Roomed,     // a clue that names its lock, told the room it lies in
    Band,       // the screen's band names the lock its small pieces are for
    SaidOnce,   // a note's own line and its named line tell the same dials
    CodeShown,  // the code, shown where its flag is set and nothing told it
    BoardHelp,  // a board's help, named by the room and spot of the board
    UseDone,    // an item use with nothing else to show says what came of it
  };
  // A text said in place of the one there; `lock` is the view of the lock
  // it is for (0 for none), `flag` the flag that shows it ("" for none).
  struct Said {
    TextAt at;
    std::string text;
    Why why;
    int lock = 0;
    std::string flag;
  };
  // A line under what a clip holds, on its last frame; `shrinks` is the
  // screen whose copy of the clip is drawn smaller for it ("" for none);
  // `grownFrom`: where the level's art sizes the clip, grown for the row
  // already (writeGivenClueWords), its size before the row (else null).
  struct Line {
    std::string clip, key, text, shrinks;
    Why why;
    int lock = 0;
    std::string flag;
    art::SourceDoc grownFrom = {};
  };
  // A paper of its own on a screen that has no clip to show the code.
  struct Note {
    std::string screen, key, text;
    int lock = 0;
    std::string flag;
  };
  // A screen part's captions, dropped where its own line tells more.
  struct Dropped {
    TextAt at;  // key "captions", no entry
    int lock = 0;
    std::string flag;
  };
  std::vector<Said> said;  // in the order decided: a later one of a place wins
  std::vector<Line> lines;
  std::vector<Note> notes;
  std::vector<Dropped> dropped;
  // What each window's and item use's clip leaves the player with (outcomes()).
  std::map<std::string, std::string> outcomes;

  void say(Said s);
  // Takes out the texts `elsewhere` says are written before the stage, in
  // their order; the rest stay as decided.
  template <class Pred>
  std::vector<Said> takeOut(Pred elsewhere) {
    std::vector<Said> out, all = std::move(said);
    said.clear(), last_.clear();
    for (Said& s : all)
      if (elsewhere(s)) out.push_back(std::move(s));
      else say(std::move(s));
    return out;
  }
  // The text a place says now: the last said of it, else `was`.
  const std::string& now(const TextAt& at, const std::string& was) const;
  bool captionsDropped(const TextAt& part) const;

 private:
  std::map<TextAt, size_t> last_;
};

// Decides every clue's words for its lock and where a code is drawn where
// a flag is set but no text there shows it (a tapped view's opened frame,
// an item use's last frame, a view played on after its game). What a lock's
// own view says is decided before drawing (lock_words.h), and so is what the
// builder's own clue papers say (`papers`): their bands are not named again.
ClueWords clueWords(const art::SourceDoc& source, const LevelData& d, const CluePapers& papers = {});
// The same with each lock as read before drawing (lock_model.h) and what
// each clip leaves the player with as decided before drawing (decideOutcomes);
// what the stage needs of the tables is in `locks`, the level is not read again.
struct LockModels;
ClueWords clueWords(const art::SourceDoc& source, const LockModels& locks, const CluePapers& papers,
                    const std::map<std::string, std::string>& outcomes);

// The texts decided on values the level's own art gives (`own`) are set in
// the game (`doc`, that art laid over the drawing) now, and taken out of
// `words`, which writeClueWords then writes where nothing wrote before.
void writeGivenClueWords(ClueWords& words, const art::SourceDoc& own, art::SourceDoc& doc);

// Writes what clueWords decided: the only place the clue stage writes.
void writeClueWords(const ClueWords& words, art::SourceDoc& source);

// Both at once, for a document no one reads in between.
void nameClues(art::SourceDoc& source, const LevelData& d);

}  // namespace level_art
