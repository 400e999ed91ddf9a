#include "art/manifest.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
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
// It takes exactly the JSON the library takes: the same grammar, strict
// UTF-8, a leading byte order mark, the last of repeated keys, and integers
// too big for 64 bits read as numbers.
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
  friend class TextReader;
  Kind kind_ = Kind::null;
  bool b_ = false;
  union {
    std::int64_t i_ = 0;
    std::uint64_t u_;
    double f_;
  };
  std::string_view s_;    // into the text, or into the reader's own copies
  std::string_view key_;  // its key, as a member of an object
  const Node* items_ = nullptr;  // array elements or object members, held by the reader
  std::size_t count_ = 0;
};

class TextReader {
 public:
  TextReader(std::string_view text, int maxDepth)
      : t_(text), maxDepth_(maxDepth), scratch_(static_cast<std::size_t>(std::max(0, maxDepth)) + 1) {}

  // False for anything that is not one whole JSON value.
  bool read(Node& root) {
    if (!t_.empty() && static_cast<unsigned char>(t_[0]) == 0xEF) {
      if (t_.substr(0, 3) != "\xEF\xBB\xBF") return false;
      pos_ = 3;
    }
    if (!value(root, 0)) return false;
    space();
    return pos_ == t_.size();
  }

 private:
  std::string_view t_;
  std::size_t pos_ = 0;
  int maxDepth_;
  std::deque<std::string> copies_;  // texts that held escapes, decoded
  // Each container's items lie together in a block of these; a container is
  // read into the scratch of its depth first, so its block has its size.
  std::vector<std::unique_ptr<Node[]>> blocks_;
  Node* free_ = nullptr;
  std::size_t left_ = 0;
  std::vector<std::vector<Node>> scratch_;

  void settle(Node& n, std::vector<Node>& items) {
    n.count_ = items.size();
    if (items.empty()) return;
    if (items.size() > left_) {
      const std::size_t size = std::max<std::size_t>(items.size(), 1024);
      blocks_.emplace_back(new Node[size]);
      free_ = blocks_.back().get();
      left_ = size;
    }
    std::copy(items.begin(), items.end(), free_);
    n.items_ = free_;
    free_ += items.size();
    left_ -= items.size();
    items.clear();
  }

