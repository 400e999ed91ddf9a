// Every room, close-up and window of every level, as its package draws it,
// held to what a newcomer needs to play from the screen: one card for one
// thing, spots named for their things and laid out on the wall, close-ups
// that show their thing large in their middle, windows never left empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "level_runtime/view_texts.h"
#include "levels/registry.h"
#include "levels/tests/part_names.h"
#include "platform/sdl/renderer.h"
#include "tests/support/level_art.h"

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::FrameDrawing;
using platform::Rect;

// The room: below the band of buttons, left of the HUD, above the inventory;
// its floor starts at kFloorTop.
constexpr double kRoomW = 636, kRoomTop = 36, kRoomBottom = 330, kFloorTop = 234;
// The gap the layout keeps between two things it places.
constexpr double kApart = 8;

struct Screen {
  std::shared_ptr<Clip> game;
  FrameDrawing drawing;
};

platform::FontCache& fonts() {
  static platform::FontCache f;
  return f;
}

std::optional<Screen> screenAt(int level, const std::string& label) {
  auto lib = testing_support::levelLibrary(level);
  if (!lib) return std::nullopt;
  auto game = std::dynamic_pointer_cast<Clip>(lib->instantiate("gameMc"));
  if (!game || !game->gotoAndStop(label)) return std::nullopt;
  return Screen{game, platform::describeTree(*game, 800, 480, 800, 480, fonts())};
}

void redraw(Screen& s) { s.drawing = platform::describeTree(*s.game, 800, 480, 800, 480, fonts()); }

// The part of the screen (a child of gameMc) that o belongs to.
const DisplayObject* topOf(const DisplayObject* o, const DisplayObject* game) {
  while (o && o->parent() != game) o = o->parent();
  return o;
}
bool inside(const DisplayObject* o, const DisplayObject* holder) {
  for (; o; o = o->parent())
    if (o == holder) return true;
  return false;
}
bool inRoom(const Rect& b) {
  return b.x >= -0.5 && b.x + b.width <= kRoomW + 0.5 && b.y >= kRoomTop - 0.5 && b.y + b.height <= kRoomBottom + 0.5;
}
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
using levels_test::numbered;
// A spot named for a mechanism or a vague action, not for its thing:
// "Buttons", "Two buttons", "Button row", "Look", "Floor", "Symbol slots".
bool vagueName(const std::string& name) {
  const auto w = levels_test::wordsOf(lower(name));
  if (w.size() == 1) return w[0] == "buttons" || w[0] == "look" || w[0] == "floor";
  if (w.size() != 2) return false;
  static const std::set<std::string> slotted{"symbol", "stone", "bone", "star"};
  return w[1] == "buttons" || (w[0] == "button" && (w[1] == "row" || w[1] == "grid")) ||
         (slotted.count(w[0]) && (w[1] == "slot" || w[1] == "slots"));
}
// A text that says what to do there.
bool saysWhatToDo(const std::string& text) {
  static const std::set<std::string> verbs{"tap", "drop", "drag", "find"};
  const auto w = levels_test::wordsOf(lower(text));
  return std::any_of(w.begin(), w.end(), [](const std::string& x) { return verbs.count(x) > 0; });
}
const DisplayObject* child(const Screen& s, const std::string& name) {
  for (const auto& c : s.game->children())
    if (c->name == name && c->visible) return c.get();
  return nullptr;
}
// The box a part's own shape is drawn in, if it draws one.
std::optional<Rect> ownFill(const Screen& s, const DisplayObject* o) {
  for (const auto& f : s.drawing.fills)
    if (f.owner == o) return f.box;
  return std::nullopt;
}
bool within(const Rect& in, const Rect& out) {
  return in.x >= out.x - 0.5 && in.y >= out.y - 0.5 && in.x + in.width <= out.x + out.width + 0.5 &&
         in.y + in.height <= out.y + out.height + 0.5;
}
// The lines a player reads on a part of the room: a spot's name comes first.
std::vector<const FrameDrawing::Text*> textsOf(const Screen& s, const DisplayObject* top) {
  std::vector<const FrameDrawing::Text*> out;
  for (const auto& t : s.drawing.texts)
    if (topOf(t.owner, s.game.get()) == top && !t.text.empty()) out.push_back(&t);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->box.y < b->box.y; });
  return out;
}

// The numbers a text gives as a code, those after its last colon: "Safe in
// Room 2: 3 9 8" gives 3 9 8, "The chest begins 6 4 10" gives 6 4 10.
std::vector<std::string> codeIn(const std::string& text) {
  const size_t colon = text.rfind(':');
  std::vector<std::string> out;
  for (const auto& w : levels_test::wordsOf(colon == std::string::npos ? text : text.substr(colon + 1)))
    if (std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c); })) out.push_back(w);
  return out;
}
// Whether a text's code is a later share ("... then 8 2 5", ". . 4 4").
bool laterShare(const std::string& text) {
  const size_t colon = text.rfind(':');
  std::string rest = lower(colon == std::string::npos ? text : text.substr(colon + 1));
  rest.erase(0, rest.find_first_not_of(' '));
  return rest.rfind("then", 0) == 0 || rest.rfind(".", 0) == 0;
}
// Whether b says again what a says, two numbers or more: the same code,
// or the share of it a gives where a says it lies (first, or last).
bool repeatsCode(const std::string& a, const std::string& b) {
  const auto x = codeIn(a), y = codeIn(b);
  if (x.size() < 2 || x.size() > y.size()) return false;
  if (x == y) return laterShare(a) == laterShare(b);
  if (laterShare(a)) return !laterShare(b) && std::equal(x.rbegin(), x.rend(), y.rbegin());
  return !laterShare(b) && std::equal(x.begin(), x.end(), y.begin());
}

// A note that only says it holds a clue ("A note with a clue") gives nothing
// to match to a lock.
bool promisesAClue(const std::string& text) {
  const std::string t = lower(text);
  return t.size() >= 11 && t.compare(t.size() - 11, 11, "with a clue") == 0;
}

int scenesOf(const level_runtime::LevelData& d) { return std::max(1, d.frames.scenes); }

// Each room of each level as its package draws it, named for the messages,
// with the level's tables.
template <typename Room>
void eachRoomOf(Room&& room) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    for (int sc = 1; sc <= scenesOf(level->data); ++sc)
      if (auto s = screenAt(n, "main" + std::to_string(sc)))
        room("level " + std::to_string(n) + " main" + std::to_string(sc), level->data, *s);
  }
}

