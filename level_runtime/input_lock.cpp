// The input lock: one switch over the art clip and everything in it (scenes,
// views, inventory, HUD, sound panel). Parts outside it are not affected.
#include "level_runtime/vgamecontainer.h"

namespace level_runtime {

void Vgamecontainer::enablefalse() {
  inputLocked_ = true;
  gameMc.setInputEnabled(false);
}

void Vgamecontainer::enabletrue() {
  inputLocked_ = false;
  gameMc.setInputEnabled(true);
}

}  // namespace level_runtime
