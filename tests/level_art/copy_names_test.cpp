// What the copies' stage decides, read from its typed result: a copy's tag
// and captions and why, the frames a slot or dial keeps, the tags widened,
// the emptied copies, the markers off missing spots; and what its writer
// makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "level_art/clip_art.h"
#include "level_art/copy_names.h"
#include "level_art/level_art.h"
#include "level_art/name_passes.h"
#include "level_art/package.h"
#include "level_art/thing_parts.h"
#include "art/layout.h"
#include "levels/registry.h"
#include "tests/support/level_art.h"
#include "tests/support/level_host.h"

namespace {

using namespace level_art;
using J = art::SourceDoc;
using Why = CopyNames::Why;

// A room copying `clips` at 0.4.
J roomCopying(std::initializer_list<const char*> clips, J symbols) {
  J parts = J::object();
  for (const char* c : clips) parts[c] = {{"symbol", c}, {"scale", 0.4}};
  symbols["gameMc"] = {{"screens", {{"main1", {{"parts", parts}}}}}};
  return {{"symbols", symbols}};
}

// Each copy says its name by its label or its spot's, once per frame; a
// caption all its frame shows stands in the middle of the box.
TEST(CopyNames, ACopySaysItsNameAndCaptionsAndWhy) {
  struct {
    const char* what;
    J clip;
    const char* spot;  // its spot's name, "" for none
    bool copied;
    std::string name;
    Why why;
    bool tagged;
    std::pair<int, int> tagOn;
    std::vector<std::tuple<int, int, std::string, Why>> captions;
  } cases[] = {
      {"its label", {{"size", {160, 100}}, {"label", "Door"}}, "Front door", true, "Door", Why::Label, true, {0, 0}, {}},
      {"no label: its spot's name", {{"size", {80, 60}}, {"label", ""}}, "Mirror", true, "Mirror", Why::SpotName,
       true, {0, 0}, {}},
      {"no name at all", {{"size", {80, 60}}}, "", false, "", Why::Label, true, {0, 0}, {}},
      {"a tag already", {{"size", {80, 60}}, {"label", "Box"}, {"parts", {{"clipTag", {{"text", "Box"}}}}}}, "", false,
       "", Why::Label, true, {0, 0}, {}},
      {"no size to grow", {{"label", "Box"}}, "", false, "", Why::Label, true, {0, 0}, {}},
      {"a caption the name says is the tag's; one in more words says it alone",
       {{"size", {160, 100}}, {"frames", 3}, {"label", "Door"}, {"captions", {"Old door", "Door", "Way out"}}},
       "",
       true,
       "Door",
       Why::Label,
       true,
       {2, 3},
       {{1, 1, "Old door", Why::Alone}, {3, 3, "Way out", Why::Caption}}},
      {"beside a thing shown, a caption is not alone",
       {{"size", {160, 100}},
        {"frames", 2},
        {"label", "Box"},
        {"captions", {"Key inside", "Key inside"}},
        {"parts", {{"obj1", {{"size", {40, 30}}}}}}},
       "",
       true,
       "Box",
       Why::Label,
       true,
       {0, 0},
       {{1, 2, "Key inside", Why::Caption}}},
      {"every caption names it in more words: no tag",
       {{"size", {160, 100}}, {"label", "Door"}, {"captions", {"Old door"}}},
       "",
       true,
       "Door",
       Why::Label,
       false,
       {0, 0},
       {{1, 1, "Old door", Why::Alone}}},
  };
  for (const auto& c : cases) {
    const J source = roomCopying({"zm7_mc"}, {{"zm7_mc", c.clip}});
    SpotNames spots;
    if (*c.spot) spots["zm7_mc"] = c.spot;
    const CopyNames n = copyNames(source, spots);
    const auto* copy = n.copy("zm7_mc");
    if (!c.copied) {
      EXPECT_EQ(copy, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(copy, nullptr) << c.what;
    EXPECT_EQ(copy->name, c.name) << c.what;
    EXPECT_EQ(copy->why, c.why) << c.what;
    EXPECT_EQ(copy->tagged, c.tagged) << c.what;
    EXPECT_EQ(copy->tagOn, c.tagOn) << c.what;
    EXPECT_EQ(copy->scale, 0.4) << c.what;
    // Wide enough for the name, tall enough for the tag and a line.
    EXPECT_GE(copy->w, textWidthAt(c.name, nameTagPx(0.4)) + 24) << c.what;
    EXPECT_GE(copy->h, 2 * nameTagHeight(0.4) + 16) << c.what;
    EXPECT_EQ(copy->dropsCaptions, c.clip.contains("captions")) << c.what;
    EXPECT_EQ(copy->clearsLabel, c.clip.contains("label")) << c.what;
    ASSERT_EQ(copy->captions.size(), c.captions.size()) << c.what;
    for (size_t i = 0; i < c.captions.size(); ++i) {
      const auto& [from, to, text, why] = c.captions[i];
      const auto& got = copy->captions[i];
      EXPECT_EQ(std::tie(got.from, got.to, got.text, got.why), std::tie(from, to, text, why)) << c.what << " " << i;
      if (got.why == Why::Alone) {
        // In the middle of the box, clear of its edges.
        EXPECT_GE(got.top, 4) << c.what;
        EXPECT_NEAR(got.top + got.tall / 2, copy->h / 2.0, 2) << c.what;
      }
    }
  }
}

// A slot shows on its fill's frames, a dial's marks past its frames go, and
// a copy hung or laid on a spot the level took away is laid out as any.
TEST(CopyNames, SlotsMarksAndMissingSpots) {
  const J source = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {
      "zoom3": {"size": [40, 40]},
      "mark1": {"over": "zoom3", "pad": 4},
      "mark2": {"over": "zoom9", "pad": 4, "at": [1, 2]},
      "zm9_mc": {"below": "zoom9"},
      "zm3_mc": {"below": "zoom3"}}}}},
    "zm4_mc": {"parts": {"i1": {"on": [2, 3]}, "i1Slot": {"over": "i1"}, "i2Slot": {}, "i3": {}, "i3Slot": {},
                         "dial1": {"frames": 3, "parts": {"mark1": {}, "mark3": {}, "mark4": {}, "mark12": {}}}}}}})");
  const CopyNames n = copyNames(source, {});
  ASSERT_EQ(n.shown.size(), 1u);
  EXPECT_EQ(n.shown[0].at, (TextAt{"zm4_mc", "", {"i1Slot"}, "on", ""}));
  EXPECT_EQ(n.shown[0].on, J::array({2, 3}));
  EXPECT_EQ(n.shown[0].why, Why::FillFrames);
  std::vector<std::pair<std::string, Why>> dropped;
  for (const auto& d : n.dropped) dropped.emplace_back(d.at.pointer().to_string(), d.why);
  const std::vector<std::pair<std::string, Why>> want = {
      {"/symbols/zm4_mc/parts/dial1/parts/mark4", Why::PastLastFrame},
      {"/symbols/zm4_mc/parts/dial1/parts/mark12", Why::PastLastFrame},
      {"/symbols/gameMc/screens/main1/parts/mark2/over", Why::SpotGone},
      {"/symbols/gameMc/screens/main1/parts/mark2/pad", Why::SpotGone},
      {"/symbols/gameMc/screens/main1/parts/mark2/at", Why::SpotGone},
      {"/symbols/gameMc/screens/main1/parts/zm9_mc/below", Why::BelowGone},
  };
  EXPECT_EQ(dropped, want);
}