template <typename Room>
void eachRoom(Room&& room) {
  eachRoomOf([&](const std::string& where, const level_runtime::LevelData&, Screen& s) { room(where, s); });
}

TEST(RoomLook, OneCardForOneThingAndSpotsNamedOnceOnTheWall) {
  eachRoom([](const std::string& where, Screen& room) {
    Screen* s = &room;
    std::map<std::string, std::set<std::string>> shownBy;  // a name -> the parts showing it
    std::map<std::string, std::string> spotNamed;          // a spot's name -> the spot
    std::vector<Rect> spots, things;
    for (const auto& c : s->game->children())
      if (c->visible && numbered(c->name, "obj"))
        if (const auto box = ownFill(*s, c.get())) things.push_back(*box);
    for (const auto& c : s->game->children()) {
      if (!c->visible) continue;
      const auto box = ownFill(*s, c.get());
      const bool spot = numbered(c->name, "zoom"), card = numbered(c->name, "obj");
      if (!box || !inRoom(*box) || numbered(c->name, "zm", "_mc")) continue;
      const auto texts = textsOf(*s, c.get());
      if (!texts.empty()) shownBy[lower(texts.front()->text)].insert(c->name);
      if (spot) {
        spots.push_back(*box);
        // On the wall, or wholly on the floor with the thing it holds lying there.
        if (box->y >= kFloorTop - 0.5)
          EXPECT_TRUE(std::any_of(things.begin(), things.end(), [&](const Rect& t) {
            return box->contains({t.x + t.width / 2, t.y + t.height / 2});
          })) << where << " " << c->name << " lies on the floor with nothing in it";
        else
          EXPECT_LE(box->y + box->height, kFloorTop + 0.5) << where << " " << c->name << " hangs over the floor's edge";
        EXPECT_FALSE(texts.empty()) << where << " " << c->name << " says nothing";
        if (texts.empty()) continue;
        const std::string name = texts.front()->text;
        EXPECT_FALSE(vagueName(name))
            << where << " " << c->name << " is named for a mechanism: " << name;
        for (const auto* t : texts)
          EXPECT_FALSE(t->text == "Buttons" || t->text == "Look" || t->text == "Slots")
              << where << " " << c->name << " says only its mechanism: " << t->text;
        auto [at, fresh] = spotNamed.emplace(lower(name), c->name);
        EXPECT_TRUE(fresh) << where << ": " << at->second << " and " << c->name << " are both " << name;
      }
      if (card && texts.empty()) {
        bool inSpot = false;
        for (const auto& o : s->game->children())
          if (o->visible && numbered(o->name, "zoom"))
            if (auto spotBox = ownFill(*s, o.get())) inSpot = inSpot || within(*box, *spotBox);
        EXPECT_TRUE(inSpot) << where << " " << c->name << " is a blank card";
      }
    }
    for (const auto& [name, parts] : shownBy) {
      std::string list;
      for (const auto& p : parts) list += " " + p;
      EXPECT_EQ(parts.size(), 1u) << where << ": \"" << name << "\" is shown on" << list;
    }
    for (size_t i = 0; i < spots.size(); ++i)
      for (size_t j = i + 1; j < spots.size(); ++j)
        EXPECT_FALSE(spots[i].intersects(spots[j])) << where << ": two spots overlap";
  });
}

// What a part draws in the room, over all its own parts.
std::optional<Rect> drawnBox(const Screen& s, const DisplayObject* part) {
  std::optional<Rect> all;
  auto add = [&](const Rect& r) { all = all ? all->united(r) : r; };
  for (const auto& f : s.drawing.fills)
    if (inside(f.owner, part) && inRoom(f.box)) add(f.box);
  for (const auto& t : s.drawing.texts)
    if (inside(t.owner, part) && inRoom(t.box) && !t.text.empty()) add(t.box);
  return all;
}

// A room draws each spot's thing once: a close-up's copy lies in the card of
// the spot that opens that close-up (inside it, hung under it no wider, or
// beside it), and no other part of the room says the spot's name.
TEST(RoomLook, EachCopyIsDrawnInItsOwnSpotAndNoPartRepeatsASpotsName) {
  eachRoom([](const std::string& where, Screen& room) {
    Screen* s = &room;
    std::map<std::string, const DisplayObject*> spotNamed;  // a spot's name -> the spot
    for (const auto& c : s->game->children()) {
      if (!c->visible || !numbered(c->name, "zoom")) continue;
      const auto texts = textsOf(*s, c.get());
      if (!texts.empty()) spotNamed.emplace(lower(texts.front()->text), c.get());
    }
    for (const auto& c : s->game->children()) {
      if (!c->visible || !numbered(c->name, "zm", "_mc")) continue;
      const auto copy = drawnBox(*s, c.get());
      const DisplayObject* spot = child(*s, "zoom" + c->name.substr(2, c->name.size() - 5));
      if (!copy || !spot) continue;
      const auto card = ownFill(*s, spot);
      ASSERT_TRUE(card) << where << " " << spot->name << " draws no card";
      const bool in = within(*copy, *card);
      // Hung under it: in its column, nearer to it than the layout keeps two things apart.
      const double below = copy->y - (card->y + card->height);
      const bool hung = below >= -0.5 && below < kApart && copy->x >= card->x - 0.5 &&
                        copy->x + copy->width <= card->x + card->width + 0.5;
      // Or beside it, where a room is short of height: right of it, level with it.
      const double right = copy->x - (card->x + card->width), middle = copy->y + copy->height / 2;
      const bool beside = right >= -0.5 && right < kApart && middle >= card->y && middle <= card->y + card->height;
      EXPECT_TRUE(in || hung || beside) << where << ": " << c->name << " is drawn outside its spot " << spot->name << " (at "
                              << copy->x << ", " << copy->y << ", the spot at " << card->x << ", " << card->y << ")";
    }
    for (const auto& t : s->drawing.texts) {
      if (!inRoom(t.box) || t.text.empty()) continue;
      const DisplayObject* top = topOf(t.owner, s->game.get());
      auto named = spotNamed.find(lower(t.text));
      if (named != spotNamed.end() && top != named->second)
        ADD_FAILURE() << where << ": " << (top ? top->name : "?") << " says \"" << t.text << "\" again, the name of "
                      << named->second->name;
    }
  });
}

// The parts a part holds, none if it holds none.
const std::vector<std::shared_ptr<DisplayObject>>& partsOf(const DisplayObject* o) {
  static const std::vector<std::shared_ptr<DisplayObject>> none;
  auto* holder = dynamic_cast<const platform::Container*>(o);
  return holder ? holder->children() : none;
}

