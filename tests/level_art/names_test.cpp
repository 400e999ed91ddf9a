// Each thing's one name, decided before the art is drawn: the level's own
// clip label, else the label its art gives the spot, else the spot's
// derived name; and what the level's own values become by it.
#include <gtest/gtest.h>

#include "level_art/name_passes.h"
#include "level_art/names.h"
#include "level_art/copy_names.h"
#include "level_art/view_words.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

// One room whose spots open views 3 to 8; view 3 and 7 are locks ("Lockbox",
// "Code lock"), 4 buttons ("Panel", "Press them"), the rest corners ("Only scenery").
LevelScreens oneRoom() {
  LevelScreens m;
  m.labels = {"main1"};
  Screen room;
  room.kind = Screen::Kind::Room;
  room.label = "main1";
  for (int v = 3; v <= 8; ++v) {
    ScreenThing spot;
    spot.kind = ScreenThing::Kind::Spot;
    spot.view = v;
    spot.path = "zoom" + std::to_string(v);
    room.things.push_back(spot);
    m.clips["zm" + std::to_string(v) + "_mc"];
  }
  m.screens.push_back(room);
  return m;
}

LevelData locksAndButtons() {
  LevelData d;
  d.views[3].form = ViewSpec::Form::Lock;
  d.views[4].form = ViewSpec::Form::Sequence;
  d.views[7].form = ViewSpec::Form::Lock;
  return d;
}

TEST(Names, TheLevelsClipLabelBeatsItsSpotLabelBeatsTheDerivedName) {
  const J own = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {
      "zoom3": {"label": "Safe"},
      "zoom4": {"label": "Two buttons", "captions": ["Buttons"]},
      "zoom6": {"label": ""},
      "zoom7": {"label": "Code lock"},
      "zoom8": null,
      "zoom9": {"new": true, "label": "Hatch"}}}}},
    "zm3_mc": {"label": "Strongbox", "parts": {"clipTag": {"text": "Old box"}}},
    "zm4_mc": {"parts": {"clipTag": {"at": [8, 60]}}},
    "zm5_mc": {"captions": ["Dust", "Dust"]},
    "zm7_mc": {"parts": {"clipTag": {"text": "The old lock"}}}}})");
  const Names n = decideNames(locksAndButtons(), oneRoom(), Origin::read(own));
  auto spot = [&](const char* cls) { return n.spots.count(cls) ? n.spots.at(cls) : std::string("(none)"); };
  auto tag = [&](const char* cls) { return tagText(n, cls, "(the builder's)"); };
  struct {
    const char* what;
    std::string got, want;
  } cases[] = {
      {"the level's clip label", tag("zm3_mc"), "Strongbox"},
      {"though its spot says another", spot("zm3_mc"), "Safe"},
      {"the level's spot label", tag("zm4_mc"), "Two buttons"},
      {"the level's tag text", tag("zm7_mc"), "The old lock"},
      {"the derived spot name", tag("zm5_mc"), "Corner"},
      {"a spot label the level empties names nothing", spot("zm6_mc"), "(none)"},
      {"so the builder's word stays", tag("zm6_mc"), "(the builder's)"},
      {"a spot the level takes away names nothing", spot("zm8_mc"), "(none)"},
      {"a spot of the level's own", spot("zm9_mc"), "Hatch"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  struct {
    const char* what;
    const char* spot;
    bool once;
  } lines[] = {
      {"the level's line repeats the level's name", "zoom4", true},
      {"the derived line repeats the level's name", "zoom7", true},
      {"a name and a line of its own", "zoom3", false},
      {"a derived name and line", "zoom5", false},
  };
  for (const auto& l : lines) EXPECT_EQ(n.sayOnce.count({"main1", l.spot}) > 0, l.once) << l.what;
  EXPECT_TRUE(n.captioned.at("zm5_mc"));
}

// A spot's line that asks for what its view then has done ("Use the Brush")
// goes once it is done; one that says what the thing is stays, and so does
// one the level's art writes or one that leads on to a board.
TEST(Names, ASpotsLineGoesWhenDoneWhereItAskedForWhatIsDone) {
  using Form = ViewSpec::Form;
  LevelData d;
  const std::pair<int, Form> forms[] = {{3, Form::Lock},     {4, Form::Sequence}, {5, Form::ItemUse},
                                        {6, Form::Clue},     {7, Form::SlotFill}, {8, Form::Tap}};
  for (const auto& [v, f] : forms) d.views[v] = view(f, "puzzle" + std::to_string(v));
  d.views[9] = level_runtime::stagedView({{1, "i1_hit"}, {5, "i2_hit"}});
  d.views[10] = level_runtime::stagedView({{1, "i3_hit"}});
  LevelData entry = d;
  entry.entries[4];
  LevelScreens room = oneRoom();
  for (int v : {9, 10}) {
    ScreenThing spot;
    spot.kind = ScreenThing::Kind::Spot;
    spot.view = v;
    spot.path = "zoom" + std::to_string(v);
    room.screens.front().things.push_back(spot);
  }
  const J own = J::parse(R"({"symbols": {"gameMc": {"screens": {"main1": {"parts": {
    "zoom7": {"captions": ["Fill it with gold"]}}}}}}})");
  const Names n = decideNames(d, room, Origin::read(own));
  const Names e = decideNames(entry, room, Origin());
  struct {
    const char* what;
    const Names& names;
    const char* spot;
    bool goes;
  } cases[] = {
      {"a lock's line says what it is", n, "zoom3", false},
      {"buttons pressed", n, "zoom4", true},
      {"an item used", n, "zoom5", true},
      {"a clue is read again", n, "zoom6", false},
      {"the level writes the line", n, "zoom7", false},
      {"slots filled", e, "zoom7", true},
      {"a thing opened", n, "zoom8", true},
      {"buttons that lead on to a board", e, "zoom4", false},
      {"items used in turn, the last one asked for", n, "zoom9", true},
      {"one item, its only frame", n, "zoom10", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.names.goesWhenDone.count({"main1", c.spot}) > 0, c.goes) << c.what;
}

