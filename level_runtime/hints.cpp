// Scene hints (markers over the open hot spots) and puzzle hints.
#include "level_runtime/vgamecontainer.h"

#include <algorithm>

namespace level_runtime {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {
constexpr int kMarkers = 100;
}

void Vgamecontainer::sceneSteps(int n) {
  (void)n;
  for (int i = 1; i <= kMarkers; ++i) {
    Part marker = gameMc.find("hzoom" + std::to_string(i));
    if (!marker) continue;
    marker.setMouseEnabled(false);
    marker.setMouseChildren(false);
    marker.find("mc").setVisible(false);
  }
  Part hint = gameMc.find("hint_btn");
  hint.setButtonMode(true);
  hint.on(EventType::Click, "mhintfun", [this](Event&) { checkzmbtn(); });
}

void Vgamecontainer::sceneTables(int n) {
  if (auto copies = data.sceneCopies.find(n); copies != data.sceneCopies.end())
    for (int v : copies->second) bindSceneCopy(v, gameMc.find("zm" + std::to_string(v) + "_mc"));
  // A spot that takes items in turn names the one its view wants next;
  // once all are in, a frame after the last stage's says no more.
  for (const auto& [v, view] : data.views) {
    if (view.form != ViewSpec::Form::Staged || view.stages.empty()) continue;
    Part spot = gameMc.find("zoom" + std::to_string(v));
    if (!spot || spot.totalFrames() < 2) continue;
    size_t next = 0;
    while (next < view.stages.size() && field(view.stages[next].second) >= 1) ++next;
    spot.gotoAndStop(std::min(static_cast<int>(next) + 1, spot.totalFrames()));
  }
  // A spot whose line asked for what its view has since done has a last
  // frame that says what the close-up offers now ("Read it").
  // A board's return view is done once the view has played on past its board.
  // A spot to take from is done once all it holds is taken.
  for (const auto& [v, view] : data.views) {
    auto entry = data.entries.find(v);
    const std::string& done = entry == data.entries.end() ? view.stateVar : entry->second.followFlag;
    const bool taken = view.form == ViewSpec::Form::PickUp && !view.items.empty();
    if (view.form == ViewSpec::Form::Staged || (done.empty() && !taken)) continue;
    Part spot = gameMc.find("zoom" + std::to_string(v));
    if (!spot || spot.totalFrames() < 2) continue;
    const bool isDone = taken ? allTaken(view.items) : field(done) >= 1;
    spot.gotoAndStop(isDone ? spot.totalFrames() : 1);
  }
  for (const HideRule& r : data.hideRules) {
    if (r.scene != n || !holds(r.when)) continue;
    for (const std::string& p : r.parts) gameMc.find(p).setVisible(false);
  }
}

void Vgamecontainer::checkzmbtn() {
  for (int i = 1; i <= kMarkers; ++i) {
    Part marker = gameMc.find("hzoom" + std::to_string(i));
    if (!marker || !gameMc.find("zoom" + std::to_string(i)).visible()) continue;
    marker.find("mc").setVisible(true);
    // Ends with the scene: a delay that outlives it hides nothing.
    viewAfter(1000, [this] { checkhintfal(); });
  }
}

void Vgamecontainer::checkhintfal() {
  for (int i = 1; i <= kMarkers; ++i) {
    Part marker = gameMc.find("hzoom" + std::to_string(i));
    if (marker && gameMc.find("zoom" + std::to_string(i)).visible()) marker.find("mc").setVisible(false);
  }
}

void Vgamecontainer::hintToggle(Part hintBtn) {
  if (hintBtn.currentFrame() == 1)
    hintBtn.gotoAndStop(2);
  else if (hintBtn.currentFrame() == 2)
    hintBtn.gotoAndStop(1);
}

void Vgamecontainer::armPuzzleHint(bool ready) {
  Part hint = gameMc.find("hint_btn");
  if (!ready) {
    hint.setVisible(false);
    return;
  }
  hint.stop();
  hint.setVisible(true);
  hint.setButtonMode(true);
  hint.on(EventType::Click, "hintfun", [](Event& e) { hintToggle(platform::currentTargetOf(e)); });
}

}  // namespace level_runtime