// A close-up whose last frame holds only what it hands out keeps its name
// there. The steps before decide what it holds then and how wide it is: a
// slot that keeps to its fill's first frame is gone by the last, and a tag
// widened for its name widens the card the things are centred across.
TEST(CopyNames, AnEmptiedCopyReadsTheFramesAndWidthsDecidedBefore) {
  auto card = [](int w, const char* fillOn) {
    J parts = J::parse(R"({"clipTag": {"kind": "text", "text": "A long name for a chest", "size": [60, 34],
                                      "textSize": 26, "at": [8, 200], "on": [1, 1]},
                           "i1": {}, "i1Slot": {},
                           "obj1": {"size": [40, 30]}, "obj2": {"size": [40, 30]}})");
    parts["i1"]["on"] = J::parse(fillOn);
    return J{{"symbols", {{"zm5_mc", {{"shape", "rect"}, {"size", {w, 240}}, {"frames", 2}, {"parts", parts}}}}}};
  };
  const int wide = textWidthAt("A long name for a chest", 26) + 8;
  struct {
    const char* what;
    J source;
    Why why;
    double width;  // the card the things are centred across
  } cases[] = {
      {"a slot gone with its fill, a tag widened", card(100, "1"), Why::ThingsOverName, wide + 16.0},
      {"a slot gone, a card wide already", card(2000, "1"), Why::ThingsOverName, 2000},
  };
  for (const auto& c : cases) {
    const CopyNames n = copyNames(c.source, {});
    ASSERT_EQ(n.emptied.size(), 1u) << c.what;
    const auto& e = n.emptied[0];
    EXPECT_EQ(e.why, c.why) << c.what;
    ASSERT_EQ(e.at.size(), 2u) << c.what;
    // One row, centred: as far from the right edge as from the left.
    const double left = e.at[0].second.first, right = c.width - (e.at[1].second.first + 40);
    EXPECT_NEAR(left, right, 1) << c.what;
    EXPECT_LT(e.at[0].second.second + 30, 200) << c.what;
  }
  // A slot whose fill shows on the last frame is not what the card hands out.
  EXPECT_TRUE(copyNames(card(100, "[1, 2]"), {}).emptied.empty());
}

