// The inventory's scroll bar: dragging the thumb or pressing the track
// reports 0 at the top and 1 at the bottom, driven through the stage's own
// pointer handling.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/main_queue.h"
#include "platform/display/scrollbar.h"
#include "platform/time/frame_loop.h"

using namespace platform;

namespace {

Symbol box(std::string name, double w, double h) {
  Symbol s;
  s.className = std::move(name);
  s.look.shape = ShapeKind::Rect;
  s.look.box = {0, 0, w, h};
  return s;
}

Placement place(std::string name, std::string symbol, double x, double y) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.transform.x = x;
  p.transform.y = y;
  return p;
}

// Two layouts the art may use: track and thumb as siblings in a holder, or
// the thumb inside the track. Track 20 x 400 at (700, 100), thumb 20 x 40,
// so the thumb's top travels 360 units.
enum class Layout { Siblings, ThumbInTrack };

struct World {
  Clock clock;
  Stage stage{800, 600};
  MainQueue queue;
  FrameLoop loop{clock, stage, queue, 24};
  std::shared_ptr<SymbolLibrary> lib = std::make_shared<SymbolLibrary>();
  Part control;
  ScrollBar bar{stage, clock};
  std::vector<double> reports;

  explicit World(Layout layout) {
    lib->add(box("Thumb", 20, 40));
    if (layout == Layout::Siblings) {
      lib->add(box("Track", 20, 400));
      Symbol holder;
      holder.className = "Holder";
      holder.placements = {place("track", "Track", 0, 0), place("thumb", "Thumb", 0, 0)};
      lib->add(holder);
    } else {
      Symbol track = box("Holder", 20, 400);
      track.placements = {place("thumb", "Thumb", 0, 0)};
      lib->add(track);
    }
    EXPECT_TRUE(lib->link().empty());
    control = stage.root().addChild(lib->instantiate("Holder"));
    control.setPosition(700, 100);
    EXPECT_TRUE(bar.bind(control, layout == Layout::Siblings ? "track" : "", "thumb"));
    bar.setCallback([this](double p) { reports.push_back(p); });
  }
  Point thumbCentre() const { return bar.thumb().centreOnStage(); }
};

class ScrollBarTest : public ::testing::TestWithParam<Layout> {};

}  // namespace

TEST_P(ScrollBarTest, DraggingTheThumbReportsZeroAtTopAndOneAtBottom) {
  World w(GetParam());
  Point start = w.thumbCentre();  // (710, 120)
  w.stage.pointerDown(start);
  EXPECT_TRUE(w.bar.dragging());
  w.stage.pointerMove({start.x, start.y + 180});
  ASSERT_FALSE(w.reports.empty());
  EXPECT_DOUBLE_EQ(w.reports.back(), 0.5);
  w.stage.pointerMove({start.x + 300, 2000});  // far past the end, and sideways
  EXPECT_DOUBLE_EQ(w.reports.back(), 1.0);
  EXPECT_DOUBLE_EQ(w.bar.thumb().y(), 360);
  EXPECT_DOUBLE_EQ(w.bar.thumb().x(), 0);  // stays on its track
  w.stage.pointerMove({start.x, -500});
  EXPECT_DOUBLE_EQ(w.reports.back(), 0.0);
  w.stage.pointerUp({start.x, -500});
  EXPECT_FALSE(w.bar.dragging());
  EXPECT_EQ(w.reports, (std::vector<double>{0.5, 1.0, 0.0}));
}

TEST_P(ScrollBarTest, ReleaseEndsTheDrag) {
  World w(GetParam());
  Point start = w.thumbCentre();
  w.stage.pointerDown(start);
  w.stage.pointerMove({start.x, start.y + 90});
  w.stage.pointerUp({start.x, start.y + 90});
  size_t n = w.reports.size();
  w.stage.pointerMove({start.x, start.y + 300});
  w.loop.advance(200);
  EXPECT_EQ(w.reports.size(), n);
  EXPECT_DOUBLE_EQ(w.bar.position(), 0.25);
}