// The copies a room hangs under its spots, with the level and close-up each
// copies ("zm8_mc" copies "zoom8").
template <typename Copy>
void eachCopy(Copy&& copy) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    for (int sc = 1; sc <= scenesOf(level->data); ++sc) {
      auto s = screenAt(n, "main" + std::to_string(sc));
      if (!s) continue;
      for (const auto& c : s->game->children())
        if (c->visible && numbered(c->name, "zm", "_mc"))
          copy("level " + std::to_string(n) + " main" + std::to_string(sc) + " " + c->name, n,
               "zoom" + c->name.substr(2, c->name.size() - 5), *s, c.get());
    }
  }
}

// A scene's copy of a close-up, once the things it hands out are taken, is
// never a bare box: it shows what is left of its thing, or nothing.
TEST(RoomLook, CopiesEmptiedOfTheirThingsAreNoBareBoxes) {
  eachCopy([](const std::string& where, int, const std::string&, Screen& s, DisplayObject* c) {
    auto* copy = dynamic_cast<Clip*>(c);
    if (!copy) return;
    copy->gotoAndStop(copy->totalFrames());
    for (const auto& k : copy->children())
      if (numbered(k->name, "obj")) k->visible = false;
    redraw(s);
    size_t boxes = 0, shown = 0;
    for (const auto& f : s.drawing.fills)
      if (inside(f.owner, copy)) (f.owner == copy || f.owner->name.rfind("clipBox", 0) == 0 ? boxes : shown) += 1;
    for (const auto& t : s.drawing.texts) shown += inside(t.owner, copy) ? 1 : 0;
    EXPECT_FALSE(boxes && !shown) << where << " is a bare box once its things are taken";
  });
}

// A room hides a lock's spot once it is done, so its copy, opened and
// emptied, says the lock's name itself ("Cabinet lock" under "Cabinet"):
// not a box of dials nobody can tell from the others.
TEST(RoomLook, CopiesOfOpenedLocksSayTheirName) {
  std::map<int, std::shared_ptr<level_runtime::Vgamecontainer>> levelsBy;
  eachCopy([&](const std::string& where, int n, const std::string& view, Screen& s, DisplayObject* c) {
    auto& level = levelsBy[n];
    if (!level) level = levels::makeLevel(n);
    auto* copy = dynamic_cast<Clip*>(c);
    const DisplayObject* spot = child(s, view);
    if (!copy || !spot || !level->data.locks.count(std::stoi(view.substr(4)))) return;
    const auto texts = textsOf(s, spot);
    if (texts.empty()) return;
    const std::string name = texts.front()->text;
    copy->gotoAndStop(copy->totalFrames());
    for (const auto& k : copy->children())
      if (numbered(k->name, "obj")) k->visible = false;
    redraw(s);
    // One drawn away once open shows nothing to tell.
    const bool drawn = std::any_of(s.drawing.fills.begin(), s.drawing.fills.end(),
                                   [&](const FrameDrawing::Fill& f) { return inside(f.owner, copy); });
    if (!drawn) return;
    const bool named = std::any_of(s.drawing.texts.begin(), s.drawing.texts.end(), [&](const FrameDrawing::Text& t) {
      return inside(t.owner, copy) && lower(t.text).find(lower(name)) != std::string::npos;
    });
    EXPECT_TRUE(named) << where << ", opened, does not say \"" << name << "\"";
  });
}

// A copy says "Tap to open" only where a tap on it is all its close-up
// asks: a close-up with buttons to press is opened by them, not by a tap.
TEST(RoomLook, CopiesSayTapToOpenOnlyWhereNoButtonOpensTheirThing) {
  eachCopy([](const std::string& where, int n, const std::string& view, const Screen& s, const DisplayObject* copy) {
    const bool cue = std::any_of(s.drawing.texts.begin(), s.drawing.texts.end(), [&](const FrameDrawing::Text& t) {
      return inside(t.owner, copy) && t.text == "Tap to open";
    });
    if (!cue) return;
    auto closeUp = screenAt(n, view);
    const DisplayObject* clip = closeUp ? child(*closeUp, copy->name) : nullptr;
    ASSERT_TRUE(clip) << where << ": no close-up " << view;
    for (const auto& k : partsOf(clip))
      EXPECT_FALSE(numbered(k->name, "q")) << where << " says \"Tap to open\", but " << view << " opens with " << k->name;
  });
}

// A thing lying in a copy, an item or a lamp, reads there or is not drawn:
// the copy is drawn too small for most of their words, and its spot names
// the thing already. Its box alone would be a blank card.
TEST(RoomLook, CopiesDrawNoBlankBoxWhereAThingLies) {
  eachCopy([](const std::string& where, int, const std::string&, const Screen& s, const DisplayObject* copy) {
    for (const auto& f : s.drawing.fills) {
      if (f.owner == copy || !inside(f.owner, copy) || !f.owner->symbol() || (f.colour >> 24) == 0) continue;
      const auto& look = f.owner->symbol()->look;
      const auto* clip = dynamic_cast<const Clip*>(f.owner);
      const size_t frame = clip ? static_cast<size_t>(clip->currentFrame()) : 1;
      const bool caption = frame >= 1 && frame <= look.frameCaptions.size() && !look.frameCaptions[frame - 1].empty();
      if (look.label.empty() && !caption) continue;
      const bool says = std::any_of(s.drawing.texts.begin(), s.drawing.texts.end(), [&](const FrameDrawing::Text& t) {
        return t.owner == f.owner && !t.text.empty();
      });
      EXPECT_TRUE(says) << where << ": " << f.owner->name << " is drawn as a blank box";
    }
  });
}

// A copy's buttons and dials lie clear of each other, as in their close-up.
TEST(RoomLook, CopiesKeepTheirButtonsApart) {
  eachCopy([](const std::string& where, int, const std::string&, const Screen& s, const DisplayObject* copy) {
    std::vector<std::pair<std::string, Rect>> keys;
    for (const auto& k : partsOf(copy))
      if (k->visible && numbered(k->name, "q"))
        if (auto box = ownFill(s, k.get())) keys.emplace_back(k->name, *box);
    for (size_t i = 0; i < keys.size(); ++i)
      for (size_t j = i + 1; j < keys.size(); ++j)
        EXPECT_FALSE(keys[i].second.intersects(keys[j].second))
            << where << ": " << keys[i].first << " and " << keys[j].first << " overlap";
  });
}