// A thing to take is offered as its close-up's tag spells it, where the two
// differ only in spaces and capitals; another thing keeps its own name.
TEST(CopyNames, AThingToTakeIsNamedAsItsTagSpellsIt) {
  struct {
    const char* what;
    const char* tag;
    const char* take;
    const char* said;  // "" where it stays
  } cases[] = {
      {"joined and capitalised", "Clue paper", "CluePaper", "Clue paper"},
      {"already as the tag", "Clue paper", "Clue paper", ""},
      {"another thing in the box", "Clue paper", "Key", ""},
      {"only capitals", "Torn note", "torn Note", "Torn note"},
  };
  for (const auto& c : cases) {
    J source = {{"symbols",
                 {{"zm8_mc",
                   {{"parts",
                     {{"clipTag", {{"kind", "text"}, {"text", c.tag}}},
                      {"obj1", {{"label", "Take"}, {"captions", J::array({c.take})}}}}}}}}}};
    const CopyNames n = copyNames(source, {});
    if (!*c.said) {
      EXPECT_TRUE(n.said.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(n.said.size(), 1u) << c.what;
    EXPECT_EQ(n.said[0].why, Why::TakeAsTagged) << c.what;
    EXPECT_EQ(n.said[0].text, c.said) << c.what;
    writeCopyNames(n, source);
    EXPECT_EQ(source["symbols"]["zm8_mc"]["parts"]["obj1"]["captions"][0], c.said) << c.what;
  }
}

// An opened lock's last frame (its name on top, its things under it) that
// the level's own things leave no room grows down until all are placed,
// its tag kept to its bottom; one with room, or one with nothing named on
// its last frame, keeps its height.
TEST(CopyNames, AnOpenedLockGrowsDownForWhatItsLastFrameHolds) {
  const J named = J::parse(R"({"kind": "text", "text": "Chest", "size": [104, 38], "textSize": 26, "at": [8, 8], "on": 2})");
  const J tag = J::parse(R"({"kind": "text", "text": "Chest", "size": [104, 38], "textSize": 26, "at": [8, 60], "on": 1})");
  const J dial = J::parse(R"({"size": [32, 32], "on": 1})");
  const J lamp = J::parse(R"({"size": [60, 20]})");
  const J card = J::parse(R"({"size": [48, 34], "on": 2})");
  struct {
    const char* what;
    J parts;
    bool grows;
  } cases[] = {
      {"a lamp of the level's beside its card", {{"q1", dial}, {"clipName", named}, {"lamp", lamp}, {"obj1", card}, {"clipTag", tag}}, true},
      {"its card alone", {{"q1", dial}, {"clipName", named}, {"obj1", card}, {"clipTag", tag}}, false},
      {"no name on its last frame", {{"q1", dial}, {"lamp", lamp}, {"clipTag", tag}}, false},
  };
  for (const auto& c : cases) {
    J source = {{"symbols", {{"zm4_mc", {{"size", {120, 100}}, {"frames", 2}, {"parts", c.parts}}}}}};
    const CopyNames n = copyNames(source, {});
    writeCopyNames(n, source);
    const J& clip = source["symbols"]["zm4_mc"];
    const double by = clip["size"][1].get<double>() - 100;
    EXPECT_EQ(by > 0, c.grows) << c.what;
    EXPECT_EQ(clip["parts"]["clipTag"]["at"][1].get<double>(), 60 + by) << c.what;
    if (c.parts.contains("clipName")) {
      EXPECT_TRUE(art::placeParts(source["symbols"], "zm4_mc").placed()) << c.what;
    }
  }
}

// The writer: each decision where it was decided, keys in the order the
// steps gave them, an emptied card that cannot hold its things boxed on the
// frames before.
TEST(CopyNames, TheWriterKeepsTheDocumentsOrder) {
  J source = J::parse(R"({"symbols": {
    "gameMc": {"screens": {"main1": {"parts": {"zm7_mc": {"symbol": "zm7_mc", "scale": 0.5},
                                               "mark2": {"over": "zoom9", "pad": 4, "at": [1, 2]}}}}},
    "zm7_mc": {"size": [100, 60], "frames": 2, "label": "Box", "captions": ["Box", "Empty box"], "fill": "#102030"},
    "zm8_mc": {"shape": "rect", "size": [100, 60], "frames": 2, "fill": "#aabbcc",
               "parts": {"clipTag": {"text": "Tin", "size": [84, 34], "textSize": 26, "at": [8, 20], "on": [1, 1]},
                         "obj1": {"size": [90, 50]}}}}})");
  const CopyNames n = copyNames(source, {});
  const J before = source;
  writeCopyNames(n, source);
  const J& s = source["symbols"];
  const int px = nameTagPx(0.5), tagH = nameTagHeight(0.5);
  const int w = std::max(100, textWidthAt("Box", px) + 24), h = std::max(60, 2 * tagH + 16);
  J want7 = J::parse(R"({"size": [0, 0], "frames": 2, "label": "", "fill": "#102030", "parts": {}})");
  want7["size"] = {w, h};
  want7["parts"]["clipTag"] = nameTag("Box", w - 16, 8, h - tagH - 2, 0.5);
  want7["parts"]["clipTag"]["on"] = {1, 1};
  ASSERT_NE(n.copy("zm7_mc"), nullptr);
  ASSERT_EQ(n.copy("zm7_mc")->captions.size(), 1u);
  const auto& cap = n.copy("zm7_mc")->captions[0];
  ASSERT_EQ(cap.why, Why::Alone);
  J text = nameTag("Empty box", w - 16, 8, 4, 0.5);
  text["size"][1] = cap.tall;
  text["at"][1] = cap.top;
  text["on"] = {2, 2};
  want7["parts"]["clipCaption2"] = text;
  EXPECT_EQ(s["zm7_mc"].dump(), want7.dump());
  const J want8 = J::parse(R"({"shape": "none", "size": [100, 60], "frames": 2, "fill": "#aabbcc",
    "parts": {"clipBox": {"at": [0, 0], "size": [100, 60], "shape": "rect", "on": [1, 1], "fill": "#aabbcc"},
              "clipTag": {"text": "Tin", "size": [84, 34], "textSize": 26, "at": [8, 20], "on": [1, 1]},
              "obj1": {"size": [90, 50]}}})");
  EXPECT_EQ(s["zm8_mc"].dump(), want8.dump());
  EXPECT_EQ(s["gameMc"]["screens"]["main1"]["parts"]["mark2"], J::object());
  // What is left untouched is as it was, and the decisions did not change by writing.
  EXPECT_EQ(s["gameMc"]["screens"]["main1"]["parts"]["zm7_mc"], before["symbols"]["gameMc"]["screens"]["main1"]["parts"]["zm7_mc"]);
  EXPECT_EQ(clipNow(before["symbols"], n, "zm8_mc"), s["zm8_mc"]);
}

