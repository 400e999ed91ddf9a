// The inventory: 34 slot clips, pick-up flights, using up and giving back,
// compaction and the records `inven<K>`.
#include "level_runtime/inventory.h"

#include <cmath>
#include <limits>

#include "level_runtime/vgamecontainer.h"
#include "level_runtime/view_texts.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/platform.h"

namespace level_runtime {

using platform::Event;
using platform::EventType;
using platform::Part;

namespace {

// A slot's saved frame; what is no frame number shows the empty frame 1, and
// a number no frame can have is logged.
int savedFrame(const std::string& key, const platform::Value& v) {
  // Zero, negative numbers and numbers above the int range all end at frame 1. A value that is no
  // number gets there too, but without a log line.
  std::optional<std::int64_t> f = v.toInt();
  if (f && *f >= 1 && *f <= std::numeric_limits<int>::max()) return static_cast<int>(*f);
  if (v.isInt() || v.isNumber())
    platform::logLine("level: the save's " + key + " names frame " + platform::toDebugString(v) + "; frame 1");
  return 1;
}

}  // namespace

// A record is the list placed, visible, frame, item name. A null, a non-list or a list shorter
// than four gives the default state, and values past the fourth are ignored.
SlotState savedSlot(const std::string& key, const platform::Value* rec) {
  SlotState st;
  if (!rec || !rec->isList() || rec->asList().size() < 4) return st;
  const platform::List& l = rec->asList();
  st.placed = l[0].asBool(false);
  st.visible = l[1].asBool(false);
  st.frame = savedFrame(key, l[2]);
  st.strName = l[3].asText();
  return st;
}

// Stricter than savedSlot, which replaces bad values where this refuses the record. The length is
// tested before any element is read, and an empty list passes because that is how an empty slot is
// saved.
bool usableSlotRecord(const std::string& key, const platform::Value& rec) {
  const char* why = nullptr;
  if (!rec.isList()) {
    why = "is no slot's list";
  } else if (const platform::List& l = rec.asList(); l.empty()) {
    return true;
  } else if (l.size() < 4) {
    why = "lacks a slot's four values";
  } else if (!l[0].isBool() || !l[1].isBool()) {
    why = "holds a flag that is not a Boolean";
  } else if (!l[3].isText()) {
    // A number stored as 3.0 passes as a whole frame, 2.5 does not.
    why = "holds an item name that is not text";
  } else if (!l[2].isInt() && !(l[2].isNumber() && std::trunc(l[2].asNumber()) == l[2].asNumber())) {
    why = "names no whole frame";
  } else if (std::optional<std::int64_t> f = l[2].toInt(); !f || *f < 1 || *f > std::numeric_limits<int>::max()) {
    why = "names frame out of range";
  }
  if (!why) return true;
  platform::logLine("level: the save's " + key + " " + why + " (" + platform::toDebugString(rec) + ")");
  return false;
}

// Closes a gap in one pass from the left, moving each item one slot down. With items in i1, i3 and
// i4, the one in i3 goes to i2 and the one in i4 to i3. Two empty slots in a row end the pass, so
// it is meant to run after each single slot is freed.
void compactSlots(std::vector<SlotState>& s, std::string& lastobj) {
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    if (s[k].placed) continue;
    if (!s[k + 1].placed) break;
    s[k].frame = s[k + 1].frame;
    s[k].strName = s[k + 1].strName;
    // Index k is slot i(k+1). With k = 1 the item goes from i3 to i2, and a lastobj of "i3"
    // becomes "i2".
    s[k].visible = s[k + 1].visible;
    // Only the slot hidden for the open inner window takes lastobj along;
    // another hidden item (a tool mid-use) moves hidden and leaves it be.
    if (!s[k + 1].visible && lastobj == std::string("i").append(std::to_string(k + 2))) lastobj = std::string("i").append(std::to_string(k + 1));
    // Cleared only after the hidden test above has read it. The vacated slot keeps its old frame
    // and name; just its flags say it is empty.
    s[k + 1].visible = false;
    s[k + 1].placed = false;
    s[k].placed = true;
  }
}

Part Vgamecontainer::slot(int k) const {
  if (k < 1 || k > kSlots) return {};
  return gameMc.find("mcContent/mcContainer/i" + std::to_string(k));
}