// A copy's round keys take presses, and their numbers tell one from
// another: a two-digit number reads inside its key from 13 px, where at
// the least size it spills out of it. A room with no space for a larger
// copy keeps its own, listed.
TEST(RoomLook, CopiesSetTheirRoundKeysNumbersWhereTheyRead) {
  const std::set<std::string> noSpace = {"level 1 main2 zm41_mc", "level 14 main1 zm39_mc", "level 14 main2 zm4_mc",
                                         "level 16 main2 zm28_mc", "level 30 main2 zm11_mc"};
  eachCopy([&](const std::string& where, int, const std::string&, const Screen& s, const DisplayObject* copy) {
    if (noSpace.count(where)) return;
    for (const auto& k : partsOf(copy)) {
      const platform::Symbol* sym = k->symbol();
      if (!k->visible || !numbered(k->name, "q") || !sym || sym->look.shape != platform::ShapeKind::Ellipse) continue;
      for (const auto& t : s.drawing.texts) {
        if (t.text.size() > 1 && inside(t.owner, k.get())) {
          EXPECT_GE(t.px, 13) << where << ": " << k->name << "'s \"" << t.text << "\" is set at " << t.px << " px";
        }
      }
    }
  });
}

TEST(RoomLook, CloseUpsShowTheirThingLargeInTheirMiddle) {
  const Rect room{0, kRoomTop, kRoomW, kRoomBottom - kRoomTop};
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    for (const auto& [view, scene] : level->data.backScene) {
      const std::string where = "level " + std::to_string(n) + " " + view;
      auto s = screenAt(n, view);
      if (!s || view == "zoom61" || view == "zoom62") continue;
      // Only a close-up its room has a spot for is seen.
      auto spotScene = screenAt(n, scene);
      if (!spotScene || !child(*spotScene, view)) continue;
      std::optional<Rect> all;
      for (const auto& f : s->drawing.fills) {
        const DisplayObject* top = topOf(f.owner, s->game.get());
        if (!top || !inRoom(f.box) || top->name.rfind("back", 0) == 0 || top->name == "hint_btn") continue;
        all = all ? all->united(f.box) : f.box;
      }
      EXPECT_TRUE(all) << where << " shows nothing";
      if (!all) continue;
      const double cx = all->x + all->width / 2, cy = all->y + all->height / 2;
      EXPECT_GE(all->width * all->height, 0.15 * room.width * room.height)
          << where << ": its things cover " << all->width << "x" << all->height << " of the room";
      EXPECT_LE(std::abs(cx - room.width / 2), 0.12 * room.width) << where << ": its things are off centre";
      EXPECT_LE(std::abs(cy - (room.y + room.height / 2)), 0.2 * room.height) << where << ": its things are off centre";
    }
  }
}

// Every close-up and window of a level, as its screen and the clip on it.
std::vector<std::pair<std::string, std::string>> boxesOf(const level_runtime::LevelData& d) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const auto& [view, scene] : d.backScene)
    if (numbered(view, "zoom") && view != "zoom61" && view != "zoom62")
      shown.emplace_back(view, "zm" + view.substr(4) + "_mc");
  std::set<int> windows;
  for (const auto& [item, k] : d.inspect) windows.insert(k);
  for (int k : windows) shown.emplace_back("iner" + std::to_string(k), "in" + std::to_string(k) + "_mc");
  return shown;
}

// Each frame of each close-up and window of every level: `frame` is told
// where it is and is given the screen, its clip and the frame to go to.
template <typename Frame>
void eachBoxFrame(Frame&& frame) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    for (const auto& [label, cls] : boxesOf(level->data)) {
      auto s = screenAt(n, label);
      auto* clip = s ? dynamic_cast<Clip*>(const_cast<DisplayObject*>(child(*s, cls))) : nullptr;
      if (!clip) continue;
      for (int f = 1; f <= clip->totalFrames(); ++f)
        frame("level " + std::to_string(n) + " " + label + " frame " + std::to_string(f), *s, clip, f);
    }
  }
}

// Boxes whose things the level's own art places (a grid, set spots), or
// whose own light leaves no room to move the rest.
const std::set<std::pair<int, std::string>> placedByTheLevel = {
    {2, "iner3"}, {3, "zoom26"}, {4, "iner1"}, {6, "zoom8"}, {12, "iner8"},
    {16, "zoom40"}, {24, "iner7"}, {24, "iner10"}, {26, "iner2"}, {30, "zoom11"}};

// A close-up's or a window's things lie in the middle of its box, as a
// person lays them out: what each frame shows, shut and opened, on its own,
// centred across it, and down it between the words above and below them.
TEST(RoomLook, CloseUpsAndWindowsCentreTheirThingsInTheirBox) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    for (const auto& [label, cls] : boxesOf(level->data)) {
      if (placedByTheLevel.count({n, label})) continue;
      auto s = screenAt(n, label);
      auto* clip = s ? dynamic_cast<Clip*>(const_cast<DisplayObject*>(child(*s, cls))) : nullptr;
      if (!clip) continue;
      // At rest, shut and opened: dials alone first, then beside what it
      // hands out once open.
      std::vector<int> rests{1};
      if (clip->totalFrames() > 1) rests.push_back(clip->totalFrames());
      std::optional<Rect> box;
      for (int f : rests) {
        const std::string at = "level " + std::to_string(n) + " " + label + " frame " + std::to_string(f);
        clip->gotoAndStop(f);
        redraw(*s);
        if (!box) box = ownFill(*s, clip);
        std::optional<Rect> things;
        for (const auto& fill : s->drawing.fills)
          // A turn's place mark sits on the box's corner, not among its things.
          if (fill.owner != clip && inside(fill.owner, clip) && topOf(fill.owner, clip)->name.rfind("clipBox", 0) != 0 &&
              topOf(fill.owner, clip)->name.rfind("placeMark", 0) != 0)
            things = things ? things->united(fill.box) : fill.box;
        if (!box || !things) continue;
        // The words of the box itself (its name, title, captions, tag) shown
        // with its things bound the room they have.
        double top = box->y, bottom = box->y + box->height;
        for (const auto& t : s->drawing.texts) {
          if (t.text.empty() || !inside(t.owner, clip) || ownFill(*s, topOf(t.owner, clip))) continue;
          if (t.box.y + t.box.height <= things->y + 0.5) top = std::max(top, t.box.y + t.box.height);
          else if (t.box.y >= things->y + things->height - 0.5) bottom = std::min(bottom, t.box.y);
        }
        const double acrossBy = things->x + things->width / 2 - (box->x + box->width / 2);
        const double downBy = things->y + things->height / 2 - (top + bottom) / 2;
        EXPECT_LE(std::abs(acrossBy), 0.04 * box->width + 4)
            << at << ": its things lie " << acrossBy << " px off the middle of its " << box->width << " px width";
        EXPECT_LE(std::abs(downBy), 0.06 * (bottom - top) + 4)
            << at << ": its things lie " << downBy << " px off the middle of the " << bottom - top << " px its words leave";
      }
    }
  }
}