// A copy whose captions, label or size the level's art gives is set as the
// copies stage would write it, and the stage then passes it by.
TEST(CopyNames, ACopyTheLevelWordsIsSetBeforeTheCopiesStage) {
  struct {
    const char* what;
    J drawn, own;
  } cases[] = {
      {"the level's label and captions",
       {{"size", {100, 60}}, {"frames", 2}, {"label", ""}, {"fill", "#102030"}},
       {{"label", "Box"}, {"captions", {"Box", "Empty box"}}}},
      {"the level's label over drawn captions",
       {{"size", {100, 60}}, {"frames", 2}, {"captions", {"Shut", "Open"}}},
       {{"label", "Door"}}},
      {"the level's size, too small for the tag",
       {{"size", {100, 60}}, {"label", "Jar"}},
       {{"size", {100, 20}}}},
  };
  for (auto& c : cases) {
    const J drawn = roomCopying({"zm7_mc"}, {{"zm7_mc", c.drawn}});
    const J own = {{"symbols", {{"zm7_mc", c.own}}}};
    J stage = drawn;
    stage.merge_patch(own);
    const CopyNames n = copyNames(stage, {});
    ASSERT_NE(n.copy("zm7_mc"), nullptr) << c.what;
    writeCopyNames(n, stage);
    CopyPlan plan;
    plan.given.push_back({"zm7_mc", 0.4, ""});
    J laid = drawn;
    laid.merge_patch(own);
    writeGivenCopies(plan, {}, own, laid);
    EXPECT_EQ(laid.dump(), stage.dump()) << c.what;
    EXPECT_FALSE(laid["symbols"]["zm7_mc"].contains("captions")) << c.what;
    const CopyNames after = copyNames(laid, {});
    EXPECT_EQ(after.copy("zm7_mc"), nullptr) << c.what;
    J again = laid;
    writeCopyNames(after, again);
    EXPECT_EQ(again, laid) << c.what;
  }
}

// A card to take names its thing as the bag does: "Fruit 1" would promise
// an order the bag ("Fruit") and the place it goes know nothing of. Only two
// alike cards side by side, on one frame of a close-up, are told apart by
// number, so that no two cards there say the same.
TEST(CopyNames, TheLevelsTakeCardsNumberOnlyTwinsSideBySide) {
  auto squashed = [](const std::string& t) {
    std::string o;
    for (unsigned char c : t)
      if (!std::isspace(c)) o += static_cast<char>(std::tolower(c));
    return o;
  };
  int twins = 0;
  for (int n = 1; n <= 31; ++n) {
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const J& s = package.source["symbols"];
    const J& bag = s["slot"]["captions"];
    for (const auto& [cls, sym] : s.items()) {
      if (!sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object()) continue;
      // Each frame's cards: the bag's name of each, and what the card says.
      std::map<std::string, std::vector<std::pair<std::string, std::string>>> frames;
      for (const auto& [part, p] : sym["parts"].items()) {
        if (!p.is_object() || p.value("label", std::string()) != "Take" || part.rfind("obj", 0) != 0) continue;
        const size_t id = static_cast<size_t>(std::atoi(part.c_str() + 3));
        if (id == 0 || id > bag.size() || !bag[id - 1].is_string() || bag[id - 1].get<std::string>().empty()) continue;
        frames[p.value("on", J()).dump()].push_back({bag[id - 1].get<std::string>(), p["captions"][0].get<std::string>()});
      }
      for (const auto& [on, cards] : frames) {
        std::map<std::string, int> alike;
        std::set<std::string> said;
        for (const auto& card : cards) ++alike[card.first];
        for (const auto& [name, says] : cards) {
          SCOPED_TRACE("level " + std::to_string(n) + " " + cls + " " + says);
          EXPECT_TRUE(said.insert(says).second) << "two cards side by side say the same";
          if (alike[name] < 2) {
            EXPECT_EQ(squashed(says), squashed(name)) << "one of its kind says just its name, as the bag";
            continue;
          }
          ++twins;
          const size_t space = says.rfind(' ');
          ASSERT_NE(space, std::string::npos);
          EXPECT_EQ(squashed(says.substr(0, space)), squashed(name));
          EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(says[space + 1]))) << "its twin beside it: a number";
        }
      }
    }
  }
  EXPECT_GT(twins, 0) << "no twins to check: level 31's Rope gives two Fruit at once";
}

