/*
 * Finds which part a tap belongs to by climbing from the touched part to the nearest one that
 * qualifies. A part that merely listens must first have the tree below it searched for a better
 * candidate.
 */
#include "platform/display/tap.h"

namespace platform {

namespace {

bool marked(const DisplayObject& o) {
  if (o.buttonMode) return true;
  const Symbol* s = o.symbol();
  return s && s->look.button;
}

bool listens(const DisplayObject& o) { return o.listeners.any(EventType::Press) || o.listeners.any(EventType::Click); }

// Deep trees are art faults; past this the search gives up and says no.
constexpr int kMaxDepth = 256;

// Looks only at what lies below the part, not at the part itself, and stops at the first find.
bool tapInside(const DisplayObject& o, int depth) {
  if (!o.isContainer() || depth > kMaxDepth) return false;
  for (const auto& kid : static_cast<const Container&>(o).children())
    if (kid && (marked(*kid) || listens(*kid) || tapInside(*kid, depth + 1))) return true;
  return false;
}

}  // namespace

bool takesTap(const DisplayObject& part) { return marked(part) || (listens(part) && !tapInside(part, 0)); }

const DisplayObject* tapOwner(const DisplayObject* target) {
  for (const DisplayObject* o = target; o; o = o->parent())
    if (takesTap(*o)) return o;
  return nullptr;
}

}  // namespace platform
