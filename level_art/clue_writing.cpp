// What the clue stage decided, written into the art document in one go.
#include <algorithm>
#include <cmath>

#include "level_art/clue_steps.h"
#include "level_art/clip_art.h"
#include "level_art/view_words.h"

namespace level_art {

using J = art::SourceDoc;

void ClueWords::say(Said s) {
  last_[s.at] = said.size();
  said.push_back(std::move(s));
}

const std::string& ClueWords::now(const TextAt& at, const std::string& was) const {
  auto it = last_.find(at);
  return it == last_.end() ? was : said[it->second].text;
}

bool ClueWords::captionsDropped(const TextAt& part) const {
  return std::any_of(dropped.begin(), dropped.end(), [&](const Dropped& d) {
    return d.at.symbol == part.symbol && d.at.screen == part.screen && d.at.parts == part.parts;
  });
}

namespace {

// Dark writing on a light clip, light on a dark one.
const char* inkFor(const J& clip) {
  const std::string fill = clip.value("fill", std::string("#6e5c42"));
  if (fill.size() < 7 || fill[0] != '#') return "#fff3c4";
  auto channel = [&](size_t at) { return std::stoi(fill.substr(at, 2), nullptr, 16); };
  const size_t off = fill.size() == 9 ? 3 : 1;
  const int light = channel(off) * 3 + channel(off + 2) * 6 + channel(off + 4);
  return light > 1300 ? "#2a1c08" : "#fff3c4";
}

// The close-up draws a clip grown by a line a little smaller, so what lies
// under it stays clear.
void shrinkCopy(J& placed, const J& before, const J& clip) {
  if (!before.is_array() || before.size() != 2 || !placed.is_object() || !placed.contains("scale") ||
      !placed["scale"].is_number() || !placed.contains("at") || !placed["at"].is_array())
    return;
  const double was = placed["scale"].get<double>(), w = before[0].get<double>(), h = before[1].get<double>();
  const double now = was * h / clip["size"][1].get<double>();
  placed["scale"] = now;
  placed["at"][0] = std::round(placed["at"][0].get<double>() + w * (was - now) / 2);
}

}  // namespace

// A line under what a clip holds, on its last frame: the clip grows a row
// for it, from `from` where that is given (its size before the row).
J lastFrameLine(J& clip, const std::string& key, const std::string& text, const J& from) {
  const int frames = clip.value("frames", 1);
  J& size = clip["size"];
  if (from.is_array()) size = from;
  if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) size = {160, 60};
  const int w = static_cast<int>(size[0].get<double>());
  const int lineW = std::max(w - 12, 60);
  const int lines = std::max(2, (textWidthAt(text, 12) + 24) / std::max(1, lineW - 12) + 1);
  const int lineH = lines * 17 + 6;
  const int h = static_cast<int>(size[1].get<double>());
  const J before = {w, h};
  size[1] = h + lineH + 4;
  J& parts = clip["parts"];
  if (!parts.is_object()) parts = J::object();
  parts[key] = {{"kind", "text"}, {"text", text},        {"at", {6, h + 2}},     {"size", {lineW, lineH}},
                {"textSize", 12}, {"color", inkFor(clip)}, {"align", "centre"}, {"on", frames}};
  return before;
}

void writeGivenClueWords(ClueWords& words, const J& own, J& doc) {
  auto given = [&](const ClueWords::Said& s) {
    const J::json_pointer p = s.at.pointer();
    return own.contains(p) && !own[p].is_null();
  };
  for (const ClueWords::Said& s : words.takeOut(given)) doc[s.at.pointer()] = s.text;
  // A line grows its clip by a row: where the level's art sizes the clip,
  // the size is set now, grown.
  for (ClueWords::Line& l : words.lines) {
    const J::json_pointer p = J::json_pointer("/symbols") / l.clip / "size";
    if (!own.contains(p) || !own[p].is_array() || own[p].size() != 2 || !own[p][0].is_number() || !own[p][1].is_number())
      continue;
    // Each line after the first grows it again.
    J clip = {{"size", doc[p]}};
    l.grownFrom = doc[p];
    lastFrameLine(clip, l.key, l.text);
    doc[p] = clip["size"];
  }
}

void writeClueWords(const ClueWords& words, J& source) {
  for (const ClueWords::Said& s : words.said) source[s.at.pointer()] = s.text;
  for (const ClueWords::Dropped& d : words.dropped) {
    TextAt part = d.at;
    part.key = "captions";
    part.entry.clear();
    J::json_pointer p = part.pointer();
    source[p.parent_pointer()].erase("captions");
  }
  J& symbols = source["symbols"];
  for (const ClueWords::Note& n : words.notes) {
    J& parts = symbols["gameMc"]["screens"][n.screen]["parts"];
    if (!parts.is_object()) parts = J::object();
    parts[n.key] = {{"size", {260, 60}}, {"shape", "rect"}, {"fill", "#f4ecd8"}, {"line", "#7a5a30"}, {"label", n.text}};
  }
  for (const ClueWords::Line& l : words.lines) {
    J& clip = symbols[l.clip];
    const J before = lastFrameLine(clip, l.key, l.text, l.grownFrom);
    if (!l.shrinks.empty()) shrinkCopy(symbols["gameMc"]["screens"][l.shrinks]["parts"][l.clip], before, clip);
  }
}

void nameClues(J& source, const LevelData& d) {
  const ClueWords words = clueWords(source, d);
  writeClueWords(words, source);
}

}  // namespace level_art
