#pragma once

// The windows stage's steps share one window's clip as decided so far.

#include "level_art/window_words.h"

#include <string>
#include <vector>

namespace level_art {
namespace window_steps {

using J = art::SourceDoc;
using Why = WindowWords::Why;

// One window's clip as decided so far, and the edits to it.
struct Clip {
  WindowWords& w;
  std::string cls;
  const J& s() const { return w.now(cls); }
  const J& parts() const { return s()["parts"]; }
  void put(std::vector<std::string> path, std::string key, J value, Why why, std::string entry = "") {
    w.set({cls, "", std::move(path), std::move(key), std::move(entry)}, std::move(value), why);
  }
  void set(std::string key, J value, Why why, std::string entry = "") {
    put({}, std::move(key), std::move(value), why, std::move(entry));
  }
};

// What a window looks at, as its band names it.
std::string heldIn(const art::SourceDoc& screen);
// The thing a frame of only words looks at, drawn there, named.
void drawHeld(Clip c, const std::string& held);
// The rows of words span the window's width.
void fillRows(Clip c);
// The outcome line alone in the middle of the box once its things are taken.
void centreLoneOutcome(Clip c);

}  // namespace window_steps
}  // namespace level_art
