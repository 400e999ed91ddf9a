/*
 * Reads the text of a package's manifest into a Manifest and writes a Manifest back as JSON. On
 * the way in, parseManifest has simdjson build a tree, wraps its root in a Node and gives it to a
 * ManifestReader, which gathers each object's members into Fields, tracks its place with Where and
 * throws a Fault at the first bad value. parseManifest turns that into a LoadError. When simdjson
 * refuses the text, the text is parsed again, more slowly, to find the byte at fault. Nodes,
 * Fields and Wheres point into the parser's tree or into strings of their callers, so they must
 * not outlive these. On the way out, writeManifest leaves out many values that the reader fills in
 * by itself.
 */
#include "art/manifest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace art {

using nlohmann::json;
using platform::Symbol;

// The length counts bytes. Spaces, control bytes and bytes above 0x7e are refused along with path
// separators, colons and quotes, so "door.left" passes while "a b", "a/b" and ".." do not.
bool isPlainName(std::string_view name, std::size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  for (unsigned char c : name)
    if (c < 0x21 || c > 0x7e || c == '/' || c == '\\' || c == ':' || c == '"') return false;
  return name != "." && name != "..";
}

// Counts open brackets outside strings and does not check that they match, as it also runs over
// text the parser has refused. {"a":[1]} gives 2, {"a":"[["} gives 1.
int jsonNesting(std::string_view text, int cap) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // An escape covers just the one character after it: in "\\" the second backslash is used up,
      // so the quote that follows closes the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // Past the cap the answer only means "too deep": counting stops at the first bracket beyond
      // it, not at the deepest one.
      if (deepest > cap) return deepest;
    } else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

namespace {

// --- reading the text --------------------------------------------------------

using Kind = json::value_t;

// The manifest's text is read by simdjson into its own compact tree, which
// the reader below walks in place: a level's manifest is some hundreds of
// kilobytes, and reading it was most of a level's loading. What is accepted
// and what is refused stays the library's; of repeated keys the last counts.
class Node {
 public:
  // A Node made this way is a null, and its element must not be read.
  Node() = default;
  explicit Node(simdjson::dom::element e) : e_(e) {
    // The kind is settled once here; the accessors below use value_unsafe and so depend on the
    // caller having checked it.
    switch (e.type()) {
      case simdjson::dom::element_type::ARRAY: kind_ = Kind::array; break;
      case simdjson::dom::element_type::OBJECT: kind_ = Kind::object; break;
      case simdjson::dom::element_type::INT64:
        // simdjson gives INT64 for whatever fits in it, so a plain 5 arrives as INT64 and is
        // classed as unsigned here. The JSON library draws the same line: only negative integers
        // are number_integer.
        kind_ = e.get_int64().value_unsafe() < 0 ? Kind::number_integer : Kind::number_unsigned;
        break;
      case simdjson::dom::element_type::UINT64: kind_ = Kind::number_unsigned; break;
      case simdjson::dom::element_type::DOUBLE: kind_ = Kind::number_float; break;
      case simdjson::dom::element_type::STRING: kind_ = Kind::string; break;
      case simdjson::dom::element_type::BOOL: kind_ = Kind::boolean; break;
      default: kind_ = Kind::null; break;
    }
  }

  Kind type() const { return kind_; }
  bool is_null() const { return kind_ == Kind::null; }
  bool is_object() const { return kind_ == Kind::object; }
  bool is_string() const { return kind_ == Kind::string; }
  // Integers count as numbers too, so 3 is accepted where 3.5 would be.
  bool is_number() const { return is_number_integer() || kind_ == Kind::number_float; }
  bool is_number_integer() const { return kind_ == Kind::number_integer || kind_ == Kind::number_unsigned; }
  bool is_number_unsigned() const { return kind_ == Kind::number_unsigned; }

