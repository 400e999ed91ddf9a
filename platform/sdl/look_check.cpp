#include "platform/sdl/look_check.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "platform/display/number_runs.h"
#include "platform/display/tap.h"
#include "platform/sdl/board_look_check.h"
#include "platform/sdl/look_rules.h"
#include "platform/sdl/renderer.h"

namespace platform {

namespace {

// Boxes that only touch, or share less than this in either direction, are
// apart: rounding puts neighbours a hair into each other.
constexpr double kSliver = 0.5;

bool overlap(const Rect& a, const Rect& b) {
  const double w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > kSliver && h > kSliver;
}

// Whether the shapes drawn after `order` hide all of the box: every cell of
// the grid their edges cut the box into lies under one of them.
bool hiddenBy(const Rect& box, int order, const std::vector<FrameDrawing::Cover>& covers) {
  std::vector<const FrameDrawing::Cover*> later;
  std::vector<double> xs{box.x, box.x + box.width}, ys{box.y, box.y + box.height};
  for (const auto& c : covers) {
    if (c.order <= order || !overlap(c.box, box)) continue;
    later.push_back(&c);
    for (double x : {c.box.x, c.box.x + c.box.width})
      if (x > box.x && x < box.x + box.width) xs.push_back(x);
    for (double y : {c.box.y, c.box.y + c.box.height})
      if (y > box.y && y < box.y + box.height) ys.push_back(y);
  }
  if (later.empty()) return false;
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      const Point mid{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
      if (std::none_of(later.begin(), later.end(), [&](const FrameDrawing::Cover* c) { return c->box.contains(mid); }))
        return false;
    }
  return true;
}

struct Tappable {
  const DisplayObject* part;
  Rect box;
};

void collect(const Stage& stage, const DisplayObject& o, std::vector<Tappable>& taps,
             std::set<const SymbolLibrary*>& libraries, std::set<std::string>& names, int depth) {
  if (depth > 256) return;
  if (o.library()) libraries.insert(o.library());
  if (!o.name.empty()) names.insert(o.name);
  if (o.visible && takesTap(o) && o.visibleOnStage() && o.worldAlpha() > 0) {
    const Rect box = o.boundsIn(nullptr);
    if (!box.empty()) {
      // Within reach: a tap at its centre lands on it, or on another thing
      // to tap lying over it (which is the fault to report).
      HitResult hit = stage.hitTest(box.centre());
      if (!hit.blocked() && (holds(&o, hit.target.raw()) || tapOwner(hit.target.raw()))) taps.push_back({&o, box});
    }
  }
  if (o.isContainer())
    for (const auto& kid : static_cast<const Container&>(o).children())
      if (kid) collect(stage, *kid, taps, libraries, names, depth + 1);
}

// A board window's hint (a hint_btn beside a skip_btn) on its frame 2 must
// show a picture: some part inside it drawn, beyond its own caption.
void boardHintFaults(const DisplayObject& o, const FrameDrawing& drawn, std::vector<std::string>& faults, int depth) {
  if (depth > 256 || !o.isContainer()) return;
  const auto& kids = static_cast<const Container&>(o).children();
  auto shown = [](const DisplayObject& k) { return k.visible && k.visibleOnStage() && k.worldAlpha() > 0; };
  const bool board = std::any_of(kids.begin(), kids.end(), [&](const auto& k) { return k && k->name == "skip_btn" && shown(*k); });
  for (const auto& kid : kids) {
    if (!kid) continue;
    const auto* clip = dynamic_cast<const Clip*>(kid.get());
    if (board && clip && kid->name == "hint_btn" && shown(*kid) && clip->currentFrame() == 2) {
      const bool pictured = std::any_of(drawn.reached.begin(), drawn.reached.end(), [&](const auto& r) {
        const DisplayObject* part = r.first;
        if (part == kid.get() || !holds(kid.get(), part)) return false;
        if (dynamic_cast<const TextField*>(part)) return true;
        const Symbol* sym = part->symbol();
        return sym && (sym->look.shape != ShapeKind::None || !sym->look.picture.empty() || !sym->look.label.empty());
      });
      if (!pictured) faults.push_back("a board's hint shows no picture: " + pathOf(*kid) + " on its frame 2");
    }
    boardHintFaults(*kid, drawn, faults, depth + 1);
  }
}

}  // namespace

bool KnownFaults::has(const std::string& fault) const {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    if (!l.empty() && l.back() == '*') return fault.compare(0, l.size() - 1, l, 0, l.size() - 1) == 0;
    return fault == l;
  });
}

