#pragma once
// Each lock as the clue stages see it, read from the tables once: its code as
// its dials or buttons take it, the name its spot shows in its room, that
// room, and the places each share of its code is readied at. The lock words,
// the builder's clue papers and the clue stage read it, not the tables.
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/clue_texts.h"
#include "level_art/names.h"
#include "level_runtime/level_data.h"

namespace level_art {

struct LockModel {
  // Its view, code and the flags that show it; no shares where nothing readies it.
  ClueTarget target;
  // It has a view of its own form (dials, or buttons in order) whose band says whose it is.
  bool band = false;
  std::string name;
  int room = 0;
  // Another lock a clue readies has its name, any case, in another room:
  // two Chests are told apart by their room wherever their clues lie.
  bool alike = false;
  std::vector<std::vector<CluePlace>> places;  // by share
};

// A board whose help a clue hands over, and the close-up it is opened from.
struct BoardModel {
  int view = 0;
  std::string gate;
  std::string generic;  // the clue as the tables say it
  std::string name;
  int room = 0;
  std::vector<CluePlace> places;
};

struct LockModels {
  std::vector<LockModel> locks;  // the level's locks, then its sequences
  std::vector<BoardModel> boards;
  std::map<int, std::string> spots;  // every view's spot name in its room
  // Window screen -> the names of the things it looks at, in the tables' order.
  std::map<std::string, std::vector<std::string>> held;
  // Item uses whose tables hand nothing out, view -> clip: where their clip
  // shows nothing else, the outcome line says what came of them (useDone).
  std::map<int, std::string> bareUses;

  // The locks a clue readies (their shares), in order.
  std::vector<const LockModel*> clued() const;
  std::vector<ClueTarget> targets() const;
  // The name a view's spot shows in its room.
  std::string spot(int view) const;
};

// From the tables, with each spot's name as decided before drawing.
LockModels lockModels(const LevelData& d, const Names& names, const Tables& tables);
LockModels lockModels(const LevelData& d, const Names& names);
// The same with each spot's name as a document's rooms show it (lockName).
LockModels lockModels(const art::SourceDoc& source, const LevelData& d);

}  // namespace level_art
