// What the builder's clue papers say, decided before the art is drawn: a
// code named for its lock, the lock's room where the paper lies elsewhere,
// and a window's band where its pieces are too small for the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "level_art/clue_papers.h"
#include "level_art/clue_steps.h"
#include "level_art/lock_model.h"
#include "level_art/package.h"
#include "levels/registry.h"
#include "tests/support/level_art.h"
#include "tests/support/level_host.h"

namespace {

using namespace level_runtime;
using namespace level_art;
using J = art::SourceDoc;

ScreenThing thingOf(ScreenThing::Kind kind, const std::string& path) {
  ScreenThing t;
  t.kind = kind;
  t.path = path;
  return t;
}

// A note in view 3 (room `noteRoom`) shows the code 3 5 of the Safe, view
// 5's two-dial lock in room 2.
struct NoteLevel {
  LevelData d;
  LevelScreens model;
  Names names;
  explicit NoteLevel(const std::string& noteRoom) {
    d.locks = {{5, {{3, 5}, "puzzle5", "puzzle3"}}};
    d.views[5] = view(ViewSpec::Form::Lock, "puzzle5");
    d.views[3] = view(ViewSpec::Form::Clue, "puzzle3");
    d.backScene = {{"zoom5", "main2"}, {"zoom3", noteRoom}};
    model.clips["zm5_mc"].dials = 2;
    model.screens.push_back({Screen::Kind::CloseUp, "zoom3", 3, "", {thingOf(ScreenThing::Kind::ClueNote, "clue3")}});
    names.labels[{"main2", "zoom5"}] = "Safe";
  }
};

const TextAt kNote{"gameMc", "zoom3", {"clue3"}, "captions", "0"};

TEST(CluePapers, ANoteSaysWhoseCodeItShows) {
  struct {
    const char* what;
    std::string noteRoom;
    J forms;
    J own;        // the level's symbols
    std::string says;  // "": left as drawn, or to be read after the merge
  } cases[] = {
      {"in the lock's room", "main2", J::object(), J::object(), "Safe: 3 5"},
      {"in another room, the lock's room too", "main1", J::object(), J::object(), "Safe in Room 2: 3 5"},
      {"a clue text of the forms' own that names the lock is told the room",
       "main1",
       {{"clues", {{"puzzle3", "The safe: 3 5"}}}},
       J::object(),
       "The safe in Room 2: 3 5"},
      {"one that names it in its room stays as it is",
       "main2",
       {{"clues", {{"puzzle3", "The safe: 3 5"}}}},
       J::object(),
       ""},
      {"a text that gives no code of the lock is no clue for it",
       "main2",
       {{"clues", {{"puzzle3", "Look under the rug"}}}},
       J::object(),
       ""},
      {"a title the level gives the note leaves its line to be named",
       "main2",
       J::object(),
       {{"gameMc", {{"screens", {{"zoom3", {{"parts", {{"clue3", {{"label", "Diary"}}}}}}}}}}}},
       "Safe: 3 5"},
      {"so does one that tells the same code, which gives way to the note's name",
       "main2",
       J::object(),
       {{"gameMc", {{"screens", {{"zoom3", {{"parts", {{"clue3", {{"label", "3 5"}}}}}}}}}}}},
       "Safe: 3 5"},
      {"a note the level sizes too small for the name leaves it to the band",
       "main2",
       J::object(),
       {{"gameMc", {{"screens", {{"zoom3", {{"parts", {{"clue3", {{"size", {40, 20}}}}}}}}}}}}},
       ""},
      {"the level's own writing elsewhere on the note's screen is read after the merge",
       "main2",
       J::object(),
       {{"gameMc", {{"screens", {{"zoom3", {{"parts", {{"sign", {{"new", true}, {"label", "dial 2: 5"}}}}}}}}}}}},
       ""},
      {"a thing of its own there whose word tells no code leaves the note to the builder",
       "main2",
       J::object(),
       {{"gameMc", {{"screens", {{"zoom3", {{"parts", {{"sign", {{"new", true}, {"label", "Lamp"}}}}}}}}}}}},
       "Safe: 3 5"},
      {"dials whose faces the level draws read the code their way",
       "main2",
       J::object(),
       {{"zm5_mc", {{"parts", {{"q1", {{"parts", {{"mark3", {{"text", "▲"}}}}}}}}}}}},
       ""},
  };
  for (const auto& c : cases) {
    NoteLevel l(c.noteRoom);
    J own = {{"symbols", c.own}};
    const CluePapers p = decideCluePapers(l.d, l.model, c.forms, l.names, Origin::read(own));
    auto it = p.texts.find(kNote);
    EXPECT_EQ(it == p.texts.end() ? "" : it->second, c.says) << c.what;
    EXPECT_TRUE(p.bands.empty()) << c.what;
  }
}

TEST(CluePapers, TwoLocksOfOneNameAreToldApartByRoom) {
  NoteLevel l("main2");
  l.d.locks[7] = {{1, 2}, "puzzle7", "puzzle9"};
  l.d.views[7] = view(ViewSpec::Form::Lock, "puzzle7");
  l.d.backScene["zoom7"] = "main1";
  l.names.labels[{"main1", "zoom7"}] = "Safe";
  const CluePapers p = decideCluePapers(l.d, l.model, J::object(), l.names, Origin());
  ASSERT_TRUE(p.texts.count(kNote));
  EXPECT_EQ(p.texts.at(kNote), "Safe in Room 2: 3 5");
}

// Window 4's two pieces each show a dial of the Safe's code.
NoteLevel piecesLevel() {
  NoteLevel l("main2");
  l.d.locks[5].prerequisite = "puzzlein4";
  l.d.piecesWindows[4] = {"puzzlein4", {{"p1", {}}, {"p2", {}}}, true};
  l.model.screens = {{Screen::Kind::Window,
                      "iner4",
                      4,
                      "Clue",
                      {thingOf(ScreenThing::Kind::Close, "closeBtn"), thingOf(ScreenThing::Kind::CluePiece, "p1"),
                       thingOf(ScreenThing::Kind::CluePiece, "p2")}}};
  return l;
}

TEST(CluePapers, PiecesTooSmallForTheNameLeaveItToTheBand) {
  const NoteLevel l = piecesLevel();
  const CluePapers p = decideCluePapers(l.d, l.model, J::object(), l.names, Origin());
  EXPECT_TRUE(p.texts.empty());
  ASSERT_TRUE(p.bands.count("iner4"));
  EXPECT_EQ(p.bands.at("iner4"), "A closer look: Clue, for the Safe in Room 2");
}

// The level's art writing on the builder's pieces leaves their words to the
// clue stage, but the band is drawn for them where a piece, in the words
// and the size it has once laid over, has no room for the name.
TEST(CluePapers, TheBuildersPiecesUnderTheLevelsWordsLeaveTheNameToTheBand) {
  auto pieces = [](J p1, J p2) {
    return J{{"gameMc", {{"screens", {{"iner4", {{"parts", {{"p1", std::move(p1)}, {"p2", std::move(p2)}}}}}}}}}};
  };
  const J large = {{"label", "dial 2: 5"}, {"size", {260, 100}}};
  struct {
    const char* what;
    J own;
    std::string band;  // "": left to the clue stage
  } cases[] = {
      {"a share in its words on a piece of the builder's size", pieces({{"label", "the first dial shows 3"}}, large),
       "A closer look: Clue, for the Safe in Room 2"},
      {"words of its own that tell no code, where the builder's share would",
       pieces({{"label", "Look"}}, large), ""},
      {"pieces it sizes large enough for the name", pieces({{"label", "dial 1: 3"}, {"size", {260, 100}}}, large), ""},
      {"a piece it takes away", pieces(nullptr, large), ""},
  };
  for (const auto& c : cases) {
    const NoteLevel l = piecesLevel();
    J doc = {{"symbols", c.own}};
    const CluePapers p = decideCluePapers(l.d, l.model, J::object(), l.names, Origin::read(doc));
    EXPECT_TRUE(p.texts.empty()) << c.what;
    auto it = p.bands.find("iner4");
    EXPECT_EQ(it == p.bands.end() ? "" : it->second, c.band) << c.what;
  }
}

}  // namespace

