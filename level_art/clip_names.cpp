// How a close-up still says what it is on the frame that hands out its things.
#include "level_art/clip_names.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "level_art/forms.h"
#include "level_art/layout.h"
#include "level_art/lock_words.h"
#include "level_art/thing_parts.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

// Opened, a lock is still that lock: its name stays on its last frame, and
// its dials stand at the code that opened it, no longer to turn. The room
// hides its spot once it is done, so its copy there is all that says what
// it was. The name goes in its top row, where a copy keeps it (the copy
// drops the tag); the code and what it hands out share the row under it,
// or, where they do not fit in one, the code is left out: a copy grown by
// a row crowds its room.
void openedFrame(const LevelData& d, const J& forms, const std::string& cls, const DrawnClip& c, J& parts, int w) {
  const int frames = clipFrames(forms, c);
  auto tag = parts.find("clipTag");
  if (cls.rfind("zm", 0) != 0 || frames < 2 || !c.dials || !c.fills.empty() || tag == parts.end()) return;
  const double scale = copyScale(forms);
  const J shut = frames > 2 ? J::array({1, frames - 1}) : J(1);
  J named = nameTag((*tag)["text"].get<std::string>(), w - 16, 8, 8, scale);
  named["on"] = frames;
  (*tag)["on"] = shut;
  double row = 8;
  for (const auto& [part, id] : c.items) row += parts[part]["size"][0].get<double>() + 8;
  row += c.dials * (c.keySide + 8);
  auto lock = d.locks.find(std::atoi(cls.c_str() + 2));
  const int dialFrames = drawnDialFrames(forms, c);
  const bool coded = row <= w && lock != d.locks.end() && lock->second.answers.size() == static_cast<size_t>(c.dials) &&
                     std::all_of(lock->second.answers.begin(), lock->second.answers.end(),
                                 [&](int a) { return a >= 1 && a <= dialFrames; });
  J set = J::object();
  for (int i = 1; i <= c.dials; ++i) {
    J& dial = parts[num("q", i)];
    dial["on"] = shut;
    if (!coded) continue;
    // Each dial's face with the mark of its answer.
    J face = dial;
    face.erase("frames");
    J shown = face["parts"][num("mark", lock->second.answers[static_cast<size_t>(i - 1)])];
    shown.erase("on");
    face["parts"] = {{"mark", std::move(shown)}};
    face["on"] = frames;
    set[num("code", i)] = std::move(face);
  }
  J laid = J::object();
  const std::string lastKey = num("q", c.dials);
  for (auto& [key, part] : parts.items()) {
    laid[key] = std::move(part);
    if (key == lastKey)
      for (auto& [k, face] : set.items()) laid[k] = std::move(face);
  }
  laid["clipName"] = std::move(named);
  parts = std::move(laid);
}

// Where its tag's row has no room for its name beside its things, or a
// name there would take its room's copy a row lower, the box grows by a
// row of cards: on its last frame its things lie above that row and its
// name in it, where the copy drops it as it drops the tag, so the copy is
// drawn as it was. The tag keeps its place on the frames before, under
// its keys alone. Its height, grown or not.
namespace {

int thingsAboveName(const DrawnClip& c, int frames, J& parts, int w, int h) {
  const double cardH = parts[c.items.front().first]["size"][1].get<double>();
  const double tagY = parts["clipTag"]["at"][1].get<double>();
  for (int rows = 1; rows <= 3; ++rows) {
    const int grown = h + rows * static_cast<int>(std::ceil(cardH + 8));
    J laid = parts;
    J named = laid["clipTag"];
    named["at"][1] = tagY + (grown - h);
    named["on"] = frames;
    laid["clipName"] = std::move(named);
    const auto placed = placedAlone(J::object(), {{"size", {w, grown}}, {"frames", frames}}, laid);
    if (!placed) continue;
    auto at = std::find_if(placed->begin(), placed->end(), [](const auto& it) { return it.name == "clipName"; });
    if (at == placed->end()) return h;
    const platform::Rect r = art::placedBox(*at);
    const bool clear = std::none_of(placed->begin(), placed->end(), [&](const art::LayoutItem& it) {
      const platform::Rect b = art::placedBox(it);
      return b.x < 0 || b.y < 0 || b.x + b.width > w || b.y + b.height > grown ||
             (it.name != "clipName" && it.first <= frames && frames <= it.last && b.intersects(r));
    });
    if (!clear) continue;
    parts = std::move(laid);
    return grown;
  }
  return h;
}

}  // namespace

// Done with its keys or slots, a close-up still shows them on its last
// frame (the runtime still takes a solved row's presses there), and what it
// hands out takes its tag's row: its name goes beside its things instead,
// left to the layout with them, so it still says what it is once they are
// taken; where that row is too narrow for both, under them (thingsAboveName).
// Not a lock, whose name goes in its top row (openedFrame), nor one whose
// last frame holds only its things, which the copies' plan names. Its
// height, grown or not.
int nameBesideThings(const std::string& cls, const DrawnClip& c, int frames, J& parts, int w, int h) {
  auto tag = parts.find("clipTag");
  if (cls.rfind("zm", 0) != 0 || c.dials || c.items.empty() || c.nameRow || frames < 2 || tag == parts.end() ||
      shownOn(*tag, frames) || parts.contains("clipName"))
    return h;
  const bool keysShown = c.buttons || std::any_of(c.fills.begin(), c.fills.end(), [&](const std::string& f) {
    return parts.contains(f) && shownOn(parts[f], frames);
  });
  if (!keysShown) return h;
  // As tall as a card, so the row they share is no taller than the cards'.
  const double cardH = parts[c.items.front().first]["size"][1].get<double>();
  const double nameW = textWidthAt((*tag)["text"].get<std::string>(), (*tag)["textSize"].get<int>()) + 8;
  double row = nameW;
  for (const auto& [part, id] : c.items) row += 8 + parts[part]["size"][0].get<double>();
  if (row > w - 2 * (*tag)["at"][0].get<double>()) return thingsAboveName(c, frames, parts, w, h);
  J named = *tag;
  named.erase("at");
  named["size"] = {nameW, cardH};
  named["on"] = frames;
  J laid = J::object();
  for (const auto& [key, part] : parts.items()) {
    if (key == c.items.front().first) laid["clipName"] = named;
    laid[key] = part;
  }
  // A room's copy is cut to how low its things reach, placed as the build
  // places them: not where the name would take a row of its own there, as
  // a taller copy lays its room out again.
  const J like = {{"size", {w, h}}, {"frames", frames}};
  auto reach = [&](const J& all) -> std::optional<double> {
    J kept = J::object();
    for (const auto& [key, part] : all.items())
      if (key != "clipTag" && part.is_object() && !part.contains("over") && spanOf(part, frames).first) kept[key] = part;
    const auto placed = placedAlone(J::object(), like, kept);
    if (!placed) return std::nullopt;
    double low = 0;
    for (const auto& it : *placed) low = std::max(low, art::placedBox(it).y + art::placedBox(it).height);
    return std::min(static_cast<double>(h), std::ceil(low + 8));
  };
  const auto was = reach(parts), now = reach(laid);
  if (!was || !now) return h;
  if (*now > *was) return thingsAboveName(c, frames, parts, w, h);
  parts = std::move(laid);
  return h;
}

}  // namespace level_art
