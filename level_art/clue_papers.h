#pragma once
// What the builder's own clue papers say, decided before the art is drawn,
// as names are: a clue's code named for the lock it opens, and the room
// where that lock is when the paper lies elsewhere ("Organ in Room 2: 3 2
// 1"); pieces too small for the name leave it to their window's band ("A
// closer look: Clue, for the Chest in Room 3"). Only a place the level's
// art leaves to the builder is decided here; what the level's own art
// writes is read and named after the merge (clue_texts.h).
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/names.h"
#include "level_art/origin.h"
#include "level_art/text_at.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

struct CluePapers {
  // A clue text the builder draws, as it is to say it, by where it stands.
  std::map<TextAt, std::string> texts;
  // A window's band, by screen, where its pieces leave the lock's name to it.
  std::map<std::string, std::string> bands;
  // A close-up's band, by screen, where the pieces leave it the lock's name:
  // whose ("Cabinet in Room 1"), said after what the band says to do.
  std::map<std::string, std::string> closeUpBands;
  // A code shown where its flag is set and nothing there tells it: on the
  // clip's last frame, in its last caption or label where it says what it
  // reveals there, else in a line under what it holds (key names the part).
  struct Line {
    std::string clip, key, text;
    bool still = false;  // the clip stays on its first frame when filled: the line is on every frame
  };
  std::vector<Line> lines;
  // The level's own clue texts named for their locks, by where they stand:
  // set in the game before the clue stage (writeGivenClues).
  std::map<TextAt, std::string> own;

  // The text to draw at `at`: the one decided, else `drawn`.
  std::string say(const TextAt& at, const std::string& drawn) const;
};

// The lines decided for a clip, drawn on it as the builder left it.
void drawClueLines(const CluePapers& papers, const std::string& cls, art::SourceDoc& clip);

// A line under what a clip holds, on its last frame: the clip grows a row
// for it, from `from` where that is given (its size before the row, where
// the level's art has it grown already). Returns the size without the row.
art::SourceDoc lastFrameLine(art::SourceDoc& clip, const std::string& key, const std::string& text,
                             const art::SourceDoc& from = nullptr);

// The level's own clue texts set in the game (`doc`) to what was decided.
void writeGivenClues(const CluePapers& papers, art::SourceDoc& doc);

// Each lock as read before drawing (lock_model.h); the tables give what the builder draws.
struct LockModels;
struct Tables;
CluePapers decideCluePapers(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                            const art::SourceDoc& forms, const Tables& tables, const LockModels& locks,
                            const Names& names, const Origin& origin);
// The same, reading each lock from the tables.
CluePapers decideCluePapers(const level_runtime::LevelData& d, const level_runtime::LevelScreens& model,
                            const art::SourceDoc& forms, const Names& names, const Origin& origin);

}  // namespace level_art
