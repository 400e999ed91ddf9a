// Alike items that go to different places: their bag cards carry the mark
// of the place each goes to, and the place carries it too.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "level_art/package.h"
#include "level_art/place_marks.h"
#include "level_runtime/view_texts.h"
#include "levels/registry.h"
#include "tests/support/level_art.h"
#include "tests/support/level_host.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

// Each item's mark as "shape colour", "" for none.
std::map<int, std::string> marksOf(const LevelData& d) {
  // items gives for each marked item an index into places, and has no entry for an unmarked one.
  // The result has an entry for every id, in rising order, so the rows below can be read as one
  // letter to an item.
  const PlaceMarks m = placeMarks(d);
  std::map<int, std::string> out;
  for (int id = 1; id < static_cast<int>(d.strInventoryObject.size()); ++id) {
    auto k = m.items.find(id);
    out[id] = k == m.items.end() ? "" : m.places[static_cast<size_t>(k->second)].shape + " " +
                                             m.places[static_cast<size_t>(k->second)].colour;
  }
  return out;
}

// Names alike but for case and spaces make a group. As the rows show, a group is marked when each
// of its items goes somewhere and they go to at least two places. Being looked at is one place for
// all such items, and a path below a clip counts as the clip. Turns on frames of one clip are
// places of their own, unless they fill slots that take either item.
TEST(PlaceMarks, AlikeItemsThatGoApartCarryTheirPlacesMarks) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::vector<DropRule> drops;
    std::map<int, int> inspect;
    // Items that carry one mark share a letter, "." is unmarked.
    const char* want;
  };
  const Case cases[] = {
      {"two alike items to two places",
       {"", "Piece", "Piece"},
       {slotFill("zoom1", 1, "i1_hit", "zm1_mc", "i1", {"i1_hit"}, "puzzle1"), itemUse("zoom2", 2, "i2_hit", "zm2_mc")},
       {},
       "ab"},
      {"alike items to one place, through two slots",
       {"", "Piece", "Piece"},
       {slotFill("zoom1", 1, "i1_hit", "zm1_mc", "i1", {"i1_hit", "i2_hit"}, "puzzle1"),
        slotFill("zoom1", 2, "i2_hit", "zm1_mc", "i2", {"i1_hit", "i2_hit"}, "puzzle1")},
       {},
       ".."},
      {"an item alone in its name", {"", "Key", "Stone"}, {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom2", 2, "i2_hit", "zm2_mc")}, {}, ".."},
      {"a path below the clip is the clip",
       {"", "Key", "Key"},
       {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom1", 2, "i2_hit", "zm1_mc.door")},
       {},
       ".."},
      {"one opened with a tap, the other dropped into its window",
       {"", "Cutter piece", "Cutter piece"},
       {itemUse("iner5", 2, "i2_hit", "in5_mc")},
       {{1, 5}},
       "ab"},
      {"alike ones only looked at", {"", "Note", "Note"}, {}, {{1, 1}, {2, 2}}, ".."},
      {"names alike but for case and spaces",
       {"", "Fire Stick", "FireStick", "key", "Key"},
       {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom2", 2, "i2_hit", "zm2_mc"),
        itemUse("zoom3", 3, "i3_hit", "zm3_mc"), itemUse("zoom4", 4, "i4_hit", "zm4_mc")},
       {},
       "abcd"},
      {"alike items one clip takes in turn",
       {"", "Bowl", "Bowl", "Bowl"},
       {itemUse("zoom1", 3, "i3_hit", "zm1_mc"), onFrame(itemUse("zoom1", 1, "i1_hit", "zm1_mc"), 12),
        onFrame(itemUse("zoom1", 2, "i2_hit", "zm1_mc"), 22)},
       {},
       "abc"},
      {"a clip that takes its turns on alike items' slots",
       {"", "Bowl", "Bowl"},
       {slotFill("zoom1", 1, "i1_hit", "zm1_mc", "i1", {"i1_hit", "i2_hit"}, "puzzle1"),
        onFrame(slotFill("zoom1", 2, "i2_hit", "zm1_mc", "i2", {"i1_hit", "i2_hit"}, "puzzle1"), 3)},
       {},
       ".."},
      {"one of the group goes nowhere", {"", "Key", "Key", "Key"}, {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom2", 2, "i2_hit", "zm2_mc")}, {}, "..."},
      {"every card of the group, the ones looked at with one ring",
       {"", "Clue", "Clue", "Clue", "Clue"},
       {itemUse("zoom3", 4, "i4_hit", "zm3_mc")},
       {{1, 1}, {2, 2}, {3, 3}},
       "aaab"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so no rule or name is left over from the one before.
    LevelData d;
    d.strInventoryObject = c.items;
    d.dropRules = c.drops;
    d.inspect = c.inspect;
    const auto marks = marksOf(d);
    std::map<std::string, char> letters;
    std::string got;
    // emplace leaves a mark it already has alone and returns its letter; a new mark gets the next
    // one. In the last row the first three items have one mark, so the first adds 'a' and the next
    // two find it; the fourth comes when one letter is in use and gets 'b'. The letters tell
    // sameness only, not which shape or colour was chosen.
    for (const auto& [id, m] : marks) got += m.empty() ? '.' : letters.emplace(m, 'a' + letters.size()).first->second;
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(PlaceMarks, PlacesTellTheirGroupApartByShapeAndTheLevelByColour) {
  // Two groups share a slot board, as level 19's pieces and symbols do.
  LevelData d;
  d.strInventoryObject = {"", "Piece", "Piece", "Symbol", "Symbol", "Symbol", "Key"};
  fillRules(d, "zoom1", "zm1_mc", {1}, "puzzle1");
  // Item 2 is a Piece and item 3 a Symbol, so this one clip is a place for both groups.
  fillRules(d, "zoom2", "zm2_mc", {2, 3}, "puzzle2");
  fillRules(d, "zoom4", "zm4_mc", {4}, "puzzle4");
  d.dropRules.push_back(itemUse("zoom5", 6, "i6_hit", "zm5_mc"));
  // Item 5 has no drop rule; a tap in the bag is the only place it goes.
  d.inspect = {{5, 1}};
  const PlaceMarks m = placeMarks(d);
  // The Pieces go to zm1_mc and zm2_mc, the Symbols to zm2_mc, zm4_mc and the tap. With zm2_mc
  // counted once, that makes four. The Key is alone in its name, so zm5_mc is no marked place.
  ASSERT_EQ(m.places.size(), 4u);
  auto place = [&](int id) { return m.places[static_cast<size_t>(m.items.at(id))]; };
  EXPECT_EQ(place(2).clip, "zm2_mc");
  // The slots are numbered by their order on the board, not by item: items 2 and 3 fill i1 and i2.
  EXPECT_EQ(place(2).slots, (std::vector<std::string>{"i1", "i2"})) << "the board's slots of both groups";
  EXPECT_EQ(place(5).shape, kTapMark);
  EXPECT_FALSE(m.items.count(6));
  // A set drops repeats, so its size equals the group's only if no two of its items share a shape,
  // and likewise a colour. Shapes are compared within a group only; colours are compared again
  // below over all four places.
  for (const auto& group : {std::vector<int>{1, 2}, std::vector<int>{3, 4, 5}}) {
    std::set<std::string> shapes, colours;
    for (int id : group) shapes.insert(place(id).shape), colours.insert(place(id).colour);
    EXPECT_EQ(shapes.size(), group.size());
    EXPECT_EQ(colours.size(), group.size());
  }
  std::set<std::string> colours;
  for (const auto& p : m.places) colours.insert(p.colour);
  EXPECT_EQ(colours.size(), m.places.size()) << "no two places of a level look alike";
}

TEST(PlaceMarks, CardsSlotsEdgesAndSpotsCarryTheMark) {
  LevelData d;
  d.strInventoryObject = {"", "Piece", "Piece", "Piece"};
  fillRules(d, "zoom1", "zm1_mc", {1, 2}, "puzzle1");
  d.dropRules.push_back(itemUse("zoom2", 3, "i3_hit", "zm2_mc"));
  J doc = J::parse(R"({"symbols": {
    "slot": {"size": [84, 40], "frames": 3, "captions": ["Piece", "Piece", "Piece"], "shape": "rect"},
    "gameMc": {"screens": {
      "main1": {"parts": {"zoom1": {"size": [170, 44], "shape": "rect", "label": "Board", "captions": ["Fill it"]},
                          "zoom2": {"size": [84, 40], "shape": "rect", "label": "A long name for a spot", "captions": ["Use it"]}}},
      "zoom1": {"parts": {"zm1_mc": {"symbol": "zm1_mc", "scale": 1.0, "at": [50, 80]}}},
      "zoom2": {"parts": {"zm2_mc": {"symbol": "zm2_mc", "scale": 2.0, "at": [100, 60]}}}}},
    "zm1_mc": {"size": [300, 100], "parts": {
      "i1Slot": {"over": "i1", "pad": 0, "label": "Piece"}, "i1": {"size": [96, 32], "label": "Piece", "on": "1..3"},
      "i2Slot": {"over": "i2", "pad": 0, "label": "Piece"}, "i2": {"size": [96, 32], "label": "Piece"}}},
    "zm2_mc": {"size": [160, 100], "parts": {"obj9": {"size": [40, 30], "at": [60, 30]}}}}})");
  // Draws into doc itself: new symbols for the marks, and parts on the cards, slots, close-ups and
  // spots that show them.
  drawPlaceMarks(doc, d);
  const J& s = doc["symbols"];
  const PlaceMarks m = placeMarks(d);
  // The mark's symbol is numbered by place, from the index in items. Items 1 and 2 therefore share
  // the board's symbol, and item 3 has the door's.
  const std::string board = "placeMark" + std::to_string(m.items.at(1)), door = "placeMark" + std::to_string(m.items.at(3));
  ASSERT_NE(board, door);
  for (const std::string& cls : {board, door}) EXPECT_TRUE(s.contains(cls)) << cls;
  // The cards: on each item's own frame, in the corner.
  for (int id : {1, 2, 3}) {
    // On the bag card the part is numbered by item, while the symbol it shows is numbered by
    // place. The two numbers need not agree, so neither can stand in for the other.
    const J& mark = s["slot"]["parts"]["placeMark" + std::to_string(id)];
    EXPECT_EQ(mark["symbol"], id == 3 ? door : board) << id;
    // The bag card has a frame for each item, with the item's id as its number, so the mark shows
    // on that item's card alone.
    EXPECT_EQ(mark["on"], id);
    EXPECT_EQ(mark["at"], J::array({3, 3}));
  }
  EXPECT_EQ(s["slot"]["size"], J::array({84, 40})) << "the card keeps its size";
  // The slots, over their fills and on their frames.
  for (const char* fill : {"i1", "i2"}) {
    const J& mark = s["zm1_mc"]["parts"][std::string(fill) + "PlaceMark"];
    EXPECT_EQ(mark["symbol"], board);
    EXPECT_EQ(mark["over"], fill);
  }
  // The fill i1 is itself drawn on frames 1 to 3 only, and its mark has to keep to the same
  // frames.
  EXPECT_EQ(s["zm1_mc"]["parts"]["i1PlaceMark"]["on"], "1..3");
  // The clip dropped on as a whole: on its close-up, on its corner.
  const J& edge = s["gameMc"]["screens"]["zoom2"]["parts"]["placeMark"];
  EXPECT_EQ(edge["symbol"], door);
  EXPECT_FALSE(s["zm2_mc"]["parts"].contains("placeMark")) << "the clip's things keep the middle to themselves";
  // Spots: inside a corner the name leaves free, else on the spot's corner;
  // every marked place is marked in its room.
  const J& free = s["gameMc"]["screens"]["main1"]["parts"]["zoom1"]["parts"]["placeMark"];
  EXPECT_EQ(free["symbol"], board);
  // A place above 0 lies within the spot: "Board" leaves a corner free in a width of 170.
  EXPECT_GT(free["at"][0].get<double>(), 0);
  const J& tight = s["gameMc"]["screens"]["main1"]["parts"]["zoom2"]["parts"]["placeMark"];
  EXPECT_EQ(tight["symbol"], door) << "a name across the spot";
  // Below 0 the mark reaches out over the spot's left edge, as the long name leaves no room in a
  // width of 84.
  EXPECT_LT(tight["at"][0].get<double>(), 0);
}

// A clip that takes alike items in turn shows, on the frames it waits on
// for each, that one's mark; its spot shows them all, in turn order.
TEST(PlaceMarks, AClipThatTakesAlikeItemsInTurnShowsTheOneItWaitsFor) {
  // The rules are listed against their turns: item 3 has no frame and is waited for from the
  // start, item 2 from frame 12 and item 1 from frame 22. The order of turns is thus 3, 2, 1,
  // neither that of the ids nor that of the list.
  LevelData d;
  d.strInventoryObject = {"", "Bowl", "Bowl", "Bowl"};
  d.dropRules = {onFrame(itemUse("zoom2", 1, "i1_hit", "zm2_mc"), 22), onFrame(itemUse("zoom2", 2, "i2_hit", "zm2_mc"), 12),
                 itemUse("zoom2", 3, "i3_hit", "zm2_mc")};
  J doc = J::parse(R"({"symbols": {
    "slot": {"size": [84, 40], "frames": 4, "shape": "rect"},
    "gameMc": {"screens": {
      "main1": {"parts": {"zoom2": {"size": [84, 40], "shape": "rect", "label": "Grate", "captions": ["Use it"]}}},
      "zoom2": {"parts": {"zm2_mc": {"symbol": "zm2_mc", "scale": 2.0, "at": [100, 60]}}}}},
    "zm2_mc": {"size": [160, 100], "frames": 30, "parts": {"obj9": {"size": [40, 30], "at": [60, 30]}}}}})");
  drawPlaceMarks(doc, d);
  const J& s = doc["symbols"];
  const PlaceMarks m = placeMarks(d);
  auto cls = [&](int id) { return "placeMark" + std::to_string(m.items.at(id)); };
  // Each turn lasts until the frame before the next one starts: 12 - 1 = 11 for item 3 and 22 - 1
  // = 21 for item 2. The last turn has none after it and is written as the plain number 22.
  const std::map<int, J> frames = {{3, "1..11"}, {2, "12..21"}, {1, 22}};
  for (const auto& [id, on] : frames) {
    // Within the clip each part is named after its symbol, so the three marks can lie in one
    // corner under different names.
    const J& mark = s["zm2_mc"]["parts"][cls(id)];
    EXPECT_EQ(mark["symbol"], cls(id)) << "item " << id << ", every turn marked though the marks share a corner";
    EXPECT_EQ(mark["on"], on) << "item " << id;
  }
  // A mark on the close-up's screen would show through all the turns, whichever item was waited
  // for.
  EXPECT_FALSE(s["gameMc"]["screens"]["zoom2"]["parts"].contains("placeMark")) << "no mark for every frame";
  const J& spot = s["gameMc"]["screens"]["main1"]["parts"]["zoom2"]["parts"];
  // On the spot the parts are numbered by turn, so placeMark1 is the mark for item 3, the first
  // one taken.
  EXPECT_EQ(spot["placeMark1"]["symbol"], cls(3));
  EXPECT_EQ(spot["placeMark2"]["symbol"], cls(2));
  EXPECT_EQ(spot["placeMark3"]["symbol"], cls(1));
  // Turn order runs from left to right.
  EXPECT_LT(spot["placeMark1"]["at"][0].get<double>(), spot["placeMark2"]["at"][0].get<double>());
}

TEST(PlaceMarks, ACardsMarkKeepsOffItsName) {
  struct {
    const char* name;
    bool inside;  // in the card's corner, or on its corner where the name leaves none
  } cases[] = {{"Piece", true}, {"Puzzle Piece", true}, {"Bowl With Liquid", false}};
  for (const auto& c : cases) {
    LevelData d;
    // The name is given twice because an item alone in its name gets no mark; the two rules below
    // then send the pair apart.
    d.strInventoryObject = {"", c.name, c.name};
    d.dropRules = {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom2", 2, "i2_hit", "zm2_mc")};
    // There is no screen and no clip here, so the drawing also has to manage when the places
    // themselves have no art.
    J doc = J::parse(R"({"symbols": {"slot": {"size": [84, 40], "frames": 2, "shape": "rect"}, "gameMc": {"screens": {}}}})");
    drawPlaceMarks(doc, d);
    const J& mark = doc["symbols"]["slot"]["parts"]["placeMark1"];
    EXPECT_EQ(mark["at"][0].get<double>() > 0, c.inside) << c.name;
    // A mark may be drawn smaller to fit beside a name, but not below 0.7. With a side of 10 at
    // full scale, that is 7 units on a card 84 wide.
    EXPECT_GE(mark["scale"].get<double>(), 0.7) << c.name;
  }
}

// An item a tap opens: a lens in its card's top right corner, clear of the
// name where the name leaves room, and of the place mark in the other one.
TEST(PlaceMarks, ACardsLensKeepsOffItsNameAndItsMark) {
  struct {
    const char* name;
    bool inside;  // in the card's corner, or on its corner where the name leaves none
  } cases[] = {{"Cloth", true}, {"Puzzle Piece", true}, {"Bowl With Liquid", false}};
  for (const auto& c : cases) {
    LevelData d;
    d.strInventoryObject = {"", c.name, c.name, "Key"};
    d.dropRules = {itemUse("zoom1", 1, "i1_hit", "zm1_mc"), itemUse("zoom2", 2, "i2_hit", "zm2_mc")};
    // Item 1 is both dropped and looked at, item 2 only dropped, and item 3 only looked at. Its
    // card must have a lens though its name, shared with no other, gives it no mark.
    d.inspect = {{1, 1}, {3, 2}};
    J doc = J::parse(R"({"symbols": {"slot": {"size": [84, 40], "frames": 3, "shape": "rect"}, "gameMc": {"screens": {}}}})");
    drawPlaceMarks(doc, d);
    const J& parts = doc["symbols"]["slot"]["parts"];
    EXPECT_FALSE(parts.contains(std::string(kLensClass) + "2")) << c.name << ": only dropped, nothing to look at";
    // Asserted and not just expected, because parts is const and reading a key it lacks with [] is
    // not defined.
    ASSERT_TRUE(parts.contains(std::string(kLensClass) + "1")) << c.name;
    ASSERT_TRUE(parts.contains(std::string(kLensClass) + "3")) << "Key: looked at, though no mark";
    const J& lens = parts[std::string(kLensClass) + "1"];
    EXPECT_EQ(lens["symbol"], kLensClass);
    EXPECT_EQ(lens["on"], 1);
    ASSERT_TRUE(doc["symbols"].contains(kLensClass));
    // The lens is 10 units wide at full scale, so x + side is its right edge. On the card, that
    // edge stays under 84 and y is above 0; where the name leaves no room, the lens reaches out
    // past both the right and the top edge.
    const double x = lens["at"][0].get<double>(), y = lens["at"][1].get<double>(), side = 10 * lens["scale"].get<double>();
    EXPECT_EQ(x + side < 84, c.inside) << c.name;
    EXPECT_EQ(y > 0, c.inside) << c.name;
    EXPECT_GE(side, 7.0) << c.name;
    const J& mark = parts["placeMark1"];
    // The mark's right edge has to end before the lens begins, also where both reach out over
    // their corners.
    EXPECT_GT(x, mark["at"][0].get<double>() + 10 * mark["scale"].get<double>()) << c.name << ": the mark keeps its corner";
  }
}

// The levels' own groups: every card of a marked group has its mark, and its
// place carries it.
TEST(PlaceMarks, TheLevelsMarkedPlacesCarryTheirCardsMarks) {
  // Collects the level and item name of each marked card, for the check after the loop.
  std::set<std::pair<int, std::string>> marked;
  for (int n = 1; n <= 31; ++n) {
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const LevelData d = levels::makeLevel(n)->data;
    const J& s = package.source["symbols"];
    const PlaceMarks m = placeMarks(d);
    // Gives "" where the part is absent, null or has no symbol. No mark's class is empty, so each
    // of these counts as not carrying the mark.
    auto markIn = [](const J& parts, const std::string& name) {
      auto p = parts.find(name);
      return p != parts.end() && p->is_object() ? p->value("symbol", std::string()) : std::string();
    };
    for (const auto& [id, k] : m.items) {
      SCOPED_TRACE("level " + std::to_string(n) + " item " + std::to_string(id));
      marked.insert({n, itemName(d, id)});
      // Numbered by place, where the card's part on the next line is numbered by item.
      const std::string cls = "placeMark" + std::to_string(k);
      const J& card = s["slot"]["parts"]["placeMark" + std::to_string(id)];
      EXPECT_EQ(card["symbol"], cls);
      EXPECT_GE(card["scale"].get<double>(), 0.7) << "a mark that reads beside " << itemName(d, id);
      // Its cards to take, in close-ups and windows, carry the mark too.
      const std::string obj = "obj" + std::to_string(id);
      auto eachCard = [&](const J& parts, const std::string& where) {
        auto c = parts.find(obj);
        // Only a part labelled "Take" is a card to take. Another part of that name is passed over,
        // and an item with no such card at all is no failure.
        if (c == parts.end() || !c->is_object() || c->value("label", std::string()) != "Take") return;
        EXPECT_EQ(c->contains("parts") ? markIn((*c)["parts"], "placeMark") : "", cls) << where << "/" << obj;
      };
      for (const auto& [cls2, sym] : s.items())
        if ((cls2.rfind("zm", 0) == 0 || cls2.rfind("in", 0) == 0) && sym.is_object() && sym.contains("parts"))
          eachCard(sym["parts"], cls2);
      for (const auto& [label, screen] : s["gameMc"]["screens"].items())
        if (screen.contains("parts")) eachCard(screen["parts"], label);
      const MarkedPlace& p = m.places[static_cast<size_t>(k)];
      // A place without a clip, as the tap in the bag is, has nothing in the scene that could
      // carry a mark.
      if (p.clip.empty()) continue;
      bool carried = false;
      // The mark can be in one of three spots, and one is enough: over a slot's fill, in a clip
      // that takes items in turn, or on the close-up's screen for a clip dropped on as a whole.
      // Screens whose label starts with "main" are left out of the last.
      for (const auto& slot : p.slots) carried = carried || markIn(s[p.clip]["parts"], slot + "PlaceMark") == cls;
      if (p.firstFrame) carried = carried || markIn(s[p.clip]["parts"], cls) == cls;
      for (const auto& [label, screen] : s["gameMc"]["screens"].items())
        carried = carried || (label.rfind("main", 0) != 0 && markIn(screen["parts"], "placeMark") == cls);
      EXPECT_TRUE(carried) << p.clip;
    }
  }
  // The loop checks only what placeMarks marks, so it would pass if nothing were marked. These
  // pairs must be among those found; others may be there too.
  for (const auto& want : std::set<std::pair<int, std::string>>{
           {1, "Puzzle Piece"}, {7, "Puzzle piece"}, {7, "Symbol"}, {12, "Symbol"}, {2, "Cutter piece"},
           {8, "Bowl With Liquid"}, {30, "FireStick"}, {3, "key"}})
    EXPECT_TRUE(marked.count(want)) << "level " << want.first << "'s " << want.second;
}

// Every card of an item a tap in the bag opens carries the lens, and no
// other card does.
TEST(PlaceMarks, TheLevelsCardsToLookAtCarryTheLens) {
  const std::string lens = kLensClass;
  for (int n = 1; n <= 31; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const LevelData d = levels::makeLevel(n)->data;
    const J& card = package.source["symbols"]["slot"];
    std::set<int> want, drawn;
    // Only the items' ids matter here, not the windows they open.
    for (const auto& [id, window] : d.inspect) want.insert(id);
    // A card with neither a mark nor a lens may have no parts at all; drawn then stays empty and
    // must match an empty want.
    if (card.contains("parts"))
      for (const auto& [name, part] : card["parts"].items())
        if (name.rfind(lens, 0) == 0) {
          EXPECT_EQ(part["symbol"], lens) << name;
          // The digits after the lens's name are the item's id, which is also the frame its card
          // is on: a part with 3 after the name must be on frame 3.
          EXPECT_EQ(part["on"], std::atoi(name.c_str() + lens.size())) << name;
          drawn.insert(std::atoi(name.c_str() + lens.size()));
        }
    // Equal sets rule out both a card to look at without its lens and a lens on a card that opens
    // nothing.
    EXPECT_EQ(drawn, want);
    // The lens's own symbol is asked for only where some card shows it.
    if (!want.empty()) EXPECT_TRUE(package.source["symbols"].contains(lens));
  }
}

}  // namespace
