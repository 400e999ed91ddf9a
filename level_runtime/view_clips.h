#pragma once
// The view clips and window clips a level's tables imply: which exist, what
// each must hold, and how each is drawn. The tag of a thing to take is here
// too, since the clips hand them out as scenes and views do.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/source.h"
#include "level_runtime/level_data.h"

namespace level_runtime {

// What one view clip (or window clip) must hold.
struct ClipNeeds {
  int frames = 0;           // 0: the form's default
  int minFrames = 0;        // what the code needs of it (a staged clip's last rest and one more)
  bool a1 = false;          // plays from "a1" when it opens
  bool entry = false;       // a mini-game entry: waits on frame 3, plays on from 4
  int dials = 0, dialFrames = 0;
  std::vector<int> answers;  // per dial, dial 1 first: it needs a frame past its own
  int buttons = 0;
  int markPx = 14, keySide = 32;  // a dial's or button's mark and side: it reads at 10 px on a scene's copy
  std::vector<std::string> fills;  // sub-clips showing placed items
  std::map<std::string, std::string> shares;  // a pieces window's piece -> its share of the clue
  std::vector<std::pair<std::string, int>> items;  // part, item id: on the last frame
  bool nameRow = false;     // its only frame holds its things: its name gets a row of its own
  std::string form;         // "lock", "sequence", "tap", "use", "fill", "entry", "window", "plain"
};

// A window clip's item and what it reveals once opened, by clip.
using WindowLooks = std::map<std::string, std::pair<std::string, std::string>>;

// Which view and window clips exist, and what each must hold, by clip;
// `viewCount` is how many zoom views the level has. `forms` is the level's forms.
std::map<std::string, ClipNeeds> collectClips(const LevelData& d, const art::SourceDoc& forms, int viewCount);

// A clip's symbol; `looks` draws a window clip as the item held.
art::SourceDoc clipSymbol(const LevelData& d, const art::SourceDoc& forms, const std::string& cls, const ClipNeeds& c,
                          const WindowLooks& looks);

// A clip's width and height before any scale.
std::pair<int, int> clipSize(const LevelData& d, const std::string& cls, const ClipNeeds& c);

// A thing to take: a tag with its name under "Take".
art::SourceDoc item(const LevelData& d, int id);
// A thing seen where it is not taken (a scene's floor): its name alone.
art::SourceDoc thing(const LevelData& d, int id);
// A box for a short text: its width for one line at 14 px.
int textBoxWidth(const std::string& s);
// Roughly how wide one line of s is at px.
int textWidthAt(const std::string& s, int px);

// A clip's name tag, `w` wide at (x, y), set to read at 10 px on a scene's
// copy drawn at `copyScale`; its text size and its height.
art::SourceDoc nameTag(const std::string& text, int w, int x, int y, double copyScale);
int nameTagPx(double copyScale);
int nameTagHeight(double copyScale);

}  // namespace level_runtime
