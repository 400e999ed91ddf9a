#pragma once
// A board clip with cells i1..iN on a headless stage, and hooks that count
// the input lock and the wins, for the mechanic tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/stage.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/board.h"
#include "tests/support/art_fixture.h"

namespace puzzles_test {

struct BoardFixture {
  BoardFixture(int cells, int frames) {
    testing_support::LibraryBuilder b;
    b.box("cell", 40, 40);
    b.clip("cell", frames);
    b.clip("board", 1);
    for (int n = 1; n <= cells; ++n) b.place("board", std::string("i").append(std::to_string(n)), "cell", 1, 1, 50.0 * n, 100);
    lib = b.build();
    auto o = lib->instantiate("board");
    o->name = "board";
    board = p.display().root().addChild(o);
  }
  puzzles::BoardHooks hooks() {
    puzzles::BoardHooks h;
    h.tween = [this](const platform::Part& part, platform::TweenSpec params) {
      return p.clock().tween(part, std::move(params), board);
    };
    h.inputOff = [this] { locked = true; };
    h.inputOn = [this] { locked = false; };
    h.won = [this] { ++wins; };
    h.after = [this](std::int64_t ms, std::function<void()> fn) { return p.clock().after(ms, std::move(fn), board); };
    return h;
  }
  // A click as the stage delivers it to the cell.
  void click(int n) {
    platform::Part c = board.find(std::string("i").append(std::to_string(n)));
    platform::Stage::dispatch(c, platform::EventType::Click, c.centreOnStage());
  }
  void settle() { p.frames().advance(600); }
  platform::Part cell(int n) const { return board.find(std::string("i").append(std::to_string(n))); }

  platform::HeadlessPlatform p;
  std::shared_ptr<platform::SymbolLibrary> lib;
  platform::Part board;
  bool locked = false;
  int wins = 0;
};

}  // namespace puzzles_test
