#pragma once
// What a lock's own view says, decided before the art is drawn, as names
// are: whose lock it is and how far its dials turn. Dials the level's art
// stops each at its answer would give the code away to anyone trying them:
// they turn alike, as far as the longest of them.
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/lock_model.h"
#include "level_art/names.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

struct LockWords {
  // A lock or sequence view's band ("Safe: set the dials (each 1 to 9), then
  // Check"), by view, where the level's art gives the band no text.
  std::map<int, std::string> bands;
  // A dial of a lock made to turn as far as the others.
  struct Turn {
    std::string clip, dial;
    int frames = 0;
    int lock = 0;
  };
  std::vector<Turn> turns;
};

// From the tables, the names and what the level's art gives (`forms` tunes
// the dials the builder draws).
LockWords decideLockWords(const LockModels& locks, const level_runtime::LevelScreens& model,
                          const art::SourceDoc& forms, const Origin& origin);
// The same, reading each lock from the tables.
LockWords decideLockWords(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                          const art::SourceDoc& forms, const Names& names, const Origin& origin);

// The level's own dials set in the game (`doc`) to turn as decided.
void writeTurns(const LockWords& words, art::SourceDoc& doc);

// The frames the builder gives each dial it draws.
int drawnDialFrames(const art::SourceDoc& forms, const level_runtime::ClipNeeds& clip);

}  // namespace level_art
