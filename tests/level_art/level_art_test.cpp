// The art a level's tables imply: what is placed where, with the frames the
// code needs, and the contract that catches art without it.
#include <gtest/gtest.h>

#include "art/loader.h"
#include "level_art/board_art.h"
#include "level_art/clue_texts.h"
#include "level_art/level_art.h"
#include "level_art/package.h"
#include "level_runtime/level_art_contract.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace level_runtime;
using namespace level_art;
using Form = ViewSpec::Form;

LevelData smallLevel() {
  LevelData d;
  d.number = 7;
  d.strInventoryObject = {"", "Key", "Coin", "Map"};
  d.frames = {2, 4, 1};
  d.backScene = {{"zoom1", "main1"}, {"zoom2", "main1"}, {"zoom3", "main2"}, {"zoom4", "main2"}};
  d.views = {{1, view(Form::Lock, "puzzle1", "puzzle9", {{"obj1", 1, "puzzle1", 2}})},
             {2, view(Form::Sequence, "puzzle2", "")},
             {4, slotFillView("puzzle4", {{"i1", "i2_hit"}}, {{"obj3", 3, "puzzle4", 2}})}};
  d.locks = {{1, {{3, 12}, "puzzle1", ""}}};
  d.sequences = {{2, {3, {1, 3, 2, 2}, "puzzle2", "", 300}}};
  d.entries = {{4, {61, "puzzle50"}}};
  d.innerWindows = {{1, InnerForm::Wiring}};
  d.hideRules = {{1, {{"puzzle9", 1}}, {"obj2"}}};
  d.sceneCopies = {{2, {4}}};
  d.miniGame61 = miniGame("main2", "zoom4");
  d.miniGame61.board = {{"i1", 3}, {"i2", 3}, {"n1", 1}};
  d.miniGame62.board = {{"i1", 2}};
  return d;
}

std::shared_ptr<platform::SymbolLibrary> compiled(const art::SourceDoc& doc) {
  auto out = art::compileSourceDoc(doc, {});
  EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  if (!out.contents) return nullptr;
  auto bytes = art::writePackage(*out.contents);
  auto loaded = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  return loaded.library;
}

const platform::Symbol* part(const platform::SymbolLibrary& lib, const std::string& on, const std::string& name) {
  const platform::Symbol* game = lib.find("gameMc");
  const int frame = game->frameOfLabel(on);
  for (const auto& p : game->placements)
    if (p.name == name && p.first <= frame && frame <= p.last) return lib.find(p.symbol);
  return nullptr;
}

// Drawn as a level's package draws it, with `own` as its level.json.
art::SourceDoc packaged(const LevelData& d, const art::SourceDoc& own = art::SourceDoc::object()) {
  const LevelPackage p = layLevelSource(d, own);
  EXPECT_TRUE(p.errors.empty()) << p.errors.front();
  return p.source;
}

// Drawn as a level's package draws it with `own` as the level's art: what
// it gives is known before drawing, then laid over.
art::SourceDoc drawnUnder(const LevelData& d, const art::SourceDoc& own) {
  const LevelScreens screens = levelScreens(d);
  art::SourceDoc doc = levelArtSource(d, screens, art::SourceDoc::object(),
                                      decide(d, screens, art::SourceDoc::object(), Origin::read(own)));
  doc.merge_patch(own);
  return doc;
}

constexpr const char* kTapHere = "Tap things here, or drag an item from your bag onto them";

TEST(LevelArt, TablesGiveLabelsPartsAndFrames) {
  auto lib = compiled(packaged(smallLevel()));
  ASSERT_TRUE(lib);
  const platform::Symbol* game = lib->find("gameMc");
  std::vector<std::string> labels;
  for (const auto& l : game->labels) labels.push_back(l.name);
  // Every package holds the fifth scene's label, an empty room after its last scene.
  EXPECT_EQ(labels, (std::vector<std::string>{"add", "start", "game", "main1", "main2", "main5", "zoom1", "zoom2",
                                              "zoom3", "zoom4", "zoom61", "zoom62", "iner1", "cong"}));

  struct Case {
    const char* on;
    const char* name;
    bool there;
  };
  for (const Case& c : std::vector<Case>{
           {"main1", "zoom1", true}, {"main1", "hzoom1", true}, {"main1", "zoom2", true}, {"main1", "main2", true},
           {"main1", "obj2", true},  // an item the scene hides once taken
           {"main2", "zoom3", false},  // nothing in the tables: no hotspot
           {"main2", "zoom4", true}, {"main2", "zm4_mc", true}, {"main2", "main1", true}, {"zoom1", "lock1", true},
           {"zoom1", "hint_btn", true}, {"zoom2", "hint_btn", false},  // no puzzle hint in its tables
           {"zoom2", "loadMc1", true}, {"zoom3", "downbtn", true},
           {"zoom61", "puzz61", true}, {"zoom61", "skip_btn", true}, {"iner1", "in1_mc", true},
           {"iner1", "closeBtn", true}, {"cong", "congUI", true}, {"game", "mcContent", true}})
    EXPECT_EQ(part(*lib, c.on, c.name) != nullptr, c.there) << c.on << " " << c.name;

  // A dial reaches its answer; two frames a press; the entry waits on 3.
  const platform::Symbol* lock = lib->find("zm1_mc");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->frameOfLabel("a1"), 2);
  EXPECT_GE(lib->find(lock->placements[1].symbol)->frameCount, 13);
  EXPECT_EQ(part(*lib, "zoom2", "loadMc1")->frameCount, 8);
  EXPECT_GE(lib->find("zm4_mc")->frameCount, 5);
  EXPECT_EQ(lib->find("slot")->frameCount, 3);
  EXPECT_EQ(lib->find("slot")->look.frameCaptions[0], "Key");

  EXPECT_TRUE(art::validate(*lib, levelArtContract(smallLevel())).empty());
}