namespace {

// View 3, a tapped door in room 1, sets what the Safe (view 5, room 2) waits for.
CluePapers tappedDoor(const J& own, const Names& names = {}, bool stays = false, bool carried = false) {
  NoteLevel l("main1");
  if (stays) {
    // Filled, the door only sets its flag: the clip stays on its first frame.
    DropRule r;
    r.view = "zoom3";
    r.target = "zm3_mc";
    r.outcome = DropRule::Outcome::FlagOnly;
    l.d.dropRules.push_back(r);
  }
  if (carried)
    // Two things fill it, and stay: each carries its share of the code.
    for (int i = 1; i <= 2; ++i) {
      DropRule r = slotFill("zoom3", i, "i" + std::to_string(i) + "_hit", "zm3_mc", "i" + std::to_string(i),
                            {"i1_hit", "i2_hit"}, "puzzle3");
      r.outcome = DropRule::Outcome::FlagOnly;
      l.d.dropRules.push_back(r);
    }
  l.names.tags = names.tags;
  l.names.captioned = names.captioned;
  l.d.views[3] = view(ViewSpec::Form::Tap, "puzzle3");
  l.model.screens = {{Screen::Kind::CloseUp, "zoom3", 3, "", {}}};
  l.model.clips["zm3_mc"].form = "tap";
  J doc = {{"symbols", own}};
  return decideCluePapers(l.d, l.model, J::object(), l.names, Origin::read(doc));
}

TEST(CluePapers, ACodeNothingShowsIsDrawnWhereItsFlagIsSet) {
  const CluePapers p = tappedDoor(J::object());
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_EQ(p.lines[0].clip, "zm3_mc");
  EXPECT_EQ(p.lines[0].text, "Safe in Room 2: 3 5");
  // On the last frame, or on every frame of a clip that stays where it is.
  for (bool stays : {false, true}) {
    const CluePapers q = tappedDoor(J::object(), {}, stays);
    ASSERT_EQ(q.lines.size(), 1u);
    J clip = {{"frames", 3}, {"size", {200, 80}}, {"parts", J::object()}};
    drawClueLines(q, "zm3_mc", clip);
    EXPECT_EQ(clip["parts"]["clueCode5"].value("on", J()), stays ? J() : J(3)) << stays;
  }
  // One whose things carry the code has no line.
  EXPECT_TRUE(tappedDoor(J::object(), {}, false, true).lines.empty());
  // A clip the level's art draws, or sets the scale of where it is seen, gets its line after the merge.
  EXPECT_TRUE(tappedDoor({{"zm3_mc", {{"label", "Door"}}}}).lines.empty());
  EXPECT_TRUE(
      tappedDoor({{"gameMc", {{"screens", {{"zoom3", {{"parts", {{"zm3_mc", {{"scale", 0.5}}}}}}}}}}}}).lines.empty());
}

TEST(CluePapers, AClipWhoseLabelGoesToItsTagGetsItsLineBeforeDrawing) {
  Names tagDoor;
  tagDoor.tags["zm3_mc"] = "Door";
  Names captioned = tagDoor;
  captioned.captioned["zm3_mc"] = true;
  Names tagOther;
  tagOther.tags["zm3_mc"] = "Gate";
  struct {
    const char* what;
    J clip;
    Names names;
    bool drawn;  // the line is decided before drawing, else after the merge
  } cases[] = {
      {"its only value a label its tag shows", {{"label", "Door"}}, tagDoor, true},
      {"a label its tag does not show", {{"label", "Door"}}, tagOther, false},
      {"its captions say its name, the label stays", {{"label", "Door"}}, captioned, false},
      {"a size of its own besides", {{"label", "Door"}, {"size", {100, 60}}}, tagDoor, false},
  };
  for (const auto& c : cases) {
    const CluePapers p = tappedDoor({{"zm3_mc", c.clip}}, c.names);
    ASSERT_EQ(p.lines.size(), c.drawn ? 1u : 0u) << c.what;
    if (c.drawn) {
      EXPECT_EQ(p.lines[0].text, "Safe in Room 2: 3 5") << c.what;
    }
  }
}

TEST(CluePapers, ALineGoesWhereTheClipSaysWhatItReveals) {
  CluePapers p;
  p.lines.push_back({"zm3_mc", "clueCode5", "Safe: 3 5"});
  struct {
    const char* what;
    J clip;
    const char* at;  // where the line lands
  } cases[] = {
      {"a caption for each frame: the last one", {{"frames", 2}, {"captions", {"Shut", "Open"}}}, "/captions/1"},
      {"a label of its own: the label", {{"frames", 2}, {"label", "Door"}, {"captions", {"Shut"}}}, "/label"},
      {"neither: a line of its own under what it holds", {{"frames", 2}, {"size", {100, 60}}}, "/parts/clueCode5/text"},
  };
  for (const auto& c : cases) {
    J clip = c.clip;
    drawClueLines(p, "zm3_mc", clip);
    EXPECT_EQ(clip.value(J::json_pointer(c.at), std::string()), "Safe: 3 5") << c.what;
  }
}

}  // namespace

