#pragma once
// The level classes by number, for the level-selection screen.
#include <memory>

#include "level_runtime/vgamecontainer.h"

namespace levels {

// A new level object of class Vgamecontainer<N>; null for a level that is not
// built (logged).
std::shared_ptr<level_runtime::Vgamecontainer> makeLevel(int n);
bool hasLevel(int n);

}  // namespace levels
