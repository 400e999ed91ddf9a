#include "platform/sdl/look_rules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/display/tap.h"

namespace platform {

namespace {

double channel(std::uint32_t c, int shift) {
  const double v = ((c >> shift) & 0xff) / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(std::uint32_t c) { return 0.2126 * channel(c, 16) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 0); }

// `over` (ARGB) laid on the opaque `under`.
std::uint32_t blend(std::uint32_t under, std::uint32_t over) {
  const double a = ((over >> 24) & 0xff) / 255.0;
  std::uint32_t out = 0xff000000;
  for (int shift : {16, 8, 0}) {
    const double v = ((over >> shift) & 0xff) * a + ((under >> shift) & 0xff) * (1 - a);
    out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
  }
  return out;
}

bool inside(const FrameDrawing::Fill& f, Point p) {
  if (!f.box.contains(p)) return false;
  // In the shape's own space: a turned line fills a strip, not its bounds.
  const Point q = f.toOwn.apply(p);
  if (!f.own.contains(q)) return false;
  if (!f.ellipse) return true;
  const double rx = f.own.width / 2, ry = f.own.height / 2;
  const double dx = (q.x - f.own.x - rx) / rx, dy = (q.y - f.own.y - ry) / ry;
  return dx * dx + dy * dy <= 1;
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string hex(std::uint32_t c) {
  std::ostringstream out;
  out << '#' << std::hex;
  out.width(6);
  out.fill('0');
  out << (c & 0xffffff);
  return out.str();
}

// A control not yet live, drawn as such: a shape (no text field) at half
// its strength or less, by its own alpha or that of a part it lies in.
bool drawnDisabled(const DisplayObject* o) {
  if (dynamic_cast<const TextField*>(o)) return false;
  double alpha = 1;
  for (const DisplayObject* a = o; a; a = a->parent()) alpha *= a->transform.alpha;
  return alpha <= kDisabledAlpha;
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool readsAsAction(const std::string& text) {
  static const char* const verbs[] = {"Take", "Tap", "Press", "Open", "Use", "Pick", "Push", "Pull", "Turn"};
  std::istringstream words(trimmed(text));
  std::string first, w;
  words >> first;
  int count = first.empty() ? 0 : 1;
  while (words >> w) ++count;
  if (count == 0 || count > 4) return false;
  return std::any_of(std::begin(verbs), std::end(verbs), [&](const char* v) { return first == v; });
}

std::optional<std::uint32_t> colourBehind(const FrameDrawing& drawn, const FrameDrawing::Text& text) {
  const Point mid = text.box.centre();
  std::uint32_t colour = 0xffffffff;  // what the renderer clears to
  bool known = true;
  for (const auto& f : drawn.fills) {
    if (f.order >= text.order || !inside(f, mid)) continue;
    if (f.picture) {
      known = false;
      continue;
    }
    if (((f.colour >> 24) & 0xff) == 0xff) known = true;
    colour = blend(colour, f.colour);
  }
  if (!known) return std::nullopt;
  return colour;
}

void readingFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                   std::vector<std::string>& faults) {
  for (const FrameDrawing::Text* t : seen) {
    const std::string text = trimmed(t->text);
    const std::string path = t->owner->debugPath().empty() ? "(the root)" : t->owner->debugPath();
    // A control drawn disabled says it takes no tap yet; its faded letters
    // are meant so.
    if (drawnDisabled(t->owner) && !tapOwner(t->owner)) continue;
    // A tag is a shape's own writing; a text field is a heading or a line
    // to read.
    if (readsAsAction(text) && !dynamic_cast<const TextField*>(t->owner) && !tapOwner(t->owner))
      faults.push_back("an action that takes no tap: " + path + " says \"" + text + "\"");
    const auto behind = colourBehind(drawn, *t);
    if (!behind || ((t->colour >> 24) & 0xff) == 0) continue;
    const std::uint32_t letters = blend(*behind, t->colour);
    const double ratio = contrastRatio(letters, *behind);
    if (ratio < kLeastContrast) {
      std::ostringstream r;
      r.precision(2);
      r << std::fixed << ratio;
      faults.push_back("a text too faint on what lies behind it: " + path + " says \"" + text + "\", " + hex(letters) +
                       " on " + hex(*behind) + " (" + r.str() + ":1)");
    }
  }
}

}  // namespace platform