namespace {

// Window 4, a clip of the level's own, is where the Safe's code lies (its
// flag, puzzlein4, readies the Safe).
struct OwnWindow {
  NoteLevel l{"main2"};
  OwnWindow() {
    l.d.locks[5].prerequisite = "puzzlein4";
    l.model.screens = {{Screen::Kind::Window,
                        "iner4",
                        4,
                        "Clue",
                        {thingOf(ScreenThing::Kind::Close, "closeBtn"), thingOf(ScreenThing::Kind::WindowClip, "in4_mc")}}};
    l.model.screens.back().things.back().clip = "in4_mc";
  }
  CluePapers papers(const J& own) const {
    J doc = {{"symbols", own}};
    return decideCluePapers(l.d, l.model, J::object(), l.names, Origin::read(doc));
  }
};

const TextAt kOwnCode{"in4_mc", "", {}, "captions", "3"};

TEST(CluePapers, TheLevelsOwnWindowClipNamesItsCodeBeforeTheMerge) {
  auto clip = [](const char* code, J size) {
    J c = {{"label", "Clue paper"}, {"captions", {"tap", "", "", code}}};
    if (!size.is_null()) c["size"] = std::move(size);
    return c;
  };
  struct {
    const char* what;
    J own;
    std::string says;  // "": left to the clue stage after the merge
  } cases[] = {
      {"its code, named with the room, where the window is held in any room",
       {{"in4_mc", clip("3 5", {200, 88})}},
       "Safe in Room 2: 3 5"},
      {"one naming the lock is told the room", {{"in4_mc", clip("Safe: 3 5", {200, 88})}}, "Safe in Room 2: 3 5"},
      {"one naming the lock and its room stays", {{"in4_mc", clip("Safe in Room 2: 3 5", {200, 88})}}, ""},
      {"too small for the name: the band names it, after the merge", {{"in4_mc", clip("3 5", {40, 20})}}, ""},
      {"a clip the level does not size", {{"in4_mc", clip("3 5", J())}}, ""},
      {"a clip the level gives frames of its own", {{"in4_mc", [&] {
                                                       J c = clip("3 5", {200, 88});
                                                       c["frames"] = 4;
                                                       return c;
                                                     }()}},
       ""},
      {"the level writes on the window's screen too",
       {{"in4_mc", clip("3 5", {200, 88})},
        {"gameMc", {{"screens", {{"iner4", {{"parts", {{"sign", {{"new", true}, {"label", "Look"}}}}}}}}}}}},
       ""},
      {"dials whose faces the level draws",
       {{"in4_mc", clip("3 5", {200, 88})},
        {"zm5_mc", {{"parts", {{"q1", {{"parts", {{"mark3", {{"text", "▲"}}}}}}}}}}}},
       ""},
  };
  for (const auto& c : cases) {
    const CluePapers p = OwnWindow().papers(c.own);
    auto it = p.own.find(kOwnCode);
    EXPECT_EQ(it == p.own.end() ? "" : it->second, c.says) << c.what;
    // The first caption reads no code and is never named.
    EXPECT_FALSE(p.own.count({"in4_mc", "", {}, "captions", "0"})) << c.what;
  }
}

TEST(CluePapers, AWindowTwoLocksReadTheirCodesFromIsLeftToTheClueStage) {
  OwnWindow w;
  w.l.d.locks[7] = {{1, 2}, "puzzle7", "puzzlein4"};
  w.l.d.views[7] = view(ViewSpec::Form::Lock, "puzzle7");
  w.l.d.backScene["zoom7"] = "main1";
  const CluePapers p = w.papers({{"in4_mc", {{"size", {200, 88}}, {"captions", {"tap", "", "", "3 5"}}}}});
  EXPECT_TRUE(p.own.empty());
}

TEST(CluePapers, GivenCluesAreSetInTheGame) {
  const CluePapers p = OwnWindow().papers({{"in4_mc", {{"size", {200, 88}}, {"captions", {"tap", "", "", "3 5"}}}}});
  J game = {{"symbols", {{"in4_mc", {{"size", {200, 88}}, {"captions", {"tap", "", "", "3 5"}}}}}}};
  writeGivenClues(p, game);
  EXPECT_EQ(game["symbols"]["in4_mc"]["captions"], J({"tap", "", "", "Safe in Room 2: 3 5"}));
  EXPECT_EQ(game["symbols"]["in4_mc"]["size"], J({200, 88}));
}

}  // namespace

