#pragma once
// What a scene's copy of a close-up says, and where the things of a copy
// and of a room lie where the level's art took something away: decided from
// the written art without touching it (after the clue words, which may have
// rewritten a clip's label or captions) and written once by writeCopyNames.
// Each step reads the clips as the steps before it decided them (clipNow),
// never as the document has them.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "level_art/clue_texts.h"
#include "level_art/name_passes.h"
#include "level_art/room.h"

namespace level_art {

struct CopyNames {
  enum class Why {
    Label,          // a copy's tag says its clip's label
    SpotName,       // or, with no label, the name of the clip's spot
    Caption,        // a frame's caption, above the tag
    Alone,          // a caption all its frame shows, in the middle of the box
    FillFrames,     // a slot under a fill shows on the fill's frames
    PastLastFrame,  // a dial's mark for a frame the dial does not have
    TagTooNarrow,   // a tag, and its clip, widened for its name
    ThingsOverName, // its name on every frame, its things in its top rows or where the level lays them clear
    BoxBeforeLast,  // where they do not fit there, its box on the frames before the last
    SpotGone,       // a marker or an item laid on a spot the level took away
    BelowGone,      // a copy hung below such a spot
    TakeAsTagged,   // a thing to take, named as its close-up's tag spells it
  };
  // A copied close-up's tag and captions, set to read on its smallest copy.
  struct Copy {
    std::string clip, name;
    Why why;  // Label or SpotName
    double scale = 1;
    int w = 0, h = 0;  // the clip's size, grown for them
    bool tagged = true;                   // false: every caption names the thing in more words
    std::pair<int, int> tagOn{0, 0};      // {0, 0}: every frame
    struct Caption {
      int from = 0, to = 0;  // frames
      std::string text;
      Why why;  // Caption or Alone
      double top = 0, tall = 0;  // Alone only
    };
    std::vector<Caption> captions = {};  // part "clipCaption<from>"
    bool dropsCaptions = false;     // the clip's own captions leave the look
    bool clearsLabel = false;
  };
  // A part's frames set to those of another.
  struct Shown {
    TextAt at;  // key "on"
    art::SourceDoc on;
    Why why;
  };
  // A key taken away; `at.entry` names a part under `at.key` ("parts", "mark11").
  struct Dropped {
    TextAt at;
    Why why;
  };
  struct Widened {
    std::string clip;
    int tag = 0;      // the tag's width
    double w = 0;     // the clip's
  };
  // An opened lock's box grown down for what its last frame holds.
  struct Heightened {
    std::string clip;
    double by = 0;
  };
  // A close-up whose last frame holds only the things it hands out.
  struct Emptied {
    std::string clip;
    Why why;  // ThingsOverName: `at` gives each thing's place; BoxBeforeLast
    std::vector<std::pair<std::string, std::pair<double, double>>> at;
    int frames = 0;
  };
  // A text said in other words.
  struct Said {
    TextAt at;
    std::string text;
    Why why;
  };
  std::vector<Copy> copies;
  std::vector<Shown> shown;
  std::vector<Widened> widened;
  std::vector<Heightened> heightened;
  std::vector<Emptied> emptied;
  std::vector<Dropped> dropped;
  std::vector<Said> said;

  const Copy* copy(const std::string& clip) const;
};

// Decides it all from the written document (`spots`: each clip's spot's name;
// `cards`, the copies the room layout scales; `tagged`, copies whose tag
// the level's art was given before the merge, left as the ones tagged here).
CopyNames copyNames(const art::SourceDoc& source, const SpotNames& spots, const RoomCards& cards = {},
                    const std::set<std::string>& tagged = {});

// The clip `cls` as the decisions so far leave it.
art::SourceDoc clipNow(const art::SourceDoc& symbols, const CopyNames& so, const std::string& cls);

// Writes what copyNames decided: the only place the stage writes.
void writeCopyNames(const CopyNames& names, art::SourceDoc& source);

// Where the level's art takes a room's spot away, what was hung on it (its
// hint marker, a copy below it) is left to the layout: written as soon as
// the level's art lies over the drawing.
void keepOffGoneSpots(art::SourceDoc& source);

}  // namespace level_art