// A clip's own box and the words inside it, where nothing else is drawn
// inside it; no box where something is.
std::pair<std::optional<Rect>, std::vector<const FrameDrawing::Text*>> onlyWords(const Screen& s, const Clip* clip) {
  std::vector<const FrameDrawing::Text*> words;
  const bool things = std::any_of(s.drawing.fills.begin(), s.drawing.fills.end(), [&](const auto& fill) {
    return fill.owner != clip && inside(fill.owner, clip);
  });
  if (things) return {std::nullopt, words};
  for (const auto& t : s.drawing.texts)
    if (!t.text.empty() && inside(t.owner, clip)) words.push_back(&t);
  return {ownFill(s, clip), words};
}

// A close-up's or a window's frame whose only words are one caption, with
// nothing drawn under it, sets the caption in the middle of its box, not
// above the bare row its hidden name tag leaves ("Empty branch").
TEST(RoomLook, CloseUpsAndWindowsSetALoneCaptionInTheirMiddle) {
  eachBoxFrame([](const std::string& where, Screen& s, Clip* clip, int f) {
    clip->gotoAndStop(f);
    redraw(s);
    const auto [box, words] = onlyWords(s, clip);
    // A caption, not the name tag its box keeps in its bottom row.
    if (!box || words.size() != 1 || words.front()->owner->name.rfind("clipCaption", 0) != 0) return;
    const Rect& t = words.front()->box;
    const std::string at = where + " \"" + words.front()->text + "\"";
    const double acrossBy = t.x + t.width / 2 - (box->x + box->width / 2);
    const double downBy = t.y + t.height / 2 - (box->y + box->height / 2);
    EXPECT_LE(std::abs(acrossBy), 0.04 * box->width + 4)
        << at << " lies " << acrossBy << " px off the middle of its " << box->width << " px box";
    EXPECT_LE(std::abs(downBy), 0.06 * box->height + 4)
        << at << " lies " << downBy << " px off the middle of its " << box->height << " px box";
  });
}

// A window's last frame says what came of it under the things it hands out:
// once they are taken, that outcome line alone lies in the middle of the
// box top to bottom, not in its bottom row under the room they took.
TEST(RoomLook, AWindowsLoneOutcomeLineLiesInItsMiddle) {
  eachBoxFrame([](const std::string& where, Screen& s, Clip* clip, int f) {
    if (f < 2 || f != clip->totalFrames()) return;
    clip->gotoAndStop(f);
    for (const auto& c : clip->children())
      if (numbered(c->name, "obj")) c->visible = false;
    redraw(s);
    const auto [box, words] = onlyWords(s, clip);
    if (!box || words.size() != 1 || words.front()->owner->name != "doneLine") return;
    const Rect& t = words.front()->box;
    const double downBy = t.y + t.height / 2 - (box->y + box->height / 2);
    EXPECT_LE(std::abs(downBy), 0.06 * box->height + 4)
        << where << " \"" << words.front()->text << "\" lies " << downBy << " px off the middle of its "
        << box->height << " px box";
  });
}

// A window draws what is held once: the stand-in for the held item only
// where nothing of the level's own shows it.
TEST(RoomLook, WindowsDrawWhatIsHeldOnce) {
  for (int n = 1; n <= 31; ++n) {
    auto lib = testing_support::levelLibrary(n);
    ASSERT_TRUE(lib) << n;
    auto game = std::dynamic_pointer_cast<Clip>(lib->instantiate("gameMc"));
    ASSERT_TRUE(game) << n;
    for (int k = 1; k < 100; ++k) {
      const std::string label = "iner" + std::to_string(k);
      if (!game->hasLabel(label)) continue;
      auto s = screenAt(n, label);
      ASSERT_TRUE(s) << n << " " << label;
      const DisplayObject* held = child(*s, "heldItem");
      if (!held) continue;
      for (const auto& fill : s->drawing.fills) {
        const DisplayObject* top = topOf(fill.owner, s->game.get());
        if (!top || top == held || !inRoom(fill.box) || top->name.rfind("back", 0) == 0 || top->name == "hint_btn")
          continue;
        ADD_FAILURE() << "level " << n << " " << label << " draws the held item beside " << top->name;
      }
    }
  }
}

// Each window's frames at rest, shut and opened with what it hands out
// still there: `frame` is told where it is and given the screen and clip (a
// window with no clip of its own, only a paper, is given none, once, where
// `clipless` asks for it).
template <typename Frame>
void eachWindowRest(Frame&& frame, bool placedToo = true, bool clipless = false) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    std::set<int> windows;
    for (const auto& [item, k] : level->data.inspect) windows.insert(k);
    for (int k : windows) {
      const std::string label = "iner" + std::to_string(k);
      if (!placedToo && placedByTheLevel.count({n, label})) continue;
      auto s = screenAt(n, label);
      auto* clip = s ? dynamic_cast<Clip*>(const_cast<DisplayObject*>(child(*s, "in" + std::to_string(k) + "_mc"))) : nullptr;
      if (!s || (!clip && !clipless)) continue;
      std::vector<int> rests{1};
      if (clip && clip->totalFrames() > 1) rests.push_back(clip->totalFrames());
      for (int f : rests) {
        if (clip) {
          clip->gotoAndStop(f);
          redraw(*s);
        }
        frame("level " + std::to_string(n) + " " + label + " frame " + std::to_string(f), *s, clip);
      }
    }
  }
}

