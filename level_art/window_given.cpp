// The words of a window the level's art gives, as the windows stage leaves them.
#include "level_art/window_given.h"

#include <algorithm>

#include "level_art/name_passes.h"
#include "level_art/room.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// `placed`: the screens draw the clip on its window's screen.
WindowGiven givenOf(const Origin& origin, const std::string& label, const std::string& cls, bool placed) {
  WindowGiven g;
  const J& own = origin.symbols();
  g.clip = own.contains(cls);
  if (auto game = own.find("gameMc"); game != own.end() && game->is_object())
    if (auto s = game->find("screens"); s != game->end() && s->is_object()) g.screen = s->contains(label);
  g.label = origin.given(cls, "", "label");
  g.captions = origin.given(cls, "", "captions");
  g.drawsMore = origin.gave(cls, "", "parts") || origin.gave(cls, "", "frames");
  const std::string at = Origin::screenPart(label, cls);
  if (placed && !origin.took("gameMc", at, "symbol"))
    for (const char* key : {"label", "captions", "size"})
      if (const J* v = origin.given("gameMc", at, key)) g.moved[key] = *v;
  // The screen's placing of the clip wins over the clip's own, as the windows stage moves it there.
  g.size = origin.given("gameMc", at, "size");
  if (!g.size) g.size = origin.given(cls, "", "size");
  g.tagOnly = origin.added(cls, Origin::part("clipTag")) && !origin.gave(cls, Origin::part("clipTag"), "kind");
  return g;
}

// Nothing is drawn in the window but its title and captions: the tables
// give it nothing to show, take, turn or drop, and the level's art no parts.
// Its last caption is the level's, so no outcome line takes a row there.
bool wordsOnly(const WindowFacts& facts, const LevelScreens& model, const WindowGiven& given, const std::string& cls,
               const J& caps) {
  auto needs = model.clips.find(cls);
  if (needs == model.clips.end()) return false;
  const ClipNeeds& c = needs->second;
  if (c.form != "window" || c.entry || c.dials || c.buttons || !c.fills.empty() || !c.items.empty()) return false;
  if (facts.droppedOn.count(cls) || given.drawsMore) return false;
  const J& last = caps.back();
  return last.is_string() && !last.get<std::string>().empty();
}

}  // namespace

std::map<std::string, WindowGiven> windowsGiven(const LevelScreens& model, const WindowFacts& facts,
                                                const Origin& origin) {
  std::map<std::string, WindowGiven> given;
  for (const Screen& s : model.screens)
    if (s.kind == Screen::Kind::Window)
      for (const ScreenThing& t : s.things)
        if (t.kind == ScreenThing::Kind::WindowClip) given.emplace(t.clip, givenOf(origin, s.label, t.clip, true));
  auto more = [&](const std::string& cls) {
    if (!given.count(cls)) given.emplace(cls, givenOf(origin, windowScreen(cls), cls, false));
  };
  for (const std::string& cls : facts.droppedOn) more(cls);
  for (const auto& [cls, held] : facts.tapped) more(cls);
  return given;
}

std::map<std::string, std::string> windowTitles(const LevelScreens& model, const std::map<std::string, WindowGiven>& given) {
  std::map<std::string, std::string> titles;
  for (const Screen& s : model.screens)
    if (s.kind == Screen::Kind::Window)
      for (const ScreenThing& t : s.things)
        if (t.kind == ScreenThing::Kind::WindowClip) titles[t.clip] = s.about.empty() ? "What you hold" : s.about;
  for (auto& [cls, title] : titles)
    if (auto g = given.find(cls); g != given.end() && g->second.label && g->second.label->is_string())
      title = g->second.label->get<std::string>();
  return titles;
}

void decideGivenWords(const WindowFacts& facts, const LevelScreens& model, const std::map<std::string, WindowGiven>& given,
                      const std::map<std::string, std::string>& titles, WindowCues& cues) {
  for (auto& [cls, first] : cues.firstCaptions) {
    auto g = given.find(cls);
    if (g == given.end()) continue;
    const J* caps = g->second.captions;
    if (!caps || !caps->is_array() || caps->empty()) continue;
    std::string title = titles.count(cls) ? titles.at(cls) : "";
    const J& words = g->second.moved;
    if (words.contains("captions")) continue;
    if (words.contains("label") && words["label"].is_string()) title = words["label"].get<std::string>();
    J said = *caps;
    said[0] = first;
    if (!wordsOnly(facts, model, g->second, cls, said)) continue;
    // The title is said on every frame of a window with nothing else in it.
    sayNameOnce(said, title, 1, static_cast<int>(said.size()));
    if (said[0].is_string()) first = said[0].get<std::string>();
  }
}

}  // namespace level_art