std::optional<KnownFaults> KnownFaults::read(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  KnownFaults known;
  for (std::string line; std::getline(in, line);) {
    line = trimmed(line);
    if (!line.empty() && line[0] != '#') known.lines.push_back(line);
  }
  return known;
}

bool breaksAWord(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The line starts at the first place past spaces and newlines that
    // holds it; past the first line there must be at least one of them.
    size_t pos = at;
    while (text.compare(pos, lines[i].size(), lines[i]) != 0 || (i > 0 && pos == at)) {
      if (pos >= text.size() || (text[pos] != ' ' && text[pos] != '\n')) return true;
      ++pos;
    }
    at = pos + lines[i].size();
  }
  return false;
}

bool breaksACode(const std::string& text, const std::vector<std::string>& lines,
                 const std::function<double(const std::string&)>& width) {
  double widest = 0;
  for (const auto& l : lines) widest = std::max(widest, width(l));
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t pos = text.find(lines[i], at);
    if (pos == std::string::npos) return false;
    if (i > 0 && !lines[i - 1].empty() && text.find('\n', at) >= pos) {
      // The codes of the break's paragraph, found from its start as the
      // lines find them: does one span the break and fit?
      const size_t nl = text.rfind('\n', at - 1);
      const size_t stop = std::min(text.find('\n', pos), text.size());
      size_t word = nl == std::string::npos ? 0 : nl + 1;
      while ((word = text.find_first_not_of(' ', word)) < at) {
        const size_t wordEnd = std::min(text.find(' ', word), stop);
        const size_t end = wholeEnd(text, word, wordEnd, stop);
        if (end > pos && end > wordEnd && width(text.substr(word, end - word)) <= widest) return true;
        word = end;
      }
    }
    at = pos + lines[i].size();
  }
  return false;
}

