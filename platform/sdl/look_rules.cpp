#include "platform/sdl/look_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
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

bool opaque(const FrameDrawing::Fill& f) { return !f.picture && ((f.colour >> 24) & 0xff) == 0xff; }

// A shape thin enough to read as a line, in output pixels.
bool isLine(const FrameDrawing::Fill& f) {
  if (f.picture) return false;
  const Matrix m = f.toOwn.inverted();
  const double w = f.own.width * std::hypot(m.a, m.b), h = f.own.height * std::hypot(m.c, m.d);
  const double thin = std::min(w, h), lengthwise = std::max(w, h);
  return thin > 0 && thin <= kLineWidthPx && lengthwise >= 3 * thin;
}

// Where a text's letters have ink: its box without the room the font keeps
// above capitals and below most letters, a pixel in at each side.
Rect inkBox(const FrameDrawing::Text& t) {
  const double top = 0.2 * t.px, bottom = 0.12 * t.px;
  return {t.box.x + 1, t.box.y + top, t.box.width - 2, t.box.height - top - bottom};
}

// Sample points of the box, a pixel apart.
std::vector<Point> samples(const Rect& r) {
  std::vector<Point> out;
  if (r.width <= 0 || r.height <= 0) return out;
  for (double y = r.y + 0.5; y < r.y + r.height; y += 1)
    for (double x = r.x + 0.5; x < r.x + r.width; x += 1) out.push_back({x, y});
  return out;
}

// Inside a mini-game's window (the part beside a skip_btn), where like
// tokens and like buttons are the game.
bool onABoard(const DisplayObject* o) {
  for (const DisplayObject* a = o; a; a = a->parent())
    if (a->isContainer())
      for (const auto& k : static_cast<const Container&>(*a).children())
        if (k && k->name == "skip_btn" && k->visible) return true;
  return false;
}

// Whether the part's look has writing on its frame, drawn or left out where
// a miniature is too small for it.
bool hasWriting(const DisplayObject& o) {
  const Symbol* sym = o.symbol();
  if (!sym) return false;
  if (!sym->look.label.empty()) return true;
  const auto* clip = dynamic_cast<const Clip*>(&o);
  const size_t frame = clip ? static_cast<size_t>(std::max(1, clip->currentFrame())) : 1;
  return frame <= sym->look.frameCaptions.size() && !sym->look.frameCaptions[frame - 1].empty();
}

// The sides, in pixels at 800x480, of a shape that reads as a card.
constexpr std::pair<double, double> kCardSide{20, 200};

bool cardSized(const Rect& r) {
  return r.width >= kCardSide.first && r.height >= kCardSide.first && r.width <= kCardSide.second &&
         r.height <= kCardSide.second;
}

// The least room, in pixels at 800x480, between a card and the edge of the
// panel it lies on: closer, it reads as cut off by the panel's end.
constexpr double kEdgeRoomPx = 2;

// Fewer points than this under a shape are a brush at the edge, not a cut.
constexpr size_t kCutPoints = 3;

}  // namespace

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string pathOf(const DisplayObject& o) {
  std::string p = o.debugPath();
  return p.empty() ? "(the root)" : p;
}

