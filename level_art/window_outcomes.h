#pragma once
// What each window's and item use's clip leaves the player with, decided
// before the art is drawn, so the drawing and the stages after it say the
// same words.
#include <map>
#include <string>

#include "level_art/lock_model.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// By clip, as outcomes() reads them from a document, here from the tables,
// the things each clip is drawn handing out and those the level's art adds,
// and the names each lock's spot goes by (`locks`).
std::map<std::string, std::string> decideOutcomes(const level_runtime::LevelData& d,
                                                  const level_runtime::LevelScreens& screens, const Tables& tables,
                                                  const LockModels& locks, const Origin& origin);
std::map<std::string, std::string> decideOutcomes(const level_runtime::LevelData& d,
                                                  const level_runtime::LevelScreens& screens, const LockModels& locks,
                                                  const Origin& origin);

}  // namespace level_art
