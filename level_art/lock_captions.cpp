// What a lock's own view says: whose lock it is and how far its dials turn.
#include "level_art/clue_steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "level_art/forms.h"
#include "level_art/clip_art.h"
#include "level_art/view_words.h"

namespace level_art {

using namespace level_runtime;

using J = art::SourceDoc;
using Form = ViewSpec::Form;

namespace {

// "each 1 to 9", or each dial's top where they differ, as the dials turn
// once made alike. "1 to 9" alone read as the dials' numbers, not how far
// each turns.
std::string dialRange(const J& clip, const std::string& cls, size_t dials, const ClueWords& words) {
  std::vector<int> tops;
  const J parts = clip.is_object() ? clip.value("parts", J::object()) : J::object();
  for (size_t i = 1; i <= dials; ++i) {
    const std::string dial = num("q", static_cast<int>(i));
    if (const int frames = words.turned(cls, dial)) {
      tops.push_back(frames - 1);
      continue;
    }
    J q = parts.is_object() ? parts.value(dial, J()) : J();
    if (!q.is_object() || !q.contains("frames")) q = parts.is_object() ? parts.value("q{i}", J()) : J();
    if (!q.is_object() || !q["frames"].is_number_integer()) return "";
    tops.push_back(q["frames"].get<int>() - 1);
  }
  if (tops.empty()) return "";
  if (std::all_of(tops.begin(), tops.end(), [&](int t) { return t == tops.front(); }))
    return "each 1 to " + std::to_string(tops.front());
  std::string out;
  for (int t : tops) out += (out.empty() ? "" : ", ") + std::to_string(t);
  return "they go up to " + out;
}

}  // namespace

// Dials that each stop at their answer give the code away, on the view's
// line of how far they turn and to any player trying them: they turn alike,
// as far as the longest of them.
void dialsAlike(const J& source, const LevelData& d, ClueWords& words) {
  if (!source.contains("symbols")) return;
  const J& symbols = source["symbols"];
  for (const auto& [n, l] : d.locks) {
    if (l.answers.size() < 2 || !symbols.contains(clipOf(n)) || !symbols[clipOf(n)].contains("parts")) continue;
    const J& parts = symbols[clipOf(n)]["parts"];
    if (!parts.is_object()) continue;
    std::vector<int> tops;
    for (size_t i = 1; i <= l.answers.size(); ++i) {
      const std::string q = num("q", static_cast<int>(i));
      const J dial = parts.contains(q) && parts[q].contains("frames") ? parts[q] : parts.value("q{i}", J());
      if (!dial.is_object() || !dial.contains("frames") || !dial["frames"].is_number_integer()) break;
      tops.push_back(dial["frames"].get<int>() - 1);
    }
    if (tops != l.answers || std::all_of(tops.begin(), tops.end(), [&](int t) { return t == tops.front(); })) continue;
    const int frames = *std::max_element(tops.begin(), tops.end()) + 1;
    for (size_t i = 1; i <= l.answers.size(); ++i) {
      const std::string q = num("q", static_cast<int>(i));
      if (parts.contains(q) && parts[q].is_object()) words.turns.push_back({clipOf(n), q, frames, n});
    }
  }
}

// A lock view says whose lock it is and how far its dials turn.
void nameLockViews(const J& source, const LevelData& d, const Origin& origin, ClueWords& words) {
  if (!source.contains("symbols") || !source["symbols"].contains("gameMc")) return;
  const J& symbols = source["symbols"];
  const J& screens = symbols["gameMc"].value("screens", J());
  auto each = [&](int n, size_t dials) {
    const std::string label = num("zoom", n);
    if (!screens.is_object() || !screens.contains(label) || !screens[label].contains("parts")) return;
    const J& parts = screens[label]["parts"];
    const std::string name = lockName(source, d, n);
    if (parts.contains("screenTitle") && !origin.gave("gameMc", Origin::screenPart(label, "screenTitle"), "text")) {
      const std::string range = dials ? dialRange(symbols.value(clipOf(n), J()), clipOf(n), dials, words) : "";
      words.say({TextAt{"gameMc", label, {"screenTitle"}, "text", ""},
                 dials ? name + ": set the dials" + (range.empty() ? "" : " (" + range + ")") + ", then Check"
                       : name + ": press the buttons in the right order",
                 ClueWords::Why::LockView, n, ""});
    }
  };
  for (const auto& [n, l] : d.locks)
    if (d.views.count(n) && d.views.at(n).form == Form::Lock) each(n, l.answers.size());
  for (const auto& [n, s] : d.sequences)
    if (d.views.count(n) && d.views.at(n).form == Form::Sequence) each(n, 0);
}

}  // namespace level_art
