#pragma once
// The words a level's views show, from its tables: a hotspot's name and what
// the player does there, a close-up's title, its hint and the clues that
// give its code away. `forms` is the level's forms; its "hints" and "clues"
// may say a text instead.
#include <functional>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_runtime/level_data.h"

namespace level_runtime {

// An item's name as the inventory shows it; "" for none.
std::string itemName(const LevelData& d, int id);
// Names of the items the drop rules `take` picks, "Pumpkin x3" for repeats, in
// the order the rules list them; a nameless one is "an item".
std::string itemsDropped(const LevelData& d, const std::function<bool(const DropRule&)>& take);
// The names of the items view n's drop rules take, each once, in the order
// the rules list them; for a view that takes them in turn, the one its first
// stage not `done` wants (all done, the last). Nameless items are left out.
std::vector<std::string> itemsTaken(const LevelData& d, int n,
                                    const std::function<bool(const std::string&)>& done = {});
// "the Key", "the Key or the Knife", "the Key, the Rope or the Knife".
std::string theItems(const std::vector<std::string>& names);
// The band of a view that takes items, naming the one it wants next: "Use
// the Cloth here: drag it from your bag"; "" where it names none.
std::string useBand(const LevelData& d, int n, const std::function<bool(const std::string&)>& done = {});
// Whether a mini game returns to view n, which makes the view its entry.
bool isEntry(const LevelData& d, int n);

// A press order in words, "1, 1, then 2 seven times, then 3 six times";
// `face` says what a button shows, its number by default.
std::string pressOrder(const std::vector<int>& order, const std::function<std::string(int)>& face = {});
// Dials from..to-1 of a code and what they show: "dial 2: 7", "dials 1 and 2:
// 6 2", "dials 1 to 3: 6 2 8"; `face` as for pressOrder.
std::string dialShare(const std::vector<int>& answers, size_t from, size_t to,
                      const std::function<std::string(int)>& face = {});

std::string hintFor(const LevelData& d, const art::SourceDoc& forms, int n);
std::string clueFor(const LevelData& d, const art::SourceDoc& forms, const std::string& flag);
// A pieces window's clue dealt out over its pieces, piece 1 first: each
// piece's dials or presses; "" for a piece with no share.
std::vector<std::string> clueShares(const LevelData& d, const std::string& flag, size_t pieces);
// A hotspot's second line, what the player does there; one that takes
// items in turn names the one the first stage not `done` wants.
std::string spotForm(const LevelData& d, int n, const std::function<bool(const std::string&)>& done = {});
// Whether a spot's second line names the items it takes ("Use the Drum
// stick" under "Drum" says more than the name).
bool namesItsItems(const std::string& cue);
std::string spotName(const LevelData& d, int n);
std::string viewTitle(const LevelData& d, int n);
// A view's band once what it asks is done there ("Tap a thing to take it"
// -> "Nothing more to take here"; "Safe: set the dials, 1 to 9, then Check"
// -> "Safe: open"), keeping what the band adds after its ask; with done
// false, a done band asks again where it can. The band as it is otherwise.
std::string bandFor(const std::string& band, bool done);

}  // namespace level_runtime
