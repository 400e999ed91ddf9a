#pragma once
// The words a level's tables give each thing, read once from LevelData right
// after its screens: the stages read these fields and never go back to the
// tables for a spot's name or an item's.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// A view's spot as the tables name it, before the level's art says more.
struct SpotWords {
  std::string name;               // "Lockbox", the item lying there
  std::vector<std::string> cues;  // its second line, one per stage
  std::string form;               // what the player does there, nothing done yet
  bool opensFirst = false;        // a tap opens it before its items go in
  bool lineGoesWhenDone = false;  // its line asks for what the view then has done
  std::string title;              // its close-up's band
  std::string hint;               // what its hint button says, as the forms tune it
  std::string lineWhenDone;       // a line that goes once done: what the spot says then ("Read it" or "")
};

struct Tables {
  std::map<int, SpotWords> spots;                   // by view number
  std::vector<std::string> items;                   // each item's shown name by id; [0] ""
  std::map<int, std::vector<std::string>> shares;   // pieces window K -> each piece's share, piece 1 first
  // A view's, a window's or a board gate's flag -> what its clue shows, as the
  // forms tune it.
  std::map<std::string, std::string> clues;
  // What a clip's drop rules take, "Stone x2" for repeats, in the rules'
  // order: `any` calls a nameless item "an item", `named` leaves it out.
  struct Drops {
    std::string any, named;
  };
  std::map<std::string, Drops> drops;                               // by clip
  std::map<std::pair<std::string, std::string>, std::string> fills;  // a fill's clip and sub-clip -> the item placed there

  // A view's spot, from 0 to the last view any screen may name.
  const SpotWords& spot(int view) const;
  // An item's name as the bag shows it; "" for none.
  const std::string& item(int id) const;
  // What flag's clue shows; "" for no flag.
  const std::string& clue(const std::string& flag) const;
  // What is dropped on a clip; "" both for none.
  const Drops& dropsOn(const std::string& cls) const;
  // The item a fill's sub-clip shows once placed; "" for none.
  const std::string& fill(const std::string& cls, const std::string& sub) const;
};

Tables readTables(const level_runtime::LevelData& d, const level_runtime::LevelScreens& screens,
                  const art::SourceDoc& forms = art::SourceDoc::object());

}  // namespace level_art
