#pragma once
// One name per thing, decided on the model before the art is drawn: what
// each room's spot calls its close-up, the text of each view clip's tag, and
// where a spot's second line only says the name again. The builder draws
// from it; where the level's own art gives the value, the game is set to
// what was decided once that art is laid over (writeNames).
#include <map>
#include <set>
#include <string>
#include <utility>

#include "art/source.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"
#include "level_art/tables.h"

namespace level_art {

struct Names {
  // "zm7_mc" -> the name its spot gives it in the rooms ("Safe"); where two
  // rooms have its spot, the later room's.
  std::map<std::string, std::string> spots;
  // {room, spot} -> the label the spot shows there.
  std::map<std::pair<std::string, std::string>, std::string> labels;
  // {room, spot} whose lone second line repeats its name: it says it once.
  std::set<std::pair<std::string, std::string>> sayOnce;
  // {room, spot} whose line may give way to another once its view is done
  // (lineWhenDone): not where the level's art gives the spot's lines.
  std::set<std::pair<std::string, std::string>> goesWhenDone;
  // A view clip's tag text where the level's art names the clip (its label,
  // else its tag's text) or its spot does.
  std::map<std::string, std::string> tags;
  // Clips whose captions the level's art gives (true) or takes (false):
  // a clip with captions says its name in them, and draws no tag.
  std::map<std::string, bool> captioned;
  // Views whose clip the level's art gives a way to a room ("main2": a
  // door's "Through the door"): not a close-up with nothing in it.
  std::set<int> waysThrough;
};

// The name each spot and view clip goes by: the level's own clip label,
// else the label the level gives its spot, else the spot's derived name.
Names decideNames(const level_runtime::LevelScreens& model, const Tables& tables, const Origin& origin);
// The same, the tables' words read here.
Names decideNames(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model, const Origin& origin);

// The name view `view`'s spot shows in its room: its label there, else its derived name.
std::string spotLabel(const Names& names, const level_runtime::LevelData& d, const Tables& tables, int view);
std::string spotLabel(const Names& names, const level_runtime::LevelData& d, int view);

// The tag text a view clip draws instead of `derived`, the builder's word for it.
std::string tagText(const Names& names, const std::string& cls, const std::string& derived);

// The level's own values (`own`) where the names stage decided them, set in
// the game (`doc`): a spot's line said once, a clip label that went to its
// tag. `derived` is the builder's art, to see which clips it tagged.
void writeNames(const Names& names, const art::SourceDoc& derived, const art::SourceDoc& own, art::SourceDoc& doc);
// Takes out of the level's art `own` the tag it takes away, or adds as new,
// on a clip whose captions say what it is: the tag goes with the builder's,
// before the level's art is checked and laid over.
void dropCaptionedTags(const Names& names, const art::SourceDoc& derived, art::SourceDoc& own);

}  // namespace level_art
