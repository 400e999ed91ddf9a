#pragma once
// What a level's code drives, from its tables alone.
#include "art/validator.h"
#include "level_runtime/level_data.h"

namespace level_runtime {

// What the level's code drives: the level contract of every package plus
// the labels and parts its screens require (level_screens.h), with the
// frames dials and progress clips need. Read from the tables alone, without
// drawing the art.
art::Contract levelArtContract(const LevelData& d);

}  // namespace level_runtime
