#pragma once
// The stage's fixed places: a close-up or a window draws in the room below
// the band of buttons, left of the HUD strip, above the inventory bar.

namespace level_art {

constexpr int kRoomW = 636, kRoomH = 330, kBand = 36, kFloor = 96;

}  // namespace level_art