// A window's thing, its clip or its paper, lies in the middle of the room,
// shut and opened, not at the top of it with the lower half left bare.
TEST(RoomLook, WindowsCentreTheirThingInTheRoom) {
  eachWindowRest([](const std::string& at, Screen& s, Clip*) {
    std::optional<Rect> thing;
    for (const auto& fill : s.drawing.fills) {
      const DisplayObject* top = topOf(fill.owner, s.game.get());
      if (!top || !inRoom(fill.box) || top->name.rfind("back", 0) == 0 || top->name == "hint_btn") continue;
      thing = thing ? thing->united(fill.box) : fill.box;
    }
    if (!thing) return;
    const double acrossBy = thing->x + thing->width / 2 - kRoomW / 2;
    const double downBy = thing->y + thing->height / 2 - (kRoomTop + kRoomBottom) / 2;
    EXPECT_LE(std::abs(acrossBy), 0.04 * kRoomW + 4)
        << at << ": its thing lies " << acrossBy << " px off the middle of the room's width";
    EXPECT_LE(std::abs(downBy), 0.06 * (kRoomBottom - kRoomTop) + 4)
        << at << ": its thing lies " << downBy << " px off the middle of the room's height";
  }, true, true);
}

// A close-up says each code once: a note that gives it in the level's words
// does not give it again under them.
TEST(RoomLook, CloseUpsPrintACodeOnce) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    for (const auto& [view, scene] : level->data.backScene) {
      auto s = screenAt(n, view);
      if (!s || view == "zoom61" || view == "zoom62") continue;
      std::vector<std::string> read;
      for (const auto& t : s->drawing.texts)
        if (inRoom(t.box) && !t.text.empty()) read.push_back(t.text);
      for (size_t i = 0; i < read.size(); ++i)
        for (size_t j = 0; j < read.size(); ++j)
          EXPECT_FALSE(i != j && repeatsCode(read[i], read[j]) && (i < j || !repeatsCode(read[j], read[i])))
              << "level " << n << " " << view << " prints its code twice: \"" << read[i] << "\" and \"" << read[j]
              << "\"";
      for (const std::string& t : read) EXPECT_FALSE(promisesAClue(t)) << "level " << n << " " << view << ": \"" << t << "\"";
    }
  }
}

// A close-up that takes things from the bag says so in its band.
TEST(RoomLook, CloseUpsThatTakeItemsSayWhatToDo) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    std::set<std::string> views;
    for (const auto& r : level->data.dropRules)
      if (r.view.rfind("zoom", 0) == 0) views.insert(r.view);
    for (const std::string& view : views) {
      auto s = screenAt(n, view);
      if (!s) continue;
      std::string band;
      for (const auto& t : s->drawing.texts)
        if (t.owner->name == "screenTitle") band = t.text;
      EXPECT_TRUE(saysWhatToDo(band)) << "level " << n << " " << view << " takes items but its band says \"" << band
                                      << "\"";
    }
  }
}

// A spot and a close-up that take things from the bag name each thing they
// take, as the bag names it; one that takes them in turn names the first.
TEST(RoomLook, SpotsAndCloseUpsThatTakeItemsNameEachOne) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    const auto& d = level->data;
    std::map<int, std::vector<std::string>> wanted;  // view -> the names it must show
    for (const auto& r : d.dropRules) {
      if (!numbered(r.view, "zoom")) continue;
      const int v = std::atoi(r.view.c_str() + 4);
      const std::string name = level_runtime::itemName(d, r.item);
      auto view = d.views.find(v);
      if (view != d.views.end() && view->second.form == level_runtime::ViewSpec::Form::Staged &&
          (view->second.stages.empty() || view->second.stages.front().second != r.hitFlag))
        continue;
      auto& names = wanted[v];
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const auto& [v, names] : wanted) {
      const std::string view = "zoom" + std::to_string(v);
      std::string band, spot;
      if (auto s = screenAt(n, view))
        for (const auto& t : s->drawing.texts)
          if (t.owner->name == "screenTitle") band = t.text;
      if (auto back = d.backScene.find(view); back != d.backScene.end())
        if (auto room = screenAt(n, back->second))
          if (const DisplayObject* part = child(*room, view))
            for (const auto* t : textsOf(*room, part)) spot += t->text + " / ";
      for (const std::string& name : names) {
        EXPECT_NE(lower(band).find(lower(name)), std::string::npos)
            << "level " << n << " " << view << ": the band \"" << band << "\" does not name the " << name;
        if (!spot.empty()) {
          EXPECT_NE(lower(spot).find(lower(name)), std::string::npos)
              << "level " << n << " " << view << ": the spot \"" << spot << "\" does not name the " << name;
        }
      }
    }
  }
}