namespace {

TEST(CluePapers, PiecesOfTheLevelsOwnTooSmallForTheNameLeaveItToTheBand) {
  auto screen = [](J parts) { return J{{"gameMc", {{"screens", {{"iner4", {{"parts", std::move(parts)}}}}}}}}; };
  struct {
    const char* what;
    J own;
    std::string band;  // "": the builder's, or left to the clue stage
  } cases[] = {
      {"a piece it sizes small", screen({{"p1", {{"new", true}, {"size", {40, 20}}, {"label", "dial 1: 3"}}}}),
       "A closer look: Clue, for the Safe in Room 2"},
      {"a new piece it gives no size, which it has none of at the merge",
       screen({{"p1", {{"new", true}, {"label", "dial 1: 3"}}}}), "A closer look: Clue, for the Safe in Room 2"},
      {"within a clip of its own", screen({{"in9", {{"new", true}, {"parts", {{"p1", {{"label", "dial 1: 3"}}}}}}}}),
       "A closer look: Clue, for the Safe in Room 2"},
      {"a piece large enough for the name", screen({{"p1", {{"new", true}, {"size", {260, 100}}, {"label", "dial 1: 3"}}}}),
       ""},
      {"a text that tells no code of the lock", screen({{"p1", {{"new", true}, {"size", {40, 20}}, {"label", "Look"}}}}),
       ""},
      {"a part the builder may size", screen({{"p1", {{"label", "dial 1: 3"}}}}), ""},
      {"a band of the level's own",
       screen({{"p1", {{"new", true}, {"size", {40, 20}}, {"label", "dial 1: 3"}}},
               {"screenTitle", {{"text", "Scraps"}}}}),
       ""},
  };
  for (const auto& c : cases) {
    const CluePapers p = OwnWindow().papers(c.own);
    auto it = p.bands.find("iner4");
    EXPECT_EQ(it == p.bands.end() ? "" : it->second, c.band) << c.what;
  }
}

// A close-up whose clip of the level's own tells the code on parts too
// small for the lock's name has its band say whose code it is, drawn so.
TEST(CluePapers, ACloseUpsSmallPiecesOfTheLevelsOwnLeaveTheNameToItsBand) {
  struct {
    const char* what;
    J size;  // of the level's part telling the code
    bool banded;
  } cases[] = {
      {"too small for the name", {28, 22}, true},
      {"large enough", {260, 100}, false},
  };
  for (const auto& c : cases) {
    NoteLevel l("main1");
    l.d.views[3] = view(ViewSpec::Form::Tap, "puzzle3");
    l.model.screens = {{Screen::Kind::CloseUp,
                        "zoom3",
                        3,
                        "",
                        {thingOf(ScreenThing::Kind::Back, "backbtn"), thingOf(ScreenThing::Kind::ViewClip, "zm3_mc")}}};
    l.model.screens.back().things.back().clip = "zm3_mc";
    l.model.clips["zm3_mc"].form = "tap";
    J doc = {{"symbols", {{"zm3_mc", {{"parts", {{"code", {{"new", true}, {"size", c.size}, {"captions", {"?", "3 5"}}}}}}}}}}};
    const CluePapers p = decideCluePapers(l.d, l.model, J::object(), l.names, Origin::read(doc));
    auto it = p.closeUpBands.find("zoom3");
    EXPECT_EQ(it == p.closeUpBands.end() ? "" : it->second, c.banded ? "Safe in Room 2" : "") << c.what;
    EXPECT_TRUE(p.bands.empty()) << c.what;
  }
}

}  // namespace

