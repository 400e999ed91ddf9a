// Frames drawn with the software renderer and checked pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/display/display_object.h"
#include "platform/sdl/screenshot.h"
#include "tests/art/png_fixture.h"

namespace platform {
namespace {

// Colours are written alpha, red, green, blue from the top byte down, the layout of
// SDL_PIXELFORMAT_ARGB8888. White is also what the tests expect wherever nothing is drawn.
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;
constexpr std::uint32_t kGreen = 0xff00c000;
constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kYellow = 0xffffff00;
// The default outline of SceneBuilder::shape. It differs from the fills used here, so an outline
// pixel can be told from a fill pixel; shapes that should show no edge pass their fill colour as
// the line.
constexpr std::uint32_t kLine = 0xff202020;

// Colours within a couple of steps per channel (blending rounds).
::testing::AssertionResult near(std::optional<std::uint32_t> got, std::uint32_t want, int tolerance = 3) {
  // A pixel outside the surface comes back empty and fails the check here, before anything
  // dereferences it.
  if (!got) return ::testing::AssertionFailure() << "no pixel there";
  // Alpha is compared along with the colour channels, and one channel out of tolerance fails the
  // pixel. With the default of 3, 0xff7f7f7f passes for 0xff808080 (off by 1), while 0xff7c7c7c
  // does not (off by 4).
  for (int shift : {24, 16, 8, 0}) {
    int a = static_cast<int>((*got >> shift) & 0xff), b = static_cast<int>((want >> shift) & 0xff);
    if (std::abs(a - b) > tolerance) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "got %08x, want %08x", *got, want);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

// A small library of placeholder shapes and the scene symbol that places them.
class SceneBuilder {
 public:
  // build() instantiates the scene by this very name, so no shape may be given the class name
  // "Scene".
  SceneBuilder() { scene_.className = "Scene"; }

  // The reference points into pending_, so it is good until the next call to shape(), which may
  // move the vector's elements. Finish editing a symbol before adding another. Edits count as long
  // as they come before build(), which is when the symbols go into the library.
  Symbol& shape(const std::string& cls, ShapeKind kind, Rect box, std::uint32_t fill, std::uint32_t line = kLine) {
    Symbol s;
    s.className = cls;
    s.look.shape = kind;
    s.look.box = box;
    s.look.fill = fill;
    s.look.line = line;
    return pending_.emplace_back(std::move(s));
  }
  // Placements keep the order of the calls, and the class named here is looked up at link time, so
  // a part may be placed before its shape is defined.
  void place(const std::string& name, const std::string& cls, Transform t, bool visible = true) {
    Placement p;
    p.name = name;
    p.symbol = cls;
    p.transform = t;
    p.visible = visible;
    scene_.placements.push_back(p);
  }
  // The library exists from construction on, so pictures can be added before build() and replaced
  // after it, while a built scene is still in use.
  std::shared_ptr<SymbolLibrary>& library() { return lib_; }

  std::shared_ptr<Clip> build() {
    for (auto& s : pending_) EXPECT_TRUE(lib_->add(s));
    EXPECT_TRUE(lib_->add(scene_));
    // Linking comes after every symbol is in, since the scene's placements refer to the others by
    // class name. It returns a list of problems, and an empty list means success.
    auto problems = lib_->link();
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    auto clip = std::dynamic_pointer_cast<Clip>(lib_->instantiate("Scene"));
    // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be used
    // in a function that returns one. If the cast fails, the null pointer goes on to the caller.
    EXPECT_TRUE(clip);
    return clip;
  }

 private:
  std::shared_ptr<SymbolLibrary> lib_ = std::make_shared<SymbolLibrary>();
  std::vector<Symbol> pending_;
  Symbol scene_;
};

// A pure offset: scale, rotation, alpha and the rest keep the defaults of Transform, and callers
// set those they need on the result.
Transform at(double x, double y) {
  Transform t;
  t.x = x;
  t.y = y;
  return t;
}

// Pixels whose colour differs from the given one, inside [x0,x1) x [y0,y1).
int countOther(const SDL_Surface* s, int x0, int y0, int x1, int y1, std::uint32_t colour) {
  // The tolerance used below is 40 rather than 3, so the palest edge shades do not count as ink.
  // Against white, a grey of 0xd7 (40 away) is ignored and 0xd6 (41 away) is counted. A pixel off
  // the surface counts as different, so ranges must stay within the output.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!near(pixelAt(s, x, y), colour, 40)) ++n;
  return n;
}

// The basic scene on a 200x100 stage.
class RenderScene : public ::testing::Test {
 protected:
  // gtest builds a new fixture for every test, so a test may change root or its children without
  // affecting the next one.
  void SetUp() override {
    b.shape("Red", ShapeKind::Rect, {0, 0, 40, 40}, kRed);
    b.shape("Blue", ShapeKind::Ellipse, {0, 0, 40, 40}, kBlue, kBlue);
    b.shape("Green", ShapeKind::Rect, {0, 0, 30, 30}, kGreen, kGreen);
    b.shape("Black", ShapeKind::Rect, {0, 0, 30, 30}, kBlack, kBlack);
    b.shape("Corner", ShapeKind::Rect, {0, 0, 30, 30}, kYellow, kYellow);
    b.shape("Bar", ShapeKind::Rect, {0, 0, 40, 6}, kBlue, kBlue);
    b.place("red", "Red", at(10, 10));
    b.place("blue", "Blue", at(100, 10));
    // Covers (140..170, 60..90) if it were drawn; the case table samples its middle at (155, 75).
    b.place("hidden", "Green", at(140, 60), false);
    Transform half = at(60, 60);
    // Half of black over white gives 255 * 0.5 = 127.5 per channel, which the case table expects
    // as 0x80.
    half.alpha = 0.5;
    b.place("half", "Black", half);
    b.place("corner", "Corner", at(170, 70));
    // The bar is 40 x 6, so after the quarter turn it covers x 64..70 and y 2..42. Unturned it
    // would cover x 70..110 and y 2..8, which is why the case table checks (67, 30) for blue and
    // (90, 4) for white.
    Transform turned = at(70, 2);
    turned.rotation = 90;  // the bar now runs down from (70,2), to the left of x=70
    b.place("bar", "Bar", turned);
    root = b.build();
  }
  // The stage stays 200 x 100 and only the output size varies. Each axis is scaled on its own, so
  // 400 x 100 doubles x and leaves y alone.
  SurfacePtr render(int w, int h) { return renderTreeToSurface(*root, 200, 100, w, h); }

  SceneBuilder b;
  std::shared_ptr<Clip> root;
};

struct PixelCase {
  const char* what;
  int width, height;  // output size
  int x, y;           // output pixel
  std::uint32_t want;
};

TEST_F(RenderScene, PixelsLandWhereTheTreeSaysAtStageSizeAndStretched) {
  // Positions are output pixels; divide by the output-to-stage ratio to find the stage point. In
  // the 100 x 200 rows, (99, 136) is stage (198, 68), just above the corner shape, whose top is at
  // 70, and (99, 199) is stage (198, 99.5), inside it.
  const PixelCase cases[] = {
      {"red fill at its centre", 200, 100, 30, 30, kRed},
      {"red outline on its left edge", 200, 100, 10, 30, kLine},
      {"background between shapes", 200, 100, 80, 40, kWhite},
      {"ellipse centre", 200, 100, 120, 30, kBlue},
      {"ellipse box corner is outside the ellipse", 200, 100, 102, 12, kWhite},
      {"invisible part not drawn", 200, 100, 155, 75, kWhite},
      {"alpha 0.5 black over white", 200, 100, 75, 75, 0xff808080},
      {"corner shape at the bottom right", 200, 100, 198, 98, kYellow},
      {"left of the corner shape", 200, 100, 168, 98, kWhite},
      {"rotated bar lies below its origin", 200, 100, 67, 30, kBlue},
      {"rotated bar no longer runs to the right", 200, 100, 90, 4, kWhite},
      // Twice as wide, same height: x doubles, y stays.
      {"stretched: red centre", 400, 100, 60, 30, kRed},
      {"stretched: stage x=15 still red", 400, 100, 30, 30, kRed},
      {"stretched: stage x=55 is past the red box (unstretched, the ellipse)", 400, 100, 110, 30, kWhite},
      {"stretched: ellipse centre", 400, 100, 240, 30, kBlue},
      {"stretched: corner shape fills the corner", 400, 100, 398, 98, kYellow},
      {"stretched: corner shape starts at x=340", 400, 100, 336, 98, kWhite},
      {"stretched: corner shape at x=344", 400, 100, 344, 98, kYellow},
      {"stretched: alpha 0.5", 400, 100, 150, 75, 0xff808080},
      // Half as wide, twice as high.
      {"squashed: red centre", 100, 200, 15, 60, kRed},
      {"squashed: corner", 100, 200, 99, 199, kYellow},
      {"squashed: above the corner shape", 100, 200, 99, 136, kWhite},
  };
  for (const auto& c : cases) {
    auto s = render(c.width, c.height);
    // Fatal, because the lines below dereference the surface.
    ASSERT_TRUE(s) << c.what;
    EXPECT_EQ(s->w, c.width);
    EXPECT_EQ(s->h, c.height);
    EXPECT_TRUE(near(pixelAt(s.get(), c.x, c.y), c.want)) << c.what;
  }
}

TEST_F(RenderScene, ParentAlphaAndVisibilityReachTheChildren) {
  // Red at half alpha over white keeps its red channel at 255, while green and blue rise to 127.5,
  // hence 0xffff8080.
  root->transform.alpha = 0.5;
  auto s = render(200, 100);
  EXPECT_TRUE(near(pixelAt(s.get(), 30, 30), 0xffff8080)) << "red at half";
  // The half-alpha part under a half-alpha parent: a quarter of black.
  EXPECT_TRUE(near(pixelAt(s.get(), 75, 75), 0xffbfbfbf));
  // Alpha goes back to 1 before the root is hidden, so that a blank second frame can be put down
  // to visibility alone.
  root->transform.alpha = 1;
  root->visible = false;
  s = render(200, 100);
  EXPECT_EQ(countOther(s.get(), 0, 0, 200, 100, kWhite), 0);
}

TEST_F(RenderScene, ParentTransformMovesAndScalesItsChildren) {
  // With no parent transform the red box covers (10..50, 10..50). The parent adds 50 to x and
  // halves y, offset included.
  root->transform.x = 50;
  root->transform.scaleY = 0.5;
  auto s = render(200, 100);
  // red: the parent's scale applies to the child's offset too: stage
  // (60..100, 5..25), not (60..100, 10..30).
  EXPECT_TRUE(near(pixelAt(s.get(), 80, 7), kRed));
  // Row 27 is below the box when the offset is scaled (5..25) but would be red if it were not
  // (10..30). Row 7 above tells the two apart from the other end.
  EXPECT_TRUE(near(pixelAt(s.get(), 80, 27), kWhite));
  // The red box's centre before the move, now empty.
  EXPECT_TRUE(near(pixelAt(s.get(), 30, 30), kWhite));
}

TEST_F(RenderScene, GlowShowsAroundThePartAndNotFarAway) {
  GlowFilter g;
  // The filter's colour is plain RGB with no alpha byte, unlike the pixel constants at the top.
  g.color = 0xff0000;
  g.blurX = g.blurY = 8;
  root->childByName("blue")->filters.push_back(g);
  auto s = render(200, 100);
  // The ellipse's box is (100..140, 10..50), so this is straight below its lowest point.
  auto justOutside = pixelAt(s.get(), 120, 53);  // 3 below the ellipse's box
  ASSERT_TRUE(justOutside);
  // White has equal red and green, so a difference between the two measures the tint whatever the
  // glow's strength at this pixel. A bare background would give 0.
  EXPECT_GT((*justOutside >> 16) & 0xff, ((*justOutside >> 8) & 0xff) + 20) << "reddish below the part";
  EXPECT_TRUE(near(pixelAt(s.get(), 120, 70), kWhite)) << "well below the glow";
  EXPECT_TRUE(near(pixelAt(s.get(), 120, 30), kBlue)) << "the part still covers its glow";
}

// A pick on a board of tiles a few pixels apart: its glow lies alike on
// every side, over the tiles drawn after it as over those drawn before,
// and leaves the tile itself its own colour; round parts glow round.
TEST(RenderGlow, AGlowShowsAlikeOnEverySideOverItsNeighbours) {
  constexpr std::uint32_t kTile = 0xff80e0c0;
  struct Case {
    const char* what;
    ShapeKind shape;
    double scale;  // the board's, so the glow's width is the stage's
    int pick;      // 0..8, row by row
  } cases[] = {
      {"the middle tile", ShapeKind::Rect, 1, 4},
      {"the first tile", ShapeKind::Rect, 1, 0},
      {"the last tile", ShapeKind::Rect, 1, 8},
      {"a board drawn larger", ShapeKind::Rect, 1.5, 4},
      {"round tiles", ShapeKind::Ellipse, 1, 4},
  };
  for (const auto& c : cases) {
    SceneBuilder b;
    // The board under the tiles is their colour: a glow reads alike on both.
    b.shape("Board", ShapeKind::Rect, {0, 0, 200, 200}, kTile, kTile);
    b.place("board", "Board", at(0, 0));
    b.shape("Tile", c.shape, {0, 0, 40, 40}, kTile, kTile);
    // Tiles are 40 wide at a pitch of 44, which leaves gaps of 4. k % 3 is the column and k / 3
    // the row: tile 4 starts at (64, 64) and tile 8 at (108, 108).
    for (int k = 0; k < 9; ++k) b.place("t" + std::to_string(k), "Tile", at(20 + 44 * (k % 3), 20 + 44 * (k / 3)));
    auto root = b.build();
    root->transform.scaleX = root->transform.scaleY = c.scale;
    // The braces fill the filter's fields by position, so this line depends on their declared
    // order.
    root->childByName("t" + std::to_string(c.pick))->filters.push_back({0xff0000, 1, 10, 10, 2, false});
    // The 200-wide board at the largest scale, 1.5, exactly fills the 300 pixels.
    auto s = renderTreeToSurface(*root, 300, 300, 300, 300);
    // The picked tile's left, top and side in output pixels. For the middle tile at scale 1.5 that
    // is 64 * 1.5 = 96 for both corners and 60 for the side, which puts its centre at 126.
    const double l = (20 + 44 * (c.pick % 3)) * c.scale, t = (20 + 44 * (c.pick / 3)) * c.scale, side = 40 * c.scale;
    const double mx = l + side / 2, my = t + side / 2;
    // Red minus green, as a measure of tint. Bare tile colour gives 0x80 - 0xe0 = -96, so a
    // reading above 20 needs a good deal of glow on top. A missing pixel reads 0 and fails the
    // check on the left side.
    auto red = [&](double x, double y) {
      auto p = pixelAt(s.get(), static_cast<int>(x), static_cast<int>(y));
      return p ? static_cast<int>((*p >> 16) & 0xff) - static_cast<int>((*p >> 8) & 0xff) : 0;
    };
    // Just past the gap, on a neighbour where there is one.
    const double out = 4 * c.scale + 1;
    // The - 1 on the right and below makes up for a pixel being named by its left and top edge, so
    // all four samples are equally far from the tile. For the middle tile at scale 1, left reads
    // column 59, the neighbour's last, and right reads column 108, the other neighbour's first.
    const int left = red(l - out, my), right = red(l + side + out - 1, my), above = red(mx, t - out),
              below = red(mx, t + side + out - 1);
    EXPECT_GT(left, 20) << c.what << ": glow on the left";
    // The left side sets the level; the other three are held to within 12 of it. Without this
    // minimum, four sides with no glow at all would agree as well.
    EXPECT_NEAR(right, left, 12) << c.what << ": as much on the right";
    EXPECT_NEAR(above, left, 12) << c.what << ": above";
    EXPECT_NEAR(below, left, 12) << c.what << ": below";
    EXPECT_TRUE(near(pixelAt(s.get(), static_cast<int>(mx), static_cast<int>(my)), kTile)) << c.what << ": the tile untinted";
    // Twelve stage units past the tile is beyond the gap and well into the next tile: column 116
    // for the middle tile at scale 1.
    EXPECT_TRUE(near(pixelAt(s.get(), static_cast<int>(l + side + 12 * c.scale), static_cast<int>(my)), kTile))
        << c.what << ": nothing past the glow";
    if (c.shape == ShapeKind::Ellipse) {
      // The circle has radius 20. The point 5 outside the box's corner is about 35 from the
      // centre, so 15 from the curve, where a round glow has faded. The point 2 inside the corner
      // is about 25 from the centre, some 5 off the curve, still outside the shape but within its
      // glow.
      EXPECT_LT(red(l - 5, t - 5), 10) << c.what << ": a round glow leaves the box's corner";
      EXPECT_GT(red(l + 2, t + 2), 20) << c.what << ": and follows the curve";
    }
  }
}

TEST(RenderText, TextFieldDrawsInsideItsBoxOnly) {
  auto root = Container::create();
  TextSpec params;
  params.box = {20, 20, 120, 40};
  params.size = 20;
  params.color = kBlack;
  auto field = TextField::create(params);
  field->text = "Hello there";
  root->addChild(field);
  // The same field at stage size and stretched to double width, to check that the text's clipping
  // is scaled with its box.
  for (auto [w, h] : {std::pair{200, 100}, std::pair{400, 100}}) {
    auto s = renderTreeToSurface(*root, 200, 100, w, h);
    ASSERT_TRUE(s);
    double sx = w / 200.0;
    // The box covers stage x 20..140 and y 20..60; only x is multiplied, since the output height
    // stays 100. At width 400 the range is 40..280.
    int inside = countOther(s.get(), static_cast<int>(20 * sx), 20, static_cast<int>(140 * sx), 60, kWhite);
    EXPECT_GT(inside, 40) << "some ink at width " << w;
    int total = countOther(s.get(), 0, 0, w, h, kWhite);
    // The box's pixels are part of the whole frame, so equal counts leave no ink elsewhere.
    EXPECT_EQ(total, inside) << "nothing outside the box at width " << w;
  }
}

TEST(RenderText, AlignmentPlacesTheInk) {
  struct Case {
    TextSpec::Align align;
    // The field is 200 wide. The centre range is 100 give or take 15, and the left and right
    // ranges mirror each other about 100.
    double lo, hi;  // where the ink's middle may fall, in x
  } cases[] = {{TextSpec::Align::Left, 10, 70}, {TextSpec::Align::Centre, 85, 115}, {TextSpec::Align::Right, 130, 190}};
  for (const auto& c : cases) {
    auto root = Container::create();
    TextSpec params;
    params.box = {0, 0, 200, 40};
    params.size = 16;
    params.color = kBlack;
    params.align = c.align;
    auto field = TextField::create(params);
    field->text = "Hi there";
    root->addChild(field);
    auto s = renderTreeToSurface(*root, 200, 40, 200, 40);
    // Averages the x of the inked pixels, each counted alike whatever its shade. The middle of the
    // ink says where the line sits without depending on the font's exact letter shapes.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x)
        if (!near(pixelAt(s.get(), x, y), kWhite, 40)) {
          sum += x;
          ++n;
        }
    // Fatal, since the averages below divide by n.
    ASSERT_GT(n, 0);
    EXPECT_GE(sum / n, c.lo) << static_cast<int>(c.align);
    EXPECT_LE(sum / n, c.hi) << static_cast<int>(c.align);
  }
}

TEST(RenderText, LongTextWrapsAndIsCutAtTheBox) {
  auto root = Container::create();
  TextSpec params;
  // The field covers (10..90, 10..40). The checks below split it at y = 25 to look for ink in both
  // halves, then look right of 90 and below 40.
  params.box = {10, 10, 80, 30};
  params.size = 12;
  params.color = kBlack;
  auto field = TextField::create(params);
  field->text = "many words that cannot fit on one line of this narrow box and go on and on";
  root->addChild(field);
  auto s = renderTreeToSurface(*root, 200, 100, 200, 100);
  ASSERT_TRUE(s);
  EXPECT_GT(countOther(s.get(), 10, 10, 90, 25, kWhite), 20) << "first line";
  EXPECT_GT(countOther(s.get(), 10, 25, 90, 40, kWhite), 20) << "a wrapped second line";
  EXPECT_EQ(countOther(s.get(), 90, 0, 200, 100, kWhite), 0) << "nothing right of the box";
  EXPECT_EQ(countOther(s.get(), 0, 40, 200, 100, kWhite), 0) << "nothing below the box";
}

TEST(RenderText, AMessageTooLongForItsFieldGetsSmallerInsteadOfCut) {
  // The download panel's error: all of it shows, inside the field, smaller
  // but not below the smallest size.
  struct Case {
    const char* text;
    Rect box;
    double size;
  } cases[] = {{"Error On Loading404", {10, 10, 110, 16}, 12},
               {"internet required to retrive data from server so please enable mobile data or Wifi", {10, 10, 190, 44}, 12}};
  for (const auto& c : cases) {
    auto root = Container::create();
    TextSpec params;
    params.box = c.box;
    params.size = c.size;
    params.color = kBlack;
    auto field = TextField::create(params);
    field->text = c.text;
    root->addChild(field);
    auto s = renderTreeToSurface(*root, 200, 100, 200, 100);
    ASSERT_TRUE(s);
    const int l = static_cast<int>(c.box.x), t = static_cast<int>(c.box.y);
    const int r = static_cast<int>(c.box.x + c.box.width), b = static_cast<int>(c.box.y + c.box.height);
    // Ink in the first and the last third shows that both ends of the message survived. For the
    // first case a third is 36 pixels: columns 10..45 and 84..119.
    const int third = static_cast<int>(c.box.width / 3);
    EXPECT_GT(countOther(s.get(), l, t, l + third, b, kWhite), 5) << c.text << ": its start";
    EXPECT_GT(countOther(s.get(), r - third, t, r, b, kWhite), 5) << c.text << ": its end shows too";
    EXPECT_EQ(countOther(s.get(), 0, b, 200, 100, kWhite), 0) << c.text << ": nothing below the field";
    EXPECT_EQ(countOther(s.get(), r, 0, 200, 100, kWhite), 0) << c.text << ": nothing right of the field";
    FontCache fonts;
    // Describes the same frame as data, giving the size and fit that pixels cannot show. Stage and
    // output are equal here, so px can be compared with the stage's sizes directly.
    FrameDrawing d = describeTree(*root, 200, 100, 200, 100, fonts);
    ASSERT_EQ(d.texts.size(), 1u);
    // Strictly below the 12 that both cases ask for, so the text really was shrunk, while the next
    // check keeps it from going under the floor.
    EXPECT_LT(d.texts[0].px, 12) << c.text;
    EXPECT_GE(d.texts[0].px, kSmallestText) << c.text;
    EXPECT_FALSE(d.texts[0].outside) << c.text;
  }
}

TEST(RenderText, ACaptionNeverBreaksAWordNorGoesBelowTheSmallestSize) {
  // "Pumpkin" in a slot: whole on one line, not "Pum" over "pkin"; where
  // even the smallest size is too big it is cut at the box, and says so.
  struct Case {
    const char* label;
    Rect box;
    // The expected line breaks, exactly. The space at a break belongs to neither line.
    std::vector<std::string> lines;
    // True where the text does not fit its box even at the smallest size.
    bool outside;
  } cases[] = {
      {"Pumpkin", {0, 0, 36, 36}, {"Pumpkin"}, true},
      {"Pumpkin", {0, 0, 60, 36}, {"Pumpkin"}, false},
      {"Hammer Handle", {0, 0, 60, 40}, {"Hammer", "Handle"}, false},
      {"Hammer Handle", {0, 0, 140, 40}, {"Hammer Handle"}, false},
      {"Bowl With Liquid", {0, 0, 56, 40}, {"Bowl With", "Liquid"}, false},
      {"HacksawBlade", {0, 0, 40, 60}, {"HacksawBlade"}, true},
      // A code that fits a line is kept whole on one, not "3 5 1" over "2 4".
      {"Lockbox: 3 5 1 2 4", {0, 0, 90, 60}, {"Lockbox:", "3 5 1 2 4"}, false},
      // Commas parting it as well; a sentence with numbers in it breaks as words do.
      {"Lockbox: 3, 5, 1, 2", {0, 0, 100, 60}, {"Lockbox:", "3, 5, 1, 2"}, false},
      {"Room 2, then 3 keys", {0, 0, 100, 60}, {"Room 2,", "then 3 keys"}, false},
      // Nor is a phrase a number ends: the break moves to the space before it.
      {"Shed in Room 4", {0, 0, 140, 60}, {"Shed in", "Room 4"}, false},
      {"Box in Room 2, dials 1 to 3: 6 3 5", {0, 0, 220, 60}, {"Box in Room 2,", "dials 1 to 3: 6 3 5"}, false},
      // One too long for any line fills them as words do.
      {"Bells 2 1 1 2 2 1 2 1 1 2 2 1", {0, 0, 90, 80}, {"Bells 2 1", "1 2 2 1 2", "1 1 2 2 1"}, false},
  };
  for (const auto& c : cases) {
    Symbol slot;
    slot.className = "Slot";
    slot.look.shape = ShapeKind::Rect;
    slot.look.box = c.box;
    slot.look.fill = kWhite;
    slot.look.line = kWhite;
    slot.look.label = c.label;
    auto lib = std::make_shared<SymbolLibrary>();
    lib->add(slot);
    ASSERT_TRUE(lib->link().empty());
    // The slot itself is the root, with no offset, so text positions are measured from the box's
    // own corner and can be compared with its width below.
    auto obj = lib->instantiate("Slot");
    FontCache fonts;
    FrameDrawing d = describeTree(*obj, 800, 480, 800, 480, fonts);
    ASSERT_EQ(d.texts.size(), 1u) << c.label;
    // Compares whole lines, so a word split in two or a break in another place fails even if all
    // the letters are there.
    EXPECT_EQ(d.texts[0].lines, c.lines) << c.label << " in " << c.box.width;
    EXPECT_GE(d.texts[0].px, kSmallestText) << c.label;
    EXPECT_EQ(d.texts[0].outside, c.outside) << c.label << " in " << c.box.width;
    EXPECT_LE(d.texts[0].box.x + d.texts[0].box.width, c.box.width) << "cut at the box";
    // At twice the size, twice the pixels: the floor is the stage's.
    FrameDrawing big = describeTree(*obj, 800, 480, 1600, 960, fonts);
    ASSERT_EQ(big.texts.size(), 1u);
    // The floor is in stage units: an output twice the stage in both directions must show at least
    // twice as many pixels per letter.
    EXPECT_GE(big.texts[0].px, 2 * kSmallestText) << c.label;
    // The breaks must not depend on the output size, or the text would reflow when a window is
    // resized.
    EXPECT_EQ(big.texts[0].lines, c.lines) << c.label << " at twice the size";
  }
}

TEST(RenderText, AMiniaturesWritingTooSmallToReadIsNotSet) {
  // A scene's small copy of a close-up: captions that would come out below
  // the smallest size, or not fit at it, are left out rather than set at the
  // floor and spilling out of their shapes; at full size, or where the
  // copy's writing still reads whole, they are set.
  struct Case {
    double scale;
    double boxHeight;
    double boxWidth;
    // What decides is the drawn size. A 120 x 30 box at 0.5 comes out 60 x 15 and loses its
    // caption, while 120 x 60 at 0.6 comes out 72 x 36 and keeps it. At 0.6 a 30-wide box is 18
    // wide and is left bare, yet a 40-wide one at full size is still set.
    bool set;
  } cases[] = {
      {1.0, 30, 120, true}, {0.5, 30, 120, false}, {0.4, 60, 120, false}, {0.6, 60, 120, true},
      {0.9, 30, 120, true}, {0.6, 60, 30, false}, {1.0, 30, 40, true},
  };
  for (const auto& c : cases) {
    Symbol tag;
    tag.className = "Tag";
    tag.look.shape = ShapeKind::Rect;
    tag.look.box = {0, 0, c.boxWidth, c.boxHeight};
    tag.look.fill = kWhite;
    tag.look.label = "Code lock";
    Symbol copy;
    copy.className = "Copy";
    Placement p;
    p.name = "tag";
    p.symbol = "Tag";
    // The scale sits on the placement and not on the tag, as it does when a scene shows a small
    // copy of another symbol.
    p.transform.scaleX = p.transform.scaleY = c.scale;
    copy.placements.push_back(p);
    auto lib = std::make_shared<SymbolLibrary>();
    lib->add(tag);
    lib->add(copy);
    ASSERT_TRUE(lib->link().empty());
    auto obj = lib->instantiate("Copy");
    FontCache fonts;
    FrameDrawing d = describeTree(*obj, 800, 480, 800, 480, fonts);
    // A caption that is left out yields no text entry at all, rather than an entry marked as not
    // fitting.
    EXPECT_EQ(d.texts.size(), c.set ? 1u : 0u) << "at scale " << c.scale << ", box " << c.boxWidth << "x" << c.boxHeight;
    // Drawn twice as large on the output, the same: what counts is the stage's size.
    FrameDrawing big = describeTree(*obj, 800, 480, 1600, 960, fonts);
    EXPECT_EQ(big.texts.size(), d.texts.size()) << "at scale " << c.scale << " on a larger output";
  }
}

TEST(RenderText, TextDrawnThroughAScaleIsTheTextDrawnAtThatSize) {
  // A caption under a scale (a miniature, a window of another shape than the
  // stage) comes out as the same caption laid out at its drawn size: every
  // stroke there, not a bigger or smaller bitmap resampled.
  struct Case {
    const char* what;
    double stageW, stageH;
    int outW, outH;
    // Combined with the output-to-stage ratio, this gives the full scale the caption is drawn at.
    // The two axes may differ.
    double sx, sy;  // the part's own scale
  } cases[] = {
      {"a miniature at half size", 400, 240, 400, 240, 0.5, 0.5},
      {"a miniature wider than tall", 400, 240, 400, 240, 0.6, 0.5},
      {"a miniature taller than wide", 400, 240, 400, 240, 0.5, 0.6},
      {"the stage in a 1024x640 window", 400, 240, 512, 320, 1, 1},
      {"a miniature in a 1024x640 window", 400, 240, 512, 320, 0.6, 0.5},
  };
  const char* caption = "High Clue Piece 1";
  // Deliberately off whole pixels, so the two ways of drawing must also agree on how a fractional
  // position is placed.
  const Point origin{13.3, 7.7};
  for (const auto& c : cases) {
    const double vx = c.outW / c.stageW, vy = c.outH / c.stageH;
    // The shape kind is None, so the caption is the sole source of ink and the comparison is about
    // letters alone.
    auto scene = [&](double boxW, double boxH, Transform t) {
      SceneBuilder builder;
      Symbol& tag = builder.shape("Tag", ShapeKind::None, {0, 0, boxW, boxH}, kWhite);
      tag.look.frameCaptions = {caption};
      builder.place("tag", "Tag", t);
      return builder.build();
    };
    Transform scaled = at(origin.x, origin.y);
    scaled.scaleX = c.sx;
    scaled.scaleY = c.sy;
    auto through = scene(240, 60, scaled);
    // The same caption with every scale already multiplied into its box and offset. In the last
    // case the box is 240 * 0.6 * 1.28 = 184.32 by 60 * 0.5 * 1.333 = 20, placed at about (17.02,
    // 10.27).
    auto direct = scene(240 * c.sx * vx, 60 * c.sy * vy, at(origin.x * vx, origin.y * vy));
    auto a = renderTreeToSurface(*through, c.stageW, c.stageH, c.outW, c.outH);
    // The stage here is the output size itself, so nothing is scaled on the way and this frame
    // serves as the reference.
    auto b = renderTreeToSurface(*direct, c.outW, c.outH, c.outW, c.outH);
    ASSERT_TRUE(a) << c.what;
    ASSERT_TRUE(b) << c.what;
    int ink = 0, differ = 0;
    for (int y = 0; y < c.outH; ++y)
      for (int x = 0; x < c.outW; ++x) {
        if (!near(pixelAt(b.get(), x, y), kWhite, 40)) ++ink;
        // The reference pixel is dereferenced unchecked, which the loop bounds allow: both
        // surfaces are outW x outH.
        if (!near(pixelAt(a.get(), x, y), *pixelAt(b.get(), x, y), 48)) ++differ;
      }
    // Guards the limit below against an empty frame. With more than 100 pixels of ink, ink / 50 is
    // at least 2; for 1000 it is 20, or two percent.
    ASSERT_GT(ink, 100) << c.what;
    EXPECT_LE(differ, ink / 50) << c.what << ": " << differ << " of " << ink << " pixels of ink differ";
    // The look check reads the letters where they are drawn.
    FontCache fonts;
    FrameDrawing da = describeTree(*through, c.stageW, c.stageH, c.outW, c.outH, fonts);
    FrameDrawing db = describeTree(*direct, c.outW, c.outH, c.outW, c.outH, fonts);
    ASSERT_EQ(da.texts.size(), 1u) << c.what;
    ASSERT_EQ(db.texts.size(), 1u) << c.what;
    // An exact match: the letter size must be chosen from the final drawn size, not from the
    // unscaled box.
    EXPECT_EQ(da.texts[0].px, db.texts[0].px) << c.what;
    const Rect &ra = da.texts[0].box, &rb = db.texts[0].box;
    for (auto [got, want] : {std::pair{ra.x, rb.x}, {ra.y, rb.y}, {ra.width, rb.width}, {ra.height, rb.height}})
      EXPECT_NEAR(got, want, 0.5) << c.what;
    for (int y = 0; y < c.outH; ++y)
      for (int x = 0; x < c.outW; ++x)
        if (!near(pixelAt(a.get(), x, y), kWhite, 40)) {
          // Allows one pixel of spill on every side for soft edges. Being fatal, it stops at the
          // first stray pixel instead of reporting each one.
          ASSERT_TRUE(x >= ra.x - 1 && x <= ra.x + ra.width && y >= ra.y - 1 && y <= ra.y + ra.height)
              << c.what << ": ink at " << x << "," << y << " outside the letters' box";
        }
  }
}

// The text mixes words followed by 0xc3, which opens a two-byte sequence that never gets its
// second byte, with 0xff and 0xfe, which cannot occur in UTF-8 at all. It begins with a broken
// line, as i % 7 is 0 at the start.
TEST(RenderText, RunawayAndBrokenTextIsDrawnWithoutTrouble) {
  auto root = Container::create();
  TextSpec params;
  params.box = {0, 0, 200, 100};
  params.size = 12;
  params.color = kBlack;
  auto field = TextField::create(params);
  // A megabyte of text with invalid UTF-8 sprinkled through it.
  for (int i = 0; i < 100000; ++i) field->text += i % 7 ? "word \xc3" : "\xff\xfe\n";
  root->addChild(field);
  auto s = renderTreeToSurface(*root, 200, 100, 200, 100);
  ASSERT_TRUE(s);
  // Getting through is not enough: the readable words must still leave ink.
  EXPECT_GT(countOther(s.get(), 0, 0, 200, 100, kWhite), 100);
}

TEST(RenderText, FrameCaptionFollowsTheClipsFrame) {
  SceneBuilder b;
  Symbol& dial = b.shape("Dial", ShapeKind::Rect, {0, 0, 60, 60}, kWhite, kWhite);
  dial.frameCount = 2;
  // One caption per frame: the first entry is for frame 1, the second for frame 2. Fill and
  // outline are both white, so any ink comes from the caption.
  dial.look.frameCaptions = {"", "8"};
  b.place("dial", "Dial", at(20, 20));
  auto root = b.build();
  auto* clip = dynamic_cast<Clip*>(root->childByName("dial"));
  // Frames can be changed on a Clip but childByName gives a more general object, so the cast must
  // succeed before gotoAndStop below.
  ASSERT_NE(clip, nullptr);
  auto s = renderTreeToSurface(*root, 100, 100, 100, 100);
  EXPECT_EQ(countOther(s.get(), 0, 0, 100, 100, kWhite), 0) << "frame 1 has no caption";
  clip->gotoAndStop(2);
  // A surface is a finished picture of one moment, so the new frame shows only after drawing
  // again.
  s = renderTreeToSurface(*root, 100, 100, 100, 100);
  int ink = countOther(s.get(), 20, 20, 80, 80, kWhite);
  EXPECT_GT(ink, 30) << "the digit on frame 2";
  EXPECT_EQ(countOther(s.get(), 0, 0, 100, 100, kWhite), ink);
  // Centred: about as much ink left of the middle as right of it.
  int left = countOther(s.get(), 20, 20, 50, 80, kWhite);
  // The dial spans x 20..80 with its middle at 50, and ink - left is the right half. The slack
  // grows with the ink: 60 pixels allow a difference of 17.
  EXPECT_NEAR(left, ink - left, ink / 4 + 2);
}

// A PNG in memory, one colour all over.
Bytes solidPng(int w, int h, std::uint32_t argb) {
  // In this format the colour constants are the raw pixel values, so SDL_FillRect below can take
  // argb without mapping it first.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, argb);
  // Room for 64 KiB, which does not grow. A picture that compresses to more than that would fail
  // the save check below.
  Bytes out(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  // The last argument, 0, keeps the stream open after saving, because its position is still needed
  // for the length. Closing it later releases the stream but not the buffer, which belongs to out.
  EXPECT_EQ(IMG_SavePNG_RW(s.get(), rw, 0), 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return out;
}

TEST(RenderPicture, PictureFillsTheLookBoxInPlaceOfTheShape) {
  SceneBuilder b;
  // Red is the colour that would show through if the picture were missing or failed to cover the
  // box.
  Symbol& photo = b.shape("Photo", ShapeKind::Rect, {0, 0, 80, 40}, kRed, kRed);
  photo.look.picture = "green.png";
  photo.look.label = "not drawn over a picture";
  b.library()->addPicture("green.png", solidPng(8, 4, kGreen));
  b.place("photo", "Photo", at(10, 10));
  auto root = b.build();
  // The output doubles x only, so the 8 x 4 picture must be stretched to the box as drawn, 160 x
  // 40, and not keep its own proportions. The count stops 2 pixels short of each edge.
  auto s = renderTreeToSurface(*root, 200, 100, 400, 100);
  // Stage (10..90, 10..50) stretched to x 20..180.
  EXPECT_EQ(countOther(s.get(), 22, 12, 178, 48, kGreen), 0);
  EXPECT_TRUE(near(pixelAt(s.get(), 185, 30), kWhite));
  EXPECT_TRUE(near(pixelAt(s.get(), 100, 55), kWhite));
}

TEST(RenderPicture, PictureReplacedInTheLibraryIsDecodedAgain) {
  SceneBuilder b;
  Symbol& photo = b.shape("Photo", ShapeKind::Rect, {0, 0, 40, 40}, kRed, kRed);
  photo.look.picture = "p.png";
  b.library()->addPicture("p.png", solidPng(2, 2, kGreen));
  b.place("photo", "Photo", at(10, 10));
  auto root = b.build();
  // A renderer set up by hand, because the picture cache is tied to a renderer and has to live
  // across two frames. renderTreeToSurface takes no cache from its caller.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
  ASSERT_NE(r, nullptr);
  {
    // The inner block ends the caches before the renderer they were used with is destroyed. Keep
    // them inside it.
    FontCache fonts;
    PictureCache pictures(r);
    renderTree(r, *root, 100, 100, fonts, pictures);
    EXPECT_TRUE(near(pixelAt(surface.get(), 30, 30), kGreen));
    // Same name, new bytes, and no word to the cache: it has to notice the change by itself at the
    // next frame.
    b.library()->addPicture("p.png", solidPng(2, 2, kBlue));
    renderTree(r, *root, 100, 100, fonts, pictures);
    EXPECT_TRUE(near(pixelAt(surface.get(), 30, 30), kBlue));
    // The new picture takes the old one's place; keeping both would make the cache grow with every
    // replacement.
    EXPECT_EQ(pictures.pictureCount(), 1u);
  }
  SDL_DestroyRenderer(r);
}

TEST(RenderPicture, UndecodablePictureFallsBackToTheShapeAndIsLoggedOnce) {
  SceneBuilder b;
  Symbol& photo = b.shape("Photo", ShapeKind::Rect, {0, 0, 40, 40}, kRed, kRed);
  photo.look.picture = "broken.png";
  // Starts like a PNG and then breaks off, so the name is found and it is the decoding that fails.
  // "absent.png" below is never added, which covers the other failure.
  b.library()->addPicture("broken.png", Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
  Symbol& lost = b.shape("Lost", ShapeKind::Rect, {0, 0, 40, 40}, kBlue, kBlue);
  lost.look.picture = "absent.png";
  b.place("photo", "Photo", at(10, 10));
  b.place("lost", "Lost", at(100, 10));
  // build() expects no link problems, so a picture name with nothing behind it must be left for
  // drawing time to discover.
  auto root = b.build();
  // Begins after the build, so the counts below cover what drawing logs.
  LogCapture log;
  // Both pictures in one cache over two frames: each fault logged once.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
  ASSERT_NE(r, nullptr);
  {
    FontCache fonts;
    PictureCache pictures(r);
    renderTree(r, *root, 200, 100, fonts, pictures);
    renderTree(r, *root, 200, 100, fonts, pictures);
  }
  SDL_DestroyRenderer(r);
  // The renderer is gone, but it drew into the surface, which is owned separately and can still be
  // read.
  EXPECT_TRUE(near(pixelAt(surface.get(), 30, 30), kRed));
  EXPECT_TRUE(near(pixelAt(surface.get(), 120, 30), kBlue));
  EXPECT_EQ(log.count("broken.png"), 1) << log.text();
  EXPECT_EQ(log.count("absent.png"), 1) << log.text();
}

// The size comes from the header before any decoding: a picture bomb draws
// as its shape, logged once, and takes no memory for its pixels.
TEST(RenderPicture, PicturesPastTheLimitDrawTheirShape) {
  struct Case {
    const char* what;
    Bytes png;
    bool drawn;
    const char* logged;  // what the one log line says
  };
  Bytes cut = png_fixture::declaring(2, 2);
  // Twenty bytes reach past the PNG signature and the header's width but stop before its height,
  // so the size cannot be read.
  cut.resize(20);
  // The widths 4096 and 4097 sit on either side of the limit for a side. 4096 x 2049 has neither
  // side over it and is still refused, so the number of pixels is limited separately.
  const Case cases[] = {
      {"30000 x 30000 in a few bytes", png_fixture::declaring(30000, 30000), false, "30000 x 30000"},
      {"12000 x 12000", png_fixture::declaring(12000, 12000), false, "12000 x 12000"},
      {"one pixel too wide", png_fixture::declaring(4097, 1), false, "4097 x 1"},
      {"past the pixel count", png_fixture::declaring(4096, 2049), false, "4096 x 2049"},
      {"header cut short", cut, false, "cut short"},
      {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, false, "not a PNG"},
      {"as wide as the limit", solidPng(4096, 1, kGreen), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneBuilder b;
    Symbol& photo = b.shape("Photo", ShapeKind::Rect, {0, 0, 40, 40}, kRed, kRed);
    photo.look.picture = "p.png";
    b.library()->addPicture("p.png", c.png);
    b.place("photo", "Photo", at(10, 10));
    auto root = b.build();
    LogCapture log;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(r, nullptr);
    {
      FontCache fonts;
      PictureCache pictures(r);
      renderTree(r, *root, 100, 100, fonts, pictures);
      // The second frame shows that a refusal is remembered: without that, the message would be
      // logged again and the count of 1 below would fail.
      renderTree(r, *root, 100, 100, fonts, pictures);
    }
    SDL_DestroyRenderer(r);
    // The shape is red and the one acceptable picture is green, so the colour tells which of the
    // two was drawn.
    EXPECT_TRUE(near(pixelAt(surface.get(), 30, 30), c.drawn ? kGreen : kRed));
    EXPECT_EQ(log.count("p.png"), c.drawn ? 0 : 1) << log.text();
    if (!c.drawn) {
      // The line must name the actual reason, so that a picture refused for the wrong cause does
      // not pass.
      EXPECT_EQ(log.count(c.logged), 1) << log.text();
    }
  }
}

TEST(Screenshot, WritesAPngThatReadsBackWithTheFrame) {
  SceneBuilder b;
  b.shape("Red", ShapeKind::Rect, {0, 0, 50, 50}, kRed, kRed);
  b.place("red", "Red", at(0, 0));
  Stage stage(100, 50);
  stage.setRoot(b.build());
  auto path = (std::filesystem::temp_directory_path() / "bf_desktop_shot.png").string();
  // Clears anything left by an earlier run, so the file read back below must come from this call.
  std::filesystem::remove(path);
  // The 100 x 50 stage is stretched by 3 across and 1.2 down. The red half, 0..50 on the stage,
  // ends at x = 150, which the samples at 140 and 160 straddle.
  ASSERT_TRUE(saveScreenshot(stage, path, 300, 60));
  SurfacePtr back(IMG_Load(path.c_str()));
  ASSERT_TRUE(back);
  // The loader picks a pixel format to suit the file, so the picture is converted to the layout
  // the colour constants use before it is compared.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(argb->w, 300);
  EXPECT_EQ(argb->h, 60);
  EXPECT_TRUE(near(pixelAt(argb.get(), 140, 30), kRed));
  EXPECT_TRUE(near(pixelAt(argb.get(), 160, 30), kWhite));
  std::filesystem::remove(path);
}

TEST(Screenshot, BadSizesAndPathsFailWithAMessage) {
  Stage stage(100, 50);
  auto dir = std::filesystem::temp_directory_path();
  // Zero, negative, and one past the largest side allowed.
  for (auto [w, h] : {std::pair{0, 50}, std::pair{100, -1}, std::pair{kMaxFrameSide + 1, 10}}) {
    // A new capture for each size, so that every count starts from nothing.
    LogCapture log;
    auto path = (dir / "bf_desktop_bad.png").string();
    EXPECT_FALSE(saveScreenshot(stage, path, w, h));
    EXPECT_EQ(log.count("screenshot:"), 1) << w << "x" << h;
    // A refused size must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  LogCapture log;
  // The size is fine here, but the folder does not exist, so it is the writing that fails, with a
  // message of its own.
  EXPECT_FALSE(saveScreenshot(stage, (dir / "no-such-dir" / "x.png").string(), 10, 10));
  EXPECT_EQ(log.count("cannot write"), 1) << log.text();
  // No surface gives an empty result rather than a crash, which is what lets near() report a
  // missing pixel as an ordinary failure.
  EXPECT_FALSE(pixelAt(nullptr, 0, 0));
}

}  // namespace
}  // namespace platform