TEST(RoomLook, WindowsShowWhatToDoAndWhatCameOfItNeverEmptyNorTwice) {
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level) << n;
    const auto& d = level->data;
    std::set<int> windows;
    for (const auto& [item, k] : d.inspect) windows.insert(k);
    for (int k : windows) {
      const std::string label = "iner" + std::to_string(k), where = "level " + std::to_string(n) + " " + label;
      auto s = screenAt(n, label);
      if (!s) continue;
      std::string held;
      for (const auto& t : s->drawing.texts)
        if (t.owner->name == "screenTitle" && t.text.rfind("A closer look: ", 0) == 0) held = t.text.substr(15);
      auto* clip = dynamic_cast<Clip*>(const_cast<DisplayObject*>(child(*s, "in" + std::to_string(k) + "_mc")));
      const bool acts = d.combineWindows.count(k) ||
                        (d.innerWindows.count(k) && d.innerWindows.at(k) == level_runtime::InnerForm::Wiring);
      std::vector<int> rests{1};
      if (clip && clip->totalFrames() > 1) rests.push_back(clip->totalFrames());
      for (int f : rests) {
        const std::string at = where + " frame " + std::to_string(f);
        if (clip) {
          clip->gotoAndStop(f);
          // What it hands out has been taken.
          for (const auto& c : clip->children())
            if (numbered(c->name, "obj")) c->visible = false;
          redraw(*s);
        }
        std::vector<std::string> read;
        for (const auto& t : s->drawing.texts)
          if (inRoom(t.box) && !t.text.empty()) read.push_back(t.text);
        EXPECT_FALSE(read.empty()) << at << " is an empty box";
        for (const std::string& t : read) EXPECT_FALSE(promisesAClue(t)) << at << ": \"" << t << "\"";
        // A code once: no text says again what another says.
        for (size_t i = 0; i < read.size(); ++i)
          for (size_t j = 0; j < read.size(); ++j)
            EXPECT_FALSE(i != j && repeatsCode(read[i], read[j]) && (i < j || !repeatsCode(read[j], read[i])))
                << at << " prints its code twice: \"" << read[i] << "\" and \"" << read[j] << "\"";
        // One thing to do on opening: a tap cue beside words that say what
        // moves the window on would promise a tap that does nothing.
        if (f == 1) {
          std::vector<std::string> cues;
          for (const std::string& t : read)
            if (saysWhatToDo(t)) cues.push_back(t);
          EXPECT_LE(cues.size(), 1u) << at << " asks two things at once: \"" << (cues.empty() ? "" : cues.front())
                                     << "\" and \"" << cues.back() << "\"";
        }
        if (f == 1 && acts) {
          bool cue = false;
          for (const std::string& t : read) cue = cue || saysWhatToDo(t);
          EXPECT_TRUE(cue) << at << " opens on a bare title: what is there to do?";
        }
        // What to drop on it is said once, in one form.
        std::vector<std::string> drops;
        for (const std::string& t : read) {
          const auto w = levels_test::wordsOf(lower(t));
          if (std::find(w.begin(), w.end(), "drop") != w.end() || std::find(w.begin(), w.end(), "use") != w.end())
            drops.push_back(t);
        }
        EXPECT_LE(drops.size(), 1u) << at << " says what to drop on it twice: \"" << (drops.empty() ? "" : drops[0])
                                    << "\" and \"" << (drops.size() > 1 ? drops[1] : "") << "\"";
        if (!held.empty()) {
          for (const std::string& t : read)
            EXPECT_NE(t, "Drop the " + held + " on it") << at << ": the window asks for its own item";
        }
        // Done, a window things are dropped in says what came of it, not
        // only what went in: its slots, filled, tell nothing new.
        const bool takesDrops = std::any_of(d.dropRules.begin(), d.dropRules.end(),
                                            [&](const level_runtime::DropRule& r) { return r.view == label; });
        if (clip && f > 1 && takesDrops) {
          auto ofSlot = [&](const DisplayObject* owner) {
            for (const auto& c : clip->children())
              if ((numbered(c->name, "i") || c->name.find("Slot") != std::string::npos) && inside(owner, c.get()))
                return true;
            return false;
          };
          bool told = false;
          for (const auto& t : s->drawing.texts)
            told = told || (inRoom(t.box) && !t.text.empty() && inside(t.owner, clip) && !ofSlot(t.owner));
          EXPECT_TRUE(told) << at << " shows only what went in";
        }
        // Each piece it shows says what it carries, if only that it is a piece.
        if (clip)
          for (const auto& piece : clip->children()) {
            if (!piece->visible || !numbered(piece->name, "i") || !ownFill(*s, piece.get())) continue;
            const bool says = std::any_of(s->drawing.texts.begin(), s->drawing.texts.end(),
                                          [&](const auto& t) { return inside(t.owner, piece.get()) && !t.text.empty(); });
            EXPECT_TRUE(says) << at << ": its piece " << piece->name << " is a blank card";
          }
        // A window's own words keep off its things.
        if (clip)
          for (const auto& t : s->drawing.texts) {
            if (t.owner != clip) continue;
            for (const auto& fill : s->drawing.fills)
              if (fill.owner != clip && inside(fill.owner, clip) && fill.owner->visible) {
                EXPECT_FALSE(t.box.intersects(fill.box)) << at << ": \"" << t.text << "\" is drawn over " << fill.owner->name;
              }
          }
      }
    }
  }
}

// A window's box shows the thing it is about: a thing drawn in it, or its
// own name on the box, never only a caption ("Drop the Key on it") in a
// bare box.
TEST(RoomLook, WindowsShowTheirThingNotOnlyACaption) {
  eachWindowRest([](const std::string& at, Screen& s, Clip* clip) {
    const auto box = ownFill(s, clip);
    if (!box) return;
    const bool drawn = std::any_of(s.drawing.fills.begin(), s.drawing.fills.end(), [&](const auto& fill) {
      return fill.owner != clip && inside(fill.owner, clip);
    });
    std::vector<std::string> words;
    bool named = false;
    for (const auto& t : s.drawing.texts) {
      if (t.text.empty() || !inside(t.owner, clip)) continue;
      words.push_back(t.text);
      named = named || t.owner == clip;
    }
    EXPECT_TRUE(drawn || named || words.empty())
        << at << " shows only \"" << (words.empty() ? "" : words.front()) << "\" in a bare box";
  });
}

// A row of words a window sets centred lies in the middle of its box, not
// in a row narrower than the box that a later line widened.
TEST(RoomLook, WindowsCentreTheirRowsOfWords) {
  eachWindowRest([](const std::string& at, Screen& s, Clip* clip) {
    const auto box = ownFill(s, clip);
    if (!box) return;
    for (const auto& t : s.drawing.texts) {
      if (t.text.empty() || !inside(t.owner, clip) || t.owner == clip || ownFill(s, t.owner)) continue;
      const std::string& name = t.owner->name;
      const bool row = name == "dropCue" || name == "doneLine" || name == "titleLine" || name.rfind("captionLine", 0) == 0;
      if (!row) continue;
      const double acrossBy = t.box.x + t.box.width / 2 - (box->x + box->width / 2);
      EXPECT_LE(std::abs(acrossBy), 0.04 * box->width + 4)
          << at << ": \"" << t.text << "\" lies " << acrossBy << " px off the middle of its " << box->width << " px box";
    }
  });
}

// A window's things, each row of them, lie centred across its box: a short
// last row of clue pieces is not left against the box's left edge.
TEST(RoomLook, WindowsCentreEachRowOfTheirThings) {
  eachWindowRest([](const std::string& at, Screen& s, Clip* clip) {
    const auto box = ownFill(s, clip);
    if (!box) return;
    std::map<int, Rect> rows;
    for (const auto& fill : s.drawing.fills) {
      if (fill.owner == clip || !inside(fill.owner, clip) || fill.owner->parent() != clip) continue;
      const int y = static_cast<int>(std::lround(fill.box.y));
      rows[y] = rows.count(y) ? rows[y].united(fill.box) : fill.box;
    }
    if (rows.size() < 2) return;
    for (const auto& [y, r] : rows) {
      const double acrossBy = r.x + r.width / 2 - (box->x + box->width / 2);
      EXPECT_LE(std::abs(acrossBy), 0.04 * box->width + 4)
          << at << ": its row of things at y " << y << " lies " << acrossBy << " px off the middle of its box";
    }
  }, false);
}

