#pragma once
// The stage's fixed places: a close-up or a window draws in the room below
// the band of buttons, left of the HUD strip, above the inventory bar.
#include <map>
#include <string>
#include <utility>

#include "art/source.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

constexpr int kRoomW = 636, kRoomH = 330, kBand = 36, kFloor = 96;

// A room's cards, decided before drawing: a spot with a copy of its
// close-up hung under it, and the copy. How large the card is, and which
// class the copy draws, follow from the clip once it is final, so the
// drawing leaves those values to the room layout, which writes them once.
struct RoomCards {
  // {room, spot} -> the spot's own size, before its copy widens it.
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> spots;
  // {room, copy} -> the clip the copy shows.
  std::map<std::pair<std::string, std::string>, std::string> copies;
  // The copies' scale, before a room short of space makes them smaller.
  double scale = 0.4;
};
// screen_art.cpp
RoomCards decideRoomCards(const level_runtime::LevelData& d, const level_runtime::LevelScreens& screens,
                          const art::SourceDoc& forms);

}  // namespace level_art