bool holds(const DisplayObject* outer, const DisplayObject* inner) {
  for (const DisplayObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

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
    const std::string path = pathOf(*t->owner);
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

bool saysOpen(const std::string& text) {
  const std::string t = trimmed(text);
  const std::string inside = " inside";
  return t == "Open" || t == "Opened" || t == "Empty" ||
         (t.size() > inside.size() && t.compare(t.size() - inside.size(), inside.size(), inside) == 0);
}

void shutAndOpenFaults(const std::vector<const FrameDrawing::Text*>& seen, std::vector<std::string>& faults) {
  for (const FrameDrawing::Text* shut : seen) {
    if (trimmed(shut->text) != "Tap to open" || !shut->owner->parent()) continue;
    const DisplayObject* thing = shut->owner->parent();
    for (const FrameDrawing::Text* open : seen)
      if (open != shut && saysOpen(open->text) && holds(thing, open->owner)) {
        faults.push_back("shut and open at once: " + pathOf(*thing) + " says \"Tap to open\" and \"" +
                         trimmed(open->text) + "\"");
        break;
      }
  }
}

namespace {
// A text's words as a reader compares them: lower case, without the marks
// that end or open a word.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> out;
  std::string w;
  auto flush = [&] {
    const size_t b = w.find_first_not_of(",.:;!?\"'()"), e = w.find_last_not_of(",.:;!?\"'()");
    if (b != std::string::npos) out.push_back(w.substr(b, e - b + 1));
    w.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') flush();
    else w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  flush();
  return out;
}

// Whether `part` runs, word for word, inside `whole`.
bool runsInside(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  return part.size() <= whole.size() && std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
}

// The words a cue starts with: what to do with a thing.
const std::set<std::string> kCueWords{"drop", "use", "tap", "put", "fill", "drag"};
}  // namespace

void saidTwiceFaults(const std::vector<const FrameDrawing::Text*>& seen, std::vector<std::string>& faults) {
  std::vector<std::vector<std::string>> words;
  for (const FrameDrawing::Text* t : seen) words.push_back(wordsOf(t->text));
  for (size_t i = 0; i < seen.size(); ++i)
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const FrameDrawing::Text &a = *seen[i], &b = *seen[j];
      if (a.owner == b.owner || onABoard(a.owner) || onABoard(b.owner)) continue;
      // Two things to tap may each carry the same cue under their own names.
      const DisplayObject *ta = tapOwner(a.owner), *tb = tapOwner(b.owner);
      if (ta && tb && ta != tb) continue;
      const bool aShorter = words[i].size() <= words[j].size();
      const auto& part = aShorter ? words[i] : words[j];
      if (part.size() < kSaidTwiceWords || !runsInside(part, aShorter ? words[j] : words[i])) continue;
      faults.push_back("one line said twice: " + pathOf(*a.owner) + " (\"" + trimmed(a.text) + "\") and " +
                       pathOf(*b.owner) + " (\"" + trimmed(b.text) + "\")");
    }
}

void coveredTextFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                       std::vector<std::string>& faults) {
  std::vector<bool> lines;
  lines.reserve(drawn.fills.size());
  for (const auto& f : drawn.fills) lines.push_back(isLine(f));
  auto meets = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const FrameDrawing::Text* t : seen) {
    const Rect ink = inkBox(*t);
    const std::vector<Point> points = samples(ink);
    if (points.empty()) continue;
    const std::string says = pathOf(*t->owner) + " says \"" + trimmed(t->text) + "\"";
    // What covers each point: an opaque shape drawn after the text.
    std::vector<const FrameDrawing::Fill*> over, lineNear, solidNear;
    for (size_t i = 0; i < drawn.fills.size(); ++i) {
      const auto& f = drawn.fills[i];
      if (!meets(f.box, ink)) continue;
      // The text's own shape lies under it, and hides what is under both.
      if (f.owner == t->owner) {
        if (opaque(f) && f.order < t->order) solidNear.push_back(&f);
      } else if (lines[i]) {
        lineNear.push_back(&f);
      } else if (opaque(f)) {
        (f.order > t->order ? over : solidNear).push_back(&f);
      }
    }
    std::map<const FrameDrawing::Fill*, size_t> cut;
    size_t covered = 0;
    for (const Point& p : points) {
      bool under = false;
      for (const FrameDrawing::Fill* f : over)
        if (inside(*f, p)) {
          ++cut[f];
          under = true;
        }
      if (under) ++covered;
    }
    // Wholly under a shape, the text is hidden, not cut.
    if (covered < points.size())
      for (const auto& [f, n] : cut)
        if (n >= kCutPoints) faults.push_back("a text partly covered: " + says + ", under " + pathOf(*f->owner));
    // Lines through the letters: over them, or under them and not hidden by
    // a solid shape between.
    for (const FrameDrawing::Fill* line : lineNear) {
      size_t through = 0;
      for (const Point& p : points) {
        if (!inside(*line, p)) continue;
        const bool hidden = line->order < t->order && std::any_of(solidNear.begin(), solidNear.end(), [&](const auto* f) {
          return f->order > line->order && inside(*f, p);
        });
        if (!hidden) ++through;
      }
      if (through >= kCutPoints) faults.push_back("a line through a text: " + pathOf(*line->owner) + " through " + says);
    }
    // A number of two letters or more on a round key: the nearest part
    // holding it that is drawn at all is round and takes a tap. A board's
    // tokens are held to the board's own rules.
    const FrameDrawing::Fill* round = nullptr;
    for (const DisplayObject* a = t->owner->parent(); a && !round; a = a->parent()) {
      auto f = std::find_if(drawn.fills.begin(), drawn.fills.end(), [&](const auto& x) { return x.owner == a; });
      if (f == drawn.fills.end()) continue;
      if (!f->ellipse || f->picture || !takesTap(*a)) break;
      round = &*f;
    }
    if (round && trimmed(t->text).size() > 1 && t->px < kKeyNumberPx && !onABoard(t->owner))
      faults.push_back("a key's number too small: " + says + " at " + std::to_string(t->px) + " px on " +
                       pathOf(*round->owner));
  }
}

