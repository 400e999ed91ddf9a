#include "art/manifest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include <nlohmann/json.hpp>

namespace art {

using nlohmann::json;
using platform::Symbol;

bool isPlainName(std::string_view name, std::size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  for (unsigned char c : name)
    if (c < 0x21 || c > 0x7e || c == '/' || c == '\\' || c == ':' || c == '"') return false;
  return name != "." && name != "..";
}

int jsonNesting(std::string_view text, int cap) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > cap) return deepest;
    } else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

namespace {

// --- reading the text --------------------------------------------------------

using Kind = json::value_t;

// The manifest read into a small tree of its own: a level's manifest is some
// hundreds of kilobytes, and the general JSON tree (a map node and a string
// per member) took longer to build and free than all the rest of loading.
// The library's event parser reads the text, so what is accepted and what is
// refused stays the library's; of repeated keys the last counts, as in its tree.
class Node {
 public:
  Kind type() const { return kind_; }
  bool is_null() const { return kind_ == Kind::null; }
  bool is_object() const { return kind_ == Kind::object; }
  bool is_string() const { return kind_ == Kind::string; }
  bool is_number() const { return is_number_integer() || kind_ == Kind::number_float; }
  bool is_number_integer() const { return kind_ == Kind::number_integer || kind_ == Kind::number_unsigned; }
  bool is_number_unsigned() const { return kind_ == Kind::number_unsigned; }

  std::size_t size() const { return count_; }
  const Node& operator[](std::size_t i) const { return items_[i]; }
  const Node* begin() const { return items_; }
  const Node* end() const { return items_ + count_; }
  // The member under the key (the last one when repeated), or null.
  const Node* find(std::string_view key) const {
    for (std::size_t i = count_; i-- > 0;) {
      const std::string_view k = items_[i].key_;
      if (k.size() == key.size() && (key.empty() || (k[0] == key[0] && k == key))) return &items_[i];
    }
    return nullptr;
  }

  double number() const {
    return kind_ == Kind::number_float ? f_ : kind_ == Kind::number_unsigned ? static_cast<double>(u_) : static_cast<double>(i_);
  }
  long long integer() const { return kind_ == Kind::number_unsigned ? static_cast<long long>(u_) : i_; }
  unsigned long long unsignedInteger() const { return u_; }
  bool boolean() const { return b_; }
  std::string text() const { return std::string(s_); }
  // Numbers only, for messages: as the JSON library writes them.
  std::string dump() const {
    if (kind_ == Kind::number_unsigned) return std::to_string(u_);
    if (kind_ == Kind::number_integer) return std::to_string(i_);
    return json(f_).dump();
  }

 private:
  friend class TreeBuilder;
  Kind kind_ = Kind::null;
  bool b_ = false;
  union {
    std::int64_t i_ = 0;
    std::uint64_t u_;
    double f_;
  };
  std::string_view s_;    // held by the builder
  std::string_view key_;  // its key, as a member of an object
  const Node* items_ = nullptr;  // array elements or object members, held by the builder
  std::size_t count_ = 0;
};

// Builds the tree from the library's parse events, and holds it.
class TreeBuilder {
 public:
  TreeBuilder(std::size_t textSize, int maxDepth)
      : maxDepth_(static_cast<std::size_t>(std::max(0, maxDepth))), scratch_(maxDepth_ + 1), textSize_(textSize) {}

  // False for anything that is not one whole JSON value, or nested deeper
  // than the limit.
  bool read(std::string_view text) { return json::sax_parse(text.begin(), text.end(), this); }
  const Node& root() const { return root_; }