std::vector<std::string> checkLook(const Stage& stage, FontCache& fonts, const LookRules& rules) {
  std::vector<std::string> faults;
  if (!fonts.usable()) return {"no font to lay out the texts with"};
  const DisplayObject& root = *stage.root().raw();
  std::vector<Tappable> taps;
  std::set<const SymbolLibrary*> libraries;
  std::set<std::string> names;
  collect(stage, root, taps, libraries, names, 0);
  for (const SymbolLibrary* lib : libraries)
    for (const auto& [cls, sym] : lib->symbols()) {
      names.insert(cls);
      for (const Placement& p : sym.placements)
        if (!p.name.empty()) names.insert(p.name);
    }

  // Laid out as on an 800x480 screen, where the smallest size is set.
  FrameDrawing drawn = describeTree(root, stage.width(), stage.height(), 800, 480, fonts);
  const int smallest = static_cast<int>(std::lround(kSmallestText * 480 / stage.height()));
  boardHintFaults(root, drawn, faults, 0);
  boardLookFaults(root, faults);

  // A thing to tap that opaque shapes drawn after it hide entirely is not
  // seen. The faces of things to tap do not hide one another, so one over
  // another is reported; a picture a button holds does, as a panel would
  // (a hint card that covers a board until it is tapped away).
  std::vector<FrameDrawing::Cover> hiders;
  for (const auto& c : drawn.covers)
    if (!takesTap(*c.owner)) hiders.push_back(c);
  taps.erase(std::remove_if(taps.begin(), taps.end(),
                            [&](const Tappable& t) {
                              auto at = drawn.reached.find(t.part);
                              if (at == drawn.reached.end()) return true;
                              std::vector<FrameDrawing::Cover> others;
                              for (const auto& c : hiders)
                                if (!holds(t.part, c.owner)) others.push_back(c);
                              return hiddenBy(t.box, at->second, others);
                            }),
             taps.end());
  for (size_t i = 0; i < taps.size(); ++i)
    for (size_t j = i + 1; j < taps.size(); ++j) {
      const Tappable &a = taps[i], &b = taps[j];
      if (holds(a.part, b.part) || holds(b.part, a.part) || !overlap(a.box, b.box)) continue;
      faults.push_back("tappable parts overlap: " + pathOf(*a.part) + " and " + pathOf(*b.part));
    }

  std::vector<const FrameDrawing::Text*> seen;
  for (const auto& t : drawn.texts)
    if (!hiddenBy(t.box, t.order, drawn.covers)) seen.push_back(&t);
  for (size_t i = 0; i < seen.size(); ++i) {
    const auto& a = *seen[i];
    const std::string text = trimmed(a.text);
    bool named = names.count(text) > 0;
    if (const Symbol* sym = a.owner->symbol(); !named && sym)
      named = std::any_of(sym->labels.begin(), sym->labels.end(), [&](const FrameLabel& l) { return l.name == text; });
    if (named) faults.push_back("a caption shows a name: " + pathOf(*a.owner) + " says \"" + text + "\"");
    if (rules.text) {
      const std::string says = pathOf(*a.owner) + " says \"" + text + "\"";
      if (a.px < smallest) faults.push_back("a text below " + std::to_string(smallest) + " px: " + says + " at " + std::to_string(a.px) + " px");
      if (a.outside) faults.push_back("a text outside its shape: " + says);
      auto setAs = [&] {
        std::string set;
        for (const auto& l : a.lines) set += (set.empty() ? "" : "/") + l;
        return " set as \"" + set + "\"";
      };
      if (breaksAWord(a.text, a.lines)) faults.push_back("a word broken inside: " + says + setAs());
      else if (breaksACode(a.text, a.lines, [&](const std::string& s) { return fonts.measure(s, a.px, 0).w; }))
        faults.push_back("a code broken across lines: " + says + setAs());
    }
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const auto& b = *seen[j];
      if (a.owner == b.owner || !overlap(a.box, b.box)) continue;
      faults.push_back("texts overlap: " + pathOf(*a.owner) + " (\"" + trimmed(a.text) + "\") and " +
                       pathOf(*b.owner) + " (\"" + trimmed(b.text) + "\")");
    }
  }
  // A window of another shape stretches the stage more on one axis than
  // the other: a text that fits at 800x480 may be cut there.
  if (rules.text)
    for (const auto& [w, h] : kOtherWindows) {
      const FrameDrawing other = describeTree(root, stage.width(), stage.height(), w, h, fonts);
      for (const auto& t : other.texts) {
        if (!t.outside || hiddenBy(t.box, t.order, other.covers)) continue;
        const bool cutAnyway = std::any_of(seen.begin(), seen.end(), [&](const FrameDrawing::Text* a) {
          return a->owner == t.owner && a->text == t.text && a->outside;
        });
        if (!cutAnyway)
          faults.push_back("a text cut at " + std::to_string(w) + "x" + std::to_string(h) + ": " + pathOf(*t.owner) +
                           " says \"" + trimmed(t.text) + "\"");
      }
    }
  if (rules.text) {
    readingFaults(drawn, seen, faults);
    coveredTextFaults(drawn, seen, faults);
    shutAndOpenFaults(seen, faults);
    saidTwiceFaults(seen, faults);
  }
  tapCaptionFaults(drawn, seen, faults);
  edgeFaults(drawn, faults);
  captionOnlyFaults(drawn, faults);
  return faults;
}

}  // namespace platform
