#pragma once
// The words of notes and windows: a note's title, a window's drop cue, tap
// cue, outcome line, stand-in for the thing it looks at and its rows of
// words. Decided from the document without touching it, into one typed
// result, and written once by writeWindowWords.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/origin.h"
#include "level_art/text_at.h"
#include "level_art/window_cues.h"

namespace level_art {

struct ClueWords;

struct WindowWords {
  enum class Why {
    NoteTitle,     // a note's title that was its code, now what the window looks at
    ScreenWords,   // words a window's screen gave its copy are the clip's own
    Frames,        // the captions, one for each frame
    CueTag,        // a tag the level only placed and named, drawn as the drop cue is
    CueSaid,       // the drop cue goes: the first caption or the tag says what to drop
    CueRow,        // the drop cue, a row of its own under the window's things
    TapCue,        // a window that opens with a tap says so on its first frame
    TapOpened,     // one the tables open with a tap, in one form ("Book: tap to open")
    NotOpened,     // a bare "Opened" goes: the outcome line says what came of it
    Outcome,       // the outcome line on the last frame
    HeldThing,     // a stand-in for the thing the window looks at, on bare frames
    HeldNamed,     // a caption or title the stand-in's name says already
    Rows,          // the title above the things, the captions below, each a row
    FilledRow,     // a row of words spans the window's width
    LoneOutcome,   // the outcome line in the middle once the things are taken
  };
  using At = TextAt;
  // One change in the order decided; `gone` erases the key or part.
  struct Edit {
    At at;
    art::SourceDoc value;
    bool gone = false;
    Why why;
  };
  std::vector<Edit> edits;

  void set(At at, art::SourceDoc value, Why why);
  void erase(At at, Why why);
  // A symbol as decided so far: the document's with every edit applied.
  const art::SourceDoc& now(const std::string& symbol) const;
  // The edits made for one reason, in order.
  std::vector<const Edit*> made(Why why) const;

  explicit WindowWords(const art::SourceDoc& symbols) : symbols_(&symbols) {}

 private:
  art::SourceDoc& own(const std::string& symbol) const;
  const art::SourceDoc* symbols_;
  mutable std::map<std::string, art::SourceDoc> now_;
};

// Decides every note's title and every window's words; `cameOf` is what
// each window's clip leaves the player with, by clip; `tapped`, the windows
// the tables open with a tap and what each looks at (tapOpened()); `spots`,
// each view clip's spot's name ("zm7_mc" -> "Painting"); `drawn`, the
// windows drawn with all their words already (WindowCues::whole), passed by;
// `given`, the tapped windows whose first caption the level's art was given
// before the merge (WindowCues::firstCaptions), left as they are.
WindowWords windowWords(const art::SourceDoc& symbols, const std::map<std::string, std::string>& cameOf,
                        const Origin& origin, const std::map<std::string, std::string>& tapped = {},
                        const std::map<std::string, std::string>& spots = {},
                        const std::set<std::string>& drawn = {}, const std::map<std::string, std::string>& given = {});

// The same with what is decided of the windows before drawing: their
// outcomes, and the windows drawn whole or finished, passed by.
WindowWords windowWords(const art::SourceDoc& symbols, const WindowCues& decided, const Origin& origin,
                        const std::map<std::string, std::string>& tapped,
                        const std::map<std::string, std::string>& spots);

// Clip `cls` of a window the level's art leaves alone (`cues.whole`) with
// every word it says, at its final size: the stage run on that clip alone,
// as the drawing holds it and its window's screen (`symbols`), with the
// outcomes decided before drawing, so the drawing writes it final.
art::SourceDoc wholeWindow(const art::SourceDoc& symbols, const WindowCues& cues, const std::string& cls);

// The window clips the windows stage finishes on `symbols` (as
// laidWindows gives them), each on its own as the stage leaves
// it: those it changes only within the clip, and the builder draws (not
// the level's own new clips), whole ones passed by.
std::map<std::string, art::SourceDoc> finishedWindows(const art::SourceDoc& symbols, const WindowCues& decided,
                                                      const Origin& origin);

// The windows' screens and clips of the game (`drawn`, its symbols), and
// the symbols they draw, all the way down, each with what the clue stage
// writes on it written: what the windows stage and the window layout would
// find of them once the clue words are written, nothing else.
art::SourceDoc laidWindows(const art::SourceDoc& drawn, const ClueWords& clues);
// The same for the screens `picked` names (with a window's or a close-up's
// screen, its clip); `withGame`: with the game's own keys and parts but its screens,
// what placing the whole game (the rooms' layout) reads; `also`: clips the
// screens draw that the drawing has not named yet (a room's copies);
// `words`: the windows' words, written where they fall on what is laid.
art::SourceDoc laidScreens(const art::SourceDoc& drawn, const ClueWords& clues,
                           bool (*picked)(const std::string& label), bool withGame,
                           const std::set<std::string>& also = {}, const WindowWords* words = nullptr);

// Writes what windowWords decided: the only place this stage writes.
void writeWindowWords(const WindowWords& words, art::SourceDoc& symbols);

}  // namespace level_art