  bool null() {
    slot();
    return true;
  }
  bool boolean(bool v) {
    Node& n = slot();
    n.kind_ = Kind::boolean;
    n.b_ = v;
    return true;
  }
  bool number_integer(json::number_integer_t v) {
    Node& n = slot();
    n.kind_ = Kind::number_integer;
    n.i_ = v;
    return true;
  }
  bool number_unsigned(json::number_unsigned_t v) {
    Node& n = slot();
    n.kind_ = Kind::number_unsigned;
    n.u_ = v;
    return true;
  }
  bool number_float(json::number_float_t v, const json::string_t&) {
    Node& n = slot();
    n.kind_ = Kind::number_float;
    n.f_ = v;
    return true;
  }
  bool string(json::string_t& v) {
    Node& n = slot();
    n.kind_ = Kind::string;
    n.s_ = keep(v);
    return true;
  }
  bool binary(json::binary_t&) { return false; }  // never comes from JSON text
  bool start_object(std::size_t) { return open(Kind::object); }
  bool key(json::string_t& k) {
    items().emplace_back().key_ = keep(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Kind::array); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  std::size_t maxDepth_;
  Node root_;
  std::vector<Node*> open_;  // the containers being read, outermost first
  // A container's items are gathered in the scratch of its depth, then laid
  // together in a block of these, so that its block has its size.
  std::vector<std::vector<Node>> scratch_;
  std::vector<std::unique_ptr<Node[]>> blocks_;
  Node* free_ = nullptr;
  std::size_t left_ = 0;
  // The texts, copied out of the parser's buffer. Decoded text is never
  // longer than its JSON, so the first block nearly always holds them all.
  std::size_t textSize_;
  std::vector<std::unique_ptr<char[]>> chars_;
  char* freeChars_ = nullptr;
  std::size_t charsLeft_ = 0;

  std::vector<Node>& items() { return scratch_[open_.size()]; }

  // Where the next value goes: the member its key began, a new element, or
  // the root.
  Node& slot() {
    if (open_.empty()) return root_;
    if (open_.back()->kind_ == Kind::object) return items().back();
    return items().emplace_back();
  }

  bool open(Kind kind) {
    Node& n = slot();
    n.kind_ = kind;
    if (open_.size() >= maxDepth_) return false;
    open_.push_back(&n);
    return true;
  }

  bool close() {
    Node& n = *open_.back();
    auto& its = items();
    n.count_ = its.size();
    if (!its.empty()) {
      if (its.size() > left_) {
        const std::size_t size = std::max<std::size_t>(its.size(), 1024);
        blocks_.emplace_back(new Node[size]);
        free_ = blocks_.back().get();
        left_ = size;
      }
      std::copy(its.begin(), its.end(), free_);
      n.items_ = free_;
      free_ += its.size();
      left_ -= its.size();
      its.clear();
    }
    open_.pop_back();
    return true;
  }

  std::string_view keep(const std::string& s) {
    if (s.empty()) return {};
    if (s.size() > charsLeft_) {
      const std::size_t size = std::max<std::size_t>(s.size(), chars_.empty() ? textSize_ : 1 << 16);
      chars_.emplace_back(new char[size]);
      freeChars_ = chars_.back().get();
      charsLeft_ = size;
    }
    std::copy(s.begin(), s.end(), freeChars_);
    const std::string_view kept(freeChars_, s.size());
    freeChars_ += s.size();
    charsLeft_ -= s.size();
    return kept;
  }
};

// Thrown inside this file only; parseManifest turns it into a LoadError.
struct Fault {
  int number;
  std::string message;
};

[[noreturn]] void fail(int number, std::string message) { throw Fault{number, std::move(message)}; }

// Where in the manifest a value stands, as a fault names it ("symbol door.
// placements[2].transform"); made into text only when there is a fault.
class Where {
 public:
  explicit Where(std::string_view root) : head_(root) {}
  Where(std::string_view root, std::size_t index) : head_(root), index_(index), indexed_(true) {}
  static Where symbol(const std::string& className) {
    Where w("symbol ");
    w.name_ = className;
    return w;
  }
  Where(const Where& parent, std::string_view member) : parent_(&parent), head_(member) {}
  Where(const Where& parent, std::string_view member, std::size_t index)
      : parent_(&parent), head_(member), index_(index), indexed_(true) {}