// A close-up the drawing tags on every frame, its last frame holding only
// what it hands out, has its things placed above the tag; one with a part
// of the level's there too is left to the layout, the tag as drawn.
TEST(CopyNames, AnEmptiedCopysThingsGoAboveATagOnEveryFrame) {
  auto clip = [](bool lamp) {
    J parts = J::parse(R"({"clipTag": {"kind": "text", "text": "Tin", "size": [84, 34], "textSize": 26, "at": [8, 200]},
                           "obj1": {"size": [40, 30], "on": 3}})");
    if (lamp) parts["lamp"] = {{"size", {20, 20}}};
    return J{{"symbols", {{"zm5_mc", {{"shape", "rect"}, {"size", {200, 240}}, {"frames", 3}, {"parts", parts}}}}}};
  };
  struct {
    const char* what;
    J source;
    bool placed;
  } cases[] = {
      {"only its things: placed above the tag", clip(false), true},
      {"a part of the level's beside them: left alone", clip(true), false},
  };
  for (auto& c : cases) {
    const J before = c.source;
    const CopyNames n = copyNames(c.source, {});
    const bool placed = n.emptied.size() == 1 && n.emptied[0].why == Why::ThingsOverName;
    EXPECT_EQ(placed, c.placed) << c.what;
    EXPECT_TRUE(n.shown.empty()) << c.what;
    if (!placed) {
      EXPECT_TRUE(n.emptied.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(n.emptied[0].at.size(), 1u) << c.what;
    EXPECT_LT(n.emptied[0].at[0].second.second + 30, 200) << c.what;
    writeCopyNames(n, c.source);
    // The tag is as drawn; only the thing's place is new.
    EXPECT_EQ(c.source["symbols"]["zm5_mc"]["parts"]["clipTag"], before["symbols"]["zm5_mc"]["parts"]["clipTag"]) << c.what;
    EXPECT_TRUE(c.source["symbols"]["zm5_mc"]["parts"]["obj1"].contains("at")) << c.what;
  }
}

// An emptied card's things are placed before the copies stage: those drawn
// are drawn in place, and one the level's art names, with or without a
// place of its own, is given the planned place. The copies stage then has
// nothing left to write.
TEST(CopyNames, AnEmptiedCopysThingsArePlacedBeforeTheCopiesStage) {
  // As first drawn: the tag on the frames before the last, the things loose.
  const J first = J::parse(R"({"symbols": {"zm5_mc": {"shape": "rect", "size": [200, 240], "frames": 3, "parts": {
    "clipTag": {"kind": "text", "text": "Tin", "size": [84, 34], "textSize": 26, "at": [8, 200], "on": [1, 2]},
    "obj1": {"size": [40, 30], "on": 3}}}}})");
  struct {
    const char* what;
    J own;          // the level's art
    bool ownGiven;  // the place is given there, not only drawn
  } cases[] = {
      {"nothing of the level's: drawn in place", J::object(), false},
      {"the level's own thing, without a place", J::parse(R"({"obj2": {"size": [50, 30], "on": 3}})"), true},
      {"a drawn thing the level's art resizes", J::parse(R"({"obj1": {"size": [60, 30]}})"), true},
      {"a drawn thing's place the level's art takes away", J::parse(R"({"obj1": {"at": null}})"), true},
  };
  for (const auto& c : cases) {
    J own = J::object();
    if (!c.own.empty()) own["symbols"]["zm5_mc"]["parts"] = c.own;
    J laid = first;
    laid.merge_patch(own);
    // The plan, as copyPlanOn reads it off the first drawing with the level's art laid over.
    CopyPlan plan;
    const CopyNames n = copyNames(laid, {});
    ASSERT_EQ(n.emptied.size(), 1u) << c.what;
    ASSERT_EQ(n.emptied[0].why, Why::ThingsOverName) << c.what;
    plan.namedThrough.insert("zm5_mc");
    for (const auto& [thing, at] : n.emptied[0].at) plan.thingsAt[{"zm5_mc", thing}] = at;
    // Drawn with it: the tag on every frame, the drawing's things in place.
    J drawn = first;
    J& parts = drawn["symbols"]["zm5_mc"]["parts"];
    parts["clipTag"].erase("on");
    for (const auto& [at, xy] : plan.thingsAt)
      if (parts.contains(at.second)) parts[at.second]["at"] = {xy.first, xy.second};
    J merged = drawn;
    merged.merge_patch(own);
    const J asLaid = merged;
    writeGivenCopies(plan, {}, own, merged);
    if (!c.ownGiven) {
      EXPECT_EQ(merged, asLaid) << c.what;
    }
    for (const auto& [at, xy] : plan.thingsAt) {
      if (c.own.contains(at.second)) {
        EXPECT_EQ(merged["symbols"]["zm5_mc"]["parts"][at.second]["at"], J::array({xy.first, xy.second}))
            << c.what << " " << at.second;
      }
    }
    EXPECT_EQ(unlikeDrawn(merged, {}, {}, plan), std::vector<std::string>()) << c.what;
    EXPECT_TRUE(copyNames(merged, {}).emptied.empty()) << c.what;
  }
}

