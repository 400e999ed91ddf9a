#pragma once
// What each place of a lock's clue shows before the merge: the builder's
// papers there, as drawn, and the words the level's own art writes there,
// read against the lock. The clue papers decide from these.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "level_art/clue_papers.h"
#include "level_art/clue_steps.h"
#include "level_art/lock_model.h"
#include "level_art/origin.h"
#include "level_art/tables.h"
#include "level_art/text_at.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

// A clue text the builder draws, and the box it is drawn in.
struct Paper {
  TextAt at;
  std::string text;
  double w = 0, h = 0;
  bool note = false;   // a note's line, under a title the level's art may write
  bool title = false;  // the level's own title over a note: read, not decided here
  bool unsure = false; // read against dials the level's art draws: left to after the merge
};

// Every clue text the builder draws, by screen or clip: the notes, the
// pieces and what a window clip reveals once opened.
struct Drawn {
  std::map<std::string, std::vector<Paper>> on;             // screen or clip -> its papers
  std::map<std::string, std::vector<std::string>> placed;   // screen -> the clips on it
  std::map<std::string, std::string> bands;                 // window screen -> its band as drawn
  std::set<std::string> closeUps;                           // close-ups whose band says what to do there

  // What a place shows: its screen's papers, its clips' and the clip that shows the setting.
  std::vector<Paper> shown(const CluePlace& place) const {
    std::vector<std::string> from = {place.screen};
    if (auto p = placed.find(place.screen); p != placed.end()) from.insert(from.end(), p->second.begin(), p->second.end());
    if (!place.clip.empty()) from.push_back(place.clip);
    std::vector<Paper> out;
    std::set<std::string> seen;
    for (const std::string& f : from)
      if (auto p = on.find(f); p != on.end() && seen.insert(f).second) out.insert(out.end(), p->second.begin(), p->second.end());
    return out;
  }
};

// `lockBands`: the views whose band the lock words say.
Drawn drawnPapers(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                  const art::SourceDoc& forms, const Tables& tables, const std::set<int>& lockBands);

// A word of the level's own no lock's code reads in (a "Symbol" on a thing it adds).
using Quiet = std::function<bool(const std::string&)>;

// A part the level's art adds to a screen with such a word on it leaves the
// rest to the builder all the same: the clue stage reads past it.
bool leftToBuilder(const Origin& origin, const Drawn& drawn, const CluePlace& place, bool blank = false,
                   const Quiet& quiet = nullptr, const std::set<std::string>& tagged = {});

// What a window clip of the level's own writing says where the level's art
// writes nothing else at its place than the clip's captions, label and
// size: those texts, by where they stand, and its size.
struct OwnTexts {
  std::vector<std::pair<TextAt, std::string>> texts;
  art::SourceDoc size;
};

// What a place of a lock shows, read once for it: the builder's papers
// there, the pieces as the level's art leaves them, and a window clip of
// the level's own writing with nothing else of its own there.
struct PlaceRead {
  int where = 0;  // the room its clues say, 0 for none
  std::vector<Paper> papers;
  std::vector<ClueRead> onPapers, sized, onOwn;
  std::optional<OwnTexts> own;
};
PlaceRead readPapersAt(const Origin& origin, const Drawn& drawn, const ClueLock& lock, const CluePlace& place);

// The faces of a lock's dials or buttons, where the builder draws them:
// their numbers. Null where the level's art draws its own.
std::optional<std::map<std::string, int>> builderFaces(const Origin& origin, const ClueTarget& t);

// A note the level's art gives a title of its own (often its code, as the
// level's author wrote it) is read with it, in its size. A title that tells
// two dials or presses its line tells too gives way to the note's name
// after the merge, and reads as no clue.
void withOwnTitles(Drawn& drawn, const Origin& origin, const std::vector<ClueTarget>& targets);

// An order dealt out over its places keeps the level's own words where they
// give some of it: the builder's papers there say none of it, and those at
// the other places say the presses the level's words leave out, so that the
// places together give it once. Words of the level's own that give the whole
// order at one place are no share: they give way to the builder's share
// there, as a note's title that its line tells already does.
void keepOwnShares(Drawn& drawn, const Origin& origin, const LockModels& models, CluePapers& out);

}  // namespace level_art