namespace {

// A window of clue pieces shows its code on the pieces alone: the game
// shows each piece once its item is in, so a code drawn beside them would be
// read, and refused by its lock, before the pieces are all there. A later
// frame, shown once they are, may say it whole.
TEST(CluePapers, TheLevelsPiecesWindowsShowTheirCodeOnThePieces) {
  // Level 19's window repeats half of a code its clue view shows whole.
  const std::set<std::pair<int, int>> known = {{19, 5}};
  // The first frame is the one the pieces come in on; a later one is
  // shown once they are all there.
  auto onFirst = [](const J& on) {
    if (on.is_number()) return on.get<int>() == 1;
    if (on.is_array() && !on.empty() && on[0].is_number()) return on[0].get<int>() == 1;
    return true;
  };
  auto says = [](const J& t) { return t.is_string() && t.get<std::string>().find_first_of("0123456789") != std::string::npos; };
  for (int n = 1; n <= 31; ++n) {
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const J& s = package.source["symbols"];
    const auto level = levels::makeLevel(n);
    for (const auto& [k, w] : level->data.piecesWindows) {
      const std::string cls = "in" + std::to_string(k) + "_mc";
      if (w.onFrame || !s.contains(cls) || known.count({n, k})) continue;
      SCOPED_TRACE("level " + std::to_string(n) + " " + cls);
      const J& clip = s[cls];
      EXPECT_FALSE(says(clip.value("label", J()))) << "the clip's label";
      const J captions = clip.value("captions", J::array());
      if (captions.is_array() && !captions.empty()) {
        EXPECT_FALSE(says(captions[0])) << "the first caption";
      }
      std::set<std::string> pieces;
      for (const auto& [piece, shown] : w.pieces) pieces.insert(piece);
      const J parts = clip.value("parts", J::object());
      for (const auto& [name, part] : parts.items()) {
        if (!pieces.count(name) && part.is_object() && onFirst(part.value("on", J()))) {
          EXPECT_FALSE(says(part.value("label", J())) || says(part.value("text", J()))) << name << " beside the pieces";
        }
      }
    }
  }
}

// A press order that its lock takes only once a flag besides its
// prerequisite is set is dealt out over the places setting them: one place
// alone never gives the whole order, so a player who has read it only
// cannot enter it into a lock that stays dead; all of them together do,
// and each says whose order it gives, in its words or its band. An order a
// pieces window gives is dealt out over its pieces already.
TEST(CluePapers, AnOrderThatNeedsMoreFlagsIsDealtOverTheirPlaces) {
  bool any = false;
  for (int n = 1; n <= 31; ++n) {
    const auto level = levels::makeLevel(n);
    const LevelData& d = level->data;
    auto pieced = [&](const std::string& flag) {
      return std::any_of(d.piecesWindows.begin(), d.piecesWindows.end(), [&](const auto& w) { return w.second.flag == flag; });
    };
    std::map<int, std::vector<std::string>> needing;  // view -> the flags its order needs
    for (const auto& [view, s] : d.sequences) {
      if (s.alsoNeeds.empty() || pieced(s.prerequisite)) continue;
      std::vector<std::string>& flags = needing[view] = {s.prerequisite};
      for (const Need& need : s.alsoNeeds)
        if (std::find(flags.begin(), flags.end(), need.field) == flags.end()) flags.push_back(need.field);
    }
    if (needing.empty()) continue;
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const J& screens = package.source["symbols"]["gameMc"]["screens"];
    for (const LockModel& m : lockModels(package.source, d).locks) {
      const ClueTarget& t = m.target;
      if (!t.presses || !needing.count(t.view)) continue;
      any = true;
      SCOPED_TRACE("level " + std::to_string(n) + " " + m.name);
      const auto faces = targetSymbols(package.source, t);
      std::vector<std::string> all;
      for (const std::string& flag : needing[t.view]) {
        const std::vector<CluePlace> places = placesSetting(d, flag);
        EXPECT_FALSE(places.empty()) << flag << " is set nowhere";
        for (const CluePlace& place : places) {
          SCOPED_TRACE(place.screen + " " + place.clip);
          const std::vector<std::string> texts = placeTexts(package.source, place);
          all.insert(all.end(), texts.begin(), texts.end());
          EXPECT_FALSE(testing_support::tellWhole(texts, t.code, faces)) << "one place gives the whole order";
          const J::json_pointer title("/" + place.screen + "/parts/screenTitle/text");
          const bool banded = screens.contains(title) && screens[title].is_string() &&
                              says(screens[title].get<std::string>(), m.name);
          const bool named = std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return !fits(readText(text, faces), t.code).empty() && says(text, m.name);
          });
          EXPECT_TRUE(named || banded) << "no share here names its lock";
        }
      }
      EXPECT_TRUE(textsHold(all, t.code, 0, t.code.size(), faces)) << "its places together miss some of the order";
    }
  }
  EXPECT_TRUE(any) << "no level has an order that needs more flags";
}

}  // namespace
