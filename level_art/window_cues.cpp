// What a window says of how it opens, before it is drawn.
#include "level_art/window_cues.h"

#include <algorithm>

#include "art/text_measure.h"
#include "level_art/clue_papers.h"
#include "level_art/clue_texts.h"
#include "level_art/forms.h"
#include "level_art/view_words.h"
#include "level_art/window_given.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

WindowCues decideWindowCues(const LevelData& d, const LevelScreens& model, const Names& names,
                            const LockModels& locks, const Origin& origin) {
  const Tables tables = readTables(d, model);
  return decideWindowCues(windowFacts(d, tables), model, tables, names, locks, origin);
}

WindowCues decideWindowCues(const WindowFacts& facts, const LevelScreens& model, const Tables& tables,
                            const Names& names, const LockModels& locks, const Origin& origin) {
  WindowCues cues;
  cues.outcomes = decideOutcomes(facts, model, tables, locks, origin);
  cues.tapped = facts.tapped;
  const std::map<std::string, WindowGiven> given = windowsGiven(model, facts, origin);
  for (const Screen& s : model.screens) {
    if (s.kind != Screen::Kind::Window) continue;
    for (const ScreenThing& t : s.things) {
      if (t.kind != ScreenThing::Kind::WindowClip) continue;
      const WindowGiven& g = given.at(t.clip);
      if (!g.moved.empty()) cues.screenWords[t.clip] = {{"screen", s.label}, {"words", g.moved}};
      if (!g.screen && !g.clip) cues.whole.insert(t.clip);
    }
  }
  std::map<std::string, std::string> titles = windowTitles(model, given);
  // A tapped window's first words say how it opens, and name what it looks
  // at unless its title does.
  for (const auto& [cls, held] : cues.tapped) {
    const std::string title = titles.count(cls) ? titles[cls] : "";
    if (held.empty() || lower(title) == lower(held)) cues.opens[cls] = "Tap to open";
    // Captions of the level's own replace the builder's whole: their first
    // says how it opens in the same form.
    if (const J* caps = given.at(cls).captions; caps && caps->is_array() && caps->size() >= 2 && (*caps)[0].is_string())
      cues.firstCaptions[cls] = tapCaption((*caps)[0].get<std::string>(), held);
  }
  decideGivenWords(facts, model, given, titles, cues);
  // Not where a flag a lock's clue needs is set: the clue stage may show
  // the code there, which tells what came of it.
  std::set<std::string> cluePlaces;
  for (const LockModel& l : locks.locks)
    for (const auto& places : l.places)
      for (const CluePlace& place : places) cluePlaces.insert(place.clip);
  // Nor where the level's art gives the clip anything but a label its tag
  // takes (writeNames empties it).
  const J& own = origin.symbols();
  auto leftAlone = [&](const std::string& cls) {
    auto s = own.find(cls);
    if (s == own.end()) return true;
    return s->is_object() && s->size() == 1 && s->contains("label") && (*s)["label"].is_string() &&
           names.tags.count(cls) && !names.captioned.count(cls);
  };
  for (const auto& [cls, c] : facts.clips) {
    if (!c.use || !c.items.empty() || !leftAlone(cls) || cluePlaces.count(cls)) continue;
    if (auto said = cues.outcomes.find(cls); said != cues.outcomes.end()) cues.useLines[cls] = said->second;
  }
  for (const std::string& cls : facts.droppedOn) {
    const WindowGiven& g = given.at(cls);
    // A tag the level's art only places and names is drawn as the cue is,
    // and takes its place: the cue keeps the look of a tag.
    if (g.tagOnly) continue;
    WindowCues::Row row;
    if (const J* s = g.size; s && s->is_array() && s->size() == 2 && (*s)[0].is_number() && (*s)[1].is_number()) {
      row.width = (*s)[0].get<double>();
      row.under = (*s)[1].get<double>();
    }
    cues.rows[cls] = row;
  }
  return cues;
}

std::string tapCaption(const std::string& first, const std::string& held) {
  std::string name = first;
  if (const size_t colon = name.find(':'); colon != std::string::npos) name = name.substr(0, colon);
  else if (lower(name).find("tap") != std::string::npos) name.clear();
  if (name.empty()) name = held;
  return name.empty() ? "Tap to open" : name + ": tap to open";
}

bool codeDrawn(const J& clip) {
  if (!clip.contains("parts") || !clip["parts"].is_object()) return false;
  for (const auto& [name, part] : clip["parts"].items())
    if (name.rfind("clueCode", 0) == 0) return true;
  return false;
}

void drawUseLine(const WindowCues& cues, const std::string& cls, J& clip) {
  auto line = cues.useLines.find(cls);
  if (line == cues.useLines.end() || clip.contains("captions") || !clip.value("label", std::string()).empty() ||
      codeDrawn(clip))
    return;
  lastFrameLine(clip, "useDone", line->second);
}

void writeWindowCues(const WindowCues& cues, const J& derived, J& doc) {
  J& symbols = doc["symbols"];
  for (const auto& [cls, first] : cues.firstCaptions) symbols[cls]["captions"][0] = first;
  // Each looked up anew: a symbol added to the level's art moves the others.
  for (const auto& [cls, moved] : cues.screenWords)
    for (const auto& [key, value] : moved["words"].items()) {
      symbols[cls][key] = value;
      // Off the screen's part: what the drawing gives it there comes back.
      const J::json_pointer at =
          J::json_pointer("/symbols/gameMc/screens") / moved["screen"].get<std::string>() / "parts" / cls / key;
      if (derived.contains(at)) doc[at] = derived[at];
      else if (doc.contains(at.parent_pointer()) && doc[at.parent_pointer()].is_object()) doc[at.parent_pointer()].erase(key);
    }
}

CueBox cueBox(const WindowCues::Row& row, const std::string& text, double drawnW, double drawnH) {
  const double wide = std::max(row.width.value_or(drawnW), art::textWidthAt(text, row.textSize) + 24.0);
  return {wide - 16, row.height, 8, row.under.value_or(drawnH)};
}

}  // namespace level_art
