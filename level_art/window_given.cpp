// The words of a window the level's art gives, as the windows stage leaves them.
#include "level_art/window_given.h"

#include <algorithm>

#include "level_art/name_passes.h"

namespace level_art {

using namespace level_runtime;
using J = art::SourceDoc;

namespace {

// Nothing is drawn in the window but its title and captions: the tables
// give it nothing to show, take, turn or drop, and the level's art no parts.
// Its last caption is the level's, so no outcome line takes a row there.
bool wordsOnly(const LevelData& d, const LevelScreens& model, const Origin& origin, const std::string& cls,
               const J& caps) {
  auto needs = model.clips.find(cls);
  if (needs == model.clips.end()) return false;
  const ClipNeeds& c = needs->second;
  if (c.form != "window" || c.entry || c.dials || c.buttons || !c.fills.empty() || !c.items.empty()) return false;
  for (const DropRule& r : d.dropRules)
    if (r.target == cls) return false;
  if (origin.gave(cls, "", "parts") || origin.gave(cls, "", "frames")) return false;
  const J& last = caps.back();
  return last.is_string() && !last.get<std::string>().empty();
}

}  // namespace

void decideGivenWords(const LevelData& d, const LevelScreens& model, const Origin& origin,
                      const std::map<std::string, std::string>& titles, WindowCues& cues) {
  for (auto& [cls, first] : cues.firstCaptions) {
    const J* caps = origin.given(cls, "", "captions");
    if (!caps || !caps->is_array() || caps->empty()) continue;
    std::string title = titles.count(cls) ? titles.at(cls) : "";
    if (auto moved = cues.screenWords.find(cls); moved != cues.screenWords.end()) {
      const J& words = moved->second["words"];
      if (words.contains("captions")) continue;
      if (words.contains("label") && words["label"].is_string()) title = words["label"].get<std::string>();
    }
    J said = *caps;
    said[0] = first;
    if (!wordsOnly(d, model, origin, cls, said)) continue;
    // The title is said on every frame of a window with nothing else in it.
    sayNameOnce(said, title, 1, static_cast<int>(said.size()));
    if (said[0].is_string()) first = said[0].get<std::string>();
  }
}

}  // namespace level_art
