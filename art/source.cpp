/*
 * Compiles a JSON description of symbols, with the files beside it, into the contents of a
 * package. Symbols are built on demand and depth first: building one builds the symbols its parts
 * use, so every part has a size before the layout looks for room. Finished symbols collect in one
 * map that later lookups share, and a set of those still under way catches cycles. The first error
 * ends a compile by an exception, which the public entry points turn into text in their result.
 * Asking only for a placement runs the same build steps and copies the positions out on the way.
 */
#include "art/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "art/languages.h"
#include "art/layout.h"
#include "art/placeholder_sound.h"
#include "art/source_internal.h"
#include "art/text_measure.h"

namespace art {

namespace {

using platform::Bytes;
using platform::Rect;
using platform::Symbol;

// The box of a symbol that has neither a size nor parts, so that it still takes room in a layout.
constexpr double kLeafWidth = 80, kLeafHeight = 40;
constexpr std::size_t kMaxName = 256;

// The whole text must be a number: "12" gives 12, while "12a", "" and a number too large for int
// give nothing. Callers rely on this to tell frame numbers from labels.
std::optional<int> asInt(std::string_view s) {
  int n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// A pleasant, stable colour per name, so placeholders are told apart at a glance.
std::uint32_t colourFromName(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // The hue counts sixths of the colour wheel, from 0 to just under 6, so its whole part picks one
  // of the six cases below.
  double hue = (h % 360) / 60.0, s = 0.45, v = 0.88;
  // Standard HSV to RGB: c is the strongest channel, x the middle one, and m is added to all
  // three. With these values c is 0.396 and m is 0.484, so each channel ends between 123 and 224
  // and no placeholder is near black or white.
  double c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  auto to8 = [&](double u) { return static_cast<std::uint32_t>(std::lround((u + m) * 255)); };
  return 0xff000000u | to8(r) << 16 | to8(g) << 8 | to8(b);
}

// One compile of one source. It keeps references to the document and the files, so both must
// outlive it, and run() moves the symbols out of built_, so an object serves for one run.
// References to Built are handed around freely while more symbols are added; that works because
// std::map never moves its elements, and a container that does would leave them dangling.
class Compiler {
 public:
  Compiler(const Json& doc, const SourceFiles& files) : doc_(doc), files_(files) {}

  // Places one symbol's parts as compiling it would, for a caller that
  // writes the source: `more` holds symbols not yet among `symbols`.
  Placement placeOnly(const Json& symbols, const Json& more, const Rect& stage, const std::string& cls) {
    Placement out;
    symbolsSrc_ = &symbols;
    moreSrc_ = more.is_object() ? &more : nullptr;
    stage_ = stage;
    // With these two set, keepPlacement copies the answer out when the build reaches this class,
    // and build leaves pictures alone, since a placement has no files to find them in.
    placing_ = cls;
    placed_ = &out;
    try {
      if (!symbolsSrc_->is_object()) fail("symbols: expected an object of class name -> symbol");
      byClass(cls);
    } catch (const std::exception& e) {
      // Positions copied out before the error stay in the result, so a caller may get parts,
      // noRoom and an error together.
      out.error = e.what();
    }
    return out;
  }

  PackageContents run(std::vector<std::string>& warnings) {
    if (!doc_.is_object()) fail("package.json: expected an object");
    PackageContents out;
    out.manifest.name = str(doc_, "name", "package", "");
    // The frame rate and the stage are read before any symbol is built: build takes the one as the
    // default for symbols without their own, and place uses the other as the room for symbols
    // without a size.
    frameRate_ = num(doc_, "frameRate", "package", 24);
    if (frameRate_ <= 0 || frameRate_ > 1000) fail("package.frameRate: out of range");
    if (auto st = doc_.find("stage"); st != doc_.end()) stage_ = sizeBox(*st, "package.stage");
    out.manifest.frameRate = frameRate_;
    out.manifest.root = str(doc_, "root", "package", "");

    // Static because symbolsSrc_ keeps a pointer to it after this block of code.
    static const Json noSymbols = Json::object();
    auto syms = doc_.find("symbols");
    symbolsSrc_ = syms == doc_.end() ? &noSymbols : &*syms;
    if (!symbolsSrc_->is_object()) fail("package.symbols: expected an object of class name -> symbol");
    // A class already built as a part of an earlier one comes straight back from built_, so the
    // order of the classes in the source does not matter.
    for (auto& [cls, src] : symbolsSrc_->items()) byClass(cls);
    if (!out.manifest.root.empty() && !built_.count(out.manifest.root))
      fail("package.root: no symbol " + out.manifest.root);
    // This takes in the inline and bar fill symbols as well as the classes of the source, in name
    // order. The symbols in built_ are empty shells afterwards, so nothing below may look at them.
    for (auto& [cls, b] : built_) out.manifest.symbols.push_back(std::move(b.symbol));

    // Resources: every file under pictures/ and sounds/, then placeholders.
    for (const auto& [path, data] : files_) {
      // Only paths of the form folder/stem.ext count: "pictures/card.png" splits into pictures,
      // card and .png. A file at the top level, one in a deeper folder or one without a dot in its
      // name is passed over without an error.
      auto slash = path.find('/'), dot = path.rfind('.');
      if (slash == std::string::npos || dot == std::string::npos || dot < slash || path.find('/', slash + 1) != std::string::npos)
        continue;
      std::string folder = path.substr(0, slash), stem = path.substr(slash + 1, dot - slash - 1), ext = path.substr(dot);
      // A picture that a symbol already named is offered again here; addPicture accepts the same
      // path twice.
      if (folder == "pictures" && ext == ".png") addPicture(stem, data, path);
      if (folder == "sounds" && (ext == ".wav" || ext == ".ogg")) {
        if (!isPlainName(stem, kMaxName)) fail(path + ": the file name is not a plain name");
        // The set holds names without extensions, so a .wav and an .ogg of one name clash.
        if (!soundNames_.insert(stem).second) fail("sound " + stem + " is given twice");
        out.sounds.push_back({stem, ext, data});
      }
    }
    // The level sounds are only the default. A "sounds" array in the source replaces the list as a
    // whole, so an empty array asks for no placeholders at all.
    std::vector<std::string> wanted = levelSounds();
    if (auto s = doc_.find("sounds"); s != doc_.end()) {
      if (!s->is_array()) fail("package.sounds: expected an array of class names");
      wanted.clear();
      for (const auto& n : *s) {
        if (!n.is_string() || !isPlainName(n.get<std::string>(), kMaxName)) fail("package.sounds: expected plain names");
        wanted.push_back(n.get<std::string>());
      }
    }
    // The insert fails for a name that a file has already supplied or that the list repeats, so
    // placeholders only fill gaps.
    for (const auto& name : wanted)
      if (soundNames_.insert(name).second) out.sounds.push_back({name, ".wav", placeholderSound(name, name == "soundBg" ? 1000 : 300)});
    for (auto& [name, r] : pictures_) out.pictures.push_back(std::move(r));
    warnings = std::move(warnings_);
    return out;
  }

 private:
  const Json& doc_;
  const SourceFiles& files_;
  const Json* symbolsSrc_ = nullptr;
  const Json* moreSrc_ = nullptr;
  std::string placing_;          // the class whose placement is wanted
  Placement* placed_ = nullptr;  // where it goes
  double frameRate_ = 24;
  Rect stage_{0, 0, 800, 480};
  // Finished symbols by class name, each with the extent its parents lay it out by. Inline parts
  // and bar fills are here too.
  std::map<std::string, Built> built_;
  // The classes on the current chain of build calls. Meeting one of them again means that a symbol
  // contains itself, which would otherwise recurse without end.
  std::set<std::string> inProgress_;
  std::map<std::string, Resource> pictures_;
  // The path each picture name came from, to tell the same file used twice from two files with one
  // name.
  std::map<std::string, std::string> pictureFrom_;
  std::set<std::string> soundNames_;
  std::vector<std::string> warnings_;

  void addPicture(const std::string& stem, const Bytes& data, const std::string& path) {
    if (!isPlainName(stem, kMaxName)) fail(path + ": the file name is not a plain name");
    auto [it, fresh] = pictureFrom_.emplace(stem, path);
    if (!fresh) {
      if (it->second != path) fail("pictures " + it->second + " and " + path + " have the same name " + stem);
      return;
    }
    pictures_[stem] = {stem, ".png", data};
  }

  // Looks among the finished symbols first, then in `more`, then in the main symbols, so a class
  // present in both sources is taken from `more`. Anything not built yet is built here, which is
  // how one build call leads to the next.
  const Built& byClass(const std::string& cls) {
    if (auto it = built_.find(cls); it != built_.end()) return it->second;
    if (moreSrc_)
      if (auto src = moreSrc_->find(cls); src != moreSrc_->end()) return build(cls, *src, cls);
    auto src = symbolsSrc_->find(cls);
    if (src == symbolsSrc_->end()) fail("unknown symbol " + cls);
    return build(cls, *src, cls);
  }

  // Counts classes that are in the source but not built yet, so that a name made up for an inline
  // part cannot take one that a later class needs.
  bool defined(const std::string& cls) const {
    return built_.count(cls) || symbolsSrc_->contains(cls) || (moreSrc_ && moreSrc_->contains(cls));
  }

  // The placement call's answer, taken from the very steps compiling runs.
  void keepPlacement(const std::string& cls, const std::vector<LayoutItem>& items, const std::vector<std::string>& noRoom) {
    // place calls this twice for a class: right after the layout, so that the answer survives a
    // failure for lack of room or a later error, and again once overlays and lines have their
    // final positions.
    if (!placed_ || cls != placing_) return;
    placed_->parts = items;
    placed_->noRoom = noRoom;
  }

  std::vector<platform::FrameLabel> labelsOf(const Json& src, const std::string& where) {
    std::vector<platform::FrameLabel> out;
    auto it = src.find("labels");
    if (it == src.end()) return out;
    if (!it->is_array()) fail(where + ".labels: expected an array");
    // The frame a label gets when it gives none: one past the label before it. For example "idle",
    // {"name": "win", "frame": 5}, "lose" land on frames 1, 5 and 6. There is no upper check here,
    // because build lengthens the symbol to reach its labels.
    int next = 1;
    for (const auto& l : *it) {
      platform::FrameLabel fl;
      if (l.is_string()) {
        fl = {next, l.get<std::string>()};
      } else if (l.is_object()) {
        fl.name = str(l, "name", where + ".labels", "");
        fl.frame = integer(member(l, "frame", where, Json(next)), where + ".labels." + fl.name + ".frame");
      } else {
        fail(where + ".labels: expected names or {name, frame}");
      }
      if (!isPlainName(fl.name, kMaxName)) fail(where + ".labels: bad label name \"" + fl.name + "\"");
      if (fl.frame < 1) fail(where + ".labels: label " + fl.name + " before frame 1");
      next = fl.frame + 1;
      out.push_back(std::move(fl));
    }
    return out;
  }

  // Raises `most` to the highest frame number an "on" value mentions, so that a symbol need not
  // state its length: 7 gives 7, [2, 9] gives 9 and "win..12" gives 12. Labels add nothing here,
  // as their own frames are counted separately. The clamp keeps a huge number within int, and
  // build then refuses it by its frame limit.
  static void numbersIn(const Json& on, int& most) {
    if (on.is_number_integer()) most = std::max(most, static_cast<int>(std::clamp<long long>(on.get<long long>(), 0, 1 << 20)));
    else if (on.is_array())
      for (const auto& e : on) numbersIn(e, most);
    else if (on.is_string()) {
      std::string s = on.get<std::string>();
      auto dots = s.find("..");
      for (const std::string& piece : {s.substr(0, dots), dots == std::string::npos ? std::string() : s.substr(dots + 2)})
        if (auto n = asInt(piece)) most = std::max(most, std::clamp(*n, 0, 1 << 20));
    }
  }

  // A label's frames: from its frame to the one before the next label's.
  static std::pair<int, int> labelSpan(const Symbol& s, const std::string& label, const std::string& where) {
    // Zero is the answer for a label that is not there, as frames count from 1.
    int f = s.frameOfLabel(label);
    if (!f) fail(where + ": no frame labelled \"" + label + "\"");
    int end = s.frameCount;
    // All labels are scanned, so they may stand in any order. With labels at 1, 5 and 9 in 12
    // frames, the one at 5 covers 5..8 and the one at 9 covers 9..12.
    for (const auto& l : s.labels)
      if (l.frame > f) end = std::min(end, l.frame - 1);
    return {f, end};
  }

  // Turns an "on" value into a first and last frame, both inclusive; without one the part shows on
  // every frame. It reads the labels and the frame count of `s`, so build must have settled both
  // before it calls this.
  static std::pair<int, int> spanOf(const Symbol& s, const Json* on, const std::string& where) {
    std::pair<int, int> span{1, s.frameCount};
    if (!on) return span;
    if (on->is_number_integer()) span = {integer(*on, where), integer(*on, where)};
    else if (on->is_array() && on->size() == 2) span = {integer((*on)[0], where), integer((*on)[1], where)};
    else if (on->is_string()) {
      std::string t = on->get<std::string>();
      auto dots = t.find("..");
      auto endOf = [&](const std::string& piece, bool start) {
        // A number wins over a label, so a label named "3" cannot be reached by name. For a label,
        // the left end of a range takes its first frame and the right end its last: "idle..win"
        // runs from the start of idle to the end of win.
        if (auto n = asInt(piece)) return *n;
        auto sp = labelSpan(s, piece, where);
        return start ? sp.first : sp.second;
      };
      if (dots == std::string::npos) {
        if (auto n = asInt(t)) span = {*n, *n};
        else span = labelSpan(s, t, where);
      } else {
        std::string a = t.substr(0, dots), b = t.substr(dots + 2);
        // An end left out reaches to the edge of the symbol: "..5" is 1..5, and "5.." in 12 frames
        // is 5..12.
        span = {a.empty() ? 1 : endOf(a, true), b.empty() ? s.frameCount : endOf(b, false)};
      }
    } else {
      fail(where + ".on: expected a frame, [first, last], a label or \"A..B\"");
    }
    if (span.first < 1 || span.second > s.frameCount || span.first > span.second)
      fail(where + ": frames " + std::to_string(span.first) + ".." + std::to_string(span.second) + " are outside 1.." +
           std::to_string(s.frameCount));
    return span;
  }

  // A part with "over", set aside until its target has a place. The index is good for both the
  // items and the placements of the symbol, which grow in step.
  struct OverSpec {
    size_t index;
    std::string target;
    platform::Point offset;
    double pad = 0;
    // Set whenever "pad" is given, even as 0, which scales the part to exactly the target's box.
    bool sized = false;
    std::vector<platform::Point> choices;  // `at` as a list: offsets tried in order
  };

  struct Hung {
    size_t index;
    std::string target;
    bool beside;  // right of it rather than under it
  };

  // A part laid centred over another part of the same symbol (offset by its
  // `at`); with `pad`, scaled to cover that part and pad pixels around it.
  // With a list of offsets, the clearest of them: the things a player sees
  // there are the laid-out parts that are not overlays, the parts placed
  // this way before it (`chosen`) and the edge of the symbol's `size`; then
  // the lines.
  void layOver(const OverSpec& o, std::vector<LayoutItem>& items, Symbol& s, const std::string& where,
               std::vector<bool>& chosen, const std::optional<Rect>& size, const std::vector<LayoutLine>& lines) {
    const std::string pw = where + " part " + items[o.index].name;
    const size_t targetIndex = partIndex(items, o.target, pw);
    const Rect target = placedBox(items[targetIndex]);
    LayoutItem& item = items[o.index];
    auto& t = s.placements[o.index].transform;
    if (o.sized) {
      // The scale is worked out from the child's own unscaled extent and replaces any "scale" the
      // part gave. A 55 x 35 child over a 100 x 60 target with pad 5 must cover 110 x 70, so both
      // factors are 2.
      const Rect own = built_.at(s.placements[o.index].symbol).extent;
      if (own.empty()) fail(pw + ".pad: the part has no size to scale");
      t.scaleX = (target.width + 2 * o.pad) / own.width;
      t.scaleY = (target.height + 2 * o.pad) / own.height;
      // The extent must follow the new scale before it is used for centring below. It is taken
      // without a position, because `at` is added separately.
      item.extent = platform::Matrix::fromParts(0, 0, t.scaleX, t.scaleY, t.rotation).applyBounds(own);
    }
    const platform::Point c = centreOf(target), e = centreOf(item.extent);
    // `at` is where the part's origin goes, not its centre, so the centre of its extent is taken
    // off: a target centred on 200,100 and an extent centred on 40,20 give 160,80 before the
    // offset.
    item.at = {c.x - e.x + o.offset.x, c.y - e.y + o.offset.y};
    if (o.choices.empty()) return;
    std::vector<platform::Point> places;
    for (const platform::Point& d : o.choices) places.push_back({c.x - e.x + d.x, c.y - e.y + d.y});
    std::vector<bool> counts(items.size());
    // The part itself and its target are left out, since covering the target is the point. Of the
    // overlays only those that already chose from a list count; others, such as lines or parts
    // with one fixed offset, do not.
    for (size_t k = 0; k < items.size(); ++k) counts[k] = k != o.index && k != targetIndex && (!items[k].overlay || chosen[k]);
    item.at = clearestPlace(item, places, items, counts, size, lines);
    chosen[o.index] = true;
  }

  // The named parts of the symbol a "layoutOf" copies: each one's box in
  // that symbol and the shape it is drawn as.
  struct Namesake {
    Rect box;
    platform::ShapeKind shape = platform::ShapeKind::None;
  };
  std::map<std::string, Namesake> namesakesOf(const Json& of, const std::string& w) {
    if (!of.is_object() || !of.contains("symbol") || !of["symbol"].is_string())
      fail(w + ": expected {\"symbol\": class, \"fit\": [w, h]}");
    const std::string cls = of["symbol"].get<std::string>();
    // A symbol under way has no final positions to copy, and asking byClass for it would start its
    // build again.
    if (inProgress_.count(cls)) fail(w + ": " + cls + " is still being built");
    const Built& other = byClass(cls);
    std::map<std::string, Namesake> out;
    for (const auto& pl : other.symbol.placements) {
      // When several placements share a name, as one part may have on different frames, the first
      // gives the box.
      if (pl.name.empty() || out.count(pl.name)) continue;
      auto child = built_.find(pl.symbol);
      if (child == built_.end()) continue;
      const auto& t = pl.transform;
      // The child's extent carried through its placement, so the box is in the coordinates of the
      // copied symbol, scale and rotation included.
      out[pl.name] = {platform::Matrix::fromParts(t.x, t.y, t.scaleX, t.scaleY, t.rotation).applyBounds(child->second.extent),
                      child->second.symbol.look.shape};
    }
    return out;
  }

  // "layoutOf": {"symbol": S, "fit": [w, h], "at": [x, y], "margin": m,
  // "anchor": "right", "sizes": true}: parts with no `at` take the places
  // of S's parts of the same name, shrunk together (never grown) to fit
  // w x h, their top left (with "anchor": "right", their top right) at
  // `at`, or with no `at` just where S has them; with "sizes" each also
  // takes its namesake's size, and its shape unless it names one. A copy
  // of a board, small or in place. The parts it places are fixed for the
  // layout of the rest. Returns the margin the symbol's own shape keeps
  // around its parts.
  double layOutAs(const Json& of, const std::string& where, std::vector<LayoutItem>& items) {
    const std::string w = where + ".layoutOf";
    std::map<std::string, Rect> boxes;
    for (const auto& [name, n] : namesakesOf(of, w)) boxes[name] = n.box;
    Rect span;
    // Only boxes that a part here will really take are joined, so parts of the other symbol
    // without a namesake here neither shrink the copy nor shift it.
    for (const auto& item : items)
      if (!item.fixed && boxes.count(item.name)) span = span.united(boxes[item.name]);
    // By default the corner of the joined boxes maps onto itself, which at scale 1 leaves the
    // parts where the other symbol has them.
    platform::Point at{span.x, span.y};
    if (auto a = of.find("at"); a != of.end()) {
      if (!a->is_array() || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number()) fail(w + ".at: expected [x, y]");
      at = {(*a)[0].get<double>(), (*a)[1].get<double>()};
    }
    const double margin = num(of, "margin", w, 0);
    if (span.empty()) return margin;
    double scale = 1;
    if (auto fit = of.find("fit"); fit != of.end()) {
      const Rect box = sizeBox(*fit, w + ".fit");
      // The tighter side decides, and 1 is the ceiling: a span of 400 x 300 fitted into 200 x 200
      // gives 0.5, and into 800 x 600 gives 1.
      scale = std::min({1.0, box.width / span.width, box.height / span.height});
    }
    // "right": `at` is the copy's top right instead.
    if (str(of, "anchor", w, "left") == "right") at.x -= span.width * scale;
    for (auto& item : items) {
      auto b = boxes.find(item.name);
      if (item.fixed || b == boxes.end()) continue;
      const platform::Point c = centreOf(b->second), e = centreOf(item.extent);
      // Centres are scaled, not corners, so a part whose size differs from its namesake's still
      // sits in the middle of that place. With the span at 0, a namesake centre at 300, scale 0.5,
      // `at` 10 and an own centre of 20, x becomes 10 + 150 - 20 = 140.
      item.at = {at.x + (c.x - span.x) * scale - e.x, at.y + (c.y - span.y) * scale - e.y};
      item.fixed = true;
    }
    return margin;
  }

  // Where each part lies: its `at`, layoutOf, the layout (a part hung below
  // or beside another taking room with it), then what lies over, below,
  // beside or under another, then the lines. Returns the margin the
  // symbol's layoutOf keeps around its parts.
  double place(const std::string& cls, const Json& src, const std::string& where, Symbol& s,
               std::vector<LayoutItem>& items, const std::vector<LineSpec>& lines, const std::vector<OverSpec>& overs,
               const std::vector<std::pair<size_t, double>>& unders, const std::vector<Hung>& belows,
               const std::optional<Rect>& size) {
    double margin = 0;
    if (auto of = src.find("layoutOf"); of != src.end()) margin = layOutAs(*of, where, items);
    // A part hung below or beside another is laid out with it as one: the
    // other's box grows by it while the layout looks for room, so both find it.
    std::vector<std::pair<size_t, Rect>> grown;
    for (const Hung& b : belows) {
      const std::string pw = where + " part " + items[b.index].name + (b.beside ? ".beside" : ".below");
      const size_t k = b.index;
      size_t t = items.size();
      // The target must be another part of that name that shares at least one frame with this one,
      // since a name may be used again on other frames. If several match, the last is taken.
      for (size_t j = 0; j < items.size(); ++j)
        if (j != k && items[j].name == b.target && items[j].first <= items[k].last && items[k].first <= items[j].last) t = j;
      if (t == items.size()) fail(pw + ": no part " + b.target + " shown with it");
      // A target that is itself put over, under or beside something gets its position only after
      // the layout, so it has no room of its own there to share.
      const bool placedLater = std::any_of(overs.begin(), overs.end(), [&](const OverSpec& o) { return o.index == t; }) ||
                               std::any_of(unders.begin(), unders.end(), [&](const auto& u) { return u.first == t; }) ||
                               std::any_of(belows.begin(), belows.end(), [&](const Hung& h) { return h.index == t; });
      if (placedLater) fail(pw + ": " + b.target + " is itself placed by another part");
      if (std::any_of(grown.begin(), grown.end(), [&](const auto& g) { return g.first == t; }))
        fail(pw + ": another part already hangs from " + b.target);
      const Rect own = items[t].extent, hung = items[k].extent;
      grown.emplace_back(t, own);
      // Boxes here are relative to the target's origin. For a target of 80 x 40 at 0,0 and a hung
      // part of 20 x 10, "beside" grows the box to 100 x 40 and "below" to 80 x 50.
      items[t].extent = own.united(b.beside ? Rect{own.x + own.width, own.y + own.height / 2 - hung.height / 2, hung.width, hung.height}
                                            : Rect{own.x + own.width / 2 - hung.width / 2, own.y + own.height, hung.width, hung.height});
    }
    auto noRoom = layoutParts(items, size ? *size : stage_);
    // The true boxes must be back before anything is measured, or the hung part would be placed
    // against the grown edge, too far out by its own size.
    for (const auto& [t, own] : grown) items[t].extent = own;
    // Each hung part added exactly one entry to `grown` or failed, so entry g of both lists
    // belongs to the same pair. The part then touches its target's edge and is centred along it.
    for (size_t g = 0; g < grown.size(); ++g) {
      const Rect from = placedBox(items[grown[g].first]);
      LayoutItem& hung = items[belows[g].index];
      const Rect& e = hung.extent;
      hung.at = belows[g].beside ? platform::Point{from.x + from.width - e.x, from.y + from.height / 2 - (e.y + e.height / 2)}
                                 : platform::Point{from.x + from.width / 2 - (e.x + e.width / 2), from.y + from.height - e.y};
    }
    keepPlacement(cls, items, noRoom);
    if (!noRoom.empty()) {
      std::string list;
      for (const auto& n : noRoom) list += (list.empty() ? "" : ", ") + n;
      fail(where + ": no room for " + list + " (give the symbol a larger size or the parts positions)");
    }
    std::vector<bool> chosen(items.size(), false);
    // The lines between parts already placed, for the parts laid over others
    // to keep off.
    std::vector<LayoutLine> bars;
    for (const LineSpec& l : lines) {
      // An end is either a point or a part's name. A name that only overlays carry gives false,
      // because their places are not known yet; such a line is left out of what the overlays
      // avoid, but it is still drawn below.
      auto end = [&](const Json& v, platform::Point& p) {
        if (v.is_array()) return p = {v[0].get<double>(), v[1].get<double>()}, true;
        for (size_t k = 0; k < items.size(); ++k)
          if (items[k].name == v.get<std::string>() && !items[k].overlay) return p = centreOf(placedBox(items[k])), true;
        return false;
      };
      LayoutLine bar{{}, {}, l.width, items[l.index].first, items[l.index].last};
      if (end(l.from, bar.a) && end(l.to, bar.b)) bars.push_back(bar);
    }
    // These run in the order of the parts, and each reads the current box of its target. A part
    // laid over another overlay therefore has to come after it.
    for (const OverSpec& o : overs) layOver(o, items, s, where, chosen, size, bars);
    // Right edges aligned, `under` pixels below the symbol's size box: a
    // pop-up hung from a button of any size.
    for (const auto& [k, gap] : unders) {
      if (!size) fail(where + " part " + items[k].name + ".under: the symbol needs a size");
      const Rect& e = items[k].extent;
      // For a 100 x 40 size box at 0,0, a gap of 4 and a pop-up of 60 x 80, this gives 40,44: both
      // right edges are at 100 and the pop-up starts 4 below the box.
      items[k].at = {size->x + size->width - (e.x + e.width), size->y + size->height + gap - e.y};
    }
    // Lines come last because they may join parts that the steps above have only just placed.
    for (const LineSpec& l : lines) drawLine(l, items, s, where, built_, frameRate_);
    keepPlacement(cls, items, noRoom);
    return margin;
  }

  // Builds one symbol: settings and captions, then the frame count, the parts with their children,
  // the layout, the overlap warnings and the look. The order matters, since spans need the frame
  // count, and the layout needs the extent of every child. defaultLabel only seeds the placeholder
  // colour. The result is stored in built_, and the reference returned points there.
  const Built& build(const std::string& cls, const Json& src, const std::string& defaultLabel) {
    const std::string where = "symbol " + cls;
    if (!isPlainName(cls, kMaxName)) fail(where + ": bad class name");
    if (!src.is_object()) fail(where + ": expected an object");
    if (!inProgress_.insert(cls).second) fail(where + ": places itself");
    if (built_.size() > 100000) fail("too many symbols");

    Symbol s;
    s.className = cls;
    s.frameRate = num(src, "frameRate", where, frameRate_);
    for (auto [key, field] : {std::pair{"play", &s.autoPlay}, std::pair{"loop", &s.loops}}) {
      if (auto v = src.find(key); v != src.end()) {
        if (!v->is_boolean()) fail(where + "." + key + ": expected true or false");
        *field = v->get<bool>();
      }
    }
    std::string kind = str(src, "kind", where, "clip");
    int barFrames = 0;
    s.labels = labelsOf(src, where);
    std::vector<std::string> captions;
    // The fewest frames that hold every label, caption and frame number in use; it is raised
    // below.
    int need = 1;
    // One frame per language, labelled with the language's name, so labels from the source are
    // dropped. Each caption falls back to the English text, then to the language's own name.
    if (kind == "language") {
      s.labels.clear();
      const Json texts = member(src, "texts", where, Json::object());
      if (!texts.is_object()) fail(where + ".texts: expected {language: caption}");
      // A language without its own text says the English one; with none at
      // all, each frame names its language in that language.
      const std::string english = str(texts, "english", where + ".texts", "");
      for (size_t i = 0; i < kLanguages.size(); ++i) {
        std::string lang(kLanguages[i]);
        s.labels.push_back({static_cast<int>(i) + 1, lang});
        captions.push_back(str(texts, lang.c_str(), where + ".texts", english.empty() ? std::string(kLanguageNames[i]) : english));
      }
    } else if (kind == "bar") {
      barFrames = integer(member(src, "frames", where, Json(100)), where + ".frames");
      if (barFrames < 1 || barFrames > kMaxRepeat) fail(where + ".frames: out of range");
    } else if (kind == "dial") {
      int n = integer(member(src, "frames", where, Json(10)), where + ".frames");
      for (int i = 1; i <= n && i <= kMaxRepeat; ++i) captions.push_back(std::to_string(i));
    } else if (kind == "text") {
      s.kind = Symbol::Kind::Text;
    } else if (kind != "clip") {
      fail(where + ": unknown kind \"" + kind + "\" (clip, text, language, dial, bar)");
    }
    // Captions given in the source replace those the kind has made, so a dial can show words in
    // place of 1, 2, 3.
    if (auto c = src.find("captions"); c != src.end()) {
      captions.clear();
      if (c->is_array()) {
        for (const auto& e : *c) {
          if (!e.is_string()) fail(where + ".captions: expected texts");
          captions.push_back(e.get<std::string>());
        }
      } else if (c->is_string() && c->get<std::string>() == "numbers") {
        int n = integer(member(src, "frames", where, Json(1)), where + ".frames");
        for (int i = 1; i <= n && i <= kMaxRepeat; ++i) captions.push_back(std::to_string(i));
      } else {
        fail(where + ".captions: expected a list of texts or \"numbers\"");
      }
    }

    std::vector<Json> parts = expandParts(src, where);
    // A copy that takes its namesakes' sizes builds its own parts at them.
    std::map<std::string, Namesake> namesakes;
    // Needed before the parts are built, because an inline part's size goes into its own symbol
    // and cannot be changed once that is finished.
    if (auto of = src.find("layoutOf"); of != src.end() && of->is_object() && of->contains("sizes")) {
      if (!(*of)["sizes"].is_boolean()) fail(where + ".layoutOf.sizes: expected true or false");
      if ((*of)["sizes"].get<bool>()) namesakes = namesakesOf(*of, where + ".layoutOf");
    }
    if (barFrames > 0) {
      // A progress bar: frame f of N shows the fill across f/N of the track.
      const Rect track = src.contains("size") ? sizeBox(src["size"], where + ".size") : Rect{0, 0, kLeafWidth, 12};
      const std::string fillCls = cls + ".fill";
      if (defined(fillCls)) fail(where + ": " + fillCls + " is defined twice");
      Symbol fill;
      fill.className = fillCls;
      fill.frameRate = s.frameRate;
      fill.look.shape = platform::ShapeKind::Rect;
      fill.look.box = {0, 0, track.width, track.height};
      fill.look.fill = src.contains("color") ? parseColour(src["color"], where + ".color") : 0xff3fae5a;
      fill.look.line = fill.look.fill;
      // Put straight among the finished symbols, so the parts added below find it by name like any
      // other class.
      built_.emplace(fillCls, Built{std::move(fill), Rect{0, 0, track.width, track.height}});
      for (int f = 1; f <= barFrames; ++f)
        parts.push_back({{"symbol", fillCls}, {"on", f}, {"at", {0, 0}}, {"scale", {static_cast<double>(f) / barFrames, 1.0}}});
    }
    for (const auto& l : s.labels) need = std::max(need, l.frame);
    need = std::max(need, static_cast<int>(captions.size()));
    for (const auto& p : parts)
      if (auto on = p.find("on"); on != p.end()) numbersIn(*on, need);
    // An explicit count may lengthen the symbol but not cut it short: if the parts need 12 frames,
    // 20 is taken and 8 is an error.
    if (auto f = src.find("frames"); f != src.end()) {
      int n = integer(*f, where + ".frames");
      if (n < need) fail(where + ": " + std::to_string(n) + " frames, but labels or parts need " + std::to_string(need));
      need = n;
    }
    if (need > 10000) fail(where + ": too many frames");
    s.frameCount = need;
    if (!captions.empty()) s.look.frameCaptions = std::move(captions);

    // Parts: resolve their symbols (inline ones named parent.name), spans, transforms.
    std::vector<LayoutItem> items;
    std::set<std::string> inlineNames;
    std::vector<LineSpec> lines;     // placed once the parts they join are
    std::vector<OverSpec> overs;     // parts laid over another part
    std::vector<std::pair<size_t, double>> unders;  // parts hung under the symbol's own box
    std::vector<Hung> belows;  // parts hung under or beside another part
    // Overlaps the art means (a hint picture on its card): never reported.
    std::vector<std::set<std::string>> meant(parts.size());
    std::vector<bool> meantAll(parts.size(), false);
    for (size_t i = 0; i < parts.size(); ++i) {
      const Json& p = parts[i];
      platform::Placement pl;
      pl.name = str(p, "name", where + ".parts", "");
      std::string pw = where + " part ";
      pw += pl.name.empty() ? std::to_string(i + 1) : pl.name;
      if (!pl.name.empty() && !isPlainName(pl.name, kMaxName)) fail(pw + ": bad instance name");
      const Built* child;
      if (p.value("shape", Json()) == Json("line")) {
        // Drawn once every part is placed: it may join two of them.
        if (p.contains("symbol") || p.contains("parts")) fail(pw + ": a line has no symbol or parts");
        lines.push_back(lineSpec(p, pw, i, cls + "." + (pl.name.empty() ? std::to_string(i + 1) : pl.name), built_, *symbolsSrc_));
        auto on = p.find("on");
        std::tie(pl.first, pl.last) = spanOf(s, on == p.end() ? nullptr : &*on, pw);
        LayoutItem item;
        item.name = pl.name.empty() ? lines.back().cls : pl.name;
        item.first = pl.first;
        item.last = pl.last;
        // Fixed and overlay together mark a part that gets its place by other means than the
        // layout and is never reported as overlapping.
        item.fixed = item.overlay = true;
        items.push_back(std::move(item));
        s.placements.push_back(std::move(pl));
        continue;
      }
      if (auto sym = p.find("symbol"); sym != p.end()) {
        if (!sym->is_string()) fail(pw + ".symbol: expected a class name");
        pl.symbol = sym->get<std::string>();
        if (inProgress_.count(pl.symbol)) fail(pw + ": " + pl.symbol + " would place itself");
        child = &byClass(pl.symbol);
      } else {
        std::string base = cls + "." + (pl.name.empty() ? std::to_string(i + 1) : pl.name);
        pl.symbol = base;
        // Parts may share a name on different frames, but each needs its own class: two parts
        // named dot in board become board.dot and board.dot~2.
        for (int k = 2; defined(pl.symbol); ++k) pl.symbol = base + "~" + std::to_string(k);
        // What says where, when and how the part is shown belongs to the placement. The rest of
        // the object is the source of the child symbol.
        Json inlineSrc = p;
        for (const char* key : {"name", "on", "at", "overlay", "overlaps", "scale", "rotation", "alpha", "visible", "within", "over", "pad", "under", "below", "beside"})
          inlineSrc.erase(key);
        // A part with its own `at` is not placed by layoutOf, so it does not take the namesake's
        // size either. For the others that size overrides the one they give.
        if (auto n = namesakes.find(pl.name); n != namesakes.end() && !p.contains("at")) {
          inlineSrc["size"] = {n->second.box.width, n->second.box.height};
          // A namesake drawn by its parts alone gives no shape: a box.
          if (!p.contains("shape")) inlineSrc["shape"] = n->second.shape == platform::ShapeKind::Ellipse ? "ellipse" : "rect";
        }
        // The colour is seeded by the part's name rather than its full class, so parts of one name
        // look alike in every symbol.
        child = &build(pl.symbol, inlineSrc, pl.name.empty() ? base : pl.name);
      }
      auto on = p.find("on");
      std::tie(pl.first, pl.last) = spanOf(s, on == p.end() ? nullptr : &*on, pw);
      auto& t = pl.transform;
      if (auto sc = p.find("scale"); sc != p.end()) {
        if (sc->is_number()) t.scaleX = t.scaleY = sc->get<double>();
        else if (sc->is_array() && sc->size() == 2 && (*sc)[0].is_number() && (*sc)[1].is_number())
          t.scaleX = (*sc)[0].get<double>(), t.scaleY = (*sc)[1].get<double>();
        else fail(pw + ".scale: expected a number or [sx, sy]");
      }
      t.rotation = num(p, "rotation", pw, 0);
      t.alpha = num(p, "alpha", pw, 1);
      if (auto v = p.find("visible"); v != p.end()) {
        if (!v->is_boolean()) fail(pw + ".visible: expected true or false");
        pl.visible = v->get<bool>();
      }
      LayoutItem item;
      item.name = pl.name.empty() ? pl.symbol : pl.name;
      item.first = pl.first;
      item.last = pl.last;
      // Taken about the part's origin with no position, so the layout can move the part by
      // changing `at` alone.
      item.extent = platform::Matrix::fromParts(0, 0, t.scaleX, t.scaleY, t.rotation).applyBounds(child->extent);
      std::vector<platform::Point> choices;
      if (auto at = p.find("at"); at != p.end()) {
        if (at->is_array() && !at->empty() && (*at)[0].is_array()) {
          // Places to try in turn, for a part laid over another.
          if (!p.contains("over")) fail(pw + ".at: a list of places needs \"over\"");
          for (const Json& d : *at) {
            if (!d.is_array() || d.size() != 2 || !d[0].is_number() || !d[1].is_number())
              fail(pw + ".at: expected [[x, y], ...]");
            choices.push_back({d[0].get<double>(), d[1].get<double>()});
          }
        } else {
          if (!at->is_array() || at->size() != 2 || !(*at)[0].is_number() || !(*at)[1].is_number())
            fail(pw + ".at: expected [x, y]");
          item.at = {(*at)[0].get<double>(), (*at)[1].get<double>()};
        }
        item.fixed = true;
      }
      if (auto box = p.find("within"); box != p.end()) {
        if (!box->is_array() || box->size() != 4 || !std::all_of(box->begin(), box->end(), [](const Json& v) { return v.is_number(); }))
          fail(pw + ".within: expected [x, y, width, height]");
        item.box = Rect{(*box)[0].get<double>(), (*box)[1].get<double>(), (*box)[2].get<double>(), (*box)[3].get<double>()};
      }
      if (auto ov = p.find("overlay"); ov != p.end()) {
        if (!ov->is_boolean()) fail(pw + ".overlay: expected true or false");
        item.overlay = ov->get<bool>();
        // At this point only "at" can have marked the item as fixed. Parts with "under", "below",
        // "beside" or "over" become overlays by themselves further down.
        if (item.overlay && !item.fixed) fail(pw + ": an overlay needs \"at\"");
      }
      if (auto m = p.find("overlaps"); m != p.end()) {
        if (m->is_boolean()) meantAll[i] = m->get<bool>();
        else if (m->is_string()) meant[i].insert(m->get<std::string>());
        else if (m->is_array() && std::all_of(m->begin(), m->end(), [](const Json& v) { return v.is_string(); }))
          for (const Json& v : *m) meant[i].insert(v.get<std::string>());
        else fail(pw + ".overlaps: expected true, a part's name or a list of names");
      }
      if (auto under = p.find("under"); under != p.end()) {
        if (!under->is_number()) fail(pw + ".under: expected a gap in pixels");
        unders.emplace_back(i, under->get<double>());
        item.fixed = item.overlay = true;
      }
      for (const char* key : {"below", "beside"})
        if (auto below = p.find(key); below != p.end()) {
          const std::string kw = pw + "." + key;
          if (!below->is_string()) fail(kw + ": expected a part's name");
          if (p.contains("at") || p.contains("over") || p.contains("under") || (p.contains("below") && p.contains("beside")))
            fail(kw + ": the part is placed by it alone");
          belows.push_back({i, below->get<std::string>(), std::string(key) == "beside"});
          item.fixed = item.overlay = true;
        }
      if (auto over = p.find("over"); over != p.end()) {
        if (!over->is_string()) fail(pw + ".over: expected a part's name");
        // A single `at` becomes the offset from the target's centre, not a position in the symbol.
        // With a list the offset stays zero and the choices decide.
        OverSpec o{i, over->get<std::string>(), item.fixed ? item.at : platform::Point{}, 0.0, false, std::move(choices)};
        if (auto pad = p.find("pad"); pad != p.end()) {
          if (!pad->is_number()) fail(pw + ".pad: expected a number");
          o.pad = pad->get<double>();
          o.sized = true;
        }
        overs.push_back(std::move(o));
        item.fixed = item.overlay = true;
      }
      items.push_back(std::move(item));
      s.placements.push_back(std::move(pl));
    }

    std::optional<Rect> size;
    if (auto sz = src.find("size"); sz != src.end()) size = sizeBox(*sz, where + ".size");
    const double margin = place(cls, src, where, s, items, lines, overs, unders, belows, size);
    Rect extent;
    // The layout worked on the items only, so the positions are copied to the placements here.
    // Overlays and lines count in the extent too.
    for (size_t i = 0; i < items.size(); ++i) {
      s.placements[i].transform.x = items[i].at.x;
      s.placements[i].transform.y = items[i].at.y;
      extent = extent.united(placedBox(items[i]));
    }
    // A misspelt name would silently excuse nothing, so each one must belong to a part of this
    // symbol.
    for (size_t i = 0; i < meant.size(); ++i)
      for (const auto& name : meant[i])
        if (std::none_of(items.begin(), items.end(), [&](const LayoutItem& it) { return it.name == name; }))
          fail(where + " part " + items[i].name + ".overlaps: no part " + name);
    auto means = [&](size_t a, size_t b) { return meantAll[a] || meant[a].count(items[b].name) > 0; };
    // A pair is reported only if both parts are fixed, neither is an overlay, their frames meet
    // and neither names the other as meant. Spans 1..5 and 5..9 meet on frame 5; 1..4 and 5..9
    // never show together.
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j)
        if (items[i].fixed && items[j].fixed && !items[i].overlay && !items[j].overlay && items[i].first <= items[j].last && items[j].first <= items[i].last &&
            !means(i, j) && !means(j, i) && placedBox(items[i]).intersects(placedBox(items[j])))
          warnings_.push_back(where + ": parts " + items[i].name + " and " + items[j].name + " overlap");

    // Placeholder look.
    const Rect leaf{0, 0, kLeafWidth, kLeafHeight};
    // A symbol with nothing to show for itself gets a box, and so does a bar, as its track. Texts
    // and symbols made of parts have no shape unless they ask for one.
    std::string shape = str(src, "shape", where, s.kind == Symbol::Kind::Text || (!parts.empty() && !barFrames) ? "none" : "rect");
    if (shape == "rect") s.look.shape = platform::ShapeKind::Rect;
    else if (shape == "ellipse") s.look.shape = platform::ShapeKind::Ellipse;
    else if (shape == "none") s.look.shape = platform::ShapeKind::None;
    else fail(where + ".shape: expected rect, ellipse or none");
    if (s.kind == Symbol::Kind::Text) {
      s.text.text = str(src, "text", where, "");
      s.text.box = size ? *size : kTextBox;
      s.text.size = num(src, "textSize", where, 16);
      std::string align = str(src, "align", where, "left");
      if (align == "centre" || align == "center") s.text.align = platform::TextSpec::Align::Centre;
      else if (align == "right") s.text.align = platform::TextSpec::Align::Right;
      else if (align != "left") fail(where + ".align: expected left, centre or right");
      if (auto c = src.find("color"); c != src.end()) s.text.color = parseColour(*c, where + ".color");
      s.look.box = s.text.box;
    } else {
      // A given size wins. Without one, a symbol with no parts gets the leaf box, one with parts
      // and a shape gets a box around them, and one with parts alone gets an empty box.
      s.look.box = size ? *size : parts.empty() || s.look.shape != platform::ShapeKind::None ? (parts.empty() ? leaf : extent) : Rect{};
      // Only a box derived from the parts is widened: a margin of 4 turns 0,0,100,50 into
      // -4,-4,108,58. The extent used by parents stays as it was.
      if (!size && margin > 0 && !s.look.box.empty())
        s.look.box = {s.look.box.x - margin, s.look.box.y - margin, s.look.box.width + 2 * margin, s.look.box.height + 2 * margin};
      // A player never reads a part's instance or class name: only what
      // the art says.
      s.look.label = str(src, "label", where, "");
    }
    if (auto b = src.find("button"); b != src.end()) {
      if (!b->is_boolean()) fail(where + ".button: expected true or false");
      s.look.button = b->get<bool>();
    }
    s.look.fill = barFrames ? 0xff2b2f3au : colourFromName(defaultLabel);
    if (auto c = src.find("fill"); c != src.end()) s.look.fill = parseColour(*c, where + ".fill");
    if (auto c = src.find("line"); c != src.end()) s.look.line = parseColour(*c, where + ".line");
    if (auto pic = src.find("picture"); pic != src.end() && !placed_) {
      if (!pic->is_string()) fail(where + ".picture: expected a file name");
      std::string path = pic->get<std::string>();
      auto data = files_.find(path);
      // The path is tried as written and then under pictures/, so "card.png" finds
      // pictures/card.png.
      if (data == files_.end()) data = files_.find("pictures/" + path);
      if (data == files_.end()) fail(where + ".picture: no file " + path + " next to the source");
      std::string file = data->first.substr(data->first.rfind('/') + 1);
      if (file.size() < 5 || file.substr(file.size() - 4) != ".png") fail(where + ".picture: " + path + " is not a .png");
      // The folder is dropped from the name, so two files called card.png in different folders
      // cannot both be used; addPicture refuses the second.
      s.look.picture = file.substr(0, file.size() - 4);
      addPicture(s.look.picture, data->second, data->first);
    }

    // The box parents lay this symbol out by. A given size is taken even when parts reach beyond
    // it. It is worked out before `s` is moved away on the lines below.
    Rect ext = size ? *size : s.kind == Symbol::Kind::Text ? s.text.box : parts.empty() ? leaf : extent;
    inProgress_.erase(cls);
    auto [it, fresh] = built_.emplace(cls, Built{std::move(s), ext});
    if (!fresh) fail(where + ": defined twice");
    return it->second;
  }
};

}  // namespace

// Never lets a compile error escape: the first one becomes the only entry in errors, and the
// contents and warnings then stay empty, since both are handed over only at the end of a full run.
BuildOutput compileSourceDoc(const SourceDoc& doc, const SourceFiles& files) {
  BuildOutput out;
  try {
    Compiler c(doc, files);
    out.contents = c.run(out.warnings);
  } catch (const std::exception& e) {
    out.errors.push_back(e.what());
  }
  return out;
}

Placement placeParts(const SourceDoc& symbols, const std::string& cls, const SourceDoc& more, const platform::Rect& stage) {
  // The compiler keeps references to these, so they are static objects; the symbols themselves
  // come in through placeOnly.
  static const Json noDoc = Json::object();
  static const SourceFiles noFiles;
  return Compiler(noDoc, noFiles).placeOnly(symbols, more, stage, cls);
}

BuildOutput compileSource(std::string_view packageJson, const SourceFiles& files) {
  // The last argument turns exceptions off, so bad text gives a discarded value to test for.
  Json doc = Json::parse(packageJson.begin(), packageJson.end(), nullptr, false);
  if (doc.is_discarded()) {
    BuildOutput out;
    out.errors.push_back("package.json is not valid JSON");
    return out;
  }
  return compileSourceDoc(doc, files);
}

namespace {
bool readWhole(const std::filesystem::path& p, Bytes& data) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}
}  // namespace

