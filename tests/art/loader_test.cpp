/*
 * Builds packages in memory and checks what loadPackage makes of them: a linked library, or an
 * error with a number and a message. Many refusals are rows of one table, where a small function
 * makes the faulty bytes and the row names the error number expected; LoaderFaults runs each row
 * as its own test. Refusals in the manifest text are compared by their whole message, and the
 * remaining tests cover limits, files and the round trip through writePackage. Helpers that build
 * symbols or limits sit above the table, since its rows call them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "art/loader.h"
#include "art/package.h"
#include "tests/art/art_test_util.h"
#include "tests/art/png_fixture.h"

namespace {

using namespace art_test;
using art::ZipEntry;

TEST(Loader, GoodPackageLoadsLinkedWithSoundsAndPictures) {
  const platform::Bytes png = png_fixture::declaring(2, 2);
  // The extra entries test what is tolerated: soundBg.ogg is taken with little more than its
  // opening letters, and pictures/ is an empty folder entry that must not be refused as a stray
  // one.
  auto bytes = packageOf(goodManifest(), {{"sounds/click.wav", art::placeholderSound("click")},
                                          {"sounds/soundBg.ogg", bytesOf("OggS....")},
                                          {"pictures/", {}},
                                          {"pictures/door.png", png}});
  auto r = art::loadPackage(std::span<const std::uint8_t>(bytes));
  // The message after << is read only when the check fails, so an absent error is not touched on
  // success.
  ASSERT_TRUE(r.ok()) << r.error->message;
  EXPECT_EQ(r.name, "t");
  EXPECT_EQ(r.root, "top");
  const platform::Symbol* top = r.library->find("top");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->frameCount, 3);
  EXPECT_EQ(top->frameRate, 30);  // the package's rate reaches every symbol
  ASSERT_EQ(top->labels.size(), 2u);
  EXPECT_EQ(top->labels[1].name, "start");
  ASSERT_EQ(top->placements.size(), 1u);
  EXPECT_EQ(top->placements[0].transform.x, 10);
  EXPECT_EQ(top->placements[0].last, 3);
  // resolved runs beside placements: entry 0 is the symbol that placement 0 names, linked to the
  // very object that find returns.
  ASSERT_EQ(top->resolved.size(), 1u);
  EXPECT_EQ(top->resolved[0], r.library->find("button"));
  ASSERT_NE(r.library->sound("click"), nullptr);
  EXPECT_EQ(*r.library->sound("click"), art::placeholderSound("click"));
  EXPECT_NE(r.library->sound("soundBg"), nullptr);
  ASSERT_NE(r.library->picture("door"), nullptr);
  EXPECT_EQ(r.library->picture("door")->size(), png.size());
}

TEST(Loader, WrittenContentsReadBackTheSame) {
  art::PackageContents c;
  c.manifest.name = "round";
  c.manifest.root = "a";
  platform::Symbol a;
  a.className = "a";
  a.frameCount = 4;
  a.labels = {{1, "x"}, {3, "y"}};
  a.look.frameCaptions = {"1", "2", "3", "4"};
  a.look.fill = 0xff112233;
  // Spans frames 2 to 4 of a's four. The last three numbers in the inner braces are scaleY,
  // rotation and alpha, set to different values so that a mix-up on the way would show in the
  // checks below.
  platform::Placement p{"kid", "t", 2, 4, {5, 6, 2, 0.5, 30, 0.25}, false};
  a.placements.push_back(p);
  platform::Symbol t;
  t.className = "t";
  t.kind = platform::Symbol::Kind::Text;
  t.text.text = "hello";
  t.text.align = platform::TextSpec::Align::Right;
  t.text.box = {0, 0, 50, 20};
  // a comes first although it places t, so a symbol may be named before it is defined.
  c.manifest.symbols = {a, t};
  c.sounds.push_back({"click", ".wav", art::placeholderSound("click")});
  auto bytes = art::writePackage(c);
  ASSERT_TRUE(bytes);
  auto r = art::loadPackage(std::span<const std::uint8_t>(*bytes));
  ASSERT_TRUE(r.ok()) << r.error->message;
  const auto* la = r.library->find("a");
  ASSERT_NE(la, nullptr);
  EXPECT_EQ(la->look.frameCaptions, a.look.frameCaptions);
  EXPECT_EQ(la->look.fill, 0xff112233u);
  const auto& lp = la->placements.at(0);
  EXPECT_EQ(lp.name, "kid");
  EXPECT_FALSE(lp.visible);
  EXPECT_EQ(lp.transform.scaleY, 0.5);
  EXPECT_EQ(lp.transform.rotation, 30);
  EXPECT_EQ(lp.transform.alpha, 0.25);
  const auto* lt = r.library->find("t");
  ASSERT_NE(lt, nullptr);
  EXPECT_EQ(lt->kind, platform::Symbol::Kind::Text);
  EXPECT_EQ(lt->text.text, "hello");
  EXPECT_EQ(lt->text.align, platform::TextSpec::Align::Right);
  // Same contents, same bytes: builds are reproducible.
  EXPECT_EQ(*art::writePackage(c), *bytes);
}

// Root, name and frame rate are left out, and a manifest without them still loads, so a refusal
// comes from the symbols put in.
std::string withSymbols(const std::string& symbols) {
  return R"({"format": 1, "symbols": [)" + symbols + "]}";
}

struct Fault {
  const char* what;
  // A function and not the bytes themselves, so the large packages are made when their own test
  // runs and not while the table is set up.
  std::function<platform::Bytes()> make;
  int number;
  art::Limits limits = {};
};

class LoaderFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(LoaderFaults, RefusedWithItsNumber) {
  const Fault& f = GetParam();
  auto bytes = f.make();
  auto r = art::loadPackage(std::span<const std::uint8_t>(bytes), f.limits);
  ASSERT_FALSE(r.ok()) << f.what;
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->number, f.number) << f.what << ": " << r.error->message;
  EXPECT_FALSE(r.error->message.empty());
}

platform::Bytes zeros(size_t n) { return platform::Bytes(n, 0); }

// 65536 bytes for one entry, so a sound of 1 << 20 (1048576) bytes is past it.
art::Limits smallEntries() {
  art::Limits l;
  l.entryBytes = 64 * 1024;
  return l;
}
// 102400 bytes in all: one sound of 60000 fits, two make 120000 and do not.
art::Limits smallTotal() {
  art::Limits l;
  l.totalBytes = 100 * 1024;
  return l;
}
// The manifest counts as an entry, so three sounds beside it make four.
art::Limits fewEntries() {
  art::Limits l;
  l.entries = 3;
  return l;
}

// A bomb whose declared sizes are rewritten to look harmless.
platform::Bytes lyingSizes() {
  // The sound really holds 1048576 bytes; only the stated sizes are changed below.
  auto b = packageOf(goodManifest(), {{"sounds/click.wav", zeros(1 << 20)}});
  auto put32 = [&](size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  // 46 is the fixed length of a central directory header. Stopping that far from the end keeps
  // every write inside the buffer, the furthest being byte i + 27, and no header is missed, as an
  // end record follows the last one.
  for (size_t i = 0; i + 46 < b.size(); ++i) {
    // A local header, which holds the unpacked size at offset 22.
    if (b[i] == 'P' && b[i + 1] == 'K' && b[i + 2] == 3 && b[i + 3] == 4) put32(i + 22, 10);
    // A central directory header, where the same field sits at offset 24. Both copies are changed,
    // so they agree with each other.
    if (b[i] == 'P' && b[i + 1] == 'K' && b[i + 2] == 1 && b[i + 3] == 2) put32(i + 24, 10);
  }
  return b;
}

art::Limits smallPictures() {
  art::Limits l;
  l.pictures.side = 16;
  return l;
}

platform::Bytes picturePackage(platform::Bytes png) {
  // The manifest does not use door, so a refusal shows that pictures are checked even when no
  // symbol asks for them.
  return packageOf(goodManifest(), {{"pictures/door.png", std::move(png)}});
}

// chain(2) gives c0 placing c1, c1 placing c2, and c2 placing nothing. The symbols lie side by
// side in the text, so the depth is that of the parts and the JSON stays shallow.
std::string chain(int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += std::string(i ? "," : "").append(R"({"class": "c)") + std::to_string(i) + R"(", "placements": [{"symbol": "c)" +
         std::to_string(i + 1) + R"("}]})";
  // The last symbol is there so that the one before it names something that exists; without it the
  // package would be refused for an unknown symbol.
  return s + R"(, {"class": "c)" + std::to_string(n) + R"("})";
}

// Each level places the next one twice: 2^n parts from a tiny manifest.
std::string doubling(int n) {
  // doubling(2) has d0 place d1 twice and d1 place d2 twice, so d2 appears four times.
  // doubling(40) names 41 symbols but stands for 2^40, over a million million, copies of the last.
  std::string s;
  for (int i = 0; i < n; ++i) {
    std::string next = std::string("d").append(std::to_string(i + 1));
    s += std::string(i ? "," : "").append(R"({"class": "d)") + std::to_string(i) + R"(", "placements": [{"symbol": ")" +
         next + R"("}, {"symbol": ")" + next + R"("}]})";
  }
  return s + R"(, {"class": "d)" + std::to_string(n) + R"("})";
}

// A row is meant to hold one fault with the rest well-formed, and the rows stand in groups by the
// number expected. A value of the wrong JSON type or a broken text gives kBadManifest; a value of
// the right type that makes no sense for the symbol gives kBadSymbol.
const std::vector<Fault> kFaults = {
    {"empty file", [] { return platform::Bytes{}; }, art::kNotAPackage},
    {"text, not a zip", [] { return bytesOf("this is not a package at all, just some words"); }, art::kNotAPackage},
    {"truncated", [] { auto b = packageOf(goodManifest()); b.resize(b.size() / 2); return b; }, art::kNotAPackage},
    {"last bytes cut", [] { auto b = packageOf(goodManifest()); b.resize(b.size() - 5); return b; }, art::kNotAPackage},
    {"no manifest", [] { return zipOf({{"sounds/click.wav", art::placeholderSound("click")}}); }, art::kNotAPackage},
    {"manifest not JSON", [] { return packageOf("{\"format\": 1, "); }, art::kBadManifest},
    {"manifest an array", [] { return packageOf("[1, 2]"); }, art::kBadManifest},
    {"format 2", [] { return packageOf(R"({"format": 2, "symbols": []})"); }, art::kBadManifest},
    {"format as text", [] { return packageOf(R"({"format": "1"})"); }, art::kBadManifest},
    {"symbols an object", [] { return packageOf(R"({"format": 1, "symbols": {"a": {}}})"); }, art::kBadManifest},
    {"symbol a number", [] { return packageOf(withSymbols("3")); }, art::kBadManifest},
    {"frames as text", [] { return packageOf(withSymbols(R"({"class": "a", "frames": "3"})")); }, art::kBadManifest},
    {"frames fractional", [] { return packageOf(withSymbols(R"({"class": "a", "frames": 2.5})")); }, art::kBadManifest},
    {"label not an object", [] { return packageOf(withSymbols(R"({"class": "a", "labels": ["x"]})")); }, art::kBadManifest},
    {"transform x as text", [] {
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"symbol": "b", "transform": {"x": "1"}}]}, {"class": "b"})"));
     }, art::kBadManifest},
    {"visible as number", [] {
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"symbol": "b", "visible": 1}]}, {"class": "b"})"));
     }, art::kBadManifest},
    {"nested too deep", [] { return packageOf(std::string(200, '[') + std::string(200, ']')); }, art::kBadManifest},
    {"no class", [] { return packageOf(withSymbols(R"({"frames": 2})")); }, art::kBadSymbol},
    {"class with a slash", [] { return packageOf(withSymbols(R"({"class": "a/b"})")); }, art::kBadSymbol},
    {"zero frames", [] { return packageOf(withSymbols(R"({"class": "a", "frames": 0})")); }, art::kBadSymbol},
    {"negative frames", [] { return packageOf(withSymbols(R"({"class": "a", "frames": -4})")); }, art::kBadSymbol},
    {"huge frames", [] { return packageOf(withSymbols(R"({"class": "a", "frames": 99999999999})")); }, art::kBadSymbol},
    {"label past the end", [] {
       return packageOf(withSymbols(R"({"class": "a", "frames": 2, "labels": [{"frame": 3, "name": "x"}]})"));
     }, art::kBadSymbol},
    {"span past the end", [] {
       return packageOf(withSymbols(R"({"class": "a", "frames": 3, "placements": [{"symbol": "b", "first": 2, "last": 5}]}, {"class": "b"})"));
     }, art::kBadSymbol},
    {"span reversed", [] {
       return packageOf(withSymbols(R"({"class": "a", "frames": 3, "placements": [{"symbol": "b", "first": 3, "last": 2}]}, {"class": "b"})"));
     }, art::kBadSymbol},
    {"span from frame 0", [] {
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"symbol": "b", "first": 0}]}, {"class": "b"})"));
     }, art::kBadSymbol},
    {"infinite-ish coordinate", [] {
       // 1e300 is a valid finite double, so the JSON reader takes it and the refusal comes from
       // the range of coordinates.
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"symbol": "b", "transform": {"x": 1e300}}]}, {"class": "b"})"));
     }, art::kBadSymbol},
    {"duplicate class", [] { return packageOf(withSymbols(R"({"class": "a"}, {"class": "a"})")); }, art::kBadSymbol},
    {"parts nested too deep", [] { return packageOf(withSymbols(chain(80))); }, art::kBadSymbol},
    {"unknown symbol", [] {
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"name": "x", "symbol": "ghost"}]})"));
     }, art::kUnknownSymbol},
    {"unknown root", [] { return packageOf(R"({"format": 1, "root": "ghost", "symbols": [{"class": "a"}]})"); }, art::kUnknownSymbol},
    {"places itself", [] {
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"symbol": "a"}]})"));
     }, art::kCyclicPlacement},
    {"cycle of three", [] {
       return packageOf(withSymbols(R"({"class": "a", "placements": [{"symbol": "b"}]},
                                       {"class": "b", "placements": [{"symbol": "c"}]},
                                       {"class": "c", "placements": [{"symbol": "a"}]})"));
     }, art::kCyclicPlacement},
    {"climbs out", [] { return packageOf(goodManifest(), {{"../x", bytesOf("x")}}); }, art::kBadEntryName},
    {"absolute", [] { return packageOf(goodManifest(), {{"/etc/passwd", bytesOf("x")}}); }, art::kBadEntryName},
    {"climbs out of a folder", [] {
       // pictures/.. is back at the top and the second .. leaves it, so the allowed folder at the
       // start does not help.
       return packageOf(goodManifest(), {{"pictures/../../x.png", bytesOf("\x89PNG\r\n\x1a\n")}});
     }, art::kBadEntryName},
    {"backslash", [] { return packageOf(goodManifest(), {{"sounds\\click.wav", art::placeholderSound("c")}}); }, art::kBadEntryName},
    {"drive letter", [] { return packageOf(goodManifest(), {{"C:/x.wav", art::placeholderSound("c")}}); }, art::kBadEntryName},
    {"empty segment", [] { return packageOf(goodManifest(), {{"sounds//click.wav", art::placeholderSound("c")}}); }, art::kBadEntryName},
    {"stray entry", [] { return packageOf(goodManifest(), {{"readme.txt", bytesOf("hi")}}); }, art::kBadEntryName},
    {"sound in a subfolder", [] {
       return packageOf(goodManifest(), {{"sounds/a/click.wav", art::placeholderSound("c")}});
     }, art::kBadEntryName},
    {"entry too big (bomb)", [] { return packageOf(goodManifest(), {{"sounds/x.wav", zeros(1 << 20)}}); },
     art::kTooBig, smallEntries()},
    {"bomb past the default cap", [] { return packageOf(goodManifest(), {{"sounds/x.wav", zeros(17u << 20)}}); },
     art::kTooBig},
    {"all entries too big", [] {
       return packageOf(goodManifest(), {{"sounds/a.wav", zeros(60000)}, {"sounds/b.wav", zeros(60000)}});
     }, art::kTooBig, smallTotal()},
    {"too many entries", [] {
       // An empty file is no WAV file, yet the number expected is kTooBig, so the count must be
       // refused before the contents are judged.
       return packageOf(goodManifest(), {{"sounds/a.wav", {}}, {"sounds/b.wav", {}}, {"sounds/c.wav", {}}});
     }, art::kTooBig, fewEntries()},
    {"manifest too big", [] { return packageOf(goodManifest() + std::string(5u << 20, ' ')); }, art::kTooBig},
    {"doubling parts", [] { return packageOf(withSymbols(doubling(40))); }, art::kTooBig},
    {"missing picture", [] {
       return packageOf(withSymbols(R"({"class": "a", "look": {"picture": "door"}})"));
     }, art::kBadResource},
    {"sound not a wav", [] { return packageOf(goodManifest(), {{"sounds/click.wav", bytesOf("MP3 data here")}}); }, art::kBadResource},
    {"picture not a png", [] { return packageOf(goodManifest(), {{"pictures/door.png", bytesOf("GIF89a")}}); }, art::kBadResource},
    // Picture bombs: the size comes from the header, before anything is decoded.
    {"picture declaring 30000 x 30000", [] { return picturePackage(png_fixture::declaring(30000, 30000)); },
     art::kBadResource},
    {"picture one pixel too wide", [] { return picturePackage(png_fixture::declaring(4097, 1)); }, art::kBadResource},
    {"picture past the pixel count", [] { return picturePackage(png_fixture::declaring(4096, 2049)); },
     art::kBadResource},
    {"picture past a smaller limit", [] { return picturePackage(png_fixture::declaring(17, 1)); }, art::kBadResource,
     smallPictures()},
    {"picture header cut short", [] {
       auto png = png_fixture::declaring(2, 2);
       // 20 bytes hold the signature (8), the chunk length and type (4 + 4) and the width (4), but
       // not the height.
       png.resize(20);
       return picturePackage(png);
     }, art::kBadResource},
    {"picture signature only", [] { return picturePackage(bytesOf("\x89PNG\r\n\x1a\n")); }, art::kBadResource},
    {"picture signature wrong", [] {
       auto png = png_fixture::declaring(2, 2);
       png[1] = 'J';
       return picturePackage(png);
     }, art::kBadResource},
    {"picture without IHDR first", [] {
       auto png = png_fixture::declaring(2, 2);
       // Byte 12 is the first letter of the IHDR chunk type, after 8 bytes of signature and 4 of
       // length.
       png[12] = 'X';
       return picturePackage(png);
     }, art::kBadResource},
    {"picture of width 0", [] { return picturePackage(png_fixture::declaring(0, 10)); }, art::kBadResource},
    {"picture of width 2^31", [] { return picturePackage(png_fixture::declaring(0x80000000u, 1)); }, art::kBadResource},
    {"same sound twice", [] {
       // The endings differ but both files give the sound name click, and a lookup by name could
       // find only one.
       return packageOf(goodManifest(), {{"sounds/click.wav", art::placeholderSound("c")}, {"sounds/click.ogg", bytesOf("OggS")}});
     }, art::kBadResource},
};

INSTANTIATE_TEST_SUITE_P(Table, LoaderFaults, ::testing::ValuesIn(kFaults), [](const auto& param_info) {
  std::string n;
  // Test names may hold only letters, digits and underscores, so "text, not a zip" becomes
  // text__not_a_zip. The names must also differ, so two labels may not be alike but for
  // punctuation. The cast is needed because isalnum is undefined for negative char values.
  for (char c : std::string(param_info.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
});

// The largest pictures the limits allow still load, and a bomb's refusal
// says what it declared.
// The manifest's text is strict JSON, a byte order mark before it aside, and
// the tree read from it keeps every value it was given.
TEST(Loader, ManifestTextIsReadAsStrictJson) {
  // The object around the arrays is a level itself: 31 arrays make 32 levels and load, 32 make 33
  // and are refused.
  const std::string tooDeep = "manifest.json is nested deeper than 32";
  auto nested = [](int n, bool closed) {
    std::string text = R"({"format": 1, "x": )";
    text.append(static_cast<std::size_t>(n), '[');
    // Left open, the text is also cut short, and it is the depth that must be reported, not the
    // missing end.
    if (closed) text.append(static_cast<std::size_t>(n), ']').append("}");
    return text;
  };
  struct Case {
    const char* label;
    std::string manifest;
    std::string className;  // empty when refused
    int frames = 1;
    // Empty when the manifest must load; otherwise the whole message, compared exactly.
    std::string message;
  } cases[] = {
      {"byte order mark first", std::string("\xEF\xBB\xBF").append(withSymbols(R"({"class": "a"})")), "a", 1, ""},
      {"repeated key: the last counts", withSymbols(R"({"class": "a", "frames": 2, "frames": 5})"), "a", 5, ""},
      {"escapes decoded", withSymbols(R"({"cl\u0061ss": "\u0061\u0062\/", "frames": 3})"), "", 1,
       "symbols[0].class: bad name \"ab/\""},
      {"escapes decoded to a good name", withSymbols(R"({"class": "\u0061\u0062", "frames": 3})"), "ab", 3, ""},
      {"nested to the limit", nested(31, true), "", 1, ""},
      {"nested past the limit", nested(32, true), "", 1, tooDeep},
      {"nested past the limit and cut short", nested(40, false), "", 1, tooDeep},
      {"a repeated key in a nested object: the last counts",
       withSymbols(R"({"class": "a", "frames": 2, "look": {"shape": "oval", "shape": "rect"}})"), "a", 2, ""},
      {"large unsigned and negative numbers in range",
       withSymbols(R"({"class": "a", "frames": 4, "look": {"fill": 4294967295, "box": [-5, -0.5, 0, 1e2]}})"), "a", 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto bytes = packageOf(c.manifest);
    auto r = art::loadPackage(std::span<const std::uint8_t>(bytes));
    if (c.message.empty()) {
      ASSERT_TRUE(r.ok()) << r.error->message;
      // The row nested to the limit has no symbols, so loading is all there is to check.
      if (c.className.empty()) continue;
      const platform::Symbol* s = r.library->find(c.className);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->frameCount, c.frames);
    } else {
      ASSERT_FALSE(r.ok());
      EXPECT_EQ(r.error->message, c.message);
    }
  }
}

// A manifest refused as it is read says why, and where: the byte at which
// the fault starts, counted from the file's first, a byte order mark's
// included. An empty one is refused before anything reads it.
TEST(Loader, AManifestRefusedSaysWhyAndWhere) {
  const std::string structure =
      "The JSON document has an improper structure: missing or superfluous commas, braces, missing keys, etc.";
  // In the surrogate row the mark stands after ed: that byte may begin a good sequence, and a0 is
  // the first that cannot follow it.
  const std::string utf8 = "The input is not valid UTF-8";
  const std::string tooLarge = "a number too large";
  const std::string badNumber = "Problem while parsing a number";
  // Three bytes, which are counted in the position reported, so a fault after it lies 3 further
  // on.
  const std::string bom = "\xEF\xBB\xBF";
  // "@@" marks where the line says the fault starts, and is taken out of
  // the text; without it, the line is `why` itself.
  struct Case {
    const char* label;
    std::string manifest;
    // Rows without a mark are refused before or after the reading of the JSON itself, so they give
    // the full line and no position.
    std::string why;
  } cases[] = {
      {"empty", "", "manifest.json is empty"},
      {"a byte order mark alone", bom, "manifest.json is empty"},
      {"blanks only", "  \n@@", "Empty: no JSON found"},
      {"a lone second half of a pair", withSymbols(R"({"class": "a", "kind": @@"\udc00"})"),
       "Problem while parsing a string"},
      {"a bad escape in a key", withSymbols(R"({"class": "a", @@"k\ind": "clip"})"), "Problem while parsing a string"},
      {"bytes that are not UTF-8", withSymbols("{\"class\": \"a\", \"kind\": \"@@\xff\"}"), utf8},
      {"a surrogate written as UTF-8", withSymbols("{\"class\": \"a\", \"kind\": \"\xed@@\xa0\x80\"}"), utf8},
      {"an overlong form", withSymbols("{\"class\": \"a\", \"kind\": \"@@\xc0\xaf\"}"), utf8},
      {"a number past double", withSymbols(R"({"class": "a", "frames": @@1e400})"), tooLarge},
      {"a negative number past double", withSymbols(R"({"class": "a", "frames": @@-1.5e999})"), tooLarge},
      {"an integer past 64 bits", withSymbols(R"({"class": "a", "frames": @@100000000000000000000})"), tooLarge},
      {"a leading zero", withSymbols(R"({"class": "a", "frames": @@01})"), badNumber},
      {"a minus alone", withSymbols(R"({"class": "a", "frames": @@-})"), badNumber},
      {"a zero byte after the value", withSymbols(R"({"class": "a"})") + "@@" + std::string(1, '\0'), structure},
      {"text after the value", withSymbols(R"({"class": "a"})") + " @@x", structure},
      {"a second value", withSymbols(R"({"class": "a"})") + " @@{}", structure},
      {"a comment", withSymbols(R"({"class": "a"} @@/* b */)"), structure},
      {"a trailing comma", withSymbols(R"({"class": "a",@@})"), structure},
      {"a trailing comma after a byte order mark", bom + withSymbols(R"({"class": "a",@@})"), structure},
      {"a control byte in text", withSymbols("{\"class\": \"a@@\tb\"}"),
       "Within strings, some characters must be escaped, we found unescaped characters"},
      {"a string never closed", R"({"format": 1, "name": "t@@)", "A string is opened, but never closed."},
      // Numbers read whole, then refused for what they are.
      {"format written with a point", R"({"format": 1.0, "symbols": []})", "manifest: format 1.0 is not a whole number"},
      {"frames with a fraction", withSymbols(R"({"class": "a", "frames": 2.5})"),
       "symbol a: frames 2.5 is not a whole number"},
      {"a label's frame with a fraction",
       withSymbols(R"({"class": "a", "frames": 3, "labels": [{"name": "x", "frame": 1.5}]})"),
       "symbol a.labels[0]: frame 1.5 is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string manifest = c.manifest;
    std::string message = c.why;
    // The marker's index is the number of bytes before it, which is also the fault's offset once
    // the marker is erased. Two spaces and a newline before it give byte 3; the string never
    // closed gives 24, the end of its text.
    if (const std::size_t at = manifest.find("@@"); at != std::string::npos) {
      manifest.erase(at, 2);
      message = "manifest.json is not valid JSON at byte " + std::to_string(at) + ": " + c.why;
    }
    auto bytes = packageOf(manifest);
    auto r = art::loadPackage(std::span<const std::uint8_t>(bytes));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->number, art::kBadManifest);
    EXPECT_EQ(r.error->message, message);
  }
}