  std::string str() const {
    std::string out = parent_ ? parent_->str() + "." : std::string();
    out.append(head_).append(name_);
    if (indexed_) out.append("[").append(std::to_string(index_)).append("]");
    return out;
  }
  friend std::string operator+(const Where& w, std::string_view tail) { return w.str().append(tail); }

 private:
  const Where* parent_ = nullptr;
  std::string_view head_, name_;
  std::size_t index_ = 0;
  bool indexed_ = false;
};

class ManifestReader {
 public:
  explicit ManifestReader(const Limits& limits) : limits_(limits) {}

  void read(const Node& doc, Manifest& out) {
    if (!doc.is_object()) fail(kBadManifest, "manifest: expected an object");
    const Where manifest("manifest");
    out.format = integer(doc, "format", manifest, kFormatVersion, 0, 1000000);
    if (out.format != kFormatVersion)
      fail(kBadManifest, "manifest: format " + std::to_string(out.format) + " is not supported");
    out.name = text(doc, "name", manifest, "");
    out.frameRate = number(doc, "frameRate", manifest, 24, 1e-3, 1000);
    out.root = text(doc, "root", manifest, "");
    const Node* syms = member(doc, "symbols", manifest, Kind::array);
    if (!syms) return;
    if (syms->size() > limits_.symbols)
      fail(kTooBig, "manifest: " + std::to_string(syms->size()) + " symbols, limit " + std::to_string(limits_.symbols));
    out.symbols.reserve(syms->size());
    for (size_t i = 0; i < syms->size(); ++i)
      out.symbols.push_back(symbol((*syms)[i], Where("symbols", i), out.frameRate));
  }

 private:
  const Limits& limits_;
  std::size_t placementsSeen_ = 0;

  static const char* kindName(Kind t) {
    switch (t) {
      case Kind::object: return "an object";
      case Kind::array: return "an array";
      case Kind::string: return "a string";
      case Kind::boolean: return "true or false";
      default: return "a number";
    }
  }

  // The member when present; null when absent; a fault when of another kind.
  const Node* member(const Node& obj, std::string_view key, const Where& where, Kind kind) {
    const Node* it = obj.find(key);
    if (!it || it->is_null()) return nullptr;
    bool ok = it->type() == kind || (kind == Kind::number_float && it->is_number()) ||
              (kind == Kind::number_integer && it->is_number_integer());
    if (!ok) fail(kBadManifest, where + "." + std::string(key) + ": expected " + kindName(kind));
    return it;
  }

  double number(const Node& obj, std::string_view key, const Where& where, double dflt, double lo, double hi) {
    const Node* v = member(obj, key, where, Kind::number_float);
    if (!v) return dflt;
    return checkedNumber(*v, Where(where, key), lo, hi);
  }
  double checkedNumber(const Node& v, const Where& where, double lo, double hi) {
    if (!v.is_number()) fail(kBadManifest, where + ": expected a number");
    double d = v.number();
    if (!std::isfinite(d) || d < lo || d > hi) fail(kBadSymbol, where + ": " + v.dump() + " is out of range");
    return d;
  }

  long long integer(const Node& obj, std::string_view key, const Where& where, long long dflt, long long lo, long long hi) {
    const Node* v = member(obj, key, where, Kind::number_integer);
    if (!v) return dflt;
    long long n = v->is_number_unsigned() && v->unsignedInteger() > 1ull << 62 ? std::numeric_limits<long long>::max()
                                                                               : v->integer();
    if (n < lo || n > hi) fail(kBadSymbol, where + "." + std::string(key) + ": " + v->dump() + " is out of range");
    return n;
  }

  std::string text(const Node& obj, std::string_view key, const Where& where, std::string dflt) {
    const Node* v = member(obj, key, where, Kind::string);
    if (!v) return dflt;
    auto s = v->text();
    if (s.size() > 4096) fail(kBadSymbol, where + "." + std::string(key) + ": text too long");
    return s;
  }

