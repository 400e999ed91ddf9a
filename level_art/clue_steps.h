#pragma once
// What the steps of naming clues share: reading a text for the code it
// gives, walking what a place shows, and the lines each step adds.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_art/clue_texts.h"

namespace level_art {

int sceneOf(const LevelData& d, const std::string& screen);
bool notAClue(const std::string& name);

// The box a text is drawn in: w x h, or unsized where a template it shares
// with others sizes it at compiling.
struct Box {
  bool sized = false;
  double w = 0, h = 0;
};
Box textBox(const art::SourceDoc& part);

// A text a place shows, as the steps so far say it, and the box of the part
// holding it (unsized for a line a step adds).
struct Shown {
  TextAt at;
  std::string text;
  Box box;
};
// What a place shows as the document has it, walked once for a stage: every
// string of its screen and clip, symbols included, and where the steps'
// lines and notes would stand (the clips walked, the screen).
struct PlaceShown {
  std::vector<Shown> texts;
  std::vector<std::string> clips;  // in the order walked
  std::string screen;              // "" where the document has no such screen
};
PlaceShown placeShown(const art::SourceDoc& source, const CluePlace& place);
// The same as the steps so far say it: their texts in place of the ones
// read, dropped captions gone, their lines and notes added.
std::vector<Shown> shownNow(const PlaceShown& place, const ClueWords& words);
// Both at once, for a document read one time only.
std::vector<Shown> textsShown(const art::SourceDoc& source, const ClueWords& words, const CluePlace& place);

// One text read as a share: where it starts (-1: anywhere) and its values.
struct Reading {
  int start = -1;
  std::vector<int> values;
};
Reading readText(const std::string& text, const std::map<std::string, int>& symbols);
std::vector<size_t> fits(const Reading& r, const std::vector<int>& code);
std::string shareText(const ClueTarget& t, size_t from, size_t to, const std::map<std::string, int>& symbols);

// Whether a text says a name as a word of its own.
bool says(const std::string& text, const std::string& name);
// "The safe: 7 6" -> "The safe in Room 4: 7 6": the room after the lock's name.
std::string withRoom(const std::string& text, const std::string& name, int room);
// Whether a box of w x h holds the text at the smallest size, wrapped.
bool roomIn(double w, double h, const std::string& text);

// A lock the texts of a place are read for: its code and shares, what its
// marks show, its name ("" reads the code only) and the room a clue of it
// is to say (0: none).
struct ClueLock {
  const ClueTarget& target;
  const std::map<std::string, int>& faces;
  std::string name = {};
  int where = 0;
};
// A text read once for a lock: everything a step asks of it.
struct ClueRead {
  TextAt at;
  std::string text, low;  // as shown, and lower-cased for matching words
  Reading reading;
  bool clue = false;         // it gives some of the code where it stands
  std::vector<bool> gives;   // the positions of the code it gives
  std::vector<bool> holds;   // by share: it gives that share whole on its own
  // The clue named for its lock; "" where it is no clue, or names its lock
  // and says the room already or no room is to be said. `roomed`: the name
  // was there, the room is added after it. `room`: its box holds `named`.
  std::string named;
  bool roomed = false;
  bool room = false;
};
std::vector<ClueRead> readClues(const std::vector<Shown>& texts, const ClueLock& lock);
// Dials or presses from..to-1 of the lock's code as a clue of the
// builder's says them, named for the lock.
std::string shareNamed(const ClueLock& lock, size_t from, size_t to);
// What a place shows now, read for a lock.
std::vector<ClueRead> readPlace(const PlaceShown& place, const ClueWords& words, const ClueLock& lock);

// A board's help, handed over by a clue: on whose board it is.
std::string boardHelp(const std::string& board);


// The steps, in order, each adding to what the ones before decided.
struct LockModels;
void nameCluesForLocks(const art::SourceDoc& source, const LockModels& locks, const CluePapers& papers, ClueWords& words);
void useDone(const art::SourceDoc& source, const LockModels& locks, ClueWords& words);

}  // namespace level_art
