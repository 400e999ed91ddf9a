// Level 4's handlers that differ from the base's forms: the Skulls' pieces
// window, the window of the Keys with the Key in it, the door's level end,
// and the two boards started on their mechanics.
#include "levels/level04/vgamecontainer4.h"

#include "platform/platform.h"

namespace levels {

using platform::Part;

namespace {

// The Skulls and the flag that shows each taken, in the order of the pieces
// window's sub-clips i1..i5.
const std::vector<level_runtime::Need> kSkulls = {
    {"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"puzzle5", 2}, {"puzzle7", 1}};

}  // namespace

Vgamecontainer4::Vgamecontainer4() : Vgamecontainer(tables()), ring_(ringTables()), tokens_(tokenTables()) {}

void Vgamecontainer4::innerHandler(int k) {
  if (k != 9) return Vgamecontainer::innerHandler(k);
  // The Keys hold the Key of the door; closing the window then uses them up.
  Part key = gameMc.find("in9_mc/obj40");
  if (field("puzzlein9") >= 1)
    key.setVisible(false);
  else
    object_takenfun(key, 40, "puzzlein9", field("puzzlein9"));
}

void Vgamecontainer4::startin(int k) {
  if (k != 1) return Vgamecontainer::startin(k);
  // The pieces window: complete only when opened with all five Skulls taken.
  Part clip = gameMc.find("in1_mc");
  clip.stop();
  if (holds(kSkulls)) {
    setField("puzzlein1", 1);
    clip.gotoAndStop(clip.totalFrames());
  }
  for (size_t j = 0; j < kSkulls.size(); ++j)
    clip.find(std::string("i").append(std::to_string(j + 1))).setVisible(field(kSkulls[j].field) >= kSkulls[j].atLeast);
}

void Vgamecontainer4::viewClipDone(int n) {
  if (n == 45) levelEnd(1000);  // the door is open
}

void Vgamecontainer4::strt61() { ring_.deal(puzz61, boardHooks(61)); }

void Vgamecontainer4::strt62() { tokens_.deal(puzz62, boardHooks(62, kTokenWinDelayMs)); }

}  // namespace levels