  std::string name(const Node& obj, std::string_view key, const Where& where, bool required) {
    std::string s = text(obj, key, where, "");
    if (s.empty() && !required) return s;
    if (!isPlainName(s, limits_.nameLength)) fail(kBadSymbol, where + "." + std::string(key) + ": bad name \"" + s.substr(0, 64) + "\"");
    return s;
  }

  bool boolean(const Node& obj, std::string_view key, const Where& where, bool dflt) {
    const Node* v = member(obj, key, where, Kind::boolean);
    return v ? v->boolean() : dflt;
  }

  std::uint32_t colour(const Node& obj, std::string_view key, const Where& where, std::uint32_t dflt) {
    return static_cast<std::uint32_t>(integer(obj, key, where, dflt, 0, 0xffffffffll));
  }

  platform::Rect box(const Node& obj, std::string_view key, const Where& where, platform::Rect dflt) {
    const Node* v = member(obj, key, where, Kind::array);
    if (!v) return dflt;
    if (v->size() != 4) fail(kBadManifest, where + "." + std::string(key) + ": expected [x, y, width, height]");
    double m = limits_.magnitude;
    const Where w(where, key);
    return {checkedNumber((*v)[0], w, -m, m), checkedNumber((*v)[1], w, -m, m), checkedNumber((*v)[2], w, 0, m),
            checkedNumber((*v)[3], w, 0, m)};
  }

  Symbol symbol(const Node& j, const Where& where0, double frameRate) {
    if (!j.is_object()) fail(kBadManifest, where0 + ": expected an object");
    Symbol s;
    s.className = name(j, "class", where0, true);
    const Where where = Where::symbol(s.className);
    std::string kind = text(j, "kind", where, "clip");
    if (kind == "clip") s.kind = Symbol::Kind::Clip;
    else if (kind == "text") s.kind = Symbol::Kind::Text;
    else fail(kBadSymbol, where + ": unknown kind \"" + kind.substr(0, 32) + "\"");
    s.frameCount = static_cast<int>(integer(j, "frames", where, 1, 1, limits_.frames));
    s.frameRate = number(j, "frameRate", where, frameRate, 1e-3, 1000);
    s.autoPlay = boolean(j, "autoPlay", where, false);
    s.loops = boolean(j, "loops", where, false);

    if (const Node* labels = member(j, "labels", where, Kind::array)) {
      if (labels->size() > limits_.labelsPerSymbol) fail(kTooBig, where + ": too many labels");
      for (size_t i = 0; i < labels->size(); ++i) {
        const Node& l = (*labels)[i];
        const Where lw(where, "labels", i);
        if (!l.is_object()) fail(kBadManifest, lw + ": expected an object");
        platform::FrameLabel fl;
        fl.name = name(l, "name", lw, true);
        fl.frame = static_cast<int>(integer(l, "frame", lw, 1, 1, std::numeric_limits<int>::max()));
        if (fl.frame > s.frameCount)
          fail(kBadSymbol, lw + ": label \"" + fl.name + "\" on frame " + std::to_string(fl.frame) + " of " +
                               std::to_string(s.frameCount));
        s.labels.push_back(std::move(fl));
      }
    }

    if (const Node* places = member(j, "placements", where, Kind::array)) {
      if (places->size() > limits_.placementsPerSymbol) fail(kTooBig, where + ": too many placements");
      placementsSeen_ += places->size();
      if (placementsSeen_ > limits_.placements) fail(kTooBig, "manifest: too many placements in total");
      s.placements.reserve(places->size());
      for (size_t i = 0; i < places->size(); ++i) s.placements.push_back(placement((*places)[i], where, i, s.frameCount));
    }

    if (const Node* look = member(j, "look", where, Kind::object)) {
      const Where lw(where, "look");
      std::string shape = text(*look, "shape", lw, "none");
      if (shape == "none") s.look.shape = platform::ShapeKind::None;
      else if (shape == "rect") s.look.shape = platform::ShapeKind::Rect;
      else if (shape == "ellipse") s.look.shape = platform::ShapeKind::Ellipse;
      else fail(kBadSymbol, lw + ": unknown shape \"" + shape.substr(0, 32) + "\"");
      s.look.box = box(*look, "box", lw, {});
      s.look.fill = colour(*look, "fill", lw, s.look.fill);
      s.look.line = colour(*look, "line", lw, s.look.line);
      s.look.label = text(*look, "label", lw, "");
      s.look.picture = name(*look, "picture", lw, false);
      s.look.button = boolean(*look, "button", lw, false);
      if (const Node* caps = member(*look, "captions", lw, Kind::array)) {
        if (caps->size() > static_cast<size_t>(s.frameCount)) fail(kBadSymbol, lw + ": more captions than frames");
        for (const auto& c : *caps) {
          if (!c.is_string()) fail(kBadManifest, lw + ".captions: expected strings");
          s.look.frameCaptions.push_back(c.text());
        }
      }
    }

    if (const Node* t = member(j, "text", where, Kind::object)) {
      const Where tw(where, "text");
      s.text.text = text(*t, "text", tw, "");
      s.text.box = box(*t, "box", tw, {});
      s.text.size = number(*t, "size", tw, 16, 0.5, 1000);
      s.text.color = colour(*t, "color", tw, s.text.color);
      std::string align = text(*t, "align", tw, "left");
      if (align == "left") s.text.align = platform::TextSpec::Align::Left;
      else if (align == "centre") s.text.align = platform::TextSpec::Align::Centre;
      else if (align == "right") s.text.align = platform::TextSpec::Align::Right;
      else fail(kBadSymbol, tw + ": unknown align \"" + align.substr(0, 32) + "\"");
    }
    return s;
  }