TEST_P(ScrollBarTest, PressingTheTrackBringsTheThumbThere) {
  World w(GetParam());
  // Track point 300 units down: the thumb centres on it, top at 280.
  Point p{710, 100 + 300};
  w.stage.pointerDown(p);
  ASSERT_EQ(w.reports.size(), 1u);
  EXPECT_NEAR(w.reports[0], 280.0 / 360.0, 1e-9);
  // ...and follows the finger from there.
  w.stage.pointerMove({710, 100 + 390});
  EXPECT_DOUBLE_EQ(w.reports.back(), 1.0);
  w.stage.pointerUp({710, 490});
  // Near the top the thumb stops at 0.
  w.stage.pointerDown({710, 105});
  EXPECT_DOUBLE_EQ(w.reports.back(), 0.0);
  w.stage.pointerUp({710, 105});
}

TEST_P(ScrollBarTest, SidewaysMovesReportNothing) {
  World w(GetParam());
  Point start = w.thumbCentre();
  w.stage.pointerDown(start);
  w.stage.pointerMove({start.x + 40, start.y});
  w.stage.pointerMove({start.x - 40, start.y});
  w.stage.pointerUp(start);
  EXPECT_TRUE(w.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScrollBarTest, ::testing::Values(Layout::Siblings, Layout::ThumbInTrack));

TEST(ScrollBar, ReleaseThatNeverBubblesStillEndsTheDragNextFrame) {
  World w(Layout::Siblings);
  // An input-locked panel over part of the stage swallows the release.
  Symbol lockSym = box("Lock", 800, 100);
  w.lib->add(lockSym);
  ASSERT_TRUE(w.lib->link().empty());
  auto lock = w.stage.root().addChild(w.lib->instantiate("Lock"));
  lock.setY(500);
  Point start = w.thumbCentre();
  w.stage.pointerDown(start);
  lock.setInputEnabled(false);
  w.stage.pointerMove({start.x, 550});
  w.stage.pointerUp({start.x, 550});
  w.loop.advance(100);
  EXPECT_FALSE(w.bar.dragging());
  EXPECT_FALSE(w.stage.dragging());
}

TEST(ScrollBar, SetPositionMovesTheThumbWithoutAReport) {
  World w(Layout::Siblings);
  w.bar.setPosition(0.75);
  EXPECT_DOUBLE_EQ(w.bar.thumb().y(), 270);
  EXPECT_DOUBLE_EQ(w.bar.position(), 0.75);
  w.bar.setPosition(9);
  EXPECT_DOUBLE_EQ(w.bar.position(), 1);
  EXPECT_TRUE(w.reports.empty());
}

TEST(ScrollBar, MissingPartsAreRefusedAndLogged) {
  LogCapture log;
  Clock clock;
  Stage stage(800, 600);
  ScrollBar bar(stage, clock);
  EXPECT_FALSE(bar.bind(stage.root(), "", "thumb"));
  EXPECT_FALSE(bar.bind(Part{}, "track", "thumb"));
  EXPECT_FALSE(bar.bound());
  EXPECT_EQ(log.count("scrollbar: no track or thumb"), 2);
  // Nothing to drag: pointer input goes on as usual.
  stage.pointerDown({10, 10});
  stage.pointerUp({10, 10});
}

TEST(ScrollBar, DroppedWhileDraggingLeavesTheStageClean) {
  World w(Layout::Siblings);
  auto bar = std::make_unique<ScrollBar>(w.stage, w.clock);
  ASSERT_TRUE(bar->bind(w.control, "track", "thumb"));
  int calls = 0;
  bar->setCallback([&](double) { ++calls; });
  w.bar.unbind();
  Point start = bar->thumb().centreOnStage();
  w.stage.pointerDown(start);
  ASSERT_TRUE(bar->dragging());
  bar.reset();
  EXPECT_FALSE(w.stage.dragging());
  w.stage.pointerMove({start.x, start.y + 100});
  w.stage.pointerUp({start.x, start.y + 100});
  w.loop.advance(100);
  EXPECT_EQ(calls, 0);
}