// Every screen of play lies on an opaque backdrop, and a hotspot says what
// its view holds, in words from the view's form.
TEST(LevelArt, ScreensHaveBackdropsAndHotspotsSayWhatTheyOpen) {
  LevelData d = smallLevel();
  d.views[3] = clueView("puzzle3");
  // A name with stray spaces is shown trimmed; a door of the level's own
  // takes its Key only once a tap has opened it.
  d.strInventoryObject[2] = " Coin";
  d.strInventoryObject.push_back(" Rope ");
  d.frames.views = 7;
  d.views[5] = pickUpView(4, "puzzle5");
  // Only to look at: its spot promises nothing.
  d.views[7] = view(Form::Plain, "");
  d.backScene["zoom5"] = d.backScene["zoom6"] = d.backScene["zoom7"] = "main2";
  d.dropRules = {onFrame(itemUse("zoom6", 1, "i1_hit", "zm6_mc"), 8)};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  const platform::Symbol* game = lib->find("gameMc");
  for (const auto& l : game->labels) {
    bool backed = false;
    for (const auto& p : game->placements) {
      const platform::Symbol* s = lib->find(p.symbol);
      if (p.first > l.frame || l.frame > p.last || p.name.rfind("back", 0) != 0) continue;
      // Its own shape or its parts cover the stage left of the HUD.
      platform::Rect covered = s->look.shape == platform::ShapeKind::Rect ? s->look.box : platform::Rect{};
      for (const auto& q : s->placements) {
        const platform::Symbol* qs = lib->find(q.symbol);
        if (qs->look.shape == platform::ShapeKind::Rect && (qs->look.fill >> 24) == 0xff)
          covered = covered.united({q.transform.x + qs->look.box.x, q.transform.y + qs->look.box.y, qs->look.box.width,
                                    qs->look.box.height});
      }
      backed = backed || (covered.x <= 0 && covered.y <= 0 && covered.width >= 636 && covered.height >= 330);
    }
    EXPECT_TRUE(backed) << l.name << " has no backdrop";
  }
  // A name first (the level's art gives the thing's own), its form below;
  // a line that asks for what gets done goes once it is (a last frame
  // saying nothing more).
  struct Case {
    const char* on;
    const char* hotspot;
    const char* name;
    std::vector<std::string> lines;
    const char* sideLine;  // the HUD's line in its close-up
  } cases[] = {{"main1", "zoom1", "Lockbox", {"Code lock"}, kTapHere},
               {"main1", "zoom2", "Panel", {"Press them", ""}, kTapHere},
               {"main2", "zoom3", "Note", {"Read it"}, "Nothing here to take or use"},
               {"main2", "zoom4", "Box", {"Fill it", ""}, kTapHere},  // its line goes once its board is solved
               {"main2", "zoom5", "Rope", {"Take it", ""}, kTapHere},  // no rule hides it once taken
               {"main2", "zoom6", "Corner", {"Open it, then use the Key"}, kTapHere},
               {"main2", "zoom7", "Box", {"Only scenery"}, "Nothing here to take or use"}};
  for (const auto& c : cases) {
    const platform::Symbol* line = part(*lib, c.hotspot, "viewInfo");
    ASSERT_NE(line, nullptr) << c.hotspot << ": no side line";
    EXPECT_EQ(line->look.label, c.sideLine) << c.hotspot;
    const platform::Symbol* spot = part(*lib, c.on, c.hotspot);
    ASSERT_NE(spot, nullptr) << c.hotspot;
    EXPECT_EQ(spot->look.label, c.name) << c.hotspot;
    EXPECT_EQ(spot->look.frameCaptions, c.lines) << c.hotspot;
    EXPECT_TRUE(spot->look.button) << c.hotspot << " takes a tap";
    EXPECT_GE(spot->look.box.height, 40) << c.hotspot << ": two lines of 10 px";
  }
  // Each view clip's tag is drawn with the name its spot gives it, not the
  // builder's word for its form ("Code lock", "Buttons").
  const art::SourceDoc doc = packaged(smallLevel());
  EXPECT_EQ(doc["symbols"]["zm1_mc"]["parts"]["clipTag"]["text"], "Lockbox");
  EXPECT_EQ(doc["symbols"]["zm2_mc"]["parts"]["clipTag"]["text"], "Panel");
  // A thing on the floor is taken in its close-up: the scene shows it by its
  // name, with no "Take" that nothing there would answer.
  EXPECT_EQ(part(*lib, "main1", "obj2")->look.label, "Coin");
  EXPECT_TRUE(part(*lib, "main1", "obj2")->look.frameCaptions.empty());
  EXPECT_FALSE(part(*lib, "main1", "obj2")->look.button);
  // The bag's cards read the names trimmed too.
  const auto* card = lib->find("slot");
  ASSERT_TRUE(card);
  ASSERT_GE(card->look.frameCaptions.size(), 4u);
  EXPECT_EQ(card->look.frameCaptions[1], "Coin");
  EXPECT_EQ(card->look.frameCaptions[3], "Rope");
  // The door's band asks for the tap first.
  const platform::Symbol* band = part(*lib, "zoom6", "screenTitle");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->text.text, "Tap it to open it, then use the Key");
}

// The contract is what the loader checks: art that lost a part the tables
// drive, or whose dial stops short of its answer, is refused.
// A room's button stands where it stands in every other room, so a tap
// where it was goes where it went; the room's own place names the room.
TEST(LevelArt, EachRoomsButtonKeepsItsPlaceInEveryRoom) {
  LevelData d = smallLevel();
  d.frames.scenes = 3;
  d.sceneArrows = {{2, {3}}};  // room 2 leads only on to room 3
  const art::SourceDoc source = packaged(d);
  const art::SourceDoc& screens = source["symbols"]["gameMc"]["screens"];
  std::map<std::string, art::SourceDoc> at;  // button -> where it stands
  for (int room = 1; room <= 3; ++room) {
    const std::string label = "main" + std::to_string(room);
    SCOPED_TRACE(label);
    const art::SourceDoc& parts = screens[label]["parts"];
    for (int other = 1; other <= 3; ++other) {
      const std::string button = "main" + std::to_string(other);
      if (other == room || !parts.contains(button)) continue;
      if (at.count(button)) EXPECT_EQ(parts[button]["at"], at[button]) << button;
      else at[button] = parts[button]["at"];
    }
    EXPECT_FALSE(room == 2 && parts.contains("main1")) << "no way back to room 1 from room 2";
    ASSERT_TRUE(parts.contains("roomName"));
    EXPECT_EQ(parts["roomName"]["text"], "Room " + std::to_string(room));
    // Its name takes the place its own button has in the other rooms.
    if (at.count(label)) {
      EXPECT_EQ(parts["roomName"]["at"], at[label]);
    }
  }
  EXPECT_EQ(at.size(), 3u);
  EXPECT_NE(at["main1"], at["main2"]);
}

TEST(LevelArt, ContractCatchesArtWithoutWhatTheCodeDrives) {
  struct Case {
    const char* what;
    const char* patch;
    const char* line;
  };
  for (const Case& c : std::vector<Case>{
           {"hotspot", R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {"zoom2": null}}}}}})",
            "missing part zoom2"},
           {"dial frames", R"({"symbols": {"zm1_mc": {"parts": {"q2": {"frames": 12}}}}})",
            "part zm1_mc/q2 has 12 frames, it needs 13"},
           // Each dial against its own answer: dial 1 stops at 3.
           {"a short dial", R"({"symbols": {"zm1_mc": {"parts": {"q1": {"frames": 3}}}}})",
            "part zm1_mc/q1 has 3 frames, it needs 4"},
           {"item", R"({"symbols": {"zm4_mc": {"parts": {"obj3": null}}}})", "missing part zm4_mc@last/obj3"},
           {"board cell", R"({"symbols": {"puzz61": {"parts": {"n1": null}}}})", "missing part puzz61/n1"},
       }) {
    auto lib = compiled(packaged(smallLevel(), art::SourceDoc::parse(c.patch)));
    ASSERT_TRUE(lib) << c.what;
    auto missing = art::validate(*lib, levelArtContract(smallLevel()));
    bool found = std::any_of(missing.begin(), missing.end(),
                             [&](const std::string& l) { return l.find(c.line) != std::string::npos; });
    EXPECT_TRUE(found) << c.what << ": " << (missing.empty() ? "nothing missing" : missing.front());
  }
}

// A lock's dials need not all reach its largest answer: a dial with one
// frame past its own is art the loader takes.
TEST(LevelArt, EachDialNeedsOnlyAFramePastItsOwnAnswer) {
  auto lib = compiled(
      packaged(smallLevel(), art::SourceDoc::parse(R"({"symbols": {"zm1_mc": {"parts": {"q1": {"frames": 4}}}}})")));
  ASSERT_TRUE(lib);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(smallLevel())).empty());
}