// The package build stops where the copies stage would still change a copy
// drawn finished, naming each value; one drawn finished passes. A copy the
// level's art was given its tag before the merge keeps its things for the
// layout, as one the stage tags itself.
TEST(CopyNames, TheBuildStopsWhereTheCopiesStageWouldStillWrite) {
  // Each clip as the stage leaves it.
  J finished = roomCopying({"zm6_mc"}, J::parse(R"({
    "zm5_mc": {"shape": "rect", "size": [200, 240], "frames": 3, "parts": {
      "clipTag": {"kind": "text", "text": "Tin", "size": [84, 34], "textSize": 26, "at": [8, 200], "on": [1, 2]},
      "obj1": {"size": [40, 30], "on": 3}}},
    "zm8_mc": {"parts": {"clipTag": {"kind": "text", "text": "Clue paper"},
                         "obj4": {"label": "Take", "captions": ["Clue paper"]}}},
    "zm6_mc": {"shape": "rect", "size": [160, 100], "frames": 2, "label": "", "parts": {
      "obj2": {"size": [40, 30], "on": 2}}}})"));
  const SpotNames spots = {{"zm6_mc", "Planks"}};
  writeCopyNames(copyNames(finished, spots), finished);
  ASSERT_TRUE(finished["symbols"]["zm5_mc"]["parts"]["obj1"].contains("at"));
  ASSERT_TRUE(finished["symbols"]["zm6_mc"]["parts"].contains("clipTag"));
  ASSERT_FALSE(finished["symbols"]["zm6_mc"]["parts"]["obj2"].contains("at"));
  CopyPlan tagged;
  tagged.given.push_back({"zm6_mc", 0.4, "Planks"});
  struct {
    const char* what;
    const char* path;  // a value a later step changes, "" for none
    J to;
    const CopyPlan* plan;
    std::vector<std::string> want;
  } cases[] = {
      {"as the stage left it", "", J(), &tagged, {}},
      {"a thing's place taken away", "/symbols/zm5_mc/parts/obj1/at", J(), &tagged, {"zm5_mc/parts/obj1/at"}},
      {"a card's caption respelt", "/symbols/zm8_mc/parts/obj4/captions/0", "CluePaper", &tagged,
       {"zm8_mc/parts/obj4/captions/0"}},
      {"a copy's tag not known as given before the merge", "", J(), nullptr, {"zm6_mc/parts/obj2/at"}},
  };
  const CopyPlan none;
  for (const auto& c : cases) {
    J source = finished;
    if (*c.path) {
      const J::json_pointer at(c.path);
      if (c.to.is_null()) source[at.parent_pointer()].erase(at.back());
      else source[at] = c.to;
    }
    EXPECT_EQ(unlikeDrawn(source, spots, {}, c.plan ? *c.plan : none), c.want) << c.what;
  }
}