// A spot's name reads as a thing's name, as every card writes it: a capital
// first ("key" beside "Key" reads as a slip), never the bare "Lock" its
// mechanism is; and a clue that names a room's lock finds one lock there, so
// no lock's name is the last word of another's ("Lock" beside "Door lock").
TEST(RoomLook, SpotsAreNamedAsThingsAndLocksApart) {
  eachRoomOf([](const std::string& where, const level_runtime::LevelData& d, Screen& room) {
    std::vector<std::pair<std::string, std::string>> locks;  // name, spot
    for (const auto& c : room.game->children()) {
      if (!c->visible || !numbered(c->name, "zoom")) continue;
      const auto texts = textsOf(room, c.get());
      if (texts.empty()) continue;
      const std::string name = texts.front()->text;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << where << " " << c->name << " is named \"" << name << "\"";
      EXPECT_FALSE(lower(name) == "lock" || lower(name) == "code lock") << where << " " << c->name << " is named for its mechanism";
      const int v = std::stoi(c->name.substr(4));
      if (d.locks.count(v) || d.sequences.count(v)) locks.emplace_back(lower(name), c->name);
    }
    for (const auto& [a, spotA] : locks)
      for (const auto& [b, spotB] : locks) {
        const bool tail = b.size() > a.size() && b.compare(b.size() - a.size() - 1, a.size() + 1, " " + a) == 0;
        EXPECT_FALSE(tail) << where << ": a clue for " << spotA << " (\"" << a << "\") may be read as one for " << spotB
                           << " (\"" << b << "\")";
      }
  });
}

// Whether one text says the other's name again: the words of the shorter
// stand in a row in the longer ("Branch" in "Empty branch"). A code named
// for its lock ("Skull lock: 4 5 3") names no thing it is written on.
bool namesAgain(const std::string& a, const std::string& b) {
  for (const std::string* t : {&a, &b})
    if (t->find(':') != std::string::npos && !codeIn(*t).empty()) return false;
  auto x = levels_test::wordsOf(lower(a)), y = levels_test::wordsOf(lower(b));
  if (x.size() > y.size()) std::swap(x, y);
  return !x.empty() && std::search(y.begin(), y.end(), x.begin(), x.end()) != y.end();
}

// The parts that name a close-up's or a window's thing: its tag, its title
// and its captions, its own label among them.
bool namingPart(const DisplayObject* o, const DisplayObject* clip) {
  if (o == clip) return true;
  if (o->parent() != clip) return false;
  for (const char* p : {"clipTag", "clipCaption", "titleLine", "captionLine"})
    if (o->name.rfind(p, 0) == 0) return true;
  return false;
}

// Once a close-up or a window has played through, its last frame says what
// came of it, never a bare "Done" or "Opened"; on every frame each thing
// has one name, not a tag under a caption that names it again ("Empty
// branch" over "Branch").
TEST(RoomLook, CloseUpsAndWindowsSayWhatCameOfItAndNameTheirThingOnce) {
  eachBoxFrame([](const std::string& at, Screen& s, Clip* clip, int f) {
    clip->gotoAndStop(f);
    // What it hands out has been taken.
    for (const auto& c : clip->children())
      if (numbered(c->name, "obj")) c->visible = false;
    redraw(s);
    std::vector<std::string> names;
    for (const auto& t : s.drawing.texts) {
      if (t.text.empty() || !inside(t.owner, clip)) continue;
      if (f == clip->totalFrames()) {
        auto w = levels_test::wordsOf(lower(t.text));
        EXPECT_FALSE(w.size() == 1 && (w[0] == "done" || w[0] == "opened"))
            << at << " ends on a bare \"" << t.text << "\": what came of it?";
      }
      if (namingPart(t.owner, clip)) names.push_back(t.text);
    }
    for (size_t i = 0; i < names.size(); ++i)
      for (size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(namesAgain(names[i], names[j]))
            << at << " names its thing twice: \"" << names[i] << "\" and \"" << names[j] << "\"";
  });
}

// A spot named by counting its mechanism ("Six dials", "Twelve buttons")
// says how it works, not what it is: a newcomer cannot tell two such locks
// apart, nor match a clue to one of them without its room.
TEST(RoomLook, SpotsAreNotNamedForHowManyDialsOrButtonsTheyHave) {
  static const std::set<std::string> counts{"two",      "three",   "four",    "five",      "six",      "seven",
                                            "eight",    "nine",    "ten",     "eleven",    "twelve",   "thirteen",
                                            "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "twenty"};
  static const std::set<std::string> mechanisms{"dials", "buttons", "keys", "levers", "switches", "slots", "holes"};
  eachRoom([](const std::string& where, Screen& s) {
    for (const auto& c : s.game->children()) {
      if (!c->visible || !numbered(c->name, "zoom")) continue;
      const auto texts = textsOf(s, c.get());
      if (texts.empty()) continue;
      const auto w = levels_test::wordsOf(lower(texts.front()->text));
      if (w.size() != 2 || !mechanisms.count(w[1])) continue;
      const bool digits = std::all_of(w[0].begin(), w[0].end(), [](unsigned char ch) { return std::isdigit(ch); });
      const bool counted = digits || counts.count(w[0]) > 0;
      EXPECT_FALSE(counted) << where << " " << c->name << " is named for its mechanism: " << texts.front()->text;
    }
  });
}

// A spot whose close-up hands out one thing is named for it ("Clue", or
// "Shelf clue" where a room holds two): a newcomer looking for the Clue
// finds it by name, not by guessing which shelf or basket holds it.
TEST(RoomLook, SpotsToTakeOneThingFromAreNamedForIt) {
  // Case and spaces aside: "Clue paper" names the "CluePaper".
  auto squeezed = [](const std::string& s) {
    std::string out;
    for (char ch : lower(s))
      if (ch != ' ') out += ch;
    return out;
  };
  eachRoomOf([&](const std::string& where, const level_runtime::LevelData& d, Screen& room) {
    for (const auto& c : room.game->children()) {
      if (!c->visible || !numbered(c->name, "zoom")) continue;
      auto v = d.views.find(std::stoi(c->name.substr(4)));
      if (v == d.views.end() || v->second.form != level_runtime::ViewSpec::Form::PickUp) continue;
      std::set<std::string> given;
      for (const auto& it : v->second.items) given.insert(level_runtime::itemName(d, it.item));
      const auto texts = textsOf(room, c.get());
      if (given.size() != 1 || given.begin()->empty() || texts.empty()) continue;
      const std::string spot = squeezed(texts.front()->text), thing = squeezed(*given.begin());
      EXPECT_TRUE(spot.find(thing) != std::string::npos || thing.find(spot) != std::string::npos)
          << where << " " << c->name << " is named \"" << texts.front()->text << "\" but gives the " << *given.begin();
    }
  });
}

}  // namespace