// Pieces and combine windows: the window clip with its pieces, and with the
// item it hands out on its last frame; the contract asks for both.
TEST(LevelArt, WindowFormsGiveTheirClips) {
  LevelData d = smallLevel();
  d.frames.windows = 3;
  d.piecesWindows = {{2, {"puzzlein2", {{"i1", {"puzzle1", 2}}, {"i2", {"puzzle3", 1}}}}}};
  d.combineWindows = {{3, {"i1_hit", {"obj2", 2, "puzzlein3", 1}}}};
  d.dropRules = {itemUse("iner3", 1, "i1_hit", "in3_mc")};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  ASSERT_NE(part(*lib, "iner2", "in2_mc"), nullptr);
  ASSERT_NE(part(*lib, "iner3", "in3_mc"), nullptr);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
  const platform::Symbol* box = lib->find("in3_mc");
  ASSERT_GE(box->frameCount, 2);
  bool onLast = false;
  for (const auto& p : box->placements) onLast = onLast || (p.name == "obj2" && p.last == box->frameCount);
  EXPECT_TRUE(onLast);

  // A piece taken out with its place.
  for (const char* patch : {R"({"symbols": {"in2_mc": {"parts": {"i2": null, "i2Slot": null}}}})",
                            R"({"symbols": {"in3_mc": {"parts": {"obj2": null}}}})"}) {
    art::SourceDoc doc = packaged(d);
    doc.merge_patch(art::SourceDoc::parse(patch));
    auto broken = compiled(doc);
    ASSERT_TRUE(broken) << patch;
    EXPECT_FALSE(art::validate(*broken, levelArtContract(d)).empty()) << patch;
  }
}

