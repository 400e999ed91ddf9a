#pragma once
// A level with one window screen, for the window cue tests.
#include <optional>
#include <string>

#include "level_runtime/level_screens.h"

namespace level_art_test {

// Window `n` looking at `about`, drawn by clip in<n>_mc (with what `needs`
// says of it, where given).
inline level_runtime::LevelScreens windowScreen(int n, const std::string& about,
                                                const std::optional<level_runtime::ClipNeeds>& needs = std::nullopt) {
  using namespace level_runtime;
  const std::string cls = "in" + std::to_string(n) + "_mc";
  LevelScreens model;
  Screen s;
  s.kind = Screen::Kind::Window;
  s.label = "iner" + std::to_string(n);
  s.number = n;
  s.about = about;
  ScreenThing clip;
  clip.kind = ScreenThing::Kind::WindowClip;
  clip.clip = cls;
  clip.window = n;
  s.things.push_back(clip);
  model.screens.push_back(s);
  if (needs) model.clips[cls] = *needs;
  return model;
}

}  // namespace level_art_test
