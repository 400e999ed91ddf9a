// The platform core on a frame's budget: a go-to onto a busy frame (target
// under 50 us), one frame step of a big tree (under 0.5 ms), and a tap through
// a deep tree (under 5 us).
#include <benchmark/benchmark.h>

#include "platform/core/main_queue.h"
#include "platform/display/stage.h"
#include "platform/time/frame_loop.h"

using namespace platform;

namespace {

std::shared_ptr<SymbolLibrary> link(std::vector<Symbol> symbols) {
  auto lib = std::make_shared<SymbolLibrary>();
  for (auto& s : symbols) lib->add(std::move(s));
  lib->link();
  return lib;
}

Symbol box(const std::string& cls, double w, double h) {
  Symbol s;
  s.className = cls;
  s.look.shape = ShapeKind::Rect;
  s.look.box = {0, 0, w, h};
  return s;
}

// A room clip whose frame 2 and 3 show 200 placed parts and frame 1 none.
std::shared_ptr<SymbolLibrary> busyRoom() {
  Symbol room;
  room.className = "Room";
  room.frameCount = 3;
  for (int i = 0; i < 200; ++i) {
    Placement p;
    p.name = "part" + std::to_string(i);
    p.symbol = "Piece";
    p.first = 2;
    p.last = 3;
    p.transform.x = i % 20 * 30;
    p.transform.y = i / 20 * 30;
    room.placements.push_back(p);
  }
  Symbol piece = box("Piece", 20, 20);
  piece.frameCount = 2;
  return link({room, piece});
}

void BM_GotoCreating200Parts(benchmark::State& state) {
  auto lib = busyRoom();
  Stage stage(800, 480);
  stage.rootClip().addChild(lib->instantiate("Room"));
  auto* room = static_cast<Clip*>(stage.rootClip().children()[0].get());
  for (auto _ : state) {
    room->gotoAndStop(2);
    state.PauseTiming();
    room->gotoAndStop(1);  // frees them again, off the clock
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GotoCreating200Parts)->Unit(benchmark::kMicrosecond);

void BM_GotoKeeping200Parts(benchmark::State& state) {
  auto lib = busyRoom();
  Stage stage(800, 480);
  stage.rootClip().addChild(lib->instantiate("Room"));
  auto* room = static_cast<Clip*>(stage.rootClip().children()[0].get());
  room->gotoAndStop(2);
  int f = 3;
  for (auto _ : state) {
    room->gotoAndStop(f);
    f = f == 3 ? 2 : 3;
  }
}
BENCHMARK(BM_GotoKeeping200Parts)->Unit(benchmark::kMicrosecond);

// 2,000 clips in groups of 20 under 100 holders; one clip in 20 plays (a
// looping 8-frame animation with a part that comes and goes).
void BM_FrameStep2000Clips(benchmark::State& state) {
  Symbol anim = box("Anim", 10, 10);
  anim.frameCount = 8;
  anim.loops = true;
  Placement blink;
  blink.name = "blink";
  blink.symbol = "Dot";
  blink.first = 3;
  blink.last = 5;
  anim.placements.push_back(blink);
  Symbol dot = box("Dot", 4, 4);
  Symbol holder;
  holder.className = "Holder";
  auto lib = link({anim, dot, holder});
  Clock clock;
  MainQueue queue;
  Stage stage(800, 480);
  FrameLoop loop(clock, stage, queue, 24);
  int clips = 0, playing = 0;
  for (int g = 0; g < 100; ++g) {
    auto h = std::static_pointer_cast<Container>(lib->instantiate("Holder"));
    ++clips;
    for (int i = 0; i < 19; ++i) {
      auto a = std::static_pointer_cast<Clip>(lib->instantiate("Anim"));
      ++clips;
      if (i == 0) {
        a->play();
        ++playing;
      }
      h->addChild(a);
    }
    stage.rootClip().addChild(h);
  }
  for (auto _ : state) loop.step();
  state.counters["clips"] = clips;
  state.counters["playing"] = playing;
}
BENCHMARK(BM_FrameStep2000Clips)->Unit(benchmark::kMicrosecond);

// A press and release on the innermost of ten nested parts, with listeners on
// every other level and a few siblings at each level to test against.
void BM_TapThrough10Levels(benchmark::State& state) {
  auto lib = link({box("Box", 100, 100), box("Side", 30, 30)});
  Stage stage(800, 480);
  std::shared_ptr<DisplayObject> node = stage.root().get();
  int heard = 0;
  for (int depth = 0; depth < 10; ++depth) {
    auto* parent = static_cast<Container*>(node.get());
    for (int s = 0; s < 3; ++s) {
      auto side = lib->instantiate("Side");
      side->transform.x = 200 + s * 40;
      parent->addChild(side);
    }
    auto child = lib->instantiate("Box");
    child->transform.x = 2;
    child->transform.y = 2;
    child->name = "level" + std::to_string(depth);
    if (depth % 2 == 0) {
      child->listeners.add(EventType::Press, "press", [&](Event&) { ++heard; });
      child->listeners.add(EventType::Click, "click", [&](Event&) { ++heard; });
    }
    parent->addChild(child);
    node = child;
  }
  Point at{30, 30};
  for (auto _ : state) {
    stage.pointerDown(at);
    stage.pointerUp(at);
  }
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_TapThrough10Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