// Goes by placed_, not by visibility, so a hidden item that is still placed keeps its slot.
// Returns 0 when all slots are taken.
int Vgamecontainer::checkEmpyplace() const {
  for (int k = 1; k <= kSlots; ++k)
    if (!placed_[k]) return k;
  return 0;
}

// Sets up the slots from the save and arms their listeners. The arrays start with a dummy entry so
// that index k belongs to slot k.
void Vgamecontainer::hideinventary() {
  posXarray.assign(1, 0);
  posYarray.assign(1, 0);
  const bool fresh = !save_->saved();
  for (int k = 1; k <= kSlots; ++k) {
    Part s = slot(k);
    const std::string key = "inven" + std::to_string(k);
    const platform::Value* rec = save_->get(key);
    if (fresh) {
      save_->put(key, platform::List{});
      placed_[k] = false;
      s.gotoAndStop(1);
      s.setVisible(false);
    } else if (rec && rec->isList() && rec->asList().size() >= 4) {
      const SlotState st = savedSlot(key, rec);
      placed_[k] = st.placed;
      s.setVisible(st.visible);
      s.gotoAndStop(st.frame);
      s.setProp("strName", st.strName);
    } else {
      placed_[k] = false;
      s.gotoAndStop(1);
      s.setVisible(false);
    }
    s.setMouseChildren(false);
    s.setButtonMode(true);
    s.on(EventType::Press, "downFun", [this](Event& e) {
      // Read before downFun runs. mouseOver then names the item by the frame the slot shows after
      // downFun.
      Part pressed = platform::currentTargetOf(e);
      downFun(e);
      mouseOver(pressed);
    });
    s.on(EventType::Release, "mouseOut", [this](Event&) { hud("txtObject").setText(""); });
    posXarray.push_back(s.x());
    posYarray.push_back(s.y());
  }
  // Listens on the whole level clip, so a release away from the pressed slot reaches upFun too.
  gameMc.on(EventType::Release, "upFun", [this](Event& e) { upFun(e); });
}

void Vgamecontainer::mouseOver(const Part& s) {
  hud("txtObject").setText(itemName(data, s.currentFrame()));
}

// Arms a part to be collected by a click. When the flight lands, the field vstr gets value + 1, so
// a value of 0 is stored as 1.
void Vgamecontainer::object_takenfun(Part obj, int item, const std::string& vstr, std::int64_t value) {
  if (!obj) return;
  // The values travel with this part's own listener: arming another part
  // (a scene copy of the same view clip) leaves this one as it is.
  obj.off(EventType::Click, "object_taken");
  obj.setButtonMode(true);
  // The listener belongs to the part, so a strong reference in it would make the part keep itself
  // alive.
  std::weak_ptr<platform::DisplayObject> objRef = obj.ref();
  obj.on(EventType::Click, "object_taken", [this, objRef, item, vstr, value](Event& e) {
    // Taken here, not a tap on the spot of a copy it lies in.
    e.stopPropagation();
    Part o(objRef);
    // Tested before anything changes, since startFlight counts on a free slot.
    if (checkEmpyplace() == 0) {
      // No slot to fly to: the object stays where it is, still armed.
      platform::logLine("level: inventory full; item " + std::to_string(item) + " stays in place");
      return;
    }
    playsound("itemcollect");
    o.setVisible(false);
    o.off(EventType::Click, "object_taken");
    startFlight(item, vstr, value, e.stage);
  });
}