  void space() {
    while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r')) ++pos_;
  }
  bool literal(std::string_view word) {
    if (t_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool value(Node& n, int depth) {
    space();
    if (pos_ >= t_.size()) return false;
    switch (t_[pos_]) {
      case '{': return object(n, depth + 1);
      case '[': return array(n, depth + 1);
      case '"':
        n.kind_ = Kind::string;
        return string(n.s_);
      case 't':
        n.kind_ = Kind::boolean;
        n.b_ = true;
        return literal("true");
      case 'f':
        n.kind_ = Kind::boolean;
        return literal("false");
      case 'n': return literal("null");
      default: return number(n);
    }
  }

  bool object(Node& n, int depth) {
    if (depth > maxDepth_) return false;
    n.kind_ = Kind::object;
    ++pos_;
    space();
    if (pos_ < t_.size() && t_[pos_] == '}') {
      ++pos_;
      return true;
    }
    auto& items = scratch_[static_cast<std::size_t>(depth)];
    for (;;) {
      space();
      if (pos_ >= t_.size() || t_[pos_] != '"') return false;
      Node& member = items.emplace_back();
      if (!string(member.key_)) return false;
      space();
      if (pos_ >= t_.size() || t_[pos_] != ':') return false;
      ++pos_;
      if (!value(member, depth)) return false;
      space();
      if (pos_ >= t_.size()) return false;
      const char c = t_[pos_++];
      if (c == '}') {
        settle(n, items);
        return true;
      }
      if (c != ',') return false;
    }
  }

  bool array(Node& n, int depth) {
    if (depth > maxDepth_) return false;
    n.kind_ = Kind::array;
    ++pos_;
    space();
    if (pos_ < t_.size() && t_[pos_] == ']') {
      ++pos_;
      return true;
    }
    auto& items = scratch_[static_cast<std::size_t>(depth)];
    for (;;) {
      if (!value(items.emplace_back(), depth)) return false;
      space();
      if (pos_ >= t_.size()) return false;
      const char c = t_[pos_++];
      if (c == ']') {
        settle(n, items);
        return true;
      }
      if (c != ',') return false;
    }
  }

  // Plain text stays a view into the manifest; text with escapes is decoded
  // into a copy of its own.
  bool string(std::string_view& out) {
    const std::size_t start = ++pos_;
    while (pos_ < t_.size()) {
      const auto c = static_cast<unsigned char>(t_[pos_]);
      if (c == '"') {
        out = t_.substr(start, pos_ - start);
        ++pos_;
        return true;
      }
      if (c == '\\' || c < 0x20 || c >= 0x80) break;
      ++pos_;
    }
    std::string decoded(t_.substr(start, pos_ - start));
    while (pos_ < t_.size()) {
      const auto c = static_cast<unsigned char>(t_[pos_]);
      if (c == '"') {
        ++pos_;
        out = copies_.emplace_back(std::move(decoded));
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!escape(decoded)) return false;
      } else if (c < 0x80) {
        decoded += static_cast<char>(c);
        ++pos_;
      } else if (!utf8(decoded)) {
        return false;
      }
    }
    return false;
  }

  bool hex4(unsigned& v) {
    if (pos_ + 4 > t_.size()) return false;
    v = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = t_[pos_++];
      v <<= 4;
      if (h >= '0' && h <= '9') v |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') v |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') v |= static_cast<unsigned>(h - 'A' + 10);
      else return false;
    }
    return true;
  }

  bool escape(std::string& out) {
    ++pos_;
    if (pos_ >= t_.size()) return false;
    const char e = t_[pos_++];
    switch (e) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned cp = 0;
    if (!hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a second half alone
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      unsigned low = 0;
      if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
  }

  // One multi-byte UTF-8 sequence, well formed (no overlong forms, no
  // surrogates, nothing past U+10FFFF).
  bool utf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(t_[pos_]);
    int more = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) more = 1;
    else if (lead == 0xE0) more = 2, lo = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC) more = 2;
    else if (lead == 0xED) more = 2, hi = 0x9F;
    else if (lead >= 0xEE && lead <= 0xEF) more = 2;
    else if (lead == 0xF0) more = 3, lo = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) more = 3;
    else if (lead == 0xF4) more = 3, hi = 0x8F;
    else return false;
    if (pos_ + 1 + static_cast<std::size_t>(more) > t_.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(t_[pos_ + static_cast<std::size_t>(k)]);
      if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
    }
    out.append(t_.substr(pos_, static_cast<std::size_t>(more) + 1));
    pos_ += static_cast<std::size_t>(more) + 1;
    return true;
  }

  bool digits() {
    const std::size_t from = pos_;
    while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
    return pos_ > from;
  }

  bool number(Node& n) {
    const std::size_t start = pos_;
    const bool negative = t_[pos_] == '-';
    if (negative) ++pos_;
    if (pos_ >= t_.size()) return false;
    if (t_[pos_] == '0') ++pos_;
    else if (t_[pos_] >= '1' && t_[pos_] <= '9') digits();
    else return false;
    bool whole = true;
    if (pos_ < t_.size() && t_[pos_] == '.') {
      ++pos_;
      if (!digits()) return false;
      whole = false;
    }
    if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
      if (!digits()) return false;
      whole = false;
    }
    const char* first = t_.data() + start;
    const char* last = t_.data() + pos_;
    if (whole) {
      if (negative) {
        auto [end, ec] = std::from_chars(first, last, n.i_);
        if (ec == std::errc() && end == last) {
          n.kind_ = Kind::number_integer;
          return true;
        }
      } else {
        auto [end, ec] = std::from_chars(first, last, n.u_);
        if (ec == std::errc() && end == last) {
          n.kind_ = Kind::number_unsigned;
          n.i_ = static_cast<std::int64_t>(n.u_);
          return true;
        }
      }
    }
    // Past 64 bits, or with a fraction or an exponent: a number, which must
    // be finite (an underflow reads as the nearest, as strtod gives it).
    n.kind_ = Kind::number_float;
    auto [end, ec] = std::from_chars(first, last, n.f_);
    if (ec == std::errc::result_out_of_range) n.f_ = std::strtod(std::string(first, last).c_str(), nullptr);
    else if (ec != std::errc() || end != last) return false;
    return std::isfinite(n.f_);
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
    Node doc;
    TextReader reader(text, limits.jsonDepth);
    // The reader stops past the depth too; which fault to name is settled
    // by counting only when it stopped.
    if (!reader.read(doc)) {
      if (jsonNesting(text, limits.jsonDepth) > limits.jsonDepth)
        return LoadError{kBadManifest, "manifest.json is nested deeper than " + std::to_string(limits.jsonDepth)};
      return LoadError{kBadManifest, "manifest.json is not valid JSON"};
    }
    ManifestReader(limits).read(doc, out);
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