// What the copies stage would change in a clip the drawing now draws so at
// once, in every level: an emptied copy's tag on every frame, a slot on its
// fill's frames as the level's art gives them, no dial mark past the frames
// the level's art turns the dial through, a card to take spelt as its tag.
// The package ends with the values drawn.
TEST(CopyNames, TheLevelsCopiesEndAsDrawn) {
  int planned = 0;
  for (int n = 1; n <= 31; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    char folder[16];
    std::snprintf(folder, sizeof folder, "assets/level%02d", n);
    const auto dir = testing_support::sourceRoot() / folder;
    std::vector<std::string> errors;
    auto own = art::readSourceDoc(dir / kLevelSourceFile, errors);
    ASSERT_TRUE(own);
    const J forms = own->value("forms", J::object());
    own->erase("forms");
    own->erase("contract");
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level);
    const auto screens = level_runtime::levelScreens(level->data);
    const Decided decided = decide(level->data, screens, forms, Origin::read(*own));
    const J drawn = levelArtSource(level->data, screens, forms, decided)["symbols"];
    const auto package = buildLevelPackage(n, dir);
    ASSERT_TRUE(package.contents);
    const J& made = package.source["symbols"];
    const CopyPlan& plan = decided.copies;
    for (const std::string& cls : plan.namedThrough) {
      ++planned;
      EXPECT_FALSE(drawn[cls]["parts"]["clipTag"].contains("on")) << cls;
      EXPECT_FALSE(made[cls]["parts"]["clipTag"].contains("on")) << cls;
    }
    for (const auto& [at, xy] : plan.thingsAt) {
      ++planned;
      const J want = J::array({xy.first, xy.second});
      EXPECT_EQ(drawn[at.first]["parts"][at.second]["at"], want) << at.first << " " << at.second;
      EXPECT_EQ(made[at.first]["parts"][at.second]["at"], want) << at.first << " " << at.second;
    }
    for (const auto& [at, on] : plan.slotsOn) {
      ++planned;
      EXPECT_EQ(drawn[at.first]["parts"][at.second]["on"], on) << at.first << " " << at.second;
      EXPECT_EQ(made[at.first]["parts"][at.second]["on"], on) << at.first << " " << at.second;
    }
    for (const auto& [at, marks] : plan.pastLast)
      for (const std::string& m : marks) {
        ++planned;
        EXPECT_FALSE(drawn[at.first]["parts"][at.second]["parts"].contains(m)) << at.first << " " << m;
        EXPECT_FALSE(made[at.first]["parts"][at.second]["parts"].contains(m)) << at.first << " " << m;
      }
    // A copy the level words: tagged, its own words gone, its captions as
    // the clue words leave the level's: a code says the lock it opens,
    // never stands bare ("3 6 1").
    for (const CopyPlan::Given& g : plan.given) {
      ++planned;
      const J& sym = made[g.clip];
      EXPECT_FALSE(sym.contains("captions")) << g.clip;
      EXPECT_EQ(sym.value("label", std::string()), "") << g.clip;
      for (const auto& [name, part] : sym["parts"].items()) {
        if (name.rfind("clipCaption", 0) != 0) continue;
        const std::string text = part["text"].get<std::string>();
        EXPECT_FALSE(std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch) || ch == ' '; }))
            << g.clip << " " << text;
      }
    }
    for (const auto& [at, said] : plan.takeAs)
      for (const auto& [i, text] : said) {
        ++planned;
        EXPECT_EQ(drawn[at.first]["parts"][at.second]["captions"][i], text) << at.first << " " << at.second;
        EXPECT_EQ(made[at.first]["parts"][at.second]["captions"][i], text) << at.first << " " << at.second;
      }
  }
  EXPECT_GT(planned, 0) << "no level's copies drawn from a plan";
}

}  // namespace

