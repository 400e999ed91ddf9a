// Clicks (zoomFun), slot presses (downFun) and drops (upFun), the used-item
// rule, and the safe jump to a view.
#include "level_runtime/navigation.h"

#include <charconv>

#include "level_runtime/vgamecontainer.h"
#include "platform/display/stage.h"
#include "platform/display/tap.h"
#include "platform/platform.h"

namespace level_runtime {

using platform::Event;
using platform::EventType;
using platform::Part;

// Turns a clicked part's name into an action. A numbered scene must be "main1" to "main12" with no
// leading zero: "main13", "main05" and "main3x" fall through to None.
NavAction classifyNav(const std::string& name) {
  using K = NavAction::Kind;
  if (name.empty()) return {};
  if (name == "downbtn") return {K::Back, "", false};
  if (name == "closeBtn") return {K::Close, "", false};
  if (name == "main") return {K::Scene, "main", false};
  if (name.rfind("main", 0) == 0 && name.size() > 4) {
    int n = 0;
    auto [p, ec] = std::from_chars(name.data() + 4, name.data() + name.size(), n);
    if (ec == std::errc{} && p == name.data() + name.size() && name[4] != '0' && n >= 1 && n <= 12)
      return {K::Scene, name, false};
  }
  if (name == "bmain1") return {K::Scene, "main1", false};
  if (name == "dmain3") return {K::Scene, "main3", false};
  // Must precede the general zoom test, which would send this name to a label of its own and
  // report it.
  if (name == "zoom21A") return {K::Zoom, "zoom22", false};
  if (name.find("zoom") != std::string::npos && name[0] != 'f') return {K::Zoom, name, true};
  return {};
}

bool Vgamecontainer::holds(const Condition& c) const {
  for (const Need& n : c)
    if (field(n.field) < n.atLeast) return false;
  return true;
}

namespace {
int slotNumber(const Part& s) {
  const std::string n = s.name();
  int k = 0;
  if (n.size() > 1) std::from_chars(n.data() + 1, n.data() + n.size(), k);
  return k;
}
}  // namespace

void Vgamecontainer::setHudParts(bool shown) {
  for (const char* n : {"mcNewGameInfotxt", "mcNewGameInfo", "bar"}) mcGamePlayUI.find(n).setVisible(shown);
}

void Vgamecontainer::applyUsedItemRule() {
  for (const UsedItemEntry& e : data.usedItemRule)
    if (holds(e.when))
      for (int id : e.items) visiblefalse(id);
}

// Lets a tap on a scene's copy of a view clip work as a tap on the view's spot. It climbs from the
// tapped part towards the room; "zm12_mc" has 7 characters, so the 2 from the third on, "12", name
// the sibling "zoom12". A spot that is hidden or takes no mouse gives "".
std::string copiedSpot(const Part& target, const Part& room) {
  for (Part o = target; o && !o.is(room); o = o.parent()) {
    // Something inside the copy that takes a tap of its own keeps it.
    if (platform::takesTap(*o.raw())) return "";
    const std::string n = o.name();
    if (n.size() < 6 || n.rfind("zm", 0) != 0 || n.compare(n.size() - 3, 3, "_mc") != 0) continue;
    const std::string digits = n.substr(2, n.size() - 5);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return "";
    const Part spot = o.parent().child("zoom" + digits);
    return spot && spot.visible() && spot.raw()->mouseEnabled ? spot.name() : "";
  }
  return "";
}

void Vgamecontainer::zoomFun(Event& e) {
  const Part target = platform::targetOf(e);
  NavAction a = classifyNav(target.name());
  if (a.kind == NavAction::Kind::None) a = classifyNav(copiedSpot(target, gameMc));
  using K = NavAction::Kind;
  switch (a.kind) {
    case K::None:
      return;
    case K::Back:
      // The sound, the HUD and the item rule below follow even when there is no label to go back
      // to.
      if (!backFrame.empty() && gameMc.hasLabel(backFrame)) gameMc.gotoAndStop(backFrame);
      playsound("arrowsnd");
      setHudParts(true);
      if (data.ruleBranches == RuleBranches::Both) applyUsedItemRule();
      return;
    case K::Close:
      closeInnerWindow(true);
      return;
    case K::Scene:
      playsound("arrowsnd");
      if (gameMc.hasLabel(a.label)) gameMc.gotoAndStop(a.label);
      return;
    case K::Zoom:
      if (!gameMc.hasLabel(a.label)) return;
      // A zoom without `report` leaves the HUD as it is and reports no screen.
      if (!a.report) {
        playsound("arrowsnd");
        gameMc.gotoAndStop(a.label);
        return;
      }
      gameMc.gotoAndStop(a.label);
      playsound("arrowsnd");
      setHudParts(false);
      shell_->getlabelval("game" + std::to_string(data.number) + gameMc.currentLabel());
      shell_->anacurrentscreen();
      return;
  }
}

// Undoes what `downFun` did to open the window: the HUD comes back, the inspected slot shows, then
// play returns to `lastFrame`.
void Vgamecontainer::closeInnerWindow(bool withSound) {
  setHudParts(true);
  // Only a slot that still holds its item shows again.
  if (int k = lastobj.empty() ? 0 : slotNumber(gameMc.find("mcContent/mcContainer/" + lastobj)); placed(k))
    slot(k).setVisible(true);
  if (withSound) playsound("arrowsnd");
  // Runs after the slot is shown, so that an entry that holds can hide its item again.
  if (data.ruleBranches != RuleBranches::None) applyUsedItemRule();
  if (withSound && data.closeSoundsTwice) playsound("arrowsnd");
  if (!lastFrame.empty() && gameMc.hasLabel(lastFrame)) gameMc.gotoAndStop(lastFrame);
}

// Ends a press or an open inner window before jumping, so neither outlives the view it began in. A
// dragged item returns to its slot with no drop tests, and the cleanup happens even when the label
// is missing.
void Vgamecontainer::goToViewSafely(const std::string& label) {
  if (clicked) {
    stage().stopDrag();
    clicked = false;
    const int k = slotNumber(globalMc);
    if (k >= 1 && static_cast<size_t>(k) < posXarray.size()) globalMc.setPosition(posXarray[k], posYarray[k]);
    hud("txtObject").setText("");
  }
  // Does the work of `closeInnerWindow` without sound and without the jump to `lastFrame`, as the
  // caller's label takes its place.
  if (gameMc.currentLabel().rfind("iner", 0) == 0) {
    setHudParts(true);
    if (int k = lastobj.empty() ? 0 : slotNumber(gameMc.find("mcContent/mcContainer/" + lastobj)); placed(k))
      slot(k).setVisible(true);
    if (data.ruleBranches != RuleBranches::None) applyUsedItemRule();
  }
  if (gameMc.hasLabel(label)) gameMc.gotoAndStop(label);
}

void Vgamecontainer::downFun(Event& e) {
  // One press at a time: `globalMc` stays the pressed item until `upFun` or `goToViewSafely`
  // clears `clicked`.
  if (clicked) return;
  Part s = platform::currentTargetOf(e);
  mouseOver(s);
  globalMc = s;
  clicked = true;
  // A release away from the level's art (or under an input lock) never
  // reaches upFun: the press still ends with the pointer's release.
  pressWatch_ = clock().onEnterFrame(
      [this] {
        if (!clicked) return pressWatch_.cancel();
        if (stage().pressed().exists()) return;
        Event up;
        up.type = platform::EventType::Release;
        upFun(up);
      },
      gameMc);
  // Last among its siblings, the item is drawn over the others while dragged.
  s.parent().setChildIndex(s, s.parent().numChildren() - 1);
  const std::string strName = s.prop("strName").asText();
  int item = 0;
  if (strName.size() > 1) std::from_chars(strName.data() + 1, strName.data() + strName.size(), item);
  auto it = data.inspect.find(item);
  if (it != data.inspect.end()) {
    setHudParts(false);
    const std::string label = gameMc.currentLabel();
    // An item pressed inside an inner window opens no second one, so `lastFrame` keeps the view to
    // return to.
    if (label.rfind("iner", 0) != 0) {
      lastFrame = label;
      s.setVisible(false);
      lastobj = s.name();
      gameMc.gotoAndStop("iner" + std::to_string(it->second));
    }
    return;
  }
  stage().startDrag(s);
}

void Vgamecontainer::upFun(Event&) {
  pressWatch_.cancel();
  if (!clicked) return;
  hud("txtObject").setText("");
  Part s = globalMc;
  stage().stopDrag();
  clicked = false;
  // Tested before the item goes back: the hit test needs it where it was dropped.
  dropTests(s);
  const int k = slotNumber(s);
  // A drop that no rule takes only goes back to its slot: nothing is said.
  if (k >= 1 && static_cast<size_t>(k) < posXarray.size()) s.setPosition(posXarray[k], posYarray[k]);
}

// The first rule that passes takes the drop and the rest are not tried, so the order of
// `dropRules` counts.
void Vgamecontainer::dropTests(const Part& s) {
  const std::string label = gameMc.currentLabel();
  const std::string strName = s.prop("strName").asText();
  const int k = slotNumber(s);
  for (const DropRule& r : data.dropRules) {
    if (r.view != label || strName != LevelData::itemName(r.item) || field(r.hitFlag) != 0) continue;
    Part target = gameMc.find(r.target);
    // The hit test last: it is the dear one, and most rules fail before it.
    if (!target || target.currentFrame() != r.requiredFrame || !holds(r.extra) || !s.hitTest(target)) continue;
    s.setVisible(false);
    if (r.kind == DropRule::Kind::Use) {
      if (!r.keepSlot) placed_[k] = false;
      setField(r.hitFlag, 1);
      if (r.outcome == DropRule::Outcome::StopAt) {
        target.gotoAndStop(r.stopFrame);
      } else if (r.outcome == DropRule::Outcome::Play) {
        enablefalse();
        // Play starts at the frame after the required one: a target waiting on 1 plays from 2.
        target.gotoAndPlay(r.requiredFrame + 1);
      }
      if (!r.keepSlot) rearrange();
      showViewBand();  // a view that takes items in turn asks for the next
      return;
    }
    // From here on the rule is a fill: the item shows as `subClip` in the target, and `fillFlag`
    // waits until each field in `fillSet` is at least 1. With two of three fields set, the drop
    // ends in the loop below.
    placed_[k] = false;
    setField(r.hitFlag, 1);
    target.find(r.subClip).setVisible(true);
    for (const auto& [part, frame] : r.marks) target.find(part).gotoAndStop(frame);
    rearrange();
    for (const std::string& f : r.fillSet)
      if (field(f) < 1) {
        showViewBand();  // a fill counts down what it still takes
        return;
      }
    setField(r.fillFlag, 1);
    showViewBand();  // and says when it is full
    if (r.outcome == DropRule::Outcome::FlagOnly) return;
    enablefalse();
    if (r.outcome == DropRule::Outcome::StopAt) {
      target.gotoAndStop(r.stopFrame);
      return;
    }
    // A weak reference, so the pending timer does not keep the target alive.
    std::weak_ptr<platform::DisplayObject> t = target.ref();
    // Owned by the target: a target that is gone plays nothing.
    clock().after(10, [t, from = r.playFrom] { Part(t).gotoAndPlay(from); }, target);
    return;
  }
}

}  // namespace level_runtime
