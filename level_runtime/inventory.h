#pragma once
// The inventory's compaction on plain slot states, so it can be tested and
// measured apart from the clips.
#include <string>
#include <vector>

#include "platform/core/value.h"

namespace level_runtime {

struct SlotState {
  bool placed = false;
  int frame = 1;
  std::string strName;
  bool visible = false;
};

// Slot `inven<K>` as its save record `[placed, visible, frame, strName]`
// holds it; anything else is an empty slot, and a frame number no frame can
// have shows frame 1 (logged).
SlotState savedSlot(const std::string& key, const platform::Value* rec);
// Whether savedSlot can take the record whole: `[]` for an empty slot, or
// the four values of their kinds with a frame a slot can show. What it
// cannot take is logged.
bool usableSlotRecord(const std::string& key, const platform::Value& rec);

// One pass from slot 1 (slots[0] is slot 1): the items behind a free slot move
// one slot towards slot 1; a hidden item stays hidden, and `lastobj` follows
// it when it is the slot `lastobj` names.
void compactSlots(std::vector<SlotState>& slots, std::string& lastobj);

}  // namespace level_runtime
