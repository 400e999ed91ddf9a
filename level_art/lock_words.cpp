// What a lock's own view says: whose lock it is and how far its dials turn.
#include "level_art/lock_words.h"

#include <algorithm>
#include <optional>

#include "level_art/forms.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;

int drawnDialFrames(const J& forms, const ClipNeeds& clip) {
  return std::max(formInt(forms, "lock", "dialFrames", 10), clip.dialFrames);
}

namespace {

// A dial of a lock clip as the level's art leaves it over the drawn one:
// whether it is there, and its frames, else those of the level's template
// for every dial ("q{i}"); none where neither says a whole number.
struct Dial {
  bool there = false;
  std::optional<int> frames;
};
Dial dialOf(const std::string& cls, int i, const LevelScreens& model, const J& forms, const Origin& origin) {
  const std::string q = Origin::part(num("q", i));
  auto clip = model.clips.find(cls);
  const bool drawn = clip != model.clips.end() && i <= clip->second.dials && !origin.took(cls, q);
  const J* own = origin.given(cls, q, "");
  Dial dial{drawn || (own && own->is_object()), std::nullopt};
  const J* frames = origin.given(cls, q, "frames");
  if (!frames && drawn && !origin.took(cls, q, "frames")) {
    dial.frames = drawnDialFrames(forms, clip->second);
    return dial;
  }
  if (!frames) frames = origin.given(cls, Origin::part("q{i}"), "frames");
  if (frames && frames->is_number_integer()) dial.frames = frames->get<int>();
  return dial;
}

// "each 1 to 9", or each dial's top where they differ, as the dials turn
// once made alike. "1 to 9" alone read as the dials' numbers, not how far
// each turns.
std::string dialRange(const std::vector<int>& tops) {
  if (tops.empty()) return "";
  if (std::all_of(tops.begin(), tops.end(), [&](int t) { return t == tops.front(); }))
    return "each 1 to " + std::to_string(tops.front());
  std::string out;
  for (int t : tops) out += (out.empty() ? "" : ", ") + std::to_string(t);
  return "they go up to " + out;
}

}  // namespace

LockWords decideLockWords(const LockModels& locks, const LevelScreens& model, const J& forms, const Origin& origin) {
  LockWords words;
  // Each lock's dials, made alike where each stops at its answer.
  std::map<int, std::vector<int>> tops;
  for (const LockModel& lock : locks.locks) {
    if (lock.target.presses) continue;
    const int n = lock.target.view;
    const std::vector<int>& answers = lock.target.code;
    std::vector<int>& t = tops[n];
    std::vector<bool> there;
    for (size_t i = 1; i <= answers.size(); ++i) {
      const Dial dial = dialOf(clipOf(n), static_cast<int>(i), model, forms, origin);
      if (!dial.frames) break;
      t.push_back(*dial.frames - 1);
      there.push_back(dial.there);
    }
    if (answers.size() < 2 || t != answers || std::all_of(t.begin(), t.end(), [&](int x) { return x == t.front(); }))
      continue;
    const int frames = *std::max_element(t.begin(), t.end()) + 1;
    for (size_t i = 0; i < t.size(); ++i)
      if (there[i]) {
        words.turns.push_back({clipOf(n), num("q", static_cast<int>(i + 1)), frames, n});
        t[i] = frames - 1;
      }
  }
  // A view's band says whose lock it is and how far its dials turn.
  for (const LockModel& lock : locks.locks) {
    const int n = lock.target.view;
    if (!lock.band || origin.gave("gameMc", Origin::screenPart(num("zoom", n), "screenTitle"), "text")) continue;
    if (lock.target.presses || lock.target.code.empty()) {
      words.bands[n] = lock.name + ": press the buttons in the right order";
      continue;
    }
    const auto& t = tops[n];
    const std::string range = t.size() == lock.target.code.size() ? dialRange(t) : "";
    words.bands[n] = lock.name + ": set the dials" + (range.empty() ? "" : " (" + range + ")") + ", then Check";
  }
  return words;
}

LockWords decideLockWords(const LevelData& d, const LevelScreens& model, const J& forms, const Names& names,
                          const Origin& origin) {
  return decideLockWords(lockModels(d, names), model, forms, origin);
}

void writeTurns(const LockWords& words, J& doc) {
  if (words.turns.empty()) return;
  J& symbols = doc["symbols"];
  for (const LockWords::Turn& t : words.turns) symbols[t.clip]["parts"][t.dial]["frames"] = t.frames;
}

}  // namespace level_art