  // Elements of an array, in order.
  class Iterator {
   public:
    explicit Iterator(simdjson::dom::array::iterator at) : at_(at) {}
    Node operator*() const { return Node(*at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    simdjson::dom::array::iterator at_;
  };
  // For arrays only. simdjson's count saturates at 0xFFFFFF, so it is exact only below that.
  std::size_t size() const { return array().size(); }
  Iterator begin() const { return Iterator(array().begin()); }
  Iterator end() const { return Iterator(array().end()); }

  // Calls f(key, value) for each member of an object, in order.
  template <typename F>
  void eachMember(F&& f) const {
    // Anything but an object has no members here; f is not called and no fault is raised.
    if (kind_ != Kind::object) return;
    const simdjson::dom::object members = e_.get_object().value_unsafe();
    for (const auto member : members) f(member.key, member.value);
  }

  // Integers beyond 2^53 may be rounded on the way to double.
  double number() const {
    return kind_ == Kind::number_float ? e_.get_double().value_unsafe()
           : kind_ == Kind::number_unsigned ? static_cast<double>(unsignedInteger())
                                            : static_cast<double>(integer());
  }
  // An unsigned value above the range of long long would come out negative, so
  // ManifestReader::integer tests for large values before it calls this.
  long long integer() const {
    return kind_ == Kind::number_unsigned ? static_cast<long long>(unsignedInteger()) : e_.get_int64().value_unsafe();
  }
  unsigned long long unsignedInteger() const {
    // An unsigned kind can sit in either store: 5 is held as INT64 and 2^63 as UINT64. The
    // element's own type decides which one to read.
    return e_.type() == simdjson::dom::element_type::UINT64
               ? e_.get_uint64().value_unsafe()
               : static_cast<unsigned long long>(e_.get_int64().value_unsafe());
  }
  bool boolean() const { return e_.get_bool().value_unsafe(); }
  // Copies the characters out of the parser's buffer, so the result may outlive the parser.
  std::string text() const { return std::string(e_.get_string().value_unsafe()); }
  // Numbers only, for messages: as the JSON library writes them.
  std::string dump() const {
    if (kind_ == Kind::number_unsigned) return std::to_string(unsignedInteger());
    if (kind_ == Kind::number_integer) return std::to_string(integer());
    // Goes through the JSON library for a short form: 0.5 is shown as 0.5, where std::to_string
    // would give 0.500000.
    return json(number()).dump();
  }

 private:
  simdjson::dom::element e_;
  Kind kind_ = Kind::null;

  simdjson::dom::array array() const { return e_.get_array().value_unsafe(); }
};


// An object's members gathered once, as each is looked up by key several
// times; of repeated keys the last counts.
class Fields {
 public:
  // Keys stay views and values stay handles into the parser's tree; no text is copied. The
  // seventeenth member is the first to need the heap.
  explicit Fields(const Node& object) {
    object.eachMember([this](std::string_view key, simdjson::dom::element value) {
      if (count_ < kHeld) held_[count_++] = {key, value};
      else more_.emplace_back(key, value);
    });
  }

  std::optional<Node> find(std::string_view key) const {
    // Searched from the end, and the overflow before the array since its members came later. That
    // order is what makes the last of repeated keys count: {"x":1,"x":2} yields 2.
    for (std::size_t i = more_.size(); i-- > 0;)
      if (same(more_[i].first, key)) return Node(more_[i].second);
    for (std::size_t i = count_; i-- > 0;)
      if (same(held_[i].first, key)) return Node(held_[i].second);
    return std::nullopt;
  }

 private:
  using Member = std::pair<std::string_view, simdjson::dom::element>;
  // Sets only when members spill into the vector; an object may have more than this.
  static constexpr std::size_t kHeld = 16;
  std::array<Member, kHeld> held_;
  std::size_t count_ = 0;
  std::vector<Member> more_;  // past the first kHeld

  static bool same(std::string_view k, std::string_view key) {
    // Length and first character are compared first to settle most mismatches cheaply. The test
    // for an empty key keeps k[0] from being read when there is no character.
    return k.size() == key.size() && (key.empty() || (k[0] == key[0] && k == key));
  }
};

// Thrown inside this file only; parseManifest turns it into a LoadError.
struct Fault {
  int number;
  std::string message;
};

// Being noreturn, it lets callers use a value after a failed check without a branch for the
// failure.
[[noreturn]] void fail(int number, std::string message) { throw Fault{number, std::move(message)}; }

// Where in the manifest a value stands, as a fault names it ("symbol door.
// placements[2].transform"); made into text only when there is a fault.
class Where {
 public:
  // Stores a view and copies nothing, so the text given must stay alive while the Where is in use.
  // The same holds for the parent in the constructors below, which is kept by address.
  explicit Where(std::string_view root) : head_(root) {}
  Where(std::string_view root, std::size_t index) : head_(root), index_(index), indexed_(true) {}
  // The name is held as a view into className, which must therefore neither change nor move while
  // this Where or one of its children is in use.
  static Where symbol(const std::string& className) {
    Where w("symbol ");
    w.name_ = className;
    return w;
  }
  Where(const Where& parent, std::string_view member) : parent_(&parent), head_(member) {}
  Where(const Where& parent, std::string_view member, std::size_t index)
      : parent_(&parent), head_(member), index_(index), indexed_(true) {}

