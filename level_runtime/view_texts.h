#pragma once
// The texts a view shows that the level's code reads back: an item's name
// as the bag shows it, and the bands of the views that take items, which
// change once what they ask is done.
#include <functional>
#include <string>
#include <vector>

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
// A view's band once what it asks is done there ("Tap a thing to take it"
// -> "Nothing more to take here"; "Safe: set the dials, 1 to 9, then Check"
// -> "Safe: open"), keeping what the band adds after its ask; with done
// false, a done band asks again where it can. The band as it is otherwise.
std::string bandFor(const std::string& band, bool done);
// Whether view n takes items: some drop rule names it.
bool usedIn(const LevelData& d, int n);
// Names of the items a view takes, "Pumpkin x3" for repeats, in the order
// its rules list them.
std::string itemsFor(const LevelData& d, const std::string& view);
// "Use the Cloth", "Use the Key or the Knife": what a view that takes items
// wants next; "" where it names none.
std::string useAsk(const LevelData& d, int n, const std::function<bool(const std::string&)>& done = {});

// All the above for view n, read in one go by what words it up before
// anything is drawn.
struct ViewTakes {
  bool used = false;                   // usedIn
  bool entry = false;                  // isEntry
  std::string ask;                     // useAsk, nothing done; "" where it takes nothing
  std::vector<std::string> stageAsks;  // a view taking items in turn: useAsk once the stages before each are done
  std::vector<std::string> taken;      // itemsTaken, nothing done
  std::string band;                    // useBand, nothing done
  std::string items;                   // itemsFor
  std::string lying;                   // the name of the first item lying there
};
ViewTakes viewTakes(const LevelData& d, int n);

// What a close-up's band asks of the player, and what it says once done.
namespace bands {
struct BandAsk {
  const char* asks;
  const char* done;
};
inline constexpr BandAsk kTap{"Tap it to open it", "It is open"};
inline constexpr BandAsk kTake{"Tap a thing to take it", "Nothing more to take here"};
inline constexpr BandAsk kUse{"Use an item here: drag it from your bag", "Done here: nothing more to use"};
// A use band that names its item: "Use the Cloth" and this.
inline constexpr const char* kUseTail = " here: drag it from your bag";
// A fill band that names its items: this and "Pumpkin x3, Key".
inline constexpr const char* kFillNamed = "Drag into the slots: ";
// What the art adds after a band's ask to say whose clue the view holds
// ("..., for the Cabinet in Room 1").
inline constexpr const char* kWhoseTail = ", for the ";
inline constexpr BandAsk kFill{"Drag the missing pieces into the slots", "Every slot is filled"};
inline constexpr BandAsk kPress{"Press the buttons in the right order", "Solved: the buttons are pressed"};
inline constexpr BandAsk kWholeBands[] = {kTap, kTake, kUse, kFill, kPress};
// A named lock's band, "<name>: set the dials, ...": from the ask on.
inline constexpr BandAsk kNamedBands[] = {{": set the dials", ": open"}, {": press the buttons in the right order", ": solved"}};
}  // namespace bands

}  // namespace level_runtime
