#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "app/runner.h"
#include "platform/core/main_queue.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opt;
  if (auto err = app::parseOptions(args, opt)) {
    std::fprintf(stderr, "%s\n%s", err->c_str(), app::usage().c_str());
    return 2;
  }
  if (opt.help) {
    std::printf("%s", app::usage().c_str());
    return 0;
  }
  platform::Stage stage(800, 480);
  platform::Clock clock;
  platform::MainQueue queue;
  platform::FrameLoop frames(clock, stage, queue);
  if (!opt.script.empty()) {
    std::ifstream in(opt.script);
    if (!in) {
      std::fprintf(stderr, "cannot read script %s\n", opt.script.c_str());
      return 2;
    }
    app::Runner runner(stage, frames, clock);
    app::RunResult r = runner.run(in);
    if (!r.ok) {
      std::printf("FAILED %s\n", r.report().c_str());
      return 1;
    }
    std::printf("script passed\n");
    return 0;
  }
  std::printf("nothing to run yet\n");
  return 0;
}