void tapCaptionFaults(const FrameDrawing& drawn, const std::vector<const FrameDrawing::Text*>& seen,
                      std::vector<std::string>& faults) {
  // Blank cards: a shape to tap, or one of a card's size drawn with an edge,
  // with nothing drawn on it after it.
  for (const auto& f : drawn.fills) {
    const Symbol* sym = f.owner->symbol();
    if (f.picture || !sym || ((f.colour >> 24) & 0xff) == 0 || isLine(f) || onABoard(f.owner)) continue;
    const bool taps = takesTap(*f.owner) || sym->look.button;
    const bool edged = ((sym->look.line >> 24) & 0xff) == 0xff && (sym->look.line & 0xffffff) != (sym->look.fill & 0xffffff);
    if (!cardSized(f.box) || !(taps || (edged && opaque(f)))) continue;
    auto on = [&](const Rect& r, int order, const DisplayObject* owner) {
      return owner != f.owner && (holds(f.owner, owner) || (order > f.order && f.box.contains(r.centre())));
    };
    const bool holdsSomething =
        std::any_of(drawn.texts.begin(), drawn.texts.end(), [&](const auto& t) { return on(t.box, t.order, t.owner); }) ||
        std::any_of(drawn.fills.begin(), drawn.fills.end(), [&](const auto& g) { return on(g.box, g.order, g.owner); }) ||
        std::any_of(drawn.texts.begin(), drawn.texts.end(), [&](const auto& t) { return t.owner == f.owner; }) ||
        hasWriting(*f.owner);
    if (!holdsSomething) faults.push_back("a blank card: " + pathOf(*f.owner) + " shows no text, picture or part");
  }
  // One caption on two things, one of them to tap: all the texts each
  // carries, one of them a name, and the texts around it that take no tap
  // (a "Share" button on its "Twitter" card is told from one on its "Google"
  // card). A thing whose texts begin with all of another's says what that
  // one says: a floor card "Pumpkin" beside a spot "Pumpkin / Take it". A
  // named shape that takes no tap counts as a card of its own.
  struct Caption {
    const DisplayObject* owner;
    std::vector<std::string> texts;
    std::string around;
    bool named = false;
    bool taps = true;
    bool aroundKnown = false;
  };
  std::vector<Caption> captions;
  for (const FrameDrawing::Text* t : seen) {
    const DisplayObject* owner = tapOwner(t->owner);
    const bool card = !owner && t->label && t->owner->symbol() && t->owner->symbol()->look.shape != ShapeKind::None;
    if (card) owner = t->owner;
    if (!owner || onABoard(owner)) continue;
    auto at = std::find_if(captions.begin(), captions.end(), [&](const auto& c) { return c.owner == owner; });
    if (at == captions.end()) at = captions.insert(captions.end(), {owner, {}, {}, false, !card});
    at->texts.push_back(trimmed(t->text));
    at->named = at->named || t->label;
  }
  // What lies around a thing, worked out only for those whose texts match.
  auto around = [&](Caption& c) -> const std::string& {
    if (c.aroundKnown) return c.around;
    c.aroundKnown = true;
    const DisplayObject* parent = c.owner->parent();
    for (const FrameDrawing::Text* t : seen)
      if (parent && holds(parent, t->owner) && !tapOwner(t->owner) &&
          std::none_of(captions.begin(), captions.end(), [&](const Caption& o) { return o.owner == t->owner; }))
        c.around += "\n" + t->text;
    return c.around;
  };
  for (size_t i = 0; i < captions.size(); ++i)
    for (size_t j = i + 1; j < captions.size(); ++j) {
      Caption &a = captions[i], &b = captions[j];
      const Caption& shorter = a.texts.size() <= b.texts.size() ? a : b;
      const Caption& longer = &shorter == &a ? b : a;
      if (a.named && b.named && (a.taps || b.taps) &&
          std::equal(shorter.texts.begin(), shorter.texts.end(), longer.texts.begin()) && around(a) == around(b)) {
        std::string says;
        for (const auto& x : shorter.texts) says += (says.empty() ? "" : " / ") + x;
        faults.push_back("one caption on two things: " + pathOf(*a.owner) + " and " + pathOf(*b.owner) + " say \"" +
                         says + "\"");
        break;
      }
    }
}