// Locks input until landFlight unlocks it, so no click can start a second flight for the same slot
// or use the one flyer twice.
void Vgamecontainer::startFlight(int item, const std::string& vstr, std::int64_t value, platform::Point from) {
  enablefalse();
  obj1 = value + 1;
  Part flyer = gameMc.find("_tween1");
  flyer.gotoAndStop(item);
  const platform::Point at = gameMc.globalToLocal(from);
  flyer.setPosition(at.x, at.y);
  // Every flight starts at the item's full size.
  flyer.setScale(1);
  flyer.setVisible(true);
  flyer.bringToFront();
  const int k = checkEmpyplace();
  Part target = slot(k);
  // A slot's position is in its parent's coordinates, the flyer's in those of gameMc, so the
  // target is converted by way of the global ones.
  const platform::Point p = gameMc.globalToLocal(target.parent().localToGlobal({target.x(), target.y()}));
  platform::TweenSpec t;
  t.x = p.x;
  t.y = p.y;
  t.scaleX = 0.5;
  t.scaleY = 0.5;
  t.durationMs = 800;
  // A copy for the callback, so a later change to obj1 does not alter what this flight stores.
  const std::int64_t stored = obj1;
  t.onComplete = [this, k, item, vstr, stored] { landFlight(k, item, vstr, stored); };
  // Without a flyer there is nothing to animate, so the item lands at once; otherwise it would be
  // lost and the input stay locked.
  if (!flyer) {
    landFlight(k, item, vstr, stored);
    return;
  }
  clock().tween(flyer, t, gameMc);
}

// Completes the pick-up: slot, save record and view field change together, and only then is input
// unlocked.
void Vgamecontainer::landFlight(int k, int item, const std::string& vstr, std::int64_t stored) {
  placed_[k] = true;
  Part s = slot(k);
  s.gotoAndStop(item);
  s.setVisible(true);
  const std::string strName = LevelData::itemName(item);
  save_->put("inven" + std::to_string(k), platform::List{true, true, item, strName});
  setField(vstr, stored);
  s.setProp("strName", strName);
  // The flyer is hidden rather than removed, so the next flight finds it.
  gameMc.find("_tween1").setVisible(false);
  save_->put("saved", "saved");
  enabletrue();
  showViewBand();  // the last thing taken empties the close-up
}

// An item's number is also its frame in the slot clip, so the slot is found by frame. Only the
// first match is freed, and without a match nothing changes.
void Vgamecontainer::visiblefalse(int item) {
  for (int k = 1; k <= kSlots; ++k) {
    Part s = slot(k);
    if (s.currentFrame() != item) continue;
    s.setVisible(false);
    placed_[k] = false;
    rearrange();
    return;
  }
}

// Works because hiding a slot leaves its frame as it was, so the item can still be found by it.
void Vgamecontainer::visibletrue(int item) {
  for (int k = 1; k <= kSlots; ++k) {
    Part s = slot(k);
    if (s.currentFrame() != item) continue;
    s.setVisible(true);
    placed_[k] = true;
    rearrange();
    return;
  }
}

// Frees by slot number where visiblefalse goes by item. The range test also protects the index
// into placed_.
void Vgamecontainer::useSlot(int k) {
  if (k < 1 || k > kSlots) return;
  slot(k).setVisible(false);
  placed_[k] = false;
  rearrange();
}

// Copies the slots into plain states, compacts those and writes back only what differs, then saves
// all records. placed_ counts from 1, the two vectors from 0.
void Vgamecontainer::rearrange() {
  std::vector<SlotState> states(kSlots);
  std::vector<Part> parts(kSlots);
  for (int k = 1; k <= kSlots; ++k) {
    parts[k - 1] = slot(k);
    SlotState& st = states[k - 1];
    st.placed = placed_[k];
    st.frame = parts[k - 1].currentFrame();
    st.strName = parts[k - 1].prop("strName").asText();
    st.visible = parts[k - 1].visible();
  }
  const std::vector<SlotState> before = states;
  compactSlots(states, lastobj);
  for (int k = 1; k <= kSlots; ++k) {
    const SlotState& st = states[k - 1];
    const SlotState& was = before[k - 1];
    placed_[k] = st.placed;
    if (st.frame != was.frame) parts[k - 1].gotoAndStop(st.frame);
    if (st.strName != was.strName) parts[k - 1].setProp("strName", st.strName);
    if (st.visible != was.visible) parts[k - 1].setVisible(st.visible);
  }
  restore();
}

void Vgamecontainer::restore() {
  for (int k = 1; k <= kSlots; ++k) {
    const std::string key = "inven" + std::to_string(k);
    if (placed_[k]) {
      Part s = slot(k);
      // Visible is written as true even for a slot hidden at this moment, so an item saved in
      // mid-use shows again on loading.
      save_->put(key, platform::List{true, true, s.currentFrame(), s.prop("strName").asText()});
    } else {
      save_->put(key, platform::List{});
    }
  }
}

}  // namespace level_runtime