// Once done, such a spot says what its close-up then offers: a clue to read
// where it shows one; where there is nothing more to say, its line goes.
TEST(Names, ADoneSpotSaysReadItWhereItsCloseUpThenShowsAClue) {
  using Form = ViewSpec::Form;
  LevelData d;
  d.views[3] = view(Form::Lock, "puzzle3");
  d.views[4] = view(Form::Sequence, "puzzle4");
  d.views[5] = view(Form::ItemUse, "i5_hit");
  d.views[6] = view(Form::ItemUse, "i6_hit");
  d.views[7] = view(Form::Lock, "puzzle7");
  d.locks[7] = {{4, 1}, "puzzle7", "i5_hit"};  // the use on 5 shows the code of 7
  d.sequences[4] = {2, {2, 1}, "puzzle4", "", 300};
  d.locks[3] = {{2}, "puzzle3", "puzzle4"};  // the buttons of 4 show the code of 3
  const struct {
    const char* what;
    int view;
    const char* line;
  } cases[] = {
      {"a use that shows a code", 5, "Read it"},
      {"buttons that show a code", 4, "Read it"},
      {"a use that shows nothing", 6, ""},
      {"a lock, which says what it is", 3, ""},
  };
  const Tables t = readTables(d, {});
  for (const auto& c : cases) EXPECT_EQ(t.spot(c.view).lineWhenDone, c.line) << c.what;
}