namespace {

// Where compiling places `cls` of `symbols`: whether its tag is shown on
// `frame`, and whether any other part shown then meets it, or it leaves the clip.
struct TagOnFrame {
  bool placed = false, shown = false, covered = false, cut = false;
  std::string by;  // the part over it
};
TagOnFrame tagOnFrame(const J& symbols, const std::string& cls, const std::string& tagPart, int frame) {
  TagOnFrame out;
  const J& sym = symbols[cls];
  out.shown = shownOn(sym["parts"][tagPart], frame);
  const art::Placement p = art::placeParts(symbols, cls);
  out.placed = p.placed();
  auto tag = std::find_if(p.parts.begin(), p.parts.end(), [&](const auto& it) { return it.name == tagPart; });
  if (tag == p.parts.end()) return out;
  const platform::Rect r = art::placedBox(*tag);
  out.cut = r.x < 0 || r.y < 0 || r.x + r.width > sym["size"][0].get<double>() + 0.5 ||
            r.y + r.height > sym["size"][1].get<double>() + 0.5;
  for (const auto& it : p.parts)
    if (it.name != tagPart && it.first <= frame && frame <= it.last && art::placedBox(it).intersects(r)) {
      out.covered = true;
      out.by = it.name;
    }
  return out;
}

// Every close-up of every level that has a name tag says its name on its
// last frame too, where it shows what it hands out, and nothing shown then
// lies over it or cuts it: an opened lock by the name in its top row, a row
// of buttons by the name beside its things or in a row of its own under
// them, a copy the level captions by a caption that names it in more words.
TEST(CopyNames, TheLevelsCloseUpsSayTheirNameOnTheirLastFrame) {
  for (int n = 1; n <= 31; ++n) {
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const J& s = package.source["symbols"];
    for (const auto& [cls, sym] : s.items()) {
      if (cls.rfind("zm", 0) != 0 || cls.size() < 6 || cls.compare(cls.size() - 3, 3, "_mc") != 0 ||
          !std::all_of(cls.begin() + 2, cls.end() - 3, [](unsigned char ch) { return std::isdigit(ch); }) ||
          !sym.is_object() || !sym.contains("parts") || !sym["parts"].is_object() || !sym["parts"].contains("clipTag"))
        continue;
      const int frames = std::max(1, sym.value("frames", 1));
      const J& parts = sym["parts"];
      // Not keys the level's own art lays out in runs (level 6's dial locks):
      // the drawing does not know where they go, nor where its things may.
      if (std::any_of(parts.begin(), parts.end(), [&](const J& part) {
            return part.is_object() && shownOn(part, frames) && part.contains("for");
          }))
        continue;
      SCOPED_TRACE("level " + std::to_string(n) + " " + cls);
      // Or by a caption that names it in more words ("Grate open").
      const std::string name = parts["clipTag"].value("text", std::string());
      std::string part = parts.contains("clipName") ? "clipName" : "clipTag";
      for (const auto& [other, p] : parts.items())
        if (other.rfind("clipCaption", 0) == 0 && shownOn(p, frames) && repeats(name, p.value("text", std::string())))
          part = other;
      if (part == "clipName") {
        EXPECT_EQ(parts[part]["text"], name);
      }
      const TagOnFrame last = tagOnFrame(s, cls, part, frames);
      EXPECT_TRUE(last.shown) << "its name is gone on its last frame";
      EXPECT_FALSE(last.covered) << "under " << last.by;
      EXPECT_FALSE(last.cut);
    }
  }
}

// A room's copy of a close-up whose spot the room hides once it is done is
// all the room shows of it then. Where the close-up's last frame holds only
// the things it hands out, the copy says its name on that frame, whole at
// the scale the room draws it, inside its box, and the box is drawn under
// it. Not checked: copies whose keys or slots stay on that frame (a name
// would take them a row lower, and their room with them), copies of a
// one-frame close-up (its spot still says the name), ones with words of
// their own (tap copies, clue papers).
TEST(CopyNames, ARoomsCopyOfADoneCloseUpSaysItsName) {
  int checked = 0;
  for (int n = 1; n <= 31; ++n) {
    auto level = levels::makeLevel(n);
    ASSERT_TRUE(level);
    std::set<std::string> hidden;
    for (const auto& rule : level->data.hideRules) hidden.insert(rule.parts.begin(), rule.parts.end());
    auto package = testing_support::builtLevelPackage(n);
    ASSERT_TRUE(package.contents);
    const J& s = package.source["symbols"];
    for (const auto& [room, screen] : s["gameMc"]["screens"].items()) {
      if (room.rfind("main", 0) != 0) continue;
      for (const auto& [name, part] : screen["parts"].items()) {
        const std::string copy = part.value("symbol", std::string()), cls = name;
        if (cls.rfind("zm", 0) != 0 || copy != cls + "InSpot" || !hidden.count("zoom" + cls.substr(2, cls.size() - 5)))
          continue;
        const J& sym = s[cls];
        const int frames = sym.value("frames", 1);
        const J& parts = sym["parts"];
        if (frames < 2 || !parts.contains("clipTag") || !shownOn(parts["clipTag"], frames)) continue;
        bool onlyThings = true;
        for (const auto& [p, v] : parts.items())
          if (p != "clipTag" && v.is_object() && shownOn(v, frames)) onlyThings = onlyThings && p.rfind("obj", 0) == 0;
        const J& drawn = s[copy];
        if (!onlyThings || drawn["parts"].contains("clipDone") || drawn["parts"].contains("clipEmpty")) continue;
        SCOPED_TRACE("level " + std::to_string(n) + " " + room + " " + copy);
        ++checked;
        // A room short of space may draw its copies smaller than their
        // names are set to read at, and there a name may not fit the box:
        // the copy says nothing rather than a name cut.
        const double scale = part.value("scale", 1.0);
        if (!drawn["parts"].contains("clipName")) {
          EXPECT_LT(scale, 0.4) << "its copy says nothing once it is done";
          continue;
        }
        const J& named = drawn["parts"]["clipName"];
        EXPECT_EQ(named["text"], parts["clipTag"]["text"]);
        EXPECT_TRUE(shownOn(named, frames));
        EXPECT_TRUE(setsWhole(named, scale)) << "too small to read at its scale";
        // No word wider than its box, which the renderer would leave out.
        std::istringstream words(named["text"].get<std::string>());
        for (std::string word; words >> word;)
          EXPECT_LE(art::textWidthAt(word, named["textSize"].get<int>()), named["size"][0].get<double>()) << word;
        EXPECT_LE(named["at"][1].get<double>() + named["size"][1].get<double>(), drawn["size"][1].get<double>());
        bool boxed = drawn.value("shape", std::string()) == "rect";
        for (const auto& [p, v] : drawn["parts"].items())
          boxed = boxed || (p.rfind("clipBox", 0) == 0 && shownOn(v, frames));
        EXPECT_TRUE(boxed) << "its name on the bare wall";
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
