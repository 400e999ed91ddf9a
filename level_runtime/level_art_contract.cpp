// A level entry checks its package against this, so it comes from the
// tables without drawing anything: the screens the art is built from, each
// asking for the parts the code drives on it.
#include "level_runtime/level_art_contract.h"

#include "level_runtime/level_screens.h"

namespace level_runtime {

art::Contract levelArtContract(const LevelData& d) { return screensContract(levelScreens(d)); }

}  // namespace level_runtime