  platform::Placement placement(const Node& p, const Where& where, size_t index, int frames) {
    const Where pw(where, "placements", index);
    if (!p.is_object()) fail(kBadManifest, pw + ": expected an object");
    platform::Placement out;
    out.name = name(p, "name", pw, false);
    out.symbol = name(p, "symbol", pw, true);
    constexpr long long big = std::numeric_limits<int>::max();
    out.first = static_cast<int>(integer(p, "first", pw, 1, -big, big));
    out.last = static_cast<int>(integer(p, "last", pw, out.first, -big, big));
    if (out.first < 1 || out.last > frames || out.first > out.last)
      fail(kBadSymbol, pw + " (" + out.name + "): span " + std::to_string(out.first) + ".." + std::to_string(out.last) +
                           " is outside frames 1.." + std::to_string(frames));
    out.visible = boolean(p, "visible", pw, true);
    if (const Node* t = member(p, "transform", pw, Kind::object)) {
      const Where tw(pw, "transform");
      double m = limits_.magnitude;
      out.transform.x = number(*t, "x", tw, 0, -m, m);
      out.transform.y = number(*t, "y", tw, 0, -m, m);
      out.transform.scaleX = number(*t, "scaleX", tw, 1, -m, m);
      out.transform.scaleY = number(*t, "scaleY", tw, 1, -m, m);
      out.transform.rotation = number(*t, "rotation", tw, 0, -m, m);
      out.transform.alpha = number(*t, "alpha", tw, 1, 0, 1);
    }
    return out;
  }
};

const char* shapeName(platform::ShapeKind k) {
  switch (k) {
    case platform::ShapeKind::Rect: return "rect";
    case platform::ShapeKind::Ellipse: return "ellipse";
    default: return "none";
  }
}

json boxJson(const platform::Rect& r) { return json::array({r.x, r.y, r.width, r.height}); }

}  // namespace

std::optional<LoadError> parseManifest(std::string_view text, const Limits& limits, Manifest& out) {
  try {
    if (text.size() > limits.manifestBytes) return LoadError{kTooBig, "manifest.json is larger than the limit"};
    TreeBuilder tree(text.size(), limits.jsonDepth);
    // The builder stops past the depth too; which fault to name is settled
    // by counting only when it stopped.
    if (!tree.read(text)) {
      if (jsonNesting(text, limits.jsonDepth) > limits.jsonDepth)
        return LoadError{kBadManifest, "manifest.json is nested deeper than " + std::to_string(limits.jsonDepth)};
      return LoadError{kBadManifest, "manifest.json is not valid JSON"};
    }
    ManifestReader(limits).read(tree.root(), out);
    return std::nullopt;
  } catch (const Fault& f) {
    return LoadError{f.number, f.message};
  } catch (const std::bad_alloc&) {
    return LoadError{kTooBig, "manifest.json needs too much memory"};
  } catch (const std::exception& e) {
    return LoadError{kBadManifest, std::string("manifest.json: ") + e.what()};
  }
}

std::string writeManifest(const Manifest& m) {
  json doc = json::object();
  doc["format"] = m.format;
  doc["name"] = m.name;
  doc["frameRate"] = m.frameRate;
  if (!m.root.empty()) doc["root"] = m.root;
  json syms = json::array();
  const platform::Transform identity;
  for (const auto& s : m.symbols) {
    json j = json::object();
    j["class"] = s.className;
    if (s.kind == Symbol::Kind::Text) j["kind"] = "text";
    j["frames"] = s.frameCount;
    if (s.frameRate != m.frameRate) j["frameRate"] = s.frameRate;
    if (s.autoPlay) j["autoPlay"] = true;
    if (s.loops) j["loops"] = true;
    if (!s.labels.empty()) {
      json labels = json::array();
      for (const auto& l : s.labels) labels.push_back({{"frame", l.frame}, {"name", l.name}});
      j["labels"] = std::move(labels);
    }
    if (!s.placements.empty()) {
      json places = json::array();
      for (const auto& p : s.placements) {
        json pj = {{"symbol", p.symbol}, {"first", p.first}, {"last", p.last}};
        if (!p.name.empty()) pj["name"] = p.name;
        if (!p.visible) pj["visible"] = false;
        const auto& t = p.transform;
        json tj = json::object();
        if (t.x != identity.x) tj["x"] = t.x;
        if (t.y != identity.y) tj["y"] = t.y;
        if (t.scaleX != identity.scaleX) tj["scaleX"] = t.scaleX;
        if (t.scaleY != identity.scaleY) tj["scaleY"] = t.scaleY;
        if (t.rotation != identity.rotation) tj["rotation"] = t.rotation;
        if (t.alpha != identity.alpha) tj["alpha"] = t.alpha;
        if (!tj.empty()) pj["transform"] = std::move(tj);
        places.push_back(std::move(pj));
      }
      j["placements"] = std::move(places);
    }
    const auto& lk = s.look;
    json look = {{"shape", shapeName(lk.shape)}, {"box", boxJson(lk.box)}, {"fill", lk.fill}, {"line", lk.line}};
    if (!lk.label.empty()) look["label"] = lk.label;
    if (!lk.picture.empty()) look["picture"] = lk.picture;
    if (!lk.frameCaptions.empty()) look["captions"] = lk.frameCaptions;
    if (lk.button) look["button"] = true;
    j["look"] = std::move(look);
    if (s.kind == Symbol::Kind::Text) {
      const char* align = s.text.align == platform::TextSpec::Align::Centre  ? "centre"
                          : s.text.align == platform::TextSpec::Align::Right ? "right"
                                                                              : "left";
      j["text"] = {{"text", s.text.text}, {"box", boxJson(s.text.box)}, {"size", s.text.size},
                   {"color", s.text.color}, {"align", align}};
    }
    syms.push_back(std::move(j));
  }
  doc["symbols"] = std::move(syms);
  return doc.dump();
}

}  // namespace art