TEST(Loader, PicturesUpToTheLimitLoad) {
  // 4096 x 2048 is 8388608 pixels, the most that pass: one more row is refused in the table above,
  // and so is a side of 4097. Both orientations are tried because either side may be the long one.
  for (auto [w, h] : {std::pair{4096u, 2048u}, std::pair{2048u, 4096u}, std::pair{1u, 1u}}) {
    auto bytes = picturePackage(png_fixture::declaring(w, h));
    auto r = art::loadPackage(std::span<const std::uint8_t>(bytes));
    EXPECT_TRUE(r.ok()) << w << " x " << h << ": " << r.error->message;
  }
  auto bomb = picturePackage(png_fixture::declaring(30000, 30000));
  // The header alone declares 900 million pixels, while the whole package stays under 1024 bytes.
  EXPECT_LT(bomb.size(), 1024u);
  auto r = art::loadPackage(std::span<const std::uint8_t>(bomb));
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error->message.find("door"), std::string::npos) << r.error->message;
  EXPECT_NE(r.error->message.find("30000 x 30000"), std::string::npos) << r.error->message;
}

TEST(Loader, DeclaredSizesAreNotTrusted) {
  auto bytes = lyingSizes();
  // The headers claim 10 bytes and the limit is 65536, so a loader that believed them would let
  // the entry through.
  auto r = art::loadPackage(std::span<const std::uint8_t>(bytes), smallEntries());
  ASSERT_FALSE(r.ok());
  // Either number is right: the stated size may be found not to match, or the unpacked data may
  // pass the limit first.
  EXPECT_TRUE(r.error->number == art::kNotAPackage || r.error->number == art::kTooBig) << r.error->message;
}

TEST(Loader, FromAFile) {
  auto dir = std::filesystem::temp_directory_path() / ("bf_art_loader_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / art::levelPackageName(3);
  EXPECT_EQ(file.filename(), "velmora3.bfart");
  auto bytes = packageOf(goodManifest());
  // The stream is a temporary and is closed at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto r = art::loadPackage(file);
  EXPECT_TRUE(r.ok());
  auto missing = art::loadPackage(dir / "velmora99.bfart");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error->number, art::kFileNotReadable);
  std::filesystem::remove_all(dir);
}

TEST(Loader, EachPackageHasItsOwnSymbolSpace) {
  auto bytes = packageOf(goodManifest());
  auto a = art::loadPackage(std::span<const std::uint8_t>(bytes));
  auto b = art::loadPackage(std::span<const std::uint8_t>(bytes));
  ASSERT_TRUE(a.ok() && b.ok());
  // Equal class names in two packages must not meet: the same bytes loaded twice give two
  // libraries, each with a top of its own.
  EXPECT_NE(a.library, b.library);
  EXPECT_NE(a.library->find("top"), b.library->find("top"));
}

}  // namespace