  std::string str() const {
    // The parent's text comes first, so the path is built from the root down: "symbol door", then
    // ".placements[2]", then ".transform".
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

// Serves one manifest: the count of placements runs on from symbol to symbol and is not reset.
// Each helper takes the object's Fields, a key and the object's place, and either returns a value
// within its range or throws.
class ManifestReader {
 public:
  explicit ManifestReader(const Limits& limits) : limits_(limits) {}

  // Writes straight into out and appends its symbols, so after a fault out holds whatever was read
  // up to then.
  void read(const Node& root, Manifest& out) {
    if (!root.is_object()) fail(kBadManifest, "manifest: expected an object");
    const Fields doc(root);
    const Where manifest("manifest");
    // The format is read before the other fields so that a manifest of another format is refused
    // for that, and not for some field whose meaning differs. When it is absent, the current
    // format is assumed.
    out.format = integer(doc, "format", manifest, kFormatVersion, 0, 1000000);
    if (out.format != kFormatVersion)
      fail(kBadManifest, "manifest: format " + std::to_string(out.format) + " is not supported");
    out.name = text(doc, "name", manifest, "");
    out.frameRate = number(doc, "frameRate", manifest, 24, 1e-3, 1000);
    out.root = text(doc, "root", manifest, "");
    const auto syms = member(doc, "symbols", manifest, Kind::array);
    // A manifest without symbols is accepted and leaves the list as it was.
    if (!syms) return;
    // Tested before reserve, so the limit also bounds the memory asked for here.
    if (syms->size() > limits_.symbols)
      fail(kTooBig, "manifest: " + std::to_string(syms->size()) + " symbols, limit " + std::to_string(limits_.symbols));
    out.symbols.reserve(syms->size());
    std::size_t i = 0;
    // A symbol is placed by its index until its class name has been read. The manifest's frame
    // rate goes along as the symbol's default, so it has to be read before this loop.
    for (const Node sym : *syms) out.symbols.push_back(symbol(sym, Where("symbols", i++), out.frameRate));
  }

 private:
  // Held by reference; the Limits must outlive the reader.
  const Limits& limits_;
  // Running total over all symbols, checked against limits_.placements in addition to the limit
  // for each symbol.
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
  std::optional<Node> member(const Fields& obj, std::string_view key, const Where& where, Kind kind) {
    const std::optional<Node> it = obj.find(key);
    // An explicit null is treated as an absent key, so "frames": null gives the default.
    if (!it || it->is_null()) return std::nullopt;
    // Kinds must match exactly but for numbers: a request for a float takes an integer as well,
    // and a request for an integer takes signed and unsigned ones.
    bool ok = it->type() == kind || (kind == Kind::number_float && it->is_number()) ||
              (kind == Kind::number_integer && it->is_number_integer());
    // A fraction gets a message of its own: "frames": 2.5 in symbol door reads "symbol door:
    // frames 2.5 is not a whole number". A value written 2.0 is refused too, as it is stored as a
    // float.
    if (!ok && kind == Kind::number_integer && it->is_number())
      fail(kBadManifest, where + ": " + std::string(key) + " " + it->dump() + " is not a whole number");
    if (!ok) fail(kBadManifest, where + "." + std::string(key) + ": expected " + kindName(kind));
    return it;
  }

  double number(const Fields& obj, std::string_view key, const Where& where, double dflt, double lo, double hi) {
    const auto v = member(obj, key, where, Kind::number_float);
    if (!v) return dflt;
    return checkedNumber(*v, Where(where, key), lo, hi);
  }
  // Both bounds are inclusive. A value of the wrong kind is kBadManifest, a number out of range is
  // kBadSymbol.
  double checkedNumber(const Node& v, const Where& where, double lo, double hi) {
    if (!v.is_number()) fail(kBadManifest, where + ": expected a number");
    double d = v.number();
    // The finite test is needed on its own, since NaN compares false with both bounds and would
    // pass them.
    if (!std::isfinite(d) || d < lo || d > hi) fail(kBadSymbol, where + ": " + v.dump() + " is out of range");
    return d;
  }

  long long integer(const Fields& obj, std::string_view key, const Where& where, long long dflt, long long lo, long long hi) {
    const auto v = member(obj, key, where, Kind::number_integer);
    if (!v) return dflt;
    // Values above 2^62 are replaced by the largest long long before the range check. Cast
    // directly, 2^64-1 would become -1 and could pass a range that reaches below zero. The message
    // still shows the number as it was given.
    long long n = v->is_number_unsigned() && v->unsignedInteger() > 1ull << 62 ? std::numeric_limits<long long>::max()
                                                                               : v->integer();
    if (n < lo || n > hi) fail(kBadSymbol, where + "." + std::string(key) + ": " + v->dump() + " is out of range");
    return n;
  }

  std::string text(const Fields& obj, std::string_view key, const Where& where, std::string dflt) {
    const auto v = member(obj, key, where, Kind::string);
    // The default stands in for an absent key only. An empty string is returned as it is, so
    // "kind": "" is an unknown kind, not a clip.
    if (!v) return dflt;
    auto s = v->text();
    // Counted in bytes after escapes have been resolved.
    if (s.size() > 4096) fail(kBadSymbol, where + "." + std::string(key) + ": text too long");
    return s;
  }

  std::string name(const Fields& obj, std::string_view key, const Where& where, bool required) {
    std::string s = text(obj, key, where, "");
    // An optional name may be empty or absent. A required one goes on to isPlainName, which
    // refuses an empty name.
    if (s.empty() && !required) return s;
    if (!isPlainName(s, limits_.nameLength)) fail(kBadSymbol, where + "." + std::string(key) + ": bad name \"" + s.substr(0, 64) + "\"");
    return s;
  }

  bool boolean(const Fields& obj, std::string_view key, const Where& where, bool dflt) {
    const auto v = member(obj, key, where, Kind::boolean);
    return v ? v->boolean() : dflt;
  }

  std::uint32_t colour(const Fields& obj, std::string_view key, const Where& where, std::uint32_t dflt) {
    // The upper bound is the largest 32-bit value, so the cast loses nothing.
    return static_cast<std::uint32_t>(integer(obj, key, where, dflt, 0, 0xffffffffll));
  }

  platform::Rect box(const Fields& obj, std::string_view key, const Where& where, platform::Rect dflt) {
    const auto v = member(obj, key, where, Kind::array);
    if (!v) return dflt;
    // The count is checked before the loop, which is what keeps i inside the four slots of xywh.
    if (v->size() != 4) fail(kBadManifest, where + "." + std::string(key) + ": expected [x, y, width, height]");
    double m = limits_.magnitude;
    const Where w(where, key);
    double xywh[4];
    std::size_t i = 0;
    for (const Node n : *v) {
      // The first two numbers, x and y, may be negative; width and height start at 0. So [-5, 0,
      // 10, 10] is a box and [0, 0, -5, 10] is a fault.
      xywh[i] = checkedNumber(n, w, i < 2 ? -m : 0, m);
      ++i;
    }
    return {xywh[0], xywh[1], xywh[2], xywh[3]};
  }

  Symbol symbol(const Node& node, const Where& where0, double frameRate) {
    if (!node.is_object()) fail(kBadManifest, where0 + ": expected an object");
    const Fields j(node);
    Symbol s;
    // The class is read before all else because the faults after it are named by it.
    s.className = name(j, "class", where0, true);
    const Where where = Where::symbol(s.className);
    std::string kind = text(j, "kind", where, "clip");
    if (kind == "clip") s.kind = Symbol::Kind::Clip;
    else if (kind == "text") s.kind = Symbol::Kind::Text;
    else fail(kBadSymbol, where + ": unknown kind \"" + kind.substr(0, 32) + "\"");
    s.frameCount = static_cast<int>(integer(j, "frames", where, 1, 1, limits_.frames));
    // A symbol without a rate of its own runs at the manifest's.
    s.frameRate = number(j, "frameRate", where, frameRate, 1e-3, 1000);
    s.autoPlay = boolean(j, "autoPlay", where, false);
    s.loops = boolean(j, "loops", where, false);

    if (const auto labels = member(j, "labels", where, Kind::array)) {
      if (labels->size() > limits_.labelsPerSymbol) fail(kTooBig, where + ": too many labels");
      std::size_t i = 0;
      for (const Node label : *labels) {
        const Where lw(where, "labels", i++);
        if (!label.is_object()) fail(kBadManifest, lw + ": expected an object");
        const Fields l(label);
        platform::FrameLabel fl;
        fl.name = name(l, "name", lw, true);
        // Read over the whole range of int and compared with the frame count afterwards, so the
        // usual mistake gets a message with the label's name: frame 5 in a symbol of 4 frames is
        // "on frame 5 of 4".
        fl.frame = static_cast<int>(integer(l, "frame", lw, 1, 1, std::numeric_limits<int>::max()));
        if (fl.frame > s.frameCount)
          fail(kBadSymbol, lw + ": label \"" + fl.name + "\" on frame " + std::to_string(fl.frame) + " of " +
                               std::to_string(s.frameCount));
        s.labels.push_back(std::move(fl));
      }
    }

    if (const auto places = member(j, "placements", where, Kind::array)) {
      if (places->size() > limits_.placementsPerSymbol) fail(kTooBig, where + ": too many placements");
      // Added before the symbol's placements are read, so going over the total stops the load
      // before space is reserved for them.
      placementsSeen_ += places->size();
      if (placementsSeen_ > limits_.placements) fail(kTooBig, "manifest: too many placements in total");
      s.placements.reserve(places->size());
      std::size_t i = 0;
      for (const Node p : *places) s.placements.push_back(placement(p, where, i++, s.frameCount));
    }

    // Without a look the Symbol keeps the one it was made with. With one, a missing shape means
    // "none", and missing colours keep the Symbol's initial values.
    if (const auto lookNode = member(j, "look", where, Kind::object)) {
      const Fields look(*lookNode);
      const Where lw(where, "look");
      std::string shape = text(look, "shape", lw, "none");
      if (shape == "none") s.look.shape = platform::ShapeKind::None;
      else if (shape == "rect") s.look.shape = platform::ShapeKind::Rect;
      else if (shape == "ellipse") s.look.shape = platform::ShapeKind::Ellipse;
      else fail(kBadSymbol, lw + ": unknown shape \"" + shape.substr(0, 32) + "\"");
      s.look.box = box(look, "box", lw, {});
      s.look.fill = colour(look, "fill", lw, s.look.fill);
      s.look.line = colour(look, "line", lw, s.look.line);
      s.look.label = text(look, "label", lw, "");
      s.look.picture = name(look, "picture", lw, false);
      s.look.button = boolean(look, "button", lw, false);
      if (const auto caps = member(look, "captions", lw, Kind::array)) {
        // There may be fewer captions than frames, but not more.
        if (caps->size() > static_cast<size_t>(s.frameCount)) fail(kBadSymbol, lw + ": more captions than frames");
        for (const Node c : *caps) {
          // Array items do not go through member(), so their kind is checked here, and a null
          // among them is a fault and not an absent value.
          if (!c.is_string()) fail(kBadManifest, lw + ".captions: expected strings");
          s.look.frameCaptions.push_back(c.text());
        }
      }
    }

    // Read whatever the symbol's kind, so a clip that carries a text block has it checked and
    // stored as well.
    if (const auto textNode = member(j, "text", where, Kind::object)) {
      const Fields t(*textNode);
      const Where tw(where, "text");
      s.text.text = text(t, "text", tw, "");
      s.text.box = box(t, "box", tw, {});
      s.text.size = number(t, "size", tw, 16, 0.5, 1000);
      s.text.color = colour(t, "color", tw, s.text.color);
      std::string align = text(t, "align", tw, "left");
      if (align == "left") s.text.align = platform::TextSpec::Align::Left;
      else if (align == "centre") s.text.align = platform::TextSpec::Align::Centre;
      else if (align == "right") s.text.align = platform::TextSpec::Align::Right;
      else fail(kBadSymbol, tw + ": unknown align \"" + align.substr(0, 32) + "\"");
    }
    return s;
  }

  platform::Placement placement(const Node& node, const Where& where, size_t index, int frames) {
    const Where pw(where, "placements", index);
    if (!node.is_object()) fail(kBadManifest, pw + ": expected an object");
    const Fields p(node);
    platform::Placement out;
    out.name = name(p, "name", pw, false);
    out.symbol = name(p, "symbol", pw, true);
    constexpr long long big = std::numeric_limits<int>::max();
    // Bounds are wide here so that the span check below can report first and last together,
    // whichever is wrong.
    out.first = static_cast<int>(integer(p, "first", pw, 1, -big, big));
    // Without a last frame the placement covers its first frame alone: first 3 gives 3..3.
    out.last = static_cast<int>(integer(p, "last", pw, out.first, -big, big));
    // Frames count from 1 and both ends are included. In a symbol of 2 frames, 3..3 is refused,
    // and so is 2..1.
    if (out.first < 1 || out.last > frames || out.first > out.last)
      fail(kBadSymbol, pw + " (" + out.name + "): span " + std::to_string(out.first) + ".." + std::to_string(out.last) +
                           " is outside frames 1.." + std::to_string(frames));
    out.visible = boolean(p, "visible", pw, true);
    // Every field of a transform is optional, and so is the whole. The defaults given here are
    // those of no change: no shift, scale 1, no rotation, full alpha.
    if (const auto transform = member(p, "transform", pw, Kind::object)) {
      const Fields t(*transform);
      const Where tw(pw, "transform");
      double m = limits_.magnitude;
      out.transform.x = number(t, "x", tw, 0, -m, m);
      out.transform.y = number(t, "y", tw, 0, -m, m);
      out.transform.scaleX = number(t, "scaleX", tw, 1, -m, m);
      out.transform.scaleY = number(t, "scaleY", tw, 1, -m, m);
      out.transform.rotation = number(t, "rotation", tw, 0, -m, m);
      out.transform.alpha = number(t, "alpha", tw, 1, 0, 1);
    }
    return out;
  }
};

// --- why the text is refused ------------------------------------------------

// Reads every value on demand, so the parser stops where the text goes wrong.
// A key or value that cannot be read sets `bad` to where it starts: the
// parser itself has moved past it by then.
simdjson::error_code walkAll(simdjson::ondemand::value v, const char*& bad) {
  using simdjson::ondemand::json_type;
  json_type type;
  // SIMDJSON_TRY returns the error to the caller at once. Where that happens without bad being
  // set, faultOffset asks the document for its current place.
  SIMDJSON_TRY(v.type().get(type));
  if (type == json_type::array) {
    simdjson::ondemand::array items;
    SIMDJSON_TRY(v.get_array().get(items));
    for (auto item : items) {
      simdjson::ondemand::value x;
      SIMDJSON_TRY(item.get(x));
      // Calls itself once per level of nesting; the depth the parser was allocated with bounds it.
      SIMDJSON_TRY(walkAll(x, bad));
    }
    return simdjson::SUCCESS;
  }
  if (type == json_type::object) {
    simdjson::ondemand::object members;
    SIMDJSON_TRY(v.get_object().get(members));
    for (auto member : members) {
      simdjson::ondemand::field field;
      SIMDJSON_TRY(std::move(member).get(field));
      // Taken first: reading the key gives it up. It points past the quote.
      const char* keyAt = field.key().raw() - 1;
      std::string_view key;
      // The key is decoded although its text is not used, because a broken escape shows only when
      // it is read.
      if (auto error = field.unescaped_key().get(key)) {
        bad = keyAt;
        return error;
      }
      SIMDJSON_TRY(walkAll(field.value(), bad));
    }
    return simdjson::SUCCESS;
  }
  const char* start = nullptr;
  // Taken before the value is read, since reading moves the parser on and the start would be lost.
  SIMDJSON_TRY(v.current_location().get(start));
  simdjson::error_code error = simdjson::SUCCESS;
  if (type == json_type::number) {
    simdjson::ondemand::number n;
    error = v.get_number().get(n);
  } else if (type == json_type::string) {
    std::string_view text;
    error = v.get_string().get(text);
  } else if (type == json_type::boolean) {
    bool b;
    error = v.get_bool().get(b);
  } else {
    bool null = false;
    error = v.is_null().get(null);
    // A token taken for null that turns out not to be one may be reported as a plain false, which
    // has to count as a fault too.
    if (!error && !null) error = simdjson::INCORRECT_TYPE;
  }
  if (error) bad = start;
  return error;
}

// Stops at the first fault; its place is where the reader stood.
struct FirstFault : json::json_sax_t {
  // Stays empty when the whole text is read without a fault.
  std::optional<std::size_t> at;
  // Returning true tells the reader to go on; only parse_error returns false and ends the reading.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    at = position;
    return false;
  }
};

// Where in the text the fault the DOM parser found stands. That parser does
// not say; the same library's on-demand parser, walked over every value,
// stops there. What its first pass over the bytes refuses (bad UTF-8, a raw
// control byte, a string never closed) it cannot place, and the JSON
// library's reader, which reads byte by byte, places that.
std::optional<std::size_t> faultOffset(std::string_view text, int depth) {
  simdjson::ondemand::parser parser;
  const simdjson::padded_string padded(text);
  simdjson::ondemand::document doc;
  if (parser.allocate(padded.size(), static_cast<std::size_t>(std::max(1, depth)) + 1) == simdjson::SUCCESS &&
      parser.iterate(padded).get(doc) == simdjson::SUCCESS) {
    simdjson::ondemand::value root;
    const char* bad = nullptr;
    // The error itself is dropped, since the caller already has one from the first parser; only
    // the place matters here.
    if (doc.get_value().get(root) == simdjson::SUCCESS) (void)walkAll(root, bad);
    // Else where it stopped: at the fault, or at what follows a whole value.
    const char* at = bad;
    if (at || doc.current_location().get(at) == simdjson::SUCCESS)
      return std::min(static_cast<std::size_t>(at - padded.data()), text.size());
  }
  // Reached when the on-demand parser could not start on the text or could not tell where it
  // stood.
  FirstFault first;
  json::sax_parse(text.begin(), text.end(), &first);
  // It counts the byte it stopped on as read.
  if (first.at && *first.at > 0) return std::min(*first.at - 1, text.size());
  return std::nullopt;
}

// The parser says "Problem while parsing a number" of 01 and of 1e400
// alike; a number written as JSON allows it is refused for its size alone.
// Read by hand: a regular expression recurses on each digit of a long one.
bool writtenAsJsonAllows(std::string_view text, std::size_t at) {
  // Follows the JSON grammar for a number: sign, whole part, fraction, exponent. 1e400 passes,
  // while 01, 1. and 1e do not.
  std::size_t i = at;
  auto is = [&](std::string_view any) { return i < text.size() && any.find(text[i]) != std::string_view::npos; };
  auto digits = [&] {
    const std::size_t from = i;
    while (is("0123456789")) ++i;
    return i > from;
  };
  if (is("-")) ++i;
  // A leading zero must be the whole integer part. In 01 only the 0 is taken, and the 1 left over
  // fails the last test.
  if (is("0")) ++i;
  else if (!digits()) return false;
  // The comma steps over the point first and then asks for at least one digit after it.
  if (is(".") && (++i, !digits())) return false;
  if (is("eE")) {
    ++i;
    if (is("+-")) ++i;
    if (!digits()) return false;
  }
  // Whatever follows must not look like more of the number, as in 1.2.3 or 1-2.
  return !is("0123456789+-.eE");
}

std::string refusal(std::string_view text, std::size_t skipped, simdjson::error_code error, int depth) {
  // The offset counts from the text without its byte order mark, so skipped is added below to give
  // the place in the file: 10 becomes 13 when a mark was there.
  const std::optional<std::size_t> at = faultOffset(text, depth);
  std::string why = simdjson::error_message(error);
  if (error == simdjson::NUMBER_ERROR && at && writtenAsJsonAllows(text, *at)) why = "a number too large";
  if (!at) return "manifest.json is not valid JSON: " + why;
  return "manifest.json is not valid JSON at byte " + std::to_string(*at + skipped) + ": " + why;
}

// These words must stay the ones ManifestReader::symbol accepts, or a written manifest could not
// be read back.
const char* shapeName(platform::ShapeKind k) {
  switch (k) {
    case platform::ShapeKind::Rect: return "rect";
    case platform::ShapeKind::Ellipse: return "ellipse";
    default: return "none";
  }
}

// Same order as box() reads: x, y, width, height.
json boxJson(const platform::Rect& r) { return json::array({r.x, r.y, r.width, r.height}); }

}  // namespace

// Returns nullopt on success. Faults and standard exceptions come back as a LoadError; out may
// then be partly filled and should not be used.
std::optional<LoadError> parseManifest(std::string_view text, const Limits& limits, Manifest& out) {
  try {
    // Checked before anything is parsed, so an oversized text costs no parsing memory.
    if (text.size() > limits.manifestBytes) return LoadError{kTooBig, "manifest.json is larger than the limit"};
    // A byte order mark before the text is taken, as the text's own.
    std::size_t skipped = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
      text.remove_prefix(3);
      skipped = 3;
    }
    // Not handed on: an empty entry's bytes may be no pointer at all.
    if (text.empty()) return LoadError{kBadManifest, "manifest.json is empty"};
    // Owns the tree that root and every Node refer to, so it has to live until the reader is done.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // The parser is given a depth of at least 1. With a limit below 1 it would therefore accept []
    // or {}, which is what nests picks up.
    auto error = parser.allocate(text.size(), static_cast<std::size_t>(std::max(1, limits.jsonDepth)));
    if (error == simdjson::SUCCESS) error = parser.parse(text.data(), text.size()).get(root);
    // Thrown so that it shares the handler, and the message, of a failed allocation elsewhere.
    if (error == simdjson::MEMALLOC) throw std::bad_alloc();
    // The parser stops past the depth too; which fault to name is settled
    // by counting only when it stopped.
    const bool nests = error == simdjson::SUCCESS && limits.jsonDepth < 1 && (root.is_array() || root.is_object());
    if (error != simdjson::SUCCESS || nests) {
      // Depth is reported first: a text that is both broken and nested too deep is refused for its
      // depth.
      if (jsonNesting(text, limits.jsonDepth) > limits.jsonDepth)
        return LoadError{kBadManifest, "manifest.json is nested deeper than " + std::to_string(limits.jsonDepth)};
      return LoadError{kBadManifest, refusal(text, skipped, error, limits.jsonDepth)};
    }
    ManifestReader(limits).read(Node(root), out);
    return std::nullopt;
  } catch (const Fault& f) {
    return LoadError{f.number, f.message};
  } catch (const std::bad_alloc&) {
    return LoadError{kTooBig, "manifest.json needs too much memory"};
  } catch (const std::exception& e) {
    return LoadError{kBadManifest, std::string("manifest.json: ") + e.what()};
  }
}

// Leaves out fields that the reader restores by default, so the defaults here and in
// ManifestReader must be changed together. Keys come out in alphabetical order, as the library's
// object sorts them, and not in the order set here.
std::string writeManifest(const Manifest& m) {
  json doc = json::object();
  doc["format"] = m.format;
  doc["name"] = m.name;
  doc["frameRate"] = m.frameRate;
  if (!m.root.empty()) doc["root"] = m.root;
  json syms = json::array();
  // Fields equal to a freshly made Transform are not written. On reading they return as the
  // defaults in placement(), so the two sets have to agree for a transform to survive the round
  // trip.
  const platform::Transform identity;
  for (const auto& s : m.symbols) {
    json j = json::object();
    j["class"] = s.className;
    if (s.kind == Symbol::Kind::Text) j["kind"] = "text";
    j["frames"] = s.frameCount;
    // Compared with the manifest's rate, which the reader hands down: at 24 for the manifest, a
    // symbol at 24 writes nothing and one at 12 writes 12.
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
        // The span is written in full even for a single frame, so it does not rest on the reader's
        // defaults.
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
        // A transform that differs in nothing is dropped whole.
        if (!tj.empty()) pj["transform"] = std::move(tj);
        places.push_back(std::move(pj));
      }
      j["placements"] = std::move(places);
    }
    const auto& lk = s.look;
    // Written for every symbol, with both colours, as the reader would otherwise take them from
    // the Symbol's initial values.
    json look = {{"shape", shapeName(lk.shape)}, {"box", boxJson(lk.box)}, {"fill", lk.fill}, {"line", lk.line}};
    if (!lk.label.empty()) look["label"] = lk.label;
    if (!lk.picture.empty()) look["picture"] = lk.picture;
    if (!lk.frameCaptions.empty()) look["captions"] = lk.frameCaptions;
    if (lk.button) look["button"] = true;
    j["look"] = std::move(look);
    // Text settings are written for text symbols only; those a clip happens to hold are not kept.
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
  // Strings must be valid UTF-8: dump() throws on others, and nothing here catches it.
  return doc.dump();
}

}  // namespace art