// Goes on after a file that is too large or cannot be read, so one call reports them all. Errors
// that were in the list before do not affect the result.
bool readSourceFiles(const std::filesystem::path& dir, const std::vector<std::string>& skip, SourceFiles& files,
                     std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  const std::size_t before = errors.size();
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    // Keys are relative to the folder and use forward slashes on every platform, as the compiler
    // expects when it splits them.
    std::string rel = fs::relative(it->path(), dir).generic_string();
    if (std::find(skip.begin(), skip.end(), rel) != skip.end()) continue;
    if (it->file_size() > (16u << 20)) {
      errors.push_back(rel + " is larger than 16 MiB");
      continue;
    }
    if (!readWhole(it->path(), files[rel])) errors.push_back("cannot read " + rel);
  }
  if (ec) errors.push_back("cannot list " + dir.string() + ": " + ec.message());
  return errors.size() == before;
}

std::optional<SourceDoc> readSourceDoc(const std::filesystem::path& file, std::vector<std::string>& errors) {
  Bytes text;
  if (!readWhole(file, text)) {
    errors.push_back("cannot read " + file.string());
    return std::nullopt;
  }
  // A key written twice in one object is a slip that silently drops the
  // first value: the source is refused, naming it.
  std::vector<std::set<std::string>> keys;
  std::string repeated;
  auto once = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    else if (event == Json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    else if (event == Json::parse_event_t::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
             repeated.empty())
      repeated = parsed.get<std::string>();
    // True keeps every value, so the callback only watches and the document is parsed in full.
    return true;
  };
  Json doc = Json::parse(text.begin(), text.end(), once, false);
  if (doc.is_discarded() || !doc.is_object()) {
    errors.push_back(file.string() + " is not a JSON object");
    return std::nullopt;
  }
  if (!repeated.empty()) {
    errors.push_back(file.string() + " gives the key \"" + repeated + "\" twice in one object");
    return std::nullopt;
  }
  return doc;
}

BuildOutput compileSourceDir(const std::filesystem::path& dir) {
  BuildOutput out;
  auto doc = readSourceDoc(dir / kSourceFile, out.errors);
  SourceFiles files;
  // The source and the contract are not resources, so they are skipped. If either read fails, the
  // result carries the errors and nothing is compiled.
  if (!doc || !readSourceFiles(dir, {std::string(kSourceFile), std::string(kContractFile)}, files, out.errors))
    return out;
  return compileSourceDoc(*doc, files);
}

}  // namespace art
