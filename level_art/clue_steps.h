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

// A text a place shows, as the steps so far say it, and the part holding
// it (null for a line a step adds).
struct Shown {
  TextAt at;
  std::string text;
  const art::SourceDoc* part = nullptr;
};
// Every string a place's screen and clip show, symbols included, with the
// lines and notes the steps so far add; the document as it was without them.
std::vector<Shown> textsShown(const art::SourceDoc& source, const ClueWords& words, const CluePlace& place);

// One text read as a share: where it starts (-1: anywhere) and its values.
struct Reading {
  int start = -1;
  std::vector<int> values;
};
Reading readText(const std::string& text, const std::map<std::string, int>& symbols);
std::vector<size_t> fits(const Reading& r, const std::vector<int>& code);
std::string shareText(const ClueTarget& t, size_t from, size_t to, const std::map<std::string, int>& symbols);
std::vector<bool> covers(const std::string& text, const std::vector<int>& code, const std::map<std::string, int>& symbols);

// Whether a text says a name as a word of its own.
bool says(const std::string& text, const std::string& name);
// "The safe: 7 6" -> "The safe in Room 4: 7 6": the room after the lock's name.
std::string withRoom(const std::string& text, const std::string& name, int room);
// A clue's code named for its lock, and its room where `room` is not 0.
std::string namedFor(const std::string& name, int room, const std::string& text);
// Whether a box of w x h holds the text at the smallest size, wrapped.
bool roomIn(double w, double h, const std::string& text);
// The same for a part; one sized by a template it shares with others is a small piece.
bool roomFor(const art::SourceDoc& part, const std::string& text, const std::string& was);
// A board's help, handed over by a clue: on whose board it is.
std::string boardHelp(const std::string& board);


// The steps, in order, each adding to what the ones before decided.
struct LockModels;
void nameCluesForLocks(const art::SourceDoc& source, const LockModels& locks, const CluePapers& papers, ClueWords& words);
void useDone(const art::SourceDoc& source, const LevelData& d, ClueWords& words);

}  // namespace level_art