// A pieces window whose pieces stand on its frame: no window clip, the
// pieces placed on the frame and asked for there.
TEST(LevelArt, APiecesWindowMayHoldItsPiecesOnItsFrame) {
  LevelData d = smallLevel();
  d.frames.windows = 2;
  d.piecesWindows = {{2, {"puzzle40", {{"i1", {"puzzle1", 2}}, {"i2", {"puzzle3", 2}}}, true}}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  EXPECT_EQ(part(*lib, "iner2", "in2_mc"), nullptr);
  EXPECT_NE(part(*lib, "iner2", "i1"), nullptr);
  EXPECT_NE(part(*lib, "iner2", "i2"), nullptr);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
  art::SourceDoc doc = packaged(d);
  doc.merge_patch(art::SourceDoc::parse(R"({"symbols": {"gameMc": {"screens": {"iner2": {"parts": {"i2": null, "i2Slot": null}}}}}})"));
  auto broken = compiled(doc);
  ASSERT_TRUE(broken);
  EXPECT_FALSE(art::validate(*broken, levelArtContract(d)).empty());
}

// A pieces window's pieces say what each carries of the clue, and each
// has its place drawn under it, so one found alone shows another to come.
TEST(LevelArt, APiecesWindowsPiecesSayWhatTheyCarryAndWhereTheOthersGo) {
  struct Case {
    const char* what;
    std::string prerequisite;  // the lock's: the window's own gives the pieces their shares
    bool onFrame;              // the pieces stand on the window's screen, not in its clip
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {
      {"one carries none of the code", "puzzlein2", false, {"Blank", "dial 1: 3", "dial 2: 12"}},
      {"none carries any (the window's own words give it)", "", false, {"First piece", "Second piece", "Third piece"}},
      {"on the screen: one carries none", "puzzlein2", true, {"Blank", "dial 1: 3", "dial 2: 12"}},
      {"on the screen: none carries any", "", true, {"First piece", "Second piece", "Third piece"}},
  };
  for (const Case& c : cases) {
    LevelData d = smallLevel();
    d.frames.windows = 2;
    d.locks[1].prerequisite = c.prerequisite;
    d.piecesWindows = {
        {2, {"puzzlein2", {{"i1", {"puzzle1", 2}}, {"i2", {"puzzle3", 1}}, {"i3", {"puzzle5", 1}}}, c.onFrame}}};
    const art::SourceDoc doc = packaged(d);
    const art::SourceDoc& parts =
        c.onFrame ? doc["symbols"]["gameMc"]["screens"]["iner2"]["parts"] : doc["symbols"]["in2_mc"]["parts"];
    for (size_t i = 0; i < c.labels.size(); ++i) {
      const std::string piece = "i" + std::to_string(i + 1);
      EXPECT_EQ(parts[piece].value("label", ""), c.labels[i]) << c.what << ": " << piece;
      ASSERT_TRUE(parts.contains(piece + "Slot")) << c.what << ": " << piece;
      EXPECT_EQ(parts[piece + "Slot"]["over"], piece) << c.what;
      // The runtime shows a piece found and hides the others; its place stays.
      if (c.onFrame) {
        EXPECT_FALSE(parts[piece + "Slot"].contains("on")) << c.what;
      } else {
        EXPECT_EQ(parts[piece + "Slot"]["on"], parts[piece]["on"]) << c.what << ": shown while the piece may be";
      }
    }
    EXPECT_TRUE(compiled(doc)) << c.what;
  }
}

// A staged view's clip runs past its last rest, on the view and on a
// scene's copy; art that stops at the rest is refused.
TEST(LevelArt, AStagedClipRunsPastItsLastRest) {
  LevelData d = smallLevel();
  d.views[3] = stagedView({{1, "i1_hit"}, {9, "i2_hit"}}, {{"obj2", 2, "puzzle3", 1}});
  d.dropRules = {itemUse("zoom3", 1, "i1_hit", "zm3_mc"), onFrame(itemUse("zoom3", 2, "i2_hit", "zm3_mc"), 9)};
  d.sceneCopies = {{2, {3, 4}}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  const platform::Symbol* staged = lib->find("zm3_mc");
  ASSERT_NE(staged, nullptr);
  EXPECT_GE(staged->frameCount, 10);
  EXPECT_NE(part(*lib, "zoom3", "zm3_mc"), nullptr);
  EXPECT_NE(part(*lib, "main2", "zm3_mc"), nullptr) << "the scene's copy";
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());

  art::SourceDoc doc = packaged(d);
  doc.merge_patch(art::SourceDoc::parse(R"({"symbols": {"zm3_mc": {"frames": 9, "parts": {"obj2": {"on": 9}}}}})"));
  auto shortLib = compiled(doc);
  ASSERT_TRUE(shortLib);
  auto missing = art::validate(*shortLib, levelArtContract(d));
  const bool found = std::any_of(missing.begin(), missing.end(), [](const std::string& l) {
    return l.find("zm3_mc has 9 frames, it needs 10") != std::string::npos;
  });
  EXPECT_TRUE(found) << (missing.empty() ? "nothing missing" : missing.front());
}

// A board part named "cir/n2" stands inside the part "cir" (a hub that
// turns with the cells it holds).
TEST(LevelArt, BoardPartsInsideAPartArePlacedInIt) {
  LevelData d = smallLevel();
  d.miniGame62.board = {{"n1", 5}, {"cir", 1}, {"cir/n2", 5}, {"cir/n3", 5}, {"cir/ball", 1}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  const platform::Symbol* hub = nullptr;
  for (const auto& p : lib->find("puzz62")->placements)
    if (p.name == "cir") hub = lib->find(p.symbol);
  ASSERT_NE(hub, nullptr);
  std::vector<std::string> held;
  for (const auto& p : hub->placements) held.push_back(p.name);
  EXPECT_EQ(held, (std::vector<std::string>{"n2", "n3", "ball"}));
  EXPECT_GE(lib->find(hub->placements[0].symbol)->frameCount, 5);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
}

// A combine window that rests between two drops: its clip runs past the
// rest to a last frame that holds the item, and the contract asks for a
// clip that long.
TEST(LevelArt, ACombineWindowWithARestRunsPastIt) {
  LevelData d = smallLevel();
  d.frames.windows = 3;
  d.combineWindows = {{3, {"i1_hit", {"obj2", 2, "puzzlein3", 1}, {{16, "i3_hit"}}}}};
  d.dropRules = {itemUse("iner3", 1, "i1_hit", "in3_mc"), onFrame(itemUse("iner3", 3, "i3_hit", "in3_mc"), 16)};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  const platform::Symbol* box = lib->find("in3_mc");
  ASSERT_GE(box->frameCount, 17);
  bool onLast = false;
  for (const auto& p : box->placements) onLast = onLast || (p.name == "obj2" && p.first == box->frameCount);
  EXPECT_TRUE(onLast);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
  const art::SourceDoc doc = drawnUnder(
      d, art::SourceDoc::parse(R"({"symbols": {"in3_mc": {"frames": 16, "parts": {"obj2": {"on": 16}, "dropCue": null}}}})"));
  auto shortClip = compiled(doc);
  ASSERT_TRUE(shortClip);
  EXPECT_FALSE(art::validate(*shortClip, levelArtContract(d)).empty()) << "a clip that ends on its rest";
}

// A tap-to-open window whose opening rests for a drop runs past the rest,
// and the contract asks for a clip that long.
TEST(LevelArt, ATapWindowWithARestRunsPastIt) {
  LevelData d = smallLevel();
  d.windowStages = {{1, {{10, "i3_hit"}}}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  const platform::Symbol* box = lib->find("in1_mc");
  ASSERT_NE(box, nullptr);
  EXPECT_GE(box->frameCount, 11);
  EXPECT_EQ(box->frameOfLabel("a1"), 2);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
  const art::SourceDoc doc = drawnUnder(
      d, art::SourceDoc::parse(R"({"symbols": {"in1_mc": {"frames": 10, "captions": null, "parts": {"clipTag": null}}}})"));
  auto shortClip = compiled(doc);
  ASSERT_TRUE(shortClip);
  EXPECT_FALSE(art::validate(*shortClip, levelArtContract(d)).empty()) << "a clip that ends on its rest";
}

// A tap-to-open window that hands out an item holds it on its clip's last
// frame, and the contract asks for it there.
TEST(LevelArt, ATapWindowsItemLiesOnItsLastFrame) {
  LevelData d = smallLevel();
  d.windowItems = {{1, {"obj3", 3, "puzzlein1", 2}}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
  const platform::Symbol* box = lib->find("in1_mc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->frameOfLabel("a1"), 2);
  bool onLast = false;
  for (const auto& p : box->placements) onLast = onLast || (p.name == "obj3" && p.last == box->frameCount);
  EXPECT_TRUE(onLast);
  art::SourceDoc doc = packaged(d);
  doc.merge_patch(art::SourceDoc::parse(R"({"symbols": {"in1_mc": {"parts": {"obj3": null}}}})"));
  auto broken = compiled(doc);
  ASSERT_TRUE(broken);
  EXPECT_FALSE(art::validate(*broken, levelArtContract(d)).empty());
}

// A scene's arrows lead only to the scenes the tables name for it; the
// others keep an arrow to every other scene.
TEST(LevelArt, AScenesArrowsLeadWhereTheTablesSay) {
  LevelData d = smallLevel();
  d.frames.scenes = 3;
  d.sceneArrows = {{1, {}}, {2, {3}}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  EXPECT_TRUE(art::validate(*lib, levelArtContract(d)).empty());
  struct Case {
    const char* on;
    const char* arrow;
    bool there;
  };
  for (const Case& c : std::vector<Case>{{"main1", "main2", false}, {"main1", "main3", false},
                                         {"main2", "main1", false}, {"main2", "main3", true},
                                         {"main3", "main1", true}, {"main3", "main2", true}})
    EXPECT_EQ(part(*lib, c.on, c.arrow) != nullptr, c.there) << c.on << " " << c.arrow;
}

// The text a part draws on a frame: its label, its frame's caption, and the
// texts of the parts inside it on that frame.
std::string drawn(const platform::SymbolLibrary& lib, const platform::Symbol& s, int frame = 1) {
  std::string out = s.look.label;
  if (frame <= static_cast<int>(s.look.frameCaptions.size())) out += "|" + s.look.frameCaptions[frame - 1];
  for (const auto& p : s.placements)
    if (p.first <= frame && frame <= p.last) {
      const platform::Symbol* q = lib.find(p.symbol);
      out += "|" + (q->kind == platform::Symbol::Kind::Text ? q->text.text : drawn(lib, *q));
    }
  return out;
}

// A window an item is dropped on says so where the level's art gives its
// captions, which replace the builder's whole: what to drop goes in a row
// of its own, and no tap cue takes its place.
TEST(LevelArt, AWindowTheLevelCaptionsStillSaysWhatToDropOnIt) {
  LevelData d = smallLevel();
  d.inspect = {{1, 1}};
  d.dropRules = {itemUse("iner1", 2, "i2_hit", "in1_mc")};
  const art::SourceDoc own = art::SourceDoc::parse(R"({"symbols": {"in1_mc": {"labels": [], "captions": ["Key"]}}})");
  auto lib = compiled(packaged(d, own));
  ASSERT_TRUE(lib);
  const std::string first = drawn(*lib, *lib->find("in1_mc"), 1);
  EXPECT_NE(first.find("Drop the Coin on it"), std::string::npos) << first;
  EXPECT_EQ(first.find("Tap"), std::string::npos) << first;
}

// A window the level's art leaves alone is drawn whole: its drop cue row,
// its outcome line and its size are in the drawing, and the stages after
// the merge leave it as drawn. One whose captions the level gives is left
// to the windows stage, which reads them.
TEST(LevelArt, AWindowTheLevelLeavesAloneIsDrawnWithAllItsWords) {
  LevelData d = smallLevel();
  d.inspect = {{1, 1}};
  d.dropRules = {itemUse("iner1", 2, "i2_hit", "in1_mc")};
  const level_runtime::LevelScreens screens = level_runtime::levelScreens(d);
  const Decided decided = decide(d, screens, art::SourceDoc::object(), Origin());
  ASSERT_EQ(decided.windows.whole.count("in1_mc"), 1u);
  art::SourceDoc doc = levelArtSource(d, screens, art::SourceDoc::object(), decided);
  const art::SourceDoc made = doc["symbols"]["in1_mc"];
  // Drawn with all its words: the stand-in for what it looks at is the stage's, set in the drawing.
  EXPECT_TRUE(made["parts"].contains("heldThing")) << made.dump();
  ASSERT_TRUE(made["parts"].contains("doneLine")) << made.dump();
  EXPECT_EQ(made["parts"]["doneLine"]["text"], decided.windows.outcomes.at("in1_mc"));
  doc = packaged(d, art::SourceDoc::object());
  const art::SourceDoc after = doc["symbols"]["in1_mc"];
  for (const char* key : {"size", "captions", "label"})
    EXPECT_EQ(after.value(key, art::SourceDoc()), made.value(key, art::SourceDoc())) << key;
  EXPECT_EQ(after["parts"]["doneLine"], made["parts"]["doneLine"]);
  EXPECT_EQ(after["parts"].contains("dropCue"), made["parts"].contains("dropCue"));
  auto lib = compiled(doc);
  ASSERT_TRUE(lib);
  const std::string first = drawn(*lib, *lib->find("in1_mc"), 1);
  EXPECT_NE(first.find("Drop the Coin on it"), std::string::npos) << first;

  const Origin own = Origin::read(art::SourceDoc::parse(R"({"symbols": {"in1_mc": {"captions": ["Key"]}}})"));
  const Decided given = decide(d, screens, art::SourceDoc::object(), own);
  EXPECT_EQ(given.windows.whole.count("in1_mc"), 0u);
}

// A window whose clip the level's art gives in part is finished after the merge:
// the drop cue row is drawn as that stage sets it, number kinds and all, so
// it is written once. Where the level gives the window's size, the row goes
// under it as wide as that.
TEST(LevelArt, ADropCueRowIsDrawnAsTheWindowsStageLeavesIt) {
  struct {
    const char* what;
    const char* own;
  } cases[] = {
      {"frames the level's art gives", R"({"symbols": {"in3_mc": {"labels": []}}})"},
      {"a size the level gives", R"({"symbols": {"in3_mc": {"size": [320, 96]}}})"},
  };
  for (const auto& c : cases) {
    LevelData d = smallLevel();
    d.frames.windows = 3;
    d.combineWindows = {{3, {"i1_hit", {"obj2", 2, "puzzlein3", 1}}}};
    d.dropRules = {itemUse("iner3", 1, "i1_hit", "in3_mc")};
    const art::SourceDoc own = art::SourceDoc::parse(c.own);
    const Origin origin = Origin::read(own);
    const level_runtime::LevelScreens screens = level_runtime::levelScreens(d);
    const Decided decided = decide(d, screens, art::SourceDoc::object(), origin);
    ASSERT_EQ(decided.windows.whole.count("in3_mc"), 0u) << c.what;
    art::SourceDoc doc = levelArtSource(d, screens, art::SourceDoc::object(), decided);
    doc.merge_patch(own);
    const art::SourceDoc drawn = doc["symbols"]["in3_mc"]["parts"]["dropCue"];
    doc = packaged(d, own);
    const art::SourceDoc& after = doc["symbols"]["in3_mc"];
    ASSERT_TRUE(after["parts"].contains("dropCue")) << c.what;
    for (const char* key : {"size", "at", "textSize"})
      EXPECT_EQ(after["parts"]["dropCue"][key].dump(), drawn[key].dump()) << c.what << " " << key;
    EXPECT_LE(drawn["at"][1].get<double>() + drawn["size"][1].get<double>(), after["size"][1].get<double>())
        << c.what << ": the row lies inside the window";
  }
}

// An item use with nothing else to show is drawn with what came of it on
// its last frame, the clip grown by the line; not where the level's art
// gives the clip words of its own (a label its tag takes is none), nor
// where a lock's clue is readied, whose code the clue stage may show there.
TEST(LevelArt, AnItemUseIsDrawnSayingWhatCameOfIt) {
  struct {
    const char* what;
    const char* own;
    bool clue;
    bool line;
  } cases[] = {
      {"left to the builder", "{}", false, true},
      {"the level's label, which its tag takes", R"({"symbols": {"zm3_mc": {"label": "Door"}}})", false, true},
      {"the level's own captions", R"({"symbols": {"zm3_mc": {"captions": ["Shut", "Open"]}}})", false, false},
      {"a lock's clue readied there", "{}", true, false},
  };
  for (const auto& c : cases) {
    LevelData d = smallLevel();
    d.views[3] = view(Form::ItemUse, "i1_hit");
    d.dropRules = {itemUse("zoom3", 1, "i1_hit", "zm3_mc")};
    if (c.clue) d.locks[1].prerequisite = "i1_hit";
    const level_runtime::LevelScreens screens = level_runtime::levelScreens(d);
    const Decided decided = decide(d, screens, art::SourceDoc::object(), Origin::read(art::SourceDoc::parse(c.own)));
    const art::SourceDoc doc = levelArtSource(d, screens, art::SourceDoc::object(), decided);
    const art::SourceDoc& clip = doc["symbols"]["zm3_mc"];
    ASSERT_EQ(clip["parts"].contains("useDone"), c.line) << c.what;
    if (!c.line) continue;
    EXPECT_EQ(clip["parts"]["useDone"]["text"], decided.windows.outcomes.at("zm3_mc")) << c.what;
    EXPECT_EQ(clip["parts"]["useDone"]["on"], clip["frames"]) << c.what;
    EXPECT_GE(clip["size"][1].get<double>(),
              clip["parts"]["useDone"]["at"][1].get<double>() + clip["parts"]["useDone"]["size"][1].get<double>())
        << c.what;
  }
}

// The hint picture on a view's hint button is frame 2's: the code, the
// press order or the items that go there, from the view's tables, unless
// the level's art says it; every hint button has one size.
TEST(LevelArt, AViewsHintPictureShowsWhatItsTablesSay) {
  LevelData d = smallLevel();
  d.sequences[2] = {3, {1, 3, 3, 3, 3, 2, 2}, "puzzle2", "", 300};
  d.views[2].hintPrerequisite = "puzzle8";
  d.views[4].hintPrerequisite = "puzzle8";
  d.views[3] = view(Form::ItemUse, "i1_hit", "puzzle8");
  d.dropRules = {itemUse("zoom3", 1, "i1_hit", "zm3_mc"), itemUse("zoom4", 2, "i2_hit", "zm4_mc"),
                 itemUse("zoom4", 2, "i2_hit", "zm4_mc"), itemUse("zoom4", 3, "i3_hit", "zm4_mc")};
  art::SourceDoc forms = {{"hints", {{"zoom4", "Coins first, then the map"}}}};
  auto lib = compiled(packaged(d, {{"forms", forms}}));
  ASSERT_TRUE(lib);
  struct Case {
    const char* view;
    const char* shows;
  };
  for (const Case& c : std::vector<Case>{{"zoom1", "The code: 3 12"},
                                         {"zoom2", "Press in turn: 1, then 3 four times, then 2, 2"},
                                         {"zoom3", "Goes here: Key"},
                                         {"zoom4", "Coins first, then the map"}}) {
    const platform::Symbol* hint = part(*lib, c.view, "hint_btn");
    ASSERT_NE(hint, nullptr) << c.view;
    EXPECT_EQ(hint->look.box.width, 60) << c.view;
    EXPECT_EQ(hint->frameCount, 2);
    EXPECT_EQ(drawn(*lib, *hint, 1), "|Hint") << c.view << ": the button alone";
    EXPECT_EQ(drawn(*lib, *hint, 2), std::string("|Hide||") + c.shows) << c.view;
  }
  EXPECT_EQ(part(*lib, "main1", "hint_btn")->look.box.width, 60) << "the scene's, too";
  d.dropRules.push_back(itemUse("zoom3", 2, "i2_hit", "zm3_mc"));
  d.dropRules.push_back(itemUse("zoom3", 2, "i2_hit", "zm3_mc"));
  lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  EXPECT_EQ(drawn(*lib, *part(*lib, "zoom3", "hint_btn"), 2), "|Hide||Goes here: Key, Coin x2");
}

// A clue shows what it is the clue to: the code or the order whose
// prerequisite is its flag, or its share of a lock that needs several.
TEST(LevelArt, CluesShowWhatTheyReveal) {
  LevelData d = smallLevel();
  d.frames = {2, 8, 4};
  for (int v : {5, 6, 7, 8}) d.backScene["zoom" + std::to_string(v)] = "main2";
  d.views[5] = clueView("puzzle9");   // the lock of view 1
  d.views[6] = clueView("puzzle30");  // one half of view 7's lock
  d.views[8] = clueView("puzzle40");  // no lock or sequence needs it
  d.views[7] = lockView("puzzle7", "puzzle32");
  d.locks[1].prerequisite = "puzzle9";
  d.locks[7] = {{4, 1, 5, 9, 2}, "puzzle7", "puzzle32"};
  d.jointClues[7] = {"puzzle32", {{"puzzle30", 1}, {"puzzle31", 1}}};
  d.sequences[2].prerequisite = "puzzlein2";
  d.inspect = {{2, 2}, {3, 3}};
  d.innerWindows = {{1, InnerForm::Wiring}, {2, InnerForm::Wiring}, {3, InnerForm::Empty}, {4, InnerForm::Clue}};
  d.windowFlags[4] = "puzzle31";
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  // A clue is written on its spot's thing, as the room names it, and says
  // whose lock its code opens (two Lockboxes are told apart by room).
  EXPECT_EQ(drawn(*lib, *part(*lib, "zoom5", "clue5")), "Note|Lockbox in Room 1: 3 12");
  EXPECT_EQ(drawn(*lib, *part(*lib, "zoom6", "clue6")), "Note|Lockbox in Room 2, dials 1 and 2: 4 1");
  EXPECT_EQ(drawn(*lib, *part(*lib, "iner4", "in4_mc")), "A note|Lockbox in Room 2, dials 3 to 5: 5 9 2");
  EXPECT_EQ(drawn(*lib, *part(*lib, "zoom8", "clue8")), "Note with a clue");
  EXPECT_EQ(part(*lib, "zoom5", "screenTitle")->text.text, "Note: remember what it says");
  {
    // A spot the level's art names otherwise: its paper and band say that name.
    const level_runtime::LevelScreens screens = level_runtime::levelScreens(d);
    Decided decided;
    decided.tables = readTables(d, screens);
    decided.names = decideNames(d, screens, Origin());
    decided.names.spots["zm5_mc"] = "Painting";
    auto painted = compiled(levelArtSource(d, screens, art::SourceDoc::object(), decided));
    ASSERT_TRUE(painted);
    EXPECT_EQ(drawn(*painted, *part(*painted, "zoom5", "clue5")), "Painting|3 12");
    EXPECT_EQ(part(*painted, "zoom5", "screenTitle")->text.text, "Painting: remember what it says");
  }
  // An opened window shows its item, large, and on its last frame the order.
  const platform::Symbol* paper = lib->find("in2_mc");
  ASSERT_NE(paper, nullptr);
  EXPECT_GE(paper->look.box.width, 280);
  // Its title names the Coin, so its first words only say how it opens.
  EXPECT_EQ(drawn(*lib, *paper, 1), "Coin|Tap to open");
  EXPECT_EQ(drawn(*lib, *paper, paper->frameCount), "Coin|Panel in Room 1: 1, 3, 2, 2");
  // A window with nothing to do shows what is held.
  EXPECT_EQ(drawn(*lib, *part(*lib, "iner3", "heldItem")), "Map");
}

}  // namespace

namespace {

// A board with a look: its rule in the band, its links under its cells,
// the goal ring under the cell it marks, and a picture on the hint's frame 2.
TEST(LevelArt, BoardLookDrawsRuleLinksGoalAndHintPicture) {
  LevelData d = smallLevel();
  d.miniGame61.look.rule = "Slide the tokens home";
  d.miniGame61.look.links = {{"i1", "i2", true}};
  d.miniGame61.look.tokens = {{"A", "#e69f00"}, {"B", "#56b4e9"}, {"", ""}};
  d.miniGame61.look.goals = {{"i1", 2, ""}, {"i2", 3, ""}};
  auto lib = compiled(packaged(d));
  ASSERT_TRUE(lib);
  const platform::Symbol* game = lib->find("gameMc");
  const int frame = game->frameOfLabel("zoom61");
  std::string title;
  for (const auto& p : game->placements)
    if (p.name == "screenTitle" && p.first <= frame && frame <= p.last) title = lib->find(p.symbol)->text.text;
  EXPECT_EQ(title, "Slide the tokens home");

  const platform::Symbol* board = part(*lib, "zoom61", "puzz61");
  ASSERT_TRUE(board);
  std::vector<std::string> order;
  for (const auto& p : board->placements) order.push_back(p.name);
  auto at = [&](const std::string& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  EXPECT_LT(at("boardLink1"), at("i1"));
  EXPECT_LT(at("boardGoal_i1"), at("i1"));
  EXPECT_EQ(at("boardGoal_i2"), static_cast<long>(order.size()));  // an empty goal draws no ring
  EXPECT_GT(lib->find(board->placements[at("boardLink1")].symbol)->placements.size(), 2u);  // bar and arrowhead
  EXPECT_EQ(lib->find(board->placements[at("i1")].symbol)->frameCount, 3);

  const platform::Symbol* hint = part(*lib, "zoom61", "hint_btn");
  ASSERT_TRUE(hint);
  const platform::Placement* pic = nullptr;
  for (const auto& p : hint->placements)
    if (p.name == "hintPic") pic = &p;
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->first, 2);
  const platform::Symbol* copy = lib->find(pic->symbol);
  std::set<std::string> names;
  for (const auto& p : copy->placements) names.insert(p.name);
  EXPECT_TRUE(names.count("i1") && names.count("i2") && names.count("boardLink1"));
  // The solved copy lies over the board, cell on cell, on a card that hides it.
  auto placed = [&](const platform::Symbol& in, const std::string& name) -> const platform::Placement* {
    for (const auto& p : in.placements)
      if (p.name == name && p.first <= frame && frame <= p.last) return &p;
    return nullptr;
  };
  const auto *boardAt = placed(*game, "puzz61"), *hintAt = placed(*game, "hint_btn");
  ASSERT_TRUE(boardAt && hintAt);
  EXPECT_DOUBLE_EQ(hintAt->transform.x + pic->transform.x, boardAt->transform.x);
  EXPECT_DOUBLE_EQ(hintAt->transform.y + pic->transform.y, boardAt->transform.y);
  for (const char* cell : {"i1", "i2"}) {
    auto named = [&](const platform::Symbol& in) -> const platform::Placement* {
      for (const auto& p : in.placements)
        if (p.name == cell) return &p;
      return nullptr;
    };
    const auto *mine = named(*copy), *theirs = named(*board);
    ASSERT_TRUE(mine && theirs);
    EXPECT_DOUBLE_EQ(mine->transform.x, theirs->transform.x) << cell;
    EXPECT_DOUBLE_EQ(mine->transform.y, theirs->transform.y) << cell;
  }
  const platform::Placement* card = nullptr;
  for (const auto& p : hint->placements)
    if (p.name == "hintCard") card = &p;
  ASSERT_TRUE(card);
  const platform::Rect cardBox = lib->find(card->symbol)->look.box;
  EXPECT_LE(card->transform.x + cardBox.x, pic->transform.x);
  EXPECT_LE(card->transform.y + cardBox.y, pic->transform.y);
  EXPECT_GE(card->transform.x + cardBox.x + cardBox.width, pic->transform.x + board->look.box.width);
  EXPECT_GE(card->transform.y + cardBox.y + cardBox.height, pic->transform.y + board->look.box.height);

  // A board without a look keeps the common line and a bare hint.
  const platform::Symbol* bare = part(*lib, "zoom62", "hint_btn");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->placements.empty());
}

// A goal that is a caption shows as its board asks: a tag beside the cell,
// the caption small in its corner, a ring under it, or in the hint alone.
TEST(LevelArt, CaptionGoalsShowAsTheBoardAsks) {
  using puzzles::CaptionGoal;
  const struct {
    CaptionGoal how;
    std::vector<std::string> parts;  // what the board gains for cell i1
  } cases[] = {{CaptionGoal::HintOnly, {}},
               {CaptionGoal::Tag, {"want_i1", "wantText_i1"}},
               {CaptionGoal::Corner, {"wantText_i1"}},
               {CaptionGoal::Ring, {"boardGoal_i1"}}};
  for (const auto& c : cases) {
    LevelData d = smallLevel();
    d.miniGame61.look.goals = {{"i1", 2, "Sun"}};
    d.miniGame61.look.captionGoals = c.how;
    auto lib = compiled(packaged(d));
    ASSERT_TRUE(lib);
    const platform::Symbol* board = part(*lib, "zoom61", "puzz61");
    ASSERT_TRUE(board);
    std::vector<std::string> gained;
    for (const auto& p : board->placements)
      if (p.name.find("_i1") != std::string::npos) gained.push_back(p.name);
    EXPECT_EQ(gained, c.parts) << static_cast<int>(c.how);
  }
}

// A link with a route runs leg by leg through its bends, in the route's
// colour, on the board and in the hint alike; a route named the other way
// round fits a link both ways (its bends reversed), and a one-way link keeps
// its arrowhead on the last leg.
TEST(LevelArt, ARoutedLinkRunsThroughItsBendsInItsColour) {
  puzzles::BoardLook look;
  look.links = {{"n1", "i1", false}, {"i1", "i2", true}, {"i2", "n1", false}};
  look.routes = {{"i1", "n1", {{5, 5}, {50, 5}}, "#e0584f", ""}, {"i1", "i2", {{7, 9}}, "", ""}};
  look.goals = {{"i1", 0, ""}};
  art::SourceDoc parts = {{"i1", {{"frames", 3}}}, {"i2", {{"frames", 3}}}, {"n1", {{"frames", 1}}}};
  art::SourceDoc symbols = art::SourceDoc::object(), hint = {{"at", {600, 2}}};
  drawBoard(look, "puzz61", {8, 44, 540, 280}, parts, symbols, hint);
  const art::SourceDoc p = art::SourceDoc::array({5, 5}), q = art::SourceDoc::array({50, 5});
  const art::SourceDoc b = art::SourceDoc::array({7, 9});
  const struct {
    const char* leg;
    art::SourceDoc from, to;
    const char* fill;
    bool arrow;
  } legs[] = {{"boardLink1", "n1", q, "#e0584f", false},   {"boardLink1_2", q, p, "#e0584f", false},
              {"boardLink1_3", p, "i1", "#e0584f", false}, {"boardLink2", "i1", b, "#f4ecd8", false},
              {"boardLink2_2", b, "i2", "#f4ecd8", true},  {"boardLink3", "i2", "n1", "#f4ecd8", false}};
  const art::SourceDoc& solved = symbols["puzz61Solved"]["parts"];
  for (const auto& l : legs)
    for (const art::SourceDoc* in : std::vector<const art::SourceDoc*>{&parts, &solved}) {
      ASSERT_TRUE(in->contains(l.leg)) << l.leg;
      const art::SourceDoc& j = (*in)[l.leg];
      EXPECT_EQ(j["from"], l.from) << l.leg;
      EXPECT_EQ(j["to"], l.to) << l.leg;
      EXPECT_EQ(j["fill"], l.fill) << l.leg;
      EXPECT_EQ(j.value("arrow", false), l.arrow) << l.leg;
    }
  EXPECT_FALSE(parts.contains("boardLink3_2"));
}

// A board the level's art lays out small, in its top left corner, is drawn
// where it ends: its cells centred in its box (the level's own places set
// there before the merge), the bends of its links with them on the board and
// in its hint picture, the board and its hint picture in the middle of the
// window, and the solved cell showing the face the level's art gives the
// wanted frame. The drawing already holds what the builder draws there, so
// nothing after it moves the board again.
TEST(LevelArt, ABoardIsDrawnWhereItEnds) {
  using J = art::SourceDoc;
  LevelData d = smallLevel();
  d.miniGame61.board = {{"i1", 3}, {"i2", 2}, {"n1", 1}};
  puzzles::BoardLook& look = d.miniGame61.look;
  look.links = {{"n1", "i1", false}};
  look.routes = {{"n1", "i1", {{10, 10}, {60, 10}}, "", "up"}};
  look.goals = {{"i1", 2, "two"}};
  look.captionGoals = puzzles::CaptionGoal::HintOnly;
  J own = J::parse(R"({"symbols": {"puzz61": {"size": [300, 200], "parts": {
      "i1": {"at": [0, 0], "captions": ["one", "TWO", "three"], "fill": "#aabbcc"},
      "i2": {"at": [50, 0]}, "n1": {"at": [100, 0]}}}}})");
  const LevelScreens screens = levelScreens(d);
  const Origin origin = Origin::read(own);
  Decided decided = decide(d, screens, J::object(), origin);
  decided.boards = decideBoards(d, screens, origin);
  const J drawn = levelArtSource(d, screens, J::object(), decided);
  J merged = drawn;
  merged.merge_patch(own);
  writeGivenBoards(decided.boards, own, merged);
  // Centred: the cells span 144 x 44 of 300 x 200; the board, 300 x 200 of the window's 540 x 280.
  const double dx = 78, dy = 78, wx = 120, wy = 40;
  auto pair = [](double x, double y) { return J::array({x, y}); };
  const J& board = merged["symbols"]["puzz61"]["parts"];
  const J& window = merged["symbols"]["gameMc"]["screens"]["zoom61"]["parts"];
  const J& drawnWindow = drawn["symbols"]["gameMc"]["screens"]["zoom61"]["parts"];
  const J& hint = window["hint_btn"];
  const struct {
    const char* what;
    J got, want;
  } cases[] = {
      {"the level's cell, moved", board["i1"]["at"], pair(0 + dx, 0 + dy)},
      {"the level's last cell, moved alike", board["n1"]["at"], pair(100 + dx, 0 + dy)},
      {"a bend drawn where the cells went", drawn["symbols"]["puzz61"]["parts"]["boardLink1"]["to"], pair(10 + dx, 10 + dy)},
      {"the hint picture's line bending with it", drawn["symbols"]["puzz61Solved"]["parts"]["boardLink1"]["to"],
       pair(10 + dx, 10 + dy)},
      {"the way tag drawn by its bends", drawn["symbols"]["puzz61"]["parts"]["boardWay_n1_i1"]["at"],
       pair(35 + 4 + dx, 10 - 9 + dy)},
      {"the board drawn in the window's middle", drawnWindow["puzz61"]["at"], pair(8 + wx, 44 + wy)},
      {"its hint picture over it", pair(hint["at"][0].get<double>() + hint["parts"]["hintPic"]["at"][0].get<double>(),
                                        hint["at"][1].get<double>() + hint["parts"]["hintPic"]["at"][1].get<double>()),
       window["puzz61"]["at"]},
      {"the solved cell shows the level's face", drawn["symbols"]["puzz61Solved"]["parts"]["i1"]["label"], "TWO"},
      {"in the level's fill", drawn["symbols"]["puzz61Solved"]["parts"]["i1"]["fill"], "#aabbcc"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(compiled(merged));
}

// A board whose own writing says its rule already has a band that names
// the board; one whose writing only adds to the rule keeps the rule there.
TEST(LevelArt, ABoardsBandSaysItsRuleOnceOnly) {
  using J = art::SourceDoc;
  const std::string slide =
      "Tap a piece, then Up, Down, Left or Right: it slides until something stops it. Bring each piece to its ring";
  auto written = [](const char* text) { return J{{"parts", {{"goal", {{"kind", "text"}, {"text", text}}}}}}; };
  const struct {
    const char* what;
    std::string rule;
    J board;
    bool says;
  } cases[] = {
      {"the rule in other words", slide,
       written("Tap a block, then a way to go: it slides until something stops it. Bring a block to each of the four Goal squares."),
       true},
      {"the rule with the goal spelt out", slide,
       written("Tap a piece, then a way to go: it slides until something stops it. Bring Red to the first square of the "
               "second row, Gold to the bottom right corner."),
       true},
      {"only where each goes",
       "Turn the rings, Swap at a colour's marks; each number to its corner",
       written("The outer ring's numbers go to the corners 1 to 4, the inner ring's to the squares 5 to 8 within them."),
       false},
      {"the odd lines, and the goal",
       "Tap a token, then an arrow: it steps along that line into an empty cell. Bring each token to its ring",
       written("An arrowhead: that way only. A line marked ↕: Up or Down takes a token along it. Bring A, B, C and D to "
               "the rings marked (A) to (D)."),
       false},
      {"nothing written", slide, J::object(), false},
      {"a cell's caption is no rule", slide, J{{"parts", {{"i1", {{"captions", {"Goal", "Block"}}}}}}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(saysTheRule(c.rule, c.board), c.says) << c.what;

  for (bool own : {true, false}) {
    LevelData d = smallLevel();
    d.miniGame61.board = {{"i1", 2}};
    d.miniGame61.look.rule = slide;
    d.miniGame61.returnView = "zoom1";
    const J art = own ? J{{"symbols", {{"puzz61", {{"parts", {{"goal", {{"new", true}, {"kind", "text"},
                           {"text", "Tap a block, then a way to go: it slides until something stops it. Bring a block "
                                    "to each of the four Goal squares."}}}}}}}}}}
                      : J::object();
    const LevelScreens screens = levelScreens(d);
    const Decided decided = decide(d, screens, J::object(), Origin::read(art));
    const J drawn = levelArtSource(d, screens, J::object(), decided);
    EXPECT_EQ(drawn["symbols"]["gameMc"]["screens"]["zoom61"]["parts"]["screenTitle"]["text"],
              own ? "The Lockbox's puzzle: solve it, or skip it" : slide)
        << (own ? "the level writes the rule on the board" : "the band says the rule");
  }
}

// A goal ring's mark tag tells kinds of token apart; a board of one kind
// goes without, so no tag crowds its tight cells.
TEST(LevelArt, RingsTakeMarkTagsOnlyWhereKindsMustBeToldApart) {
  for (bool tags : {true, false}) {
    puzzles::BoardLook look;
    look.tokens = {{"", ""}, {"Block", "#e69f00"}};
    look.goals = {{"i1", 2, ""}};
    look.markTags = tags;
    art::SourceDoc parts = {{"i1", {{"frames", 2}}}}, symbols = art::SourceDoc::object(), hint = {{"at", {600, 2}}};
    drawBoard(look, "puzz61", {8, 44, 540, 280}, parts, symbols, hint);
    EXPECT_TRUE(parts.contains("boardGoal_i1")) << tags;
    EXPECT_EQ(parts.contains("boardMark_i1"), tags);
  }
}

}  // namespace

// What a window says before it opens: a tap-to-open box that a tap opens,
// one an item opens names the item, a drop window counts what it takes and
// draws a slot under each place, named for its item.
TEST(LevelArt, WindowsSayHowTheyOpenAndWhatGoesThere) {
  LevelData d = smallLevel();
  d.frames.windows = 3;
  d.inspect = {{1, 1}, {2, 2}};
  d.windowItems = {{1, {"obj3", 3, "puzzlein1", 2}}};
  d.innerWindows[2] = InnerForm::Wiring;
  d.innerWindows[3] = InnerForm::Wiring;
  d.dropRules.push_back(itemUse("iner2", 3, "i3_hit", "in2_mc"));
  d.dropRules.push_back(slotFill("iner3", 2, "i12_hit", "in3_mc", "i1", {"i12_hit", "i13_hit"}, "puzzle60"));
  d.dropRules.push_back(slotFill("iner3", 2, "i13_hit", "in3_mc", "i2", {"i12_hit", "i13_hit"}, "puzzle60"));
  art::SourceDoc doc = packaged(d);
  const auto& s = doc["symbols"];
  auto lib = compiled(doc);
  ASSERT_TRUE(lib);
  // Each says it on its first frame, in a row of its own where it holds
  // things; the one a tap opens on a stand-in for the Key it looks at.
  for (const auto& [clip, says] : std::vector<std::pair<std::string, std::string>>{
           {"in1_mc", "|Key|Tap to open"}, {"in2_mc", "Drop the Map on it"}, {"in3_mc", "Drop on it: Coin x2"}}) {
    const std::string first = drawn(*lib, *lib->find(clip), 1);
    EXPECT_NE(first.find(says), std::string::npos) << clip << ": " << first;
  }
  for (const char* slot : {"i1Slot", "i2Slot"}) {
    EXPECT_EQ(s["in3_mc"]["parts"][slot]["label"], "Coin") << slot;
    EXPECT_EQ(s["in3_mc"]["parts"][slot]["over"], std::string(slot).substr(0, 2)) << slot;
  }
  EXPECT_TRUE(compiled(doc));
}

// The art and the contract a level entry checks are read off the same
// screens; on every shape of table the drawn art holds all the contract asks.
TEST(LevelArt, TheDrawnArtHoldsWhatTheContractAsks) {
  struct Case {
    const char* what;
    void (*change)(LevelData&);
  };
  for (const Case& c : std::vector<Case>{
           {"the small level", [](LevelData&) {}},
           {"views and windows counted from the tables", [](LevelData& d) { d.frames = {0, 0, 0}; }},
           {"arrows to some scenes only",
            [](LevelData& d) {
              d.frames.scenes = 3;
              d.sceneArrows = {{1, {}}, {2, {3}}};
            }},
           {"an item hidden on its scene and handed out in its spot",
            [](LevelData& d) {
              d.hideRules = {{1, {{"puzzle9", 1}}, {"obj1", "obj2", "zm4_mc/i1"}}};
              d.backScene["zoom4"] = "main1";
            }},
           {"pieces on a window's frame",
            [](LevelData& d) {
              d.frames.windows = 2;
              d.piecesWindows = {{2, {"puzzle40", {{"i1", {"puzzle1", 2}}, {"i2", {"puzzle3", 2}}}, true}}};
            }},
           {"pieces and combine windows with their clips",
            [](LevelData& d) {
              d.frames.windows = 3;
              d.piecesWindows = {{2, {"puzzlein2", {{"i1", {"puzzle1", 2}}, {"i2", {"puzzle3", 1}}}}}};
              d.combineWindows = {{3, {"i1_hit", {"obj2", 2, "puzzlein3", 1}, {{16, "i3_hit"}}}}};
              d.dropRules = {itemUse("iner3", 1, "i1_hit", "in3_mc"),
                             onFrame(itemUse("iner3", 3, "i3_hit", "in3_mc"), 16)};
            }},
           {"a staged view copied onto two scenes",
            [](LevelData& d) {
              d.views[3] = stagedView({{1, "i1_hit"}, {9, "i2_hit"}}, {{"obj2", 2, "puzzle3", 1}});
              d.dropRules = {itemUse("zoom3", 1, "i1_hit", "zm3_mc"),
                             onFrame(itemUse("zoom3", 2, "i2_hit", "zm3_mc"), 9)};
              d.sceneCopies = {{1, {3}}, {2, {3, 4}}};
            }},
           {"a tap window's item and rest",
            [](LevelData& d) {
              d.windowItems = {{1, {"obj3", 3, "puzzlein1", 2}}};
              d.windowStages = {{1, {{10, "i3_hit"}}}};
            }},
           {"a board part inside a part and a board of its own name",
            [](LevelData& d) {
              d.miniGame62.clip = "boardB";
              d.miniGame62.board = {{"cir", 4}, {"cir/n1", 2}, {"cir/n2", 2}};
            }},
       }) {
    LevelData d = smallLevel();
    c.change(d);
    auto lib = compiled(packaged(d));
    ASSERT_TRUE(lib) << c.what;
    EXPECT_EQ(art::validate(*lib, levelArtContract(d)), std::vector<std::string>{}) << c.what;
  }
}
