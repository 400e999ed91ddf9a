#pragma once
// What a scene's copies of the close-ups show where the drawing can say it
// once: decided before the drawing, from a first drawing of the level with
// its own art laid over it, by the copies' own steps (copyNames), so the
// drawing and the copies stage agree by construction.
// The drawing draws with it and the level's art is given it, so after the
// merge the copies stage finds nothing left to write (unlikeDrawn).
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "level_art/copy_names.h"
#include "level_art/origin.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

struct CopyPlan {
  using Part = std::pair<std::string, std::string>;  // {clip, part}
  // Close-ups whose last frame holds only what they hand out: their tag
  // shows on every frame, their things above it.
  std::set<std::string> namedThrough;
  // Where each of their things lies then, in their top rows.
  std::map<Part, std::pair<double, double>> thingsAt;
  // Close-ups whose keys or things the level's art places: the drawing
  // cannot tell where a name beside them would go.
  std::set<std::string> laidByLevel;
  // A slot under a fill the level's art shows on other frames: the fill's.
  std::map<Part, art::SourceDoc> slotsOn;
  // A dial's marks past the frames the level's art turns it through.
  std::map<Part, std::set<std::string>> pastLast;
  // A thing to take's captions, by index, as its close-up's tag spells them.
  std::map<Part, std::map<size_t, std::string>> takeAs;
  // Copies the drawing leaves untagged, most where the level's art gives
  // their captions, label or size: each with
  // the scale a room copies it at and its spot's name. Their tag and
  // captions are set in the game once the level's art is laid over
  // (writeGivenCopies), so the copies stage finds them tagged and passes them by.
  struct Given {
    std::string clip;
    double scale = 1;
    std::string spot;
  };
  std::vector<Given> given;
};

// Sets each copy of `plan.given` in the game (`doc`, the level's art `own`
// laid over the drawing), as the clue words left it: its tag and captions,
// its size, and its own captions and label taken away; and the places of an
// emptied copy's things where the level's art gives the thing. One the clue
// words still write on later is left to the copies stage.
void writeGivenCopies(const CopyPlan& plan, const ClueWords& clues, const art::SourceDoc& own, art::SourceDoc& doc);

// Where the copies stage would still change `source`, the level built with
// `plan` up to that stage ("zm11_mc/parts/obj8/at"): empty where every copy
// is drawn or given finished (`spots`, `cards`: as for copyNames).
std::vector<std::string> unlikeDrawn(const art::SourceDoc& source, const SpotNames& spots, const RoomCards& cards,
                                     const CopyPlan& plan);

}  // namespace level_art
