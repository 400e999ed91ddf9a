#pragma once
// A level's art as its tables imply it. Everything the base and the level's
// tables drive (labels, HUD, hotspots and markers, view clips with their
// dials, buttons, sub-clips and items, check buttons, progress clips, inner
// windows, mini-game boards) follows from LevelData, so a level's own art
// source only adds what the tables do not say: positions, captions,
// pictures, and the parts its handlers drive beyond the forms. It is drawn
// from the screens the contract is read from (level_runtime/level_screens.h);
// the build lays the two sources over each other (art/source.h) and checks
// the result against the contract the loader checks.
#include <set>
#include <string>

#include "art/source.h"
#include "art/validator.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"
#include "level_art/board_art.h"
#include "level_art/clue_papers.h"
#include "level_art/copy_plan.h"
#include "level_art/lock_model.h"
#include "level_art/lock_words.h"
#include "level_art/window_cues.h"
#include "level_art/names.h"
#include "level_art/room.h"
#include "level_art/tables.h"

namespace level_art {

using level_runtime::LevelData;

// What is decided on the screens before anything is drawn, and drawn with:
// each thing's one name, each lock as the clue stages see it, what lock
// views say, what windows say of how they open, what the builder's clue
// papers say, where the boards end, which of a room's spots are cards
// the room layout sizes, and what the copies of close-ups show; with
// the words the tables give each thing, read once.
struct Decided {
  Tables tables;
  Names names;
  LockModels model;
  LockWords locks;
  WindowCues windows;
  CluePapers papers;
  BoardPlaces boards;
  RoomCards rooms;
  CopyPlan copies;
  // Close-up clips whose screen the level's art places a part of its own
  // on: they keep their cards as drawn, and the room they left it.
  std::set<std::string> cardsKept;
};
// In that order, from the tables, the forms and what the level's art gives.
Decided decide(const LevelData& d, const level_runtime::LevelScreens& screens, Tables tables,
               const art::SourceDoc& forms, const Origin& origin);
// The same, the tables' words read here.
Decided decide(const LevelData& d, const level_runtime::LevelScreens& screens, const art::SourceDoc& forms,
               const Origin& origin);

// The art source as drawn: symbols "gamecontainer", "gameMc" (labels,
// HUD, one screen per label) and one symbol per view clip, window clip and
// board, from the screens read from `d` (levelScreens) and what is decided
// before drawing (decide()). `forms` tunes how the forms are drawn
// (docs/adding-a-level.md); {} takes the defaults. The rooms' cards are
// left to the room layout (layOutRooms), which sizes them once the clips
// are final; the whole source, laid out, is layLevelSource's (package.h).
art::SourceDoc levelArtSource(const LevelData& d, const level_runtime::LevelScreens& screens,
                              const art::SourceDoc& forms, const Decided& decided);

// The level's art `own` laid over the drawing `doc`, once, and what was
// decided on the values it gives set there: each thing's one name, the
// dials' turns, the boards' places and the clue texts. Returns the drawing
// as it was, for what takes a level's value away to bring the drawing's back.
art::SourceDoc layOwnOver(const Decided& decided, const art::SourceDoc& own, art::SourceDoc& doc);

}  // namespace level_art
