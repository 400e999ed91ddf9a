/*
 * Tests the way from JSON art source to a package and back to a display tree. Most tests compile a
 * small source, look a symbol up by class name and check its look or its placements; some also
 * write the package, load it again and ask the library for the result. Parts written inline become
 * symbols named after their owner and themselves, such as "top.door", which is how the tests reach
 * them. Sources with faults must yield errors and no contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/languages.h"
#include "art/layout.h"
#include "art/loader.h"
#include "art/source.h"
#include "platform/display/display_object.h"
#include "tests/art/art_test_util.h"
#include "tests/art/png_fixture.h"

namespace {

using platform::Symbol;

// Returns null for an unknown class. The pointer leads into c, so a test keeps the compiled
// contents in a variable for as long as it uses the symbol.
const Symbol* find(const art::PackageContents& c, const std::string& cls) {
  for (const auto& s : c.manifest.symbols)
    if (s.className == cls) return &s;
  return nullptr;
}

// Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. On a
// failed build it hands back empty contents, so the caller goes on with lookups that find nothing
// instead of reading an empty optional.
art::PackageContents compiled(const std::string& json, const std::map<std::string, platform::Bytes>& files = {}) {
  auto out = art::compileSource(json, files);
  EXPECT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  return out.contents.value_or(art::PackageContents{});
}

TEST(Source, TemplatesExpandIntoNamedParts) {
  auto c = compiled(R"({"symbols": {
      "box": {"size": [400, 300], "parts": [{"name": "i{i}", "for": {"i": [1, 34]}, "symbol": "slot"},
                                           {"name": "dial{n}", "for": {"n": [2, 3]}, "kind": "dial", "frames": 9}]},
      "slot": {"size": [20, 20]}}})");
  const Symbol* box = find(c, "box");
  ASSERT_NE(box, nullptr);
  // Ranges include both ends: [1, 34] gives 34 slots and [2, 3] two dials, 36 in all. They stand
  // in source order, so index 33 is i34 and index 34 is dial2.
  ASSERT_EQ(box->placements.size(), 36u);
  for (int i = 1; i <= 34; ++i) {
    EXPECT_EQ(box->placements[i - 1].name, std::string("i").append(std::to_string(i)));
    EXPECT_EQ(box->placements[i - 1].symbol, "slot");
  }
  EXPECT_EQ(box->placements[34].name, "dial2");
  // A dial has no "symbol" to point to, so it gets one of its own, named after its owner and its
  // expanded name.
  const Symbol* dial = find(c, "box.dial3");
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->frameCount, 9);
  EXPECT_EQ(dial->look.frameCaptions, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(dial->look.label, "") << "a player never reads an instance name";
}

TEST(Source, LanguageClipHasTwentyCaptionedFrames) {
  auto c = compiled(R"({"symbols": {"top": {"parts": [
      {"name": "btnPlay", "kind": "language", "texts": {"english": "Play", "french": "Jouer"}}]}}})");
  const Symbol* s = find(c, "top.btnPlay");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->frameCount, 20);
  ASSERT_EQ(s->labels.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(s->labels[i].name, art::kLanguages[i]);
    // Label frames count from 1 while the captions are indexed from 0, so French, at index 3, is
    // on frame 4.
    EXPECT_EQ(s->labels[i].frame, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(s->look.frameCaptions[0], "Play");
  EXPECT_EQ(s->look.frameCaptions[3], "Jouer");
  EXPECT_EQ(s->look.frameCaptions[19], "Play") << "a language without its own text says the English one";
}

TEST(Source, LanguageClipWithoutTextsNamesEachLanguageInItself) {
  auto c = compiled(R"({"symbols": {"top": {"parts": [{"name": "Lam", "kind": "language"}]}}})");
  const Symbol* s = find(c, "top.Lam");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->look.frameCaptions.size(), 20u);
  struct Case {
    size_t frame;
    const char* says;
  } cases[] = {{0, "English"}, {3, "Français"}, {7, "日本語"}, {12, "Русский"}, {17, "简体中文"}, {19, "Nederlands"}};
  // The list holds indexes, not frame numbers. The same index must give the language's key and its
  // own name for itself, so a change in the order of the languages shows up here.
  for (const auto& c1 : cases) EXPECT_EQ(s->look.frameCaptions[c1.frame], c1.says) << art::kLanguages[c1.frame];
}

TEST(Source, ProgressBarFillsItsTrackFrameByFrame) {
  auto c = compiled(R"({"symbols": {"top": {"parts": [
      {"name": "LoaderBar", "kind": "bar", "frames": 4, "size": [200, 10], "color": "#00ff00"}]}}})");
  const Symbol* bar = find(c, "top.LoaderBar");
  const Symbol* fill = find(c, "top.LoaderBar.fill");
  ASSERT_TRUE(bar && fill);
  EXPECT_EQ(bar->frameCount, 4);
  EXPECT_EQ(bar->look.shape, platform::ShapeKind::Rect);
  // Colours carry alpha in the top byte, so "#00ff00" becomes fully opaque 0xff00ff00.
  EXPECT_EQ(fill->look.fill, 0xff00ff00u);
  // The bar holds one placement of the same fill for each frame, with no script to stretch it.
  ASSERT_EQ(bar->placements.size(), 4u);
  for (int f = 1; f <= 4; ++f) {
    const auto& p = bar->placements[static_cast<size_t>(f - 1)];
    EXPECT_EQ(p.symbol, "top.LoaderBar.fill");
    EXPECT_EQ(std::make_pair(p.first, p.last), std::make_pair(f, f));
    EXPECT_DOUBLE_EQ(p.transform.scaleX, f / 4.0) << "frame " << f << " fills " << f << " quarters";
    // The fill keeps its left end at 0 and only its scale grows: frame 3 of 4 has scaleX 0.75.
    EXPECT_DOUBLE_EQ(p.transform.x, 0);
  }
}

TEST(Source, SpansFromLabelsAndRanges) {
  auto c = compiled(R"({"symbols": {"m": {
      "labels": ["add", "start", {"name": "game", "frame": 4}, "main1", {"name": "cong", "frame": 9}],
      "parts": [{"name": "a", "on": "start"}, {"name": "b", "on": "game.."}, {"name": "c", "on": "start..main1"},
                {"name": "d", "on": 6}, {"name": "e", "on": [7, 8]}, {"name": "f"}, {"name": "g", "on": "..start"},
                {"name": "h", "on": "cong"}]}}})");
  const Symbol* m = find(c, "m");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->frameCount, 9);
  // A label without a frame takes the one after the label before it: add 1, start 2, game 4 as
  // given, main1 5, cong 9. A label lasts until the frame before the next one, so "start" is 2 to
  // 3, and "start..main1" runs to 8, the end of main1. A part without "on" is there from 1 to 9. A
  // placement with a name not listed here is compared with 0, 0 and fails.
  std::map<std::string, std::pair<int, int>> want = {{"a", {2, 3}}, {"b", {4, 9}}, {"c", {2, 8}}, {"d", {6, 6}},
                                                     {"e", {7, 8}}, {"f", {1, 9}}, {"g", {1, 3}}, {"h", {9, 9}}};
  for (const auto& p : m->placements)
    EXPECT_EQ(std::make_pair(p.first, p.last), want[p.name]) << p.name;
}

TEST(Source, PlaceholderLookFollowsTheNameButNeverShowsIt) {
  auto c = compiled(R"({"symbols": {"top": {"parts": [
      {"name": "door"}, {"name": "lever", "label": "Pull me", "fill": "#336699", "button": true},
      {"name": "txtCoins", "kind": "text", "text": "12"}, {"name": "txtInfo", "kind": "text"},
      {"name": "holder", "parts": [{"name": "inner"}]}, {"name": "shared", "symbol": "Shared"}]},
      "Shared": {"size": [10, 10]}}})");
  const Symbol* door = find(c, "top.door");
  const Symbol* lever = find(c, "top.lever");
  const Symbol* txt = find(c, "top.txtCoins");
  ASSERT_TRUE(door && lever && txt);
  EXPECT_EQ(door->look.shape, platform::ShapeKind::Rect);
  EXPECT_EQ(door->look.label, "");
  EXPECT_FALSE(door->look.button);
  EXPECT_TRUE(lever->look.button);
  EXPECT_EQ(find(c, "top.txtInfo")->text.text, "") << "a text field starts empty, not with its name";
  EXPECT_EQ(find(c, "top.holder")->look.shape, platform::ShapeKind::None) << "a container draws nothing of its own";
  EXPECT_EQ(find(c, "top.holder")->look.label, "");
  EXPECT_EQ(find(c, "Shared")->look.label, "") << "nor a class name";
  // Neither size nor shape was given, yet the door must have a box, so that it can be seen and
  // laid out.
  EXPECT_FALSE(door->look.box.empty());
  EXPECT_EQ(lever->look.label, "Pull me");
  EXPECT_EQ(lever->look.fill, 0xff336699u);
  // Placeholders of different names here get different fills, which tells them apart even though
  // no name is written on them.
  EXPECT_NE(door->look.fill, find(c, "top.txtCoins")->look.fill);
  EXPECT_EQ(txt->kind, Symbol::Kind::Text);
  EXPECT_EQ(txt->text.text, "12");
}

// Every pair of parts shown together must not overlap, and each part must lie
// in the box: then a tap at a part's centre reaches that part.
void expectTappable(const Symbol& s, const std::map<std::string, platform::Rect>& extents, platform::Rect box) {
  std::vector<platform::Rect> placed;
  for (const auto& p : s.placements) {
    // Throws for a symbol that has no entry, so the caller fills the map from the whole manifest
    // first.
    const auto& e = extents.at(p.symbol);
    placed.push_back({p.transform.x + e.x, p.transform.y + e.y, e.width, e.height});
    const auto& r = placed.back();
    // Touching an edge of the box is still inside it.
    EXPECT_TRUE(r.x >= box.x && r.y >= box.y && r.x + r.width <= box.x + box.width && r.y + r.height <= box.y + box.height)
        << p.name << " leaves the box";
  }
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const auto &a = s.placements[i], &b = s.placements[j];
      // Both spans include their ends. A part on frame 1 only and one on frame 2 only give 1 <= 2
      // but not 2 <= 1, so they are never shown together and may overlap.
      if (a.first <= b.last && b.first <= a.last) {
        EXPECT_FALSE(placed[i].intersects(placed[j])) << a.name << " overlaps " << b.name;
        // Later placements lie on top of earlier ones, so what matters is whether the later one
        // hides the centre of the earlier.
        EXPECT_FALSE(placed[j].contains(placed[i].centre())) << b.name << " covers the centre of " << a.name;
      }
    }
}

TEST(Source, AutoLayoutKeepsPartsApart) {
  auto c = compiled(R"({"symbols": {"m": {"labels": ["start", "game"], "size": [800, 480], "parts": [
      {"name": "big", "size": [300, 200], "at": [250, 140], "on": "start..game"},
      {"name": "b{i}", "for": {"i": [1, 40]}, "on": "start"},
      {"name": "g{i}", "for": {"i": [1, 40]}, "size": [60, 60], "on": "game"},
      {"name": "wide", "size": [200, 30], "scale": 1.5}]}}})");
  const Symbol* m = find(c, "m");
  ASSERT_NE(m, nullptr);
  std::map<std::string, platform::Rect> extents;
  // The extent of a symbol is its look's box, in its own coordinates, which the check moves to
  // each placement.
  for (const auto& s : c.manifest.symbols) extents[s.className] = s.look.box;
  // The order is that of the source: index 0 is big, 1 to 40 are b1 to b40, 41 to 80 are g1 to
  // g40, and 81 is wide. The indexes below rely on it.
  expectTappable(*m, extents, {0, 0, 800, 480});
  // The fixed part stays where the source put it.
  EXPECT_EQ(m->placements[0].transform.x, 250);
  // Parts never shown together may share a spot: b1 and g1 both start at the corner.
  EXPECT_EQ(m->placements[1].transform.x, m->placements[41].transform.x);
  EXPECT_EQ(m->placements[1].transform.y, m->placements[41].transform.y);
}

// Twenty parts of the default size cannot share 200 x 100. The build must then say so, and not
// drop parts or let them overlap.
TEST(Source, LayoutThatDoesNotFitFailsTheBuild) {
  auto out = art::compileSource(R"({"symbols": {"m": {"size": [200, 100], "parts": [
      {"name": "p{i}", "for": {"i": [1, 20]}}]}}})", {});
  ASSERT_FALSE(out.contents);
  ASSERT_FALSE(out.errors.empty());
  EXPECT_NE(out.errors[0].find("no room for"), std::string::npos) << out.errors[0];
}

TEST(Source, LayoutItemsAvoidFixedOnes) {
  // Each item gives its own box, its first and last frame, whether its place is given, and that
  // place. The box of b runs from -25 to 25, so its origin is its centre, which sets its place
  // apart from its top left corner.
  std::vector<art::LayoutItem> items = {{"fixed", {0, 0, 100, 100}, 1, 1, true, {8, 8}},
                                        {"a", {0, 0, 50, 50}, 1, 1, false, {}}, {"b", {-25, -25, 50, 50}, 1, 1, false, {}}};
  // An empty result means that everything found room. The places are written into the items
  // themselves, which the checks below then read.
  EXPECT_TRUE(art::layoutParts(items, {0, 0, 400, 400}).empty());
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      EXPECT_FALSE(art::placedBox(items[i]).intersects(art::placedBox(items[j]))) << items[i].name << items[j].name;
  EXPECT_EQ(art::placedBox(items[2]).x, items[2].at.x - 25);  // an off-centre origin is honoured
}

// A part the margin leaves no room for gives it up at the box's bottom and
// right first, keeping off its left and top edges; only one as large as
// the box lies on them.
TEST(Source, LayoutKeepsOffTheEdgeWhereItCan) {
  // With a margin of 8 in a box of 200 x 100, a height of 84 fits just so: 8 + 84 + 8 = 100. At 92
  // the bottom margin is gone, but 8 + 92 still ends at 100, so y stays 8; likewise 8 + 190 = 198
  // at the right. A part as large as the box in one direction goes to 0 in both, even where the
  // other had room for the margin.
  const struct {
    const char* what;
    double w, h;
    double x, y;
  } cases[] = {
      {"fits within the margin", 100, 84, 8, 8},
      {"too tall for the margin below", 100, 92, 8, 8},
      {"too wide for it at the right", 190, 50, 8, 8},
      {"as tall as the box", 100, 100, 0, 0},
      {"as wide as the box", 200, 50, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<art::LayoutItem> items = {{"card", {0, 0, c.w, c.h}, 1, 1, false, {}}};
    EXPECT_TRUE(art::layoutParts(items, {0, 0, 200, 100}).empty()) << c.what;
    EXPECT_EQ(items[0].at.x, c.x) << c.what;
    EXPECT_EQ(items[0].at.y, c.y) << c.what;
  }
}

TEST(Source, OverlayPartsLieOverTheLayout) {
  // A pop-up over the whole box: the others are laid out as if it were not
  // there, and no overlap is reported for it.
  auto out = art::compileSource(R"({"symbols": {"m": {"size": [200, 100], "parts": [
      {"name": "a", "size": [40, 20]}, {"name": "b", "size": [40, 20]},
      {"name": "pop", "size": [200, 100], "at": [0, 0], "overlay": true},
      {"name": "c", "size": [40, 20], "at": [100, 50]}]}}})", {});
  ASSERT_TRUE(out.contents) << (out.errors.empty() ? "" : out.errors.front());
  const Symbol* m = find(*out.contents, "m");
  ASSERT_TRUE(m);
  // The corner at 8, 8 lies under the pop-up, so a part can only land there if the pop-up does not
  // block the layout.
  EXPECT_EQ(m->placements[0].transform.x, 8);
  EXPECT_EQ(m->placements[0].transform.y, 8);
  EXPECT_EQ(m->placements[2].transform.x, 0);
  EXPECT_TRUE(out.warnings.empty()) << out.warnings.front();

  // An overlay says where it goes.
  auto bad = art::compileSource(R"({"symbols": {"m": {"parts": [{"name": "pop", "overlay": true}]}}})", {});
  // The layout leaves overlays out, so one without a place of its own has nowhere to go, and the
  // build fails.
  ASSERT_FALSE(bad.contents);
  EXPECT_NE(bad.errors.at(0).find("overlay needs"), std::string::npos) << bad.errors[0];
}

TEST(Source, OverlapsWarnUnlessTheArtMeansThem) {
  // Three fixed parts on one frame: a card, a picture on it and a tag that
  // touches both; what each case adds to the picture and the tag, and the
  // overlaps left to report.
  struct Case {
    const char* pic;
    const char* tag;
    std::vector<std::string> warned;
  };
  // The card covers x 0 to 100 and y 0 to 60, the picture 10 to 90 and 10 to 50, the tag 70 to 110
  // and 40 to 60, so each pair overlaps. A name quiets the pair with that part, a list the pairs
  // with those in it, and true every pair the marked part is in; false is the same as no mark. The
  // pairs are expected in source order.
  const std::vector<Case> cases = {
      {"", "", {"card and pic", "card and tag", "pic and tag"}},
      {R"(, "overlaps": "card")", "", {"card and tag", "pic and tag"}},
      {"", R"(, "overlaps": ["card", "pic"])", {"card and pic"}},
      {R"(, "overlaps": true)", "", {"card and tag"}},
      {R"(, "overlaps": false)", "", {"card and pic", "card and tag", "pic and tag"}},
  };
  auto source = [](const Case& c) {
    return std::string(R"({"symbols": {"m": {"size": [200, 100], "parts": [
        {"name": "card", "size": [100, 60], "at": [0, 0]},
        {"name": "pic", "size": [80, 40], "at": [10, 10])") + c.pic + R"(},
        {"name": "tag", "size": [40, 20], "at": [70, 40])" + c.tag + "}]}}}";
  };
  // Holds the package of the first case, which has no marks, for the later ones to match byte by
  // byte.
  std::optional<platform::Bytes> plain;
  for (const auto& c : cases) {
    auto out = art::compileSource(source(c), {});
    ASSERT_TRUE(out.contents) << source(c) << (out.errors.empty() ? "" : out.errors.front());
    std::vector<std::string> warned;
    for (const auto& w : out.warnings) {
      // Cuts "card and pic" out of a longer message: it starts 6 characters after the find, the
      // length of "parts ", and ends at the last " overlap". A warning of some other kind is kept
      // whole, so it shows up in the comparison and is not lost.
      auto at = w.find("parts ");
      warned.push_back(at == std::string::npos ? w : w.substr(at + 6, w.rfind(" overlap") - at - 6));
    }
    EXPECT_EQ(warned, c.warned) << source(c);
    // The mark only quiets the report: the package is the same.
    auto bytes = art::writePackage(*out.contents);
    ASSERT_TRUE(bytes);
    if (!plain) plain = bytes;
    EXPECT_EQ(*bytes, *plain) << source(c);
  }

  // A mark names a part the symbol has.
  for (const char* bad : {R"("overlaps": "cards")", R"("overlaps": 3)", R"("overlaps": [true])"}) {
    auto out = art::compileSource(std::string(R"({"symbols": {"m": {"parts": [{"name": "card", "at": [0, 0]},
        {"name": "pic", "at": [10, 10], )") + bad + "}]}}}", {});
    EXPECT_FALSE(out.contents) << bad;
    // With no errors this compares npos with npos, so the check fails cleanly and front() is not
    // called on an empty list.
    EXPECT_NE(out.errors.empty() ? std::string::npos : out.errors.front().find("pic.overlaps"), std::string::npos) << bad;
  }
}

TEST(Source, SoundsArePlaceholdersUnlessGiven) {
  platform::Bytes mine = art::placeholderSound("mine", 50);
  // The file's name without folder and ending is the sound's name, so this one takes the place of
  // the "click" placeholder. The source has no symbols at all, and the sounds must come
  // nonetheless.
  auto c = compiled(R"({"symbols": {}})", {{"sounds/click.wav", mine}});
  std::map<std::string, platform::Bytes> sounds;
  for (const auto& s : c.sounds) sounds[s.name] = s.data;
  for (const auto& name : art::levelSounds()) ASSERT_TRUE(sounds.count(name)) << name;
  EXPECT_EQ(sounds["click"], mine);
  const auto& bg = sounds["soundBg"];
  // A plain WAV header takes 44 bytes, so more than that means there are samples too. Asserted
  // first because the comparisons below read bytes 0 to 11.
  ASSERT_GT(bg.size(), 44u);
  EXPECT_TRUE(std::equal(bg.begin(), bg.begin() + 4, "RIFF"));
  EXPECT_TRUE(std::equal(bg.begin() + 8, bg.begin() + 12, "WAVE"));
}

TEST(Source, PictureReplacesTheShape) {
  // The picture declares 3 x 2 but holds far too little image data for it. It must still come
  // through, since the package carries the file as it is.
  platform::Bytes png = png_fixture::declaring(3, 2);
  auto c = compiled(R"({"symbols": {"door": {"picture": "door.png"}}})", {{"pictures/door.png", png}});
  ASSERT_EQ(c.pictures.size(), 1u);
  EXPECT_EQ(c.pictures[0].name, "door");
  EXPECT_EQ(find(c, "door")->look.picture, "door");
  auto bytes = art::writePackage(c);
  auto r = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  ASSERT_TRUE(r.ok()) << r.error->message;
  // Byte for byte the file that went in: neither writing nor loading may encode it anew.
  EXPECT_EQ(*r.library->picture("door"), png);
}

// Finds a part by name among those shown on the given frame, both ends of its span included. The
// same name may stand on several screens, so the name alone would not do; null means it is not on
// that frame.
const platform::Placement* placed(const Symbol& s, const std::string& name, int frame = 1) {
  for (const auto& p : s.placements)
    if (p.name == name && p.first <= frame && frame <= p.last) return &p;
  return nullptr;
}

// Parts by name and screens by label; a later part of the same name and
// frames changes the earlier one instead of standing beside it.
TEST(Source, KeyedPartsScreensAndChangesByName) {
  // Keys keep the order in which they were written, and the placements follow it. The patch below
  // relies on the keys: it can reach a template or a single part by name, which a list would not
  // allow.
  auto doc = art::SourceDoc::parse(R"({"symbols": {
      "tile": {"size": [20, 20], "frames": 4},
      "board": {"size": [200, 100], "parts": {
          "i{n}": {"for": {"n": [1, 5]}, "size": [30, 30], "frames": 2},
          "b1": {"size": [10, 10], "at": [150, 70]}}},
      "game": {"labels": ["one", "two"], "size": [400, 300], "screens": {
          "one": {"area": [100, 100, 200, 150], "parts": {"door": {"size": [40, 40]}, "key": {"size": [20, 20]}}},
          "two": {"parts": {"door": {"size": [40, 40], "at": [0, 0]}}}}}}})");
  // What a level's own source does: restyle a template, move one copy, add a part.
  doc.merge_patch(art::SourceDoc::parse(R"({"symbols": {
      "board": {"parts": {"i{n}": {"symbol": "tile", "at": [8, 8], "grid": [3, 40, 40]}, "i5": {"at": [160, 8]},
                          "b1": null, "b2": {"size": [10, 10]}}},
      "game": {"screens": {"one": {"parts": {"key": {"at": [250, 200]}}}}}}})"));
  auto out = art::compileSourceDoc(doc, {});
  ASSERT_TRUE(out.contents) << out.errors.front();
  const Symbol* board = find(*out.contents, "board");
  ASSERT_NE(board, nullptr);
  std::vector<std::string> names;
  for (const auto& p : board->placements) names.push_back(p.name);
  // A merge patch removes a key set to null, so b1 is gone. The i5 entry alters the copy the
  // template made and adds no sixth one, and b2, new in the patch, comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"i1", "i2", "i3", "i4", "i5", "b2"}));
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(board->placements[n - 1].symbol, "tile") << n;
  // The grid has 3 columns and steps of 40 from 8, 8, so the fourth copy starts the second row at
  // 8, 48. The fifth would follow at 48, 48 but has been moved to 160, 8 by its own entry.
  const std::pair<double, double> at[] = {{8, 8}, {48, 8}, {88, 8}, {8, 48}, {160, 8}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(board->placements[n].transform.x, at[n].first) << n;
    EXPECT_EQ(board->placements[n].transform.y, at[n].second) << n;
  }

  const Symbol* game = find(*out.contents, "game");
  ASSERT_NE(game, nullptr);
  const auto* door1 = placed(*game, "door", 1);
  const auto* door2 = placed(*game, "door", 2);
  ASSERT_TRUE(door1 && door2);
  // One name on two screens makes two placements, one for each frame, and not one that spans both.
  EXPECT_NE(door1, door2);
  EXPECT_EQ(door1->first, 1);
  EXPECT_EQ(door1->last, 1);
  // Laid out inside its screen's area.
  EXPECT_GE(door1->transform.x, 100);
  EXPECT_GE(door1->transform.y, 100);
  // The patch moves the key to a place of its own, while the door beside it is still laid out.
  EXPECT_EQ(placed(*game, "key", 1)->transform.x, 250);
  EXPECT_EQ(placed(*game, "key", 2), nullptr);
}

// Covers text that is not JSON, values of the wrong type, references to missing symbols, labels,
// files and roots, symbols that contain themselves directly or through another, spans past the
// last frame, a range that runs backwards and a grid with no columns. Each must come back as an
// error message, not as an exception or as partial contents.
TEST(Source, BadSourcesGiveErrors) {
  for (const char* src : {
           "not json", "[]", R"({"symbols": []})", R"({"symbols": {"a": {"parts": [{"symbol": "ghost"}]}}})",
           R"({"symbols": {"a": {"parts": [{"symbol": "a"}]}}})",
           R"({"symbols": {"a": {"parts": [{"symbol": "b"}]}, "b": {"parts": [{"symbol": "a"}]}}})",
           R"({"symbols": {"a": {"parts": [{"name": "x", "on": "nolabel"}]}}})",
           R"({"symbols": {"a": {"frames": 2, "parts": [{"name": "x", "on": [1, 5]}]}}})",
           R"({"symbols": {"a": {"parts": [{"name": "x{i}", "for": {"i": [5, 1]}}]}}})",
           R"({"symbols": {"a": {"picture": "missing.png"}}})", R"({"symbols": {"a": {"fill": "blue"}}})",
           R"({"symbols": {"a": {"kind": "gadget"}}})", R"({"root": "nope", "symbols": {"a": {}}})",
           R"({"symbols": {"a/b": {}}})", R"({"symbols": {"a": {"parts": 3}}})",
           R"({"symbols": {"a": {"screens": {"x": 1}}}})",
           R"({"symbols": {"a": {"parts": [{"name": "x", "within": [0, 0, 10]}]}}})",
           R"({"symbols": {"a": {"parts": [{"name": "x{i}", "for": {"i": [1, 3]}, "grid": [2, 10, 10]}]}}})",
           R"({"symbols": {"a": {"parts": [{"name": "x{i}", "for": {"i": [1, 3]}, "at": [0, 0], "grid": [0, 1, 1]}]}}})"}) {
    auto out = art::compileSource(src, {});
    EXPECT_FALSE(out.contents) << src;
    EXPECT_FALSE(out.errors.empty()) << src;
  }
}

// The sample level built by the build, loaded and instantiated like the game does.
TEST(SamplePackage, InstantiatesAsAuthored) {
  auto built = art::compileSourceDir(art_test::sourceRoot() / "assets/sample_level");
  ASSERT_TRUE(built.contents) << built.errors.front();
  auto bytes = art::writePackage(*built.contents);
  auto r = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  ASSERT_TRUE(r.ok()) << r.error->message;
  ASSERT_EQ(r.root, "gamecontainer");
  // This shared pointer owns the tree. What childByName returns are plain pointers into it, so top
  // must outlive them.
  auto top = std::dynamic_pointer_cast<platform::Clip>(r.library->instantiate(r.root));
  ASSERT_TRUE(top);
  auto* gameMc = dynamic_cast<platform::Clip*>(top->childByName("gameMc"));
  ASSERT_NE(gameMc, nullptr);
  EXPECT_EQ(gameMc->totalFrames(), 6);
  for (const char* label : {"add", "start", "game", "main1", "zoom1", "cong"}) EXPECT_TRUE(gameMc->hasLabel(label)) << label;
  // A new clip stands on its first frame, so the title is there and the play button, which belongs
  // to a later one, is not.
  EXPECT_EQ(gameMc->currentLabel(), "add");
  EXPECT_NE(gameMc->childByName("title"), nullptr);
  EXPECT_EQ(gameMc->childByName("btnPlay"), nullptr);

  // Children are there only on the frames their spans cover, so each jump comes before the lookups
  // that need it. The button is found here, and after the jump to "game" it is gone again.
  gameMc->gotoAndStop(std::string_view("start"));
  auto* play = dynamic_cast<platform::Clip*>(gameMc->childByName("btnPlay"));
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->totalFrames(), 20);
  EXPECT_EQ(play->frameOfLabel("french"), 4);
  auto* coins = dynamic_cast<platform::TextField*>(gameMc->childByName("txtCoins"));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->text, "0");

  gameMc->gotoAndStop(std::string_view("game"));
  EXPECT_EQ(gameMc->childByName("btnPlay"), nullptr);
  auto* content = dynamic_cast<platform::Container*>(gameMc->childByName("mcContent"));
  ASSERT_NE(content, nullptr);
  auto* slots = dynamic_cast<platform::Container*>(content->childByName("mcContainer"));
  ASSERT_NE(slots, nullptr);
  for (int i = 1; i <= 34; ++i) EXPECT_NE(slots->childByName(std::string("i").append(std::to_string(i))), nullptr) << i;
  auto* tween = gameMc->childByName("_tween1");
  ASSERT_NE(tween, nullptr);
  // The tween is present on this frame but hidden: code can find it by name before anything of it
  // is seen.
  EXPECT_FALSE(tween->visible);
  ASSERT_NE(r.library->sound("itemcollect"), nullptr);
}

}  // namespace

namespace {

// Art carries no scripts, so whether an animation plays and loops is data
// that must survive the trip through a package.
TEST(SourcePlayback, PlayAndLoopFlagsReachTheLoadedSymbols) {
  auto c = compiled(R"({"symbols": {
      "top": {"parts": [{"name": "spin", "symbol": "spin"}, {"name": "once", "symbol": "once"}]},
      "spin": {"frames": 3, "size": [20, 20], "play": true, "loop": true},
      "once": {"frames": 3, "size": [20, 20], "play": true},
      "still": {"frames": 3, "size": [20, 20]}}})");
  auto bytes = art::writePackage(c);
  ASSERT_TRUE(bytes);
  auto r = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  ASSERT_TRUE(r.ok()) << r.error->message;
  struct Want {
    const char* cls;
    bool play, loop;
  };
  // Neither flag follows from the other: "once" plays without looping. "still" sets none and must
  // load with both off, though it has frames to play; it is in the library even though no part
  // uses it.
  for (Want w : {Want{"spin", true, true}, Want{"once", true, false}, Want{"still", false, false}}) {
    const Symbol* sym = r.library->find(w.cls);
    ASSERT_TRUE(sym) << w.cls;
    EXPECT_EQ(sym->autoPlay, w.play) << w.cls;
    EXPECT_EQ(sym->loops, w.loop) << w.cls;
  }
}

}  // namespace

namespace {

// A line's bar starts where the line leaves `from` and runs its length at
// its angle; the head's strokes start at the tip.
TEST(Source, LineJoinsTwoLaidOutPartsEdgeToEdge) {
  auto c = compiled(R"({"symbols": {
      "board": {"size": [300, 200], "parts": {
        "l": {"shape": "line", "from": "a", "to": "b", "width": 4, "fill": "#ff0000", "arrow": true},
        "a": {"symbol": "dot"}, "b": {"symbol": "dot", "at": [200, 100]}}},
      "dot": {"size": [40, 40], "shape": "ellipse"}}})");
  const Symbol* board = find(c, "board");
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->placements.size(), 3u);
  EXPECT_EQ(board->placements[0].name, "l");  // under the parts it joins
  const Symbol* line = find(c, board->placements[0].symbol);
  ASSERT_NE(line, nullptr);
  ASSERT_GT(line->placements.size(), 2u);  // the bar and the head's strokes
  const platform::Placement* a = placed(*board, "a");
  // Takes the place of a from the result, as the layout chose it, while b was put at 200, 100.
  // Half of 40 is added to get the centres. With a at 8, 8 they would be 28, 28 and 220, 120,
  // about 212.9 apart.
  const double ax = a->transform.x + 20, ay = a->transform.y + 20, bx = 220, by = 120;
  const double len = std::hypot(bx - ax, by - ay), ux = (bx - ax) / len, uy = (by - ay) / len;
  const auto& bar = line->placements[0].transform;
  // The line starts where it crosses the circle's edge, 20 from the centre along the unit vector,
  // not at a corner or side of the box.
  EXPECT_NEAR(bar.x, ax + 20 * ux, 1e-6);
  EXPECT_NEAR(bar.y, ay + 20 * uy, 1e-6);
  EXPECT_NEAR(bar.rotation, std::atan2(uy, ux) * 180 / M_PI, 1e-6);
  const Symbol* barSym = find(c, line->placements[0].symbol);
  ASSERT_NE(barSym, nullptr);
  // One radius of 20 comes off at either end. The bar runs on to the tip even with an arrow there,
  // as the head is drawn over its end.
  EXPECT_NEAR(barSym->look.box.width, len - 40, 1e-6);
  EXPECT_NEAR(barSym->look.box.height, 4, 1e-9);
  EXPECT_EQ(barSym->look.fill, 0xffff0000u);
  // Index 0 is the bar; the strokes from 1 on make the head and share one origin, the point on the
  // edge of b.
  for (size_t k = 1; k < line->placements.size(); ++k) {
    EXPECT_NEAR(line->placements[k].transform.x, bx - 20 * ux, 1e-6);
    EXPECT_NEAR(line->placements[k].transform.y, by - 20 * uy, 1e-6);
  }
  EXPECT_FALSE(barSym->look.button);
}

// An arrowhead is solid and slim: its strokes fan from the tip close enough
// that no gap shows between them, to one straight base; it takes a little
// over half the line between its parts, but never below 11 px, so it still reads.
TEST(Source, ArrowheadIsSolidAndFitsTheGapBeforeItsPart) {
  // The heads are four line widths long, 16 for 4 and 32 for 8, but 14 for a line of 1. A short
  // gap cuts this down: 24 x 0.55 = 13.2. For 12 that would be 6.6, and for 4 still less, so both
  // stop at 11, even where the head is then longer than the gap.
  struct Case {
    double gap, width, head;
  } cases[] = {{100, 4, 16}, {24, 4, 13.2}, {12, 4, 11}, {4, 4, 11}, {100, 8, 32}, {100, 1, 14}};
  for (const auto& c : cases) {
    const std::string doc = R"({"symbols": {"board": {"size": [400, 100], "parts": {
        "l": {"shape": "line", "from": "a", "to": "b", "width": )" + std::to_string(c.width) +
                            R"(, "fill": "#ff0000", "arrow": true},
        "a": {"symbol": "dot", "at": [0, 0]}, "b": {"symbol": "dot", "at": [)" + std::to_string(40 + c.gap) + R"(, 0]}}},
      "dot": {"size": [40, 40], "shape": "rect"}}})";
    auto pc = compiled(doc);
    const Symbol* line = find(pc, find(pc, "board")->placements[0].symbol);
    ASSERT_NE(line, nullptr) << c.gap;
    ASSERT_GT(line->placements.size(), 2u) << c.gap;
    // The dot a ends at x 40 and b begins at 40 + gap. The two are level, so the line runs
    // straight to the right and the tip lies on the left edge of b.
    const double tip = 40 + c.gap;
    std::vector<double> turns;
    for (size_t k = 1; k < line->placements.size(); ++k) {
      const auto& t = line->placements[k].transform;
      EXPECT_NEAR(t.x, tip, 1e-6) << c.gap;
      const Symbol* stroke = find(pc, line->placements[k].symbol);
      ASSERT_NE(stroke, nullptr);
      // Pointing left, back from the tip: 180 degrees and the fan about it.
      const double turn = (t.rotation - 180) * M_PI / 180;
      // A stroke turned away from the line must be longer to reach equally far back. With length
      // times cosine the same for all of them, their ends lie on one straight base.
      EXPECT_NEAR(stroke->look.box.width * std::cos(turn), c.head, 1e-6) << c.gap << " stroke " << k;
      turns.push_back(turn);
    }
    std::sort(turns.begin(), turns.end());
    // The outermost strokes mirror each other, so the head is not askew. The angles are in
    // radians: 0.3 to 0.4 is about 17 to 23 degrees to a side.
    EXPECT_NEAR(turns.back(), -turns.front(), 1e-9) << c.gap;
    EXPECT_GT(turns.back(), 0.3) << c.gap;  // wide enough to read as a head
    EXPECT_LT(turns.back(), 0.4) << c.gap;  // slim enough to point along its line
    // Neighbouring strokes are furthest apart at the base, by about their angle times the length
    // of the head. For a head of 16 and strokes 4 wide the step may be at most 0.25; more would
    // leave a wedge open between them.
    for (size_t k = 1; k < turns.size(); ++k)
      EXPECT_LE((turns[k] - turns[k - 1]) * c.head, c.width + 1e-9) << c.gap << ": a gap between strokes";
  }
  // Two lines moved apart between the same parts, one each way: each head
  // barbs only its own outer side, so the two do not lie over each other.
  for (const double offset : {3.5, -3.5}) {
    const std::string doc = R"({"symbols": {"board": {"size": [400, 100], "parts": {
        "l": {"shape": "line", "from": "a", "to": "b", "width": 4, "arrow": true, "offset": )" +
                            std::to_string(offset) + R"(},
        "a": {"symbol": "dot", "at": [0, 0]}, "b": {"symbol": "dot", "at": [140, 0]}}},
      "dot": {"size": [40, 40], "shape": "rect"}}})";
    auto pc = compiled(doc);
    const Symbol* line = find(pc, find(pc, "board")->placements[0].symbol);
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->placements.size(), 2u);
    double least = 1e9, most = -1e9;
    for (size_t k = 1; k < line->placements.size(); ++k) {
      // In degrees here, unlike the radians above; 0 is a stroke that lies right along the line.
      const double turn = line->placements[k].transform.rotation - 180;
      least = std::min(least, turn);
      most = std::max(most, turn);
    }
    EXPECT_GT(most - least, 15) << offset << ": a barb to see";
    EXPECT_TRUE(least > -1e-9 || most < 1e-9) << offset << ": barbs on both sides";
    // The sign of the offset picks the side. For 3.5 the fan opens from 0 upwards, for -3.5 from 0
    // downwards, and in both the innermost stroke stays on the line.
    if (offset > 0) EXPECT_NEAR(least, 0, 1e-9);
    else EXPECT_NEAR(most, 0, 1e-9);
  }
}

TEST(Source, LineBetweenPointsAndItsFaults) {
  auto c = compiled(R"({"symbols": {"board": {"size": [100, 100], "parts": {
      "l": {"shape": "line", "from": [10, 10], "to": [10, 60]}}}}})");
  const Symbol* line = find(c, find(c, "board")->placements[0].symbol);
  ASSERT_NE(line, nullptr);
  // Without an arrow there is only the bar.
  ASSERT_EQ(line->placements.size(), 1u);
  // From (10, 10) to (10, 60) is straight down, and y grows downwards, so the angle is +90. Points
  // have no edge to stop at, so nothing comes off the length of 50.
  EXPECT_NEAR(line->placements[0].transform.rotation, 90, 1e-9);
  EXPECT_NEAR(find(c, line->placements[0].symbol)->look.box.width, 50, 1e-9);

  // An end that names no part, a missing end, a label on a line and a negative width each fail the
  // build.
  for (const char* bad : {R"({"shape": "line", "from": "nowhere", "to": [1, 1]})",
                          R"({"shape": "line", "from": [1, 1]})",
                          R"({"shape": "line", "from": [1, 1], "to": [2, 2], "label": "x"})",
                          R"({"shape": "line", "from": [1, 1], "to": [2, 2], "width": -1})"}) {
    auto out = art::compileSource(std::string(R"({"symbols": {"board": {"size": [100, 100], "parts": {"l": )") + bad +
                                  "}}}}", {});
    EXPECT_FALSE(out.contents) << bad;
  }
}

// A ring laid over a laid-out cell covers it and its pad; a mark moves by its `at`.
TEST(Source, OverCentresAPartOnAnother) {
  auto c = compiled(R"({"symbols": {
      "board": {"size": [300, 200], "parts": {
        "ring": {"over": "a", "pad": 5, "shape": "ellipse", "size": [10, 10]},
        "a": {"symbol": "dot"}, "b": {"symbol": "dot"},
        "mark": {"over": "b", "at": [30, 0], "size": [10, 10]}}},
      "dot": {"size": [40, 40]}}})");
  const Symbol* board = find(c, "board");
  const auto &ring = placed(*board, "ring")->transform, &a = placed(*board, "a")->transform;
  const auto &mark = placed(*board, "mark")->transform, &b = placed(*board, "b")->transform;
  // The ring must cover 40 + 2 x 5 = 50, and it gets there by scaling its own 10 by 5, not by a
  // new size. It is listed before a, so its place has to wait until the layout has placed a.
  EXPECT_NEAR(ring.scaleX, 5.0, 1e-9);
  EXPECT_NEAR(ring.x, a.x - 5, 1e-9);
  EXPECT_NEAR(ring.y, a.y - 5, 1e-9);
  // Centring a 10 wide mark on a 40 wide dot gives (40 - 10) / 2 = 15, and the offset of 30 comes
  // on top.
  EXPECT_NEAR(mark.x, b.x + 15 + 30, 1e-9);
  EXPECT_NEAR(mark.y, b.y + 15, 1e-9);
  EXPECT_FALSE(art::compileSource(R"({"symbols": {"s": {"parts": {"m": {"over": "gone", "size": [4, 4]}}}}})", {}).contents);
}

// A part hung below another lies centred under it, edge to edge (beside it:
// right of it), and the layout finds room for the two together: the others
// keep off both, and a pair that does not fit its box fails the build.
TEST(Source, BelowOrBesideHangsAPartFromAnotherAndTheLayoutKeepsRoomForBoth) {
  auto c = compiled(R"({"symbols": {"m": {"size": [300, 200], "parts": {
      "head": {"size": [60, 20], "within": [0, 0, 300, 120]},
      "pic": {"size": [100, 40], "below": "head"},
      "p{i}": {"for": {"i": [1, 6]}, "size": [40, 30], "within": [0, 0, 300, 120]},
      "side": {"size": [30, 50], "beside": "p6"}}}}})");
  const Symbol* m = find(c, "m");
  ASSERT_NE(m, nullptr);
  // Placements carry positions but no sizes, so the sizes from the source are repeated here by
  // name; a change to one must be made in both.
  std::map<std::string, platform::Rect> boxes;
  for (const auto& pl : m->placements)
    boxes[pl.name] = {pl.transform.x, pl.transform.y,
                      pl.name == "head" ? 60.0 : pl.name == "pic" ? 100.0 : pl.name == "side" ? 30.0 : 40.0,
                      pl.name == "head" ? 20.0 : pl.name == "pic" ? 40.0 : pl.name == "side" ? 50.0 : 30.0};
  const platform::Rect head = boxes["head"], pic = boxes["pic"];
  EXPECT_NEAR(pic.y, head.y + head.height, 1e-9);
  EXPECT_NEAR(pic.x + pic.width / 2, head.x + head.width / 2, 1e-9);
  // The picture is wider than the head, 100 against 60, and sticks out 20 on either side. Had the
  // layout placed the head alone at 8, the picture would start at 8 + 30 - 50 = -12, so this shows
  // that room was sought for the pair.
  EXPECT_GE(pic.x, 0);
  // Beside: right of it, edge to edge, centred on its height.
  const platform::Rect side = boxes["side"], p6 = boxes["p6"];
  EXPECT_NEAR(side.x, p6.x + p6.width, 1e-9);
  EXPECT_NEAR(side.y + side.height / 2, p6.y + p6.height / 2, 1e-9);
  for (int i = 1; i <= 6; ++i) {
    const platform::Rect& p = boxes[std::to_string(i).insert(0, 1, 'p')];
    EXPECT_FALSE(p.intersects(head) || p.intersects(pic)) << i;
    // p6 is left out because the side part hangs from it and shares an edge with it.
    if (i < 6) {
      EXPECT_FALSE(p.intersects(side)) << i;
    }
  }
  struct Bad {
    const char* source;
    const char* says;
  };
  // The first pair needs 50 + 60 = 110 of a height of 100, and the error names a, the part the
  // other hangs from. The rest are refused by rule: the other part must exist, a hanging part
  // takes no `at`, only one may hang below a part, and that part must not itself be placed over
  // another.
  const Bad bad[] = {
      {R"({"symbols": {"m": {"size": [100, 100], "parts": {"a": {"size": [90, 50]}, "b": {"size": [90, 60], "below": "a"}}}}})",
       "no room for a"},
      {R"({"symbols": {"m": {"parts": {"b": {"size": [9, 9], "below": "gone"}}}}})", "no part gone"},
      {R"({"symbols": {"m": {"parts": {"a": {"size": [9, 9]}, "b": {"size": [9, 9], "below": "a", "at": [0, 0]}}}}})",
       "placed by it alone"},
      {R"({"symbols": {"m": {"parts": {"a": {"size": [9, 9]}, "b": {"size": [9, 9], "below": "a"},
          "c": {"size": [9, 9], "below": "a"}}}}})", "already hangs from a"},
      {R"({"symbols": {"m": {"parts": {"a": {"size": [9, 9]}, "b": {"size": [9, 9], "over": "a"},
          "c": {"size": [9, 9], "below": "b"}}}}})", "placed by another part"},
  };
  for (const Bad& b : bad) {
    auto out = art::compileSource(b.source, {});
    EXPECT_FALSE(out.contents) << b.says;
    ASSERT_FALSE(out.errors.empty()) << b.says;
    EXPECT_NE(out.errors[0].find(b.says), std::string::npos) << out.errors[0];
  }
}

// A mark over cell "a" (40 x 40, centre 120, 120) given the four corners in
// turn takes the first corner clear of the cells, buttons, earlier marks
// and the board's edge, on its frames; rings and lines do not count.
TEST(Source, OverWithPlacesTakesTheFirstClearOne) {
  // In order: bottom right, bottom left, top right, top left, as y grows downwards. The mark is 16
  // x 14, so at the first corner it covers x 138 to 154 and y 135 to 149.
  const std::string corners = "[[26, 22], [-26, 22], [26, -22], [-26, -22]]";
  // 10 x 10 blockers, one inside each corner's mark box.
  const std::string br = R"({"size": [10, 10], "at": [140, 137]})", bl = R"({"size": [10, 10], "at": [88, 137]})",
                    tr = R"({"size": [10, 10], "at": [140, 93]})", tl = R"({"size": [10, 10], "at": [88, 93]})";
  struct Case {
    const char* what;
    // A piece of JSON put in as it is, between cell a and the mark; the mark thus comes after
    // whatever is listed here.
    std::string parts;  // more parts of the board, listed before the mark
    std::string places;
    double dx, dy;
    std::string size = "[300, 300]";
  };
  // With all corners blocked, fewer blockers win, then the smaller covered area: a 4 x 4 part
  // covers 16 where the others cover 100. In the board of 154 x 140 both bottom corners reach down
  // to 149 and are out, while the top right one ends exactly at 154, which still counts as inside.
  // The line at y 153 runs 4 below the mark's bottom edge, and half its width of 8 reaches that
  // edge. Lines are weighed after parts, so a corner crossed by a line beats one that holds a
  // part.
  const Case cases[] = {
      {"a clear first place is taken", "", corners, 26, 22},
      {"a blocked first place is skipped", R"("x": )" + br, corners, -26, 22},
      {"blocked by a button", R"("x": {"size": [10, 10], "at": [140, 137], "button": true})", corners, -26, 22},
      {"the next clear one, in order", R"("x": )" + br + R"(, "y": )" + bl, corners, 26, -22},
      {"all blocked: the fewest", R"("x": )" + br + R"(, "x2": {"size": [4, 4], "at": [146, 140]}, "y": )" + bl +
                                      R"(, "y2": {"size": [4, 4], "at": [94, 140]}, "z": )" + tr + R"(, "w": )" + tl,
       corners, 26, -22},
      {"as many blocked: the least covered", R"("x": )" + br + R"(, "y": {"size": [4, 4], "at": [94, 140]}, "z": )" + tr +
                                                 R"(, "w": )" + tl,
       corners, -26, 22},
      {"the symbol's edge counts", "", corners, 26, -22, "[154, 140]"},
      {"all blocked alike: the first", R"("x": )" + br + R"(, "y": )" + bl + R"(, "z": )" + tr + R"(, "w": )" + tl,
       corners, 26, 22},
      {"an overlay does not count", R"("x": {"size": [10, 10], "at": [140, 137], "overlay": true})", corners, 26, 22},
      {"a ring over a cell does not count", R"("ring": {"over": "a", "pad": 30, "size": [10, 10]})", corners, 26, 22},
      // A line is no part: it only sends a mark on to a place clear of it.
      {"a place on a line is passed by", R"("l": {"shape": "line", "from": [130, 142], "to": [160, 142], "width": 8})",
       corners, -26, 22},
      {"a line joining parts counts", R"("b": {"size": [20, 20], "at": [170, 160]}, "l": {"shape": "line", "from": "a", "to": "b"})",
       corners, -26, 22},
      {"a line weighs less than a part", R"("x": )" + br + R"(, "z": )" + tr + R"(, "w": )" + tl +
                                             R"(, "l": {"shape": "line", "from": [80, 142], "to": [100, 142]})",
       corners, -26, 22},
      {"a line's width counts", R"("l": {"shape": "line", "from": [130, 153], "to": [160, 153], "width": 8})", corners,
       -26, 22},
      {"lines on every corner: the fewest crossed", R"("l": {"shape": "line", "from": [60, 142], "to": [180, 142]}, )"
                                                    R"("l2": {"shape": "line", "from": [130, 90], "to": [160, 90]})",
       corners, -26, -22},
      {"a line on other frames does not count",
       R"("l": {"shape": "line", "from": [130, 142], "to": [160, 142], "on": 2})", corners, 26, 22},
      // A mark over cell b, at b's bottom left: in the way of a's bottom right.
      {"an earlier mark placed this way counts",
       R"("b": {"size": [40, 40], "at": [160, 100]}, "k": {"over": "b", "at": [[-26, 22]], "size": [16, 14]})", corners,
       -26, 22},
      {"a mark placed at one offset does not count",
       R"("b": {"size": [40, 40], "at": [160, 100]}, "k": {"over": "b", "at": [-26, 22], "size": [16, 14]})", corners,
       26, 22},
      {"a part on other frames does not count", R"("x": {"size": [10, 10], "at": [140, 137], "on": 2})", corners, 26,
       22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The board has two frames and the mark is on the first only, so a blocker with "on": 2 is
    // never seen with it. The comma after the extra parts is added only when there are some;
    // otherwise the JSON would not parse.
    const std::string src = R"({"symbols": {"board": {"size": )" + c.size + R"(, "frames": 2, "parts": {
        "a": {"size": [40, 40], "at": [100, 100]}, )" + (c.parts.empty() ? "" : c.parts + ", ") +
                            R"("m": {"over": "a", "on": 1, "at": )" + c.places + R"(, "size": [16, 14]}}}}})";
    auto built = compiled(src);
    const Symbol* board = find(built, "board");
    ASSERT_NE(board, nullptr);
    const auto* m = placed(*board, "m");
    ASSERT_NE(m, nullptr);
    // The cell's centre is 120, 120, and the placement is the mark's top left, hence half of 16
    // and of 14 taken off: the first corner gives 138, 135.
    EXPECT_NEAR(m->transform.x, 120 - 8 + c.dx, 1e-9);
    EXPECT_NEAR(m->transform.y, 120 - 7 + c.dy, 1e-9);
  }

  // A list of places must hold pairs of numbers, must not be empty and needs an `over` to be
  // measured from.
  for (const char* bad : {R"("over": "a", "at": [[1, 2], "x"])", R"("over": "a", "at": [[1]])",
                          R"("over": "a", "at": [[1, 2], [3, "y"]])", R"("over": "a", "at": [])",
                          R"("at": [[1, 2], [3, 4]])"}) {
    auto out = art::compileSource(std::string(R"({"symbols": {"board": {"size": [300, 300], "parts": {
        "a": {"size": [40, 40], "at": [100, 100]}, "m": {"size": [16, 14], )") + bad + "}}}}}", {});
    EXPECT_FALSE(out.contents) << bad;
    // One mistake must give one message, so a bad place may not set off further errors.
    ASSERT_EQ(out.errors.size(), 1u) << bad;
    EXPECT_NE(out.errors[0].find("part m.at:"), std::string::npos) << out.errors[0];
  }
}

// The small copy keeps the board's shape: places scaled together, the
// parts keep their own size.
TEST(Source, LayoutOfCopiesAnotherSymbolsPlacesShrunkToFit) {
  auto c = compiled(R"({"symbols": {
      "board": {"size": [400, 300], "parts": {"a": {"symbol": "dot", "at": [0, 0]}, "b": {"symbol": "dot", "at": [360, 160]}}},
      "copy": {"shape": "rect", "layoutOf": {"symbol": "board", "fit": [100, 100], "at": [5, 20], "margin": 4},
               "parts": {"a": {"size": [10, 10]}, "b": {"size": [10, 10]}}},
      "dot": {"size": [40, 40]}}})");
  // The board's parts span x 0 to 400 and y 0 to 200, whatever the board's own height of 300. The
  // smaller of 100 / 400 and 100 / 200 is used for both directions, which keeps the shape.
  const Symbol* copy = find(c, "copy");
  const auto &a = placed(*copy, "a")->transform, &b = placed(*copy, "b")->transform;
  // The span is 400 x 200, shrunk by 1/4 to fit 100 wide.
  EXPECT_NEAR(a.x, 5 + 20 * 0.25 - 5, 1e-9);
  // Centres are scaled, not corners: the centre of a at 20, 20 goes to 5, 5 and then to 10, 25
  // with the offset. Half of the part's own 10 comes off, which gives 5, 20. In the same way b
  // goes to 95, 60.
  EXPECT_NEAR(a.y, 20 + 20 * 0.25 - 5, 1e-9);
  EXPECT_NEAR(b.x, 5 + 380 * 0.25 - 5, 1e-9);
  EXPECT_NEAR(b.y, 20 + 180 * 0.25 - 5, 1e-9);
  // The copy gives no size, so its box is drawn round its parts with the margin of 4 on each side:
  // from 5 - 4 = 1, and 95 + 10 - 5 + 8 = 108 wide.
  EXPECT_NEAR(copy->look.box.x, a.x - 4, 1e-9);
  EXPECT_NEAR(copy->look.box.width, (b.x + 10 - a.x) + 8, 1e-9);
}

// The hint's copy lies over the board: with no `at` each part keeps its
// namesake's place, and with "sizes" its size too (a turned cell's box);
// parts the board does not name are laid out around them.
TEST(Source, LayoutOfInPlaceTakesTheNamesakesPlacesAndSizes) {
  // The board holds a plain cell, a turned one, one of another size, a round one and one that only
  // holds parts, so that each way of taking over a namesake's look is tried. The parts of the copy
  // give no `at` and no size, apart from the note, which has no namesake.
  auto c = compiled(R"({"symbols": {
      "board": {"size": [400, 300], "parts": {"a": {"symbol": "dot", "at": [10, 20]},
                                               "b": {"symbol": "dot", "at": [200, 100], "rotation": 90},
                                               "c": {"symbol": "wide", "at": [300, 200]},
                                               "d": {"symbol": "round", "at": [100, 200]},
                                               "e": {"symbol": "holder", "at": [200, 200]}}},
      "copy": {"layoutOf": {"symbol": "board", "sizes": true},
               "parts": {"a": {"shape": "rect", "label": "1"}, "b": {"shape": "rect"}, "c": {"shape": "ellipse"},
                         "d": {"fill": "#ffffff"}, "e": {"fill": "#ffffff"},
                         "note": {"kind": "text", "text": "Solved", "size": [60, 16]}}},
      "dot": {"size": [40, 40]}, "wide": {"size": [60, 20]}, "round": {"size": [30, 30], "shape": "ellipse"},
      "holder": {"parts": {"x": {"symbol": "dot", "at": [0, 0]}}}}})");
  const Symbol* copy = find(c, "copy");
  const auto& a = placed(*copy, "a")->transform;
  EXPECT_NEAR(a.x, 10, 1e-9);
  EXPECT_NEAR(a.y, 20, 1e-9);
  EXPECT_NEAR(placed(*copy, "c")->transform.x, 300, 1e-9);
  EXPECT_NEAR(placed(*copy, "c")->transform.y, 200, 1e-9);
  const Symbol* cShape = find(c, placed(*copy, "c")->symbol);
  // The 60 x 20 comes from the symbol "wide", through the part c of the board; without "sizes"
  // only the place would be taken over.
  EXPECT_NEAR(cShape->look.box.width, 60, 1e-9);
  EXPECT_NEAR(cShape->look.box.height, 20, 1e-9);
  // With no shape of its own a part is drawn as its namesake is, and as a
  // box where the namesake draws only its parts.
  EXPECT_EQ(cShape->look.shape, platform::ShapeKind::Ellipse);
  EXPECT_EQ(find(c, placed(*copy, "d")->symbol)->look.shape, platform::ShapeKind::Ellipse);
  EXPECT_EQ(find(c, placed(*copy, "e")->symbol)->look.shape, platform::ShapeKind::Rect);
  // b turned a quarter about its top left: its box runs from x 160 to 200.
  const auto& b = placed(*copy, "b")->transform;
  // The cell turns about its top left at 200, 100, so its body swings to the left of that point.
  // The copy is not turned itself: it takes the upright box around the turned cell, which starts
  // at 160.
  EXPECT_NEAR(b.x, 160, 1e-9);
  EXPECT_NEAR(b.y, 100, 1e-9);
  // The note found room clear of the copied cells.
  const auto& note = placed(*copy, "note")->transform;
  // The copied a covers x 10 to 50 and y 20 to 60. A note that starts left of 50 and above 60
  // would be in its corner of the board, where the layout would otherwise begin.
  EXPECT_FALSE(note.x < 50 && note.y < 60) << "the note lies on a";
  // "sizes" takes true or false; a word in its place fails the build and is not read as a yes.
  EXPECT_FALSE(art::compileSource(R"({"symbols": {"board": {"size": [10, 10]},
      "copy": {"layoutOf": {"symbol": "board", "sizes": "yes"}, "parts": {}}}})", {}).contents);
}

}  // namespace