// What the level's own values become: its spot's line said once, its clip
// label moved to the tag (the label would be drawn across the clip), and a
// tag it adds to a clip whose captions name it gone with the builder's; one
// it names there as if drawn is an error of the check, not dropped unseen.
TEST(Names, TheLevelsOwnValuesTakeTheNamesDecided) {
  J own = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {"zoom4": {"label": "Two buttons", "captions": ["Buttons"]}}}}},
    "zm3_mc": {"label": "Strongbox", "parts": {"clipTag": {"text": "Box", "at": [8, 60]}}},
    "zm5_mc": {"captions": ["Dust"], "parts": {"clipTag": {"new": true, "at": [8, 60]}}},
    "zm6_mc": {"label": "Crate"},
    "zm8_mc": {"captions": ["Ash"], "parts": {"clipTag": {"at": [8, 60]}}}}})");
  const J derived = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {"zoom4": {}}}}},
    "zm3_mc": {"parts": {"clipTag": {"text": "Code lock"}}},
    "zm5_mc": {"parts": {}},
    "zm6_mc": {"parts": {}},
    "zm8_mc": {"parts": {}}}})");
  Origin origin = Origin::read(own);
  const Names n = decideNames(locksAndButtons(), oneRoom(), origin);
  J checked = own;
  dropCaptionedTags(n, derived, checked);
  J game = derived;
  game.merge_patch(checked);
  writeNames(n, derived, checked, game);
  std::vector<std::string> errors;
  origin.check(checked, derived, errors);
  EXPECT_EQ(errors, std::vector<std::string>{"symbols/zm8_mc/parts/clipTag: no such part in the derived art"});
  const J& s = game["symbols"];
  struct {
    const char* what;
    J got, want;
  } cases[] = {
      {"a line that repeats the name says it once", s["gameMc"]["screens"]["main1"]["parts"]["zoom4"]["captions"],
       J::array({""})},
      {"the label goes to the tag", s["zm3_mc"]["parts"]["clipTag"]["text"], "Strongbox"},
      {"and is drawn there only", s["zm3_mc"]["label"], ""},
      {"where it put the tag stays", s["zm3_mc"]["parts"]["clipTag"]["at"], J::array({8, 60})},
      {"a captioned clip draws no tag", s["zm5_mc"]["parts"].contains("clipTag"), false},
      {"a clip with no tag keeps its label", s["zm6_mc"]["label"], "Crate"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Which frames of a copy show its name, and what each caption keeps beside it.
TEST(Names, ACopysNameShowsWhereNoCaptionNamesItsThing) {
  struct {
    const char* what;
    const char* name;
    const char* caps;
    int frames;
    std::pair<int, int> span;
    const char* said;  // the captions after sayNameOnce over the span
  } cases[] = {
      {"a caption that repeats the name goes", "Door", R"(["Door", "Door"])", 2, {1, 2}, R"(["", ""])"},
      {"in any case", "Door", R"(["door"])", 1, {1, 1}, R"([""])"},
      {"one that names it in more words says it alone", "Branch", R"(["Empty branch", "Branch"])", 2, {2, 2},
       R"(["Empty branch", ""])"},
      {"every caption names the thing: no tag", "Branch", R"(["Empty branch", "Broken branch"])", 2, {0, 0},
       R"(["Empty branch", "Broken branch"])"},
      {"a code keeps its lock's name", "Safe", R"(["Safe: 4 5 3"])", 1, {1, 1}, R"(["Safe: 4 5 3"])"},
      {"frames past the captions show the name", "Box", R"(["Old box"])", 3, {2, 3}, R"(["Old box"])"},
  };
  for (const auto& c : cases) {
    J caps = J::parse(c.caps);
    const auto span = nameSpan(c.name, caps, c.frames);
    EXPECT_EQ(span, c.span) << c.what;
    sayNameOnce(caps, c.name, span.first, span.second);
    EXPECT_EQ(caps, J::parse(c.said)) << c.what;
  }
  // On a scene's copy, such a clip draws its captions and no tag.
  J doc = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {"zm8_mc": {"symbol": "zm8_mc", "scale": 0.4}}}}},
    "zm8_mc": {"frames": 2, "size": [160, 100], "label": "Branch", "captions": ["Empty branch", "Broken branch"]}}})");
  writeCopyNames(copyNames(doc, {}), doc);
  const J& parts = doc["symbols"]["zm8_mc"]["parts"];
  EXPECT_FALSE(parts.contains("clipTag"));
  EXPECT_EQ(parts["clipCaption1"]["text"], "Empty branch");
  EXPECT_EQ(parts["clipCaption2"]["text"], "Broken branch");
}

}  // namespace

namespace {

// A close-up whose clip the level's art gives a button to a room is a way
// through, not one with nothing in it; other parts are not.
TEST(Names, AClipWithAButtonToARoomIsAWayThrough) {
  const J own = J::parse(R"({"symbols": {
    "zm3_mc": {"parts": {"main2": {"new": true, "label": "Through the door"}}},
    "zm4_mc": {"parts": {"mainLamp": {"new": true}, "obj5": {"new": true}}},
    "zm5_mc": {"label": "Crate"},
    "in6_mc": {"parts": {"main1": {"new": true}}}}})");
  const Names n = decideNames(locksAndButtons(), oneRoom(), Origin::read(own));
  EXPECT_EQ(n.waysThrough, (std::set<int>{3}));
}

}  // namespace
