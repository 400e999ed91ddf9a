#pragma once
// The words a level's views show, from its tables: a hotspot's name and what
// the player does there, a close-up's band, its hint and the clues that
// give its code away. `forms` is the level's forms; its "hints" and "clues"
// may say a text instead.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_runtime/level_data.h"
#include "level_runtime/view_texts.h"

namespace level_art {

using level_runtime::LevelData;

inline std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A press order in words, "1, 1, then 2 seven times, then 3 six times";
// `face` says what a button shows, its number by default.
std::string pressOrder(const std::vector<int>& order, const std::function<std::string(int)>& face = {});
// Dials from..to-1 by number: "dial 2", "dials 1 and 2", "dials 1 to 3".
std::string dialsOf(size_t from, size_t to);
// Dials from..to-1 of a code and what they show: "dial 2: 7", "dials 1 and 2:
// 6 2", "dials 1 to 3: 6 2 8"; `face` as for pressOrder.
std::string dialShare(const std::vector<int>& answers, size_t from, size_t to,
                      const std::function<std::string(int)>& face = {});
// Presses from..to-1 of an order of n and what they are: "presses 1 to 7
// of 10: 1 four times, then 2 three times", "press 10 of 10: 4".
std::string pressShare(const std::vector<int>& order, size_t from, size_t to,
                       const std::function<std::string(int)>& face = {});

// A press order the lock takes only once further flags hold besides its
// prerequisite is dealt out over them, cut between runs: the prerequisite's
// presses first, then each further flag's. A lone share for an order that
// needs nothing more, or that a pieces window gives: its pieces deal it out
// already.
struct OrderShare {
  std::string flag;
  size_t from = 0, to = 0;
};
std::vector<OrderShare> dealtOrder(const LevelData& d, const level_runtime::SequenceSpec& s);

// The words of view n below take `t`, what the tables say it takes
// (level_runtime/view_texts.h), read before them.
using level_runtime::ViewTakes;

std::string hintFor(const LevelData& d, const art::SourceDoc& forms, int n, const ViewTakes& t);
std::string clueFor(const LevelData& d, const art::SourceDoc& forms, const std::string& flag);
// A pieces window's clue dealt out over its pieces, piece 1 first: each
// piece's dials or presses; "" for a piece with no share.
std::vector<std::string> clueShares(const LevelData& d, const std::string& flag, size_t pieces);
// The fills that only set their flag and stay on their first frame, by
// clip: each thing they take, by its part, with its share of the code that
// flag readies, so the code shows whole once the last is in. Only fills
// whose every thing gets a share, and none that marks the clue its own way.
std::map<std::string, std::map<std::string, std::string>> stillFillShares(const LevelData& d);
// A hotspot's second line, what the player does there; one that takes
// items names them as `use` asks for them (t.ask, or a stage's).
std::string spotForm(const LevelData& d, int n, const ViewTakes& t, const std::string& use);
// Whether a spot's second line names the items it takes ("Use the Drum
// stick" under "Drum" says more than the name).
// A view of the level's own whose items all go in only once its clip has
// moved on from its first frame: a door that a tap opens first.
bool opensFirst(const LevelData& d, int n, const ViewTakes& t);
bool namesItsItems(const std::string& cue);
std::string spotName(const LevelData& d, int n, const ViewTakes& t);
// A spot's second line, one per frame: what to do there, a frame for each
// stage of a view that takes items in turn.
std::vector<std::string> spotCues(const LevelData& d, int v, const ViewTakes& t);
// Whether a spot's line asks for what its view then has done ("Use the
// Brush", "Fill it: Bone"): once the close-up shows it done, the line is stale.
bool lineGoesWhenDone(const LevelData& d, int v, const ViewTakes& t);
// What such a spot says on a last frame once its view is done, given the
// clue its close-up then shows: "Read it"; "" for no clue, where there is
// nothing more to say, and the stale line goes.
std::string lineWhenDone(const std::string& clue);
std::string viewTitle(const LevelData& d, int n, const ViewTakes& t);

}  // namespace level_art