void captionOnlyFaults(const FrameDrawing& drawn, std::vector<std::string>& faults) {
  for (const auto& f : drawn.fills) {
    const Symbol* sym = f.owner->symbol();
    if (f.picture || !sym || !opaque(f) || f.ellipse || isLine(f) || onABoard(f.owner)) continue;
    const bool edged = ((sym->look.line >> 24) & 0xff) == 0xff && (sym->look.line & 0xffffff) != (sym->look.fill & 0xffffff);
    if (!edged || f.box.width <= kCardSide.second || f.box.height <= kCardSide.second) continue;
    // Its own name says what it is: a clue paper drawn as the paper.
    if (!sym->look.label.empty()) continue;
    auto on = [&](const Rect& r, int order, const DisplayObject* owner) {
      return owner != f.owner && (holds(f.owner, owner) || (order > f.order && f.box.contains(r.centre())));
    };
    const bool shows = std::any_of(drawn.fills.begin(), drawn.fills.end(), [&](const auto& g) {
      return !isLine(g) && on(g.box, g.order, g.owner);
    });
    if (shows) continue;
    // Only cues, what to do with a thing not drawn ("Drop the Key on it"),
    // the thing named before it ("Hat: tap to open"), or lines of what was
    // found in it ("You found a Clue"): a name ("Door (shut)"), a written
    // clue or a line of what was made there shows what the box is.
    const FrameDrawing::Text* said = nullptr;
    bool onlyCues = true;
    for (const auto& t : drawn.texts)
      if (t.owner == f.owner || on(t.box, t.order, t.owner)) {
        const std::string text = trimmed(t.text);
        const size_t named = text.find(": ");
        auto cue = [](const std::string& x) {
          const auto words = wordsOf(x);
          return !words.empty() && kCueWords.count(words.front()) > 0;
        };
        onlyCues = onlyCues && (cue(text) || (named != std::string::npos && cue(text.substr(named + 2))) ||
                                text.rfind("You found ", 0) == 0);
        if (!said) said = &t;
      }
    if (said && onlyCues)
      faults.push_back("a window that shows only a caption: " + pathOf(*f.owner) + " holds \"" + trimmed(said->text) +
                       "\" and nothing drawn");
  }
}

void edgeFaults(const FrameDrawing& drawn, std::vector<std::string>& faults) {
  auto within = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  for (const auto& f : drawn.fills) {
    const Symbol* sym = f.owner->symbol();
    if (f.picture || !sym || isLine(f) || onABoard(f.owner) || !cardSized(f.box)) continue;
    if (!takesTap(*f.owner) && !sym->look.button) continue;
    // The panel it lies on: the smallest solid shape larger than a card,
    // drawn before it, that holds it whole.
    const FrameDrawing::Fill* panel = nullptr;
    for (const auto& g : drawn.fills)
      if (g.order < f.order && opaque(g) && !isLine(g) && !g.ellipse && !cardSized(g.box) && !holds(f.owner, g.owner) &&
          within(f.box, g.box) && (!panel || g.box.width * g.box.height < panel->box.width * panel->box.height))
        panel = &g;
    if (!panel) continue;
    const Rect& a = f.box;
    const Rect& p = panel->box;
    const double room = std::min({a.x - p.x, a.y - p.y, p.x + p.width - (a.x + a.width), p.y + p.height - (a.y + a.height)});
    if (room < kEdgeRoomPx)
      faults.push_back("a card on the edge of what it lies on: " + pathOf(*f.owner) + " is " +
                       std::to_string(static_cast<int>(std::lround(room))) + " px from the edge of " + pathOf(*panel->owner));
  }
}

}  // namespace platform
