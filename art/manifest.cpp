#include "art/manifest.h"

#include <cmath>
#include <limits>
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

// Thrown inside this file only; parseManifest turns it into a LoadError.
struct Fault {
  int number;
  std::string message;
};

[[noreturn]] void fail(int number, std::string message) { throw Fault{number, std::move(message)}; }

class ManifestReader {
 public:
  explicit ManifestReader(const Limits& limits) : limits_(limits) {}

  void read(const json& doc, Manifest& out) {
    if (!doc.is_object()) fail(kBadManifest, "manifest: expected an object");
    out.format = integer(doc, "format", "manifest", kFormatVersion, 0, 1000000);
    if (out.format != kFormatVersion)
      fail(kBadManifest, "manifest: format " + std::to_string(out.format) + " is not supported");
    out.name = text(doc, "name", "manifest", "");
    out.frameRate = number(doc, "frameRate", "manifest", 24, 1e-3, 1000);
    out.root = text(doc, "root", "manifest", "");
    const json* syms = member(doc, "symbols", "manifest", json::value_t::array);
    if (!syms) return;
    if (syms->size() > limits_.symbols)
      fail(kTooBig, "manifest: " + std::to_string(syms->size()) + " symbols, limit " + std::to_string(limits_.symbols));
    out.symbols.reserve(syms->size());
    for (size_t i = 0; i < syms->size(); ++i)
      out.symbols.push_back(symbol((*syms)[i], "symbols[" + std::to_string(i) + "]", out.frameRate));
  }

 private:
  const Limits& limits_;
  std::size_t placementsSeen_ = 0;

  static const char* kindName(json::value_t t) {
    switch (t) {
      case json::value_t::object: return "an object";
      case json::value_t::array: return "an array";
      case json::value_t::string: return "a string";
      case json::value_t::boolean: return "true or false";
      default: return "a number";
    }
  }

  // The member when present; null when absent; a fault when of another kind.
  const json* member(const json& obj, const char* key, const std::string& where, json::value_t kind) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    bool ok = it->type() == kind ||
              (kind == json::value_t::number_float && it->is_number()) ||
              (kind == json::value_t::number_integer && it->is_number_integer());
    if (!ok) fail(kBadManifest, where + "." + key + ": expected " + kindName(kind));
    return &*it;
  }

  double number(const json& obj, const char* key, const std::string& where, double dflt, double lo, double hi) {
    const json* v = member(obj, key, where, json::value_t::number_float);
    if (!v) return dflt;
    return checkedNumber(*v, where + "." + key, lo, hi);
  }
  double checkedNumber(const json& v, const std::string& where, double lo, double hi) {
    if (!v.is_number()) fail(kBadManifest, where + ": expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) fail(kBadSymbol, where + ": " + v.dump() + " is out of range");
    return d;
  }

  long long integer(const json& obj, const char* key, const std::string& where, long long dflt, long long lo, long long hi) {
    const json* v = member(obj, key, where, json::value_t::number_integer);
    if (!v) return dflt;
    long long n = v->is_number_unsigned() && v->get<unsigned long long>() > 1ull << 62
                      ? std::numeric_limits<long long>::max()
                      : v->get<long long>();
    if (n < lo || n > hi) fail(kBadSymbol, where + "." + key + ": " + v->dump() + " is out of range");
    return n;
  }

  std::string text(const json& obj, const char* key, const std::string& where, std::string dflt) {
    const json* v = member(obj, key, where, json::value_t::string);
    if (!v) return dflt;
    auto s = v->get<std::string>();
    if (s.size() > 4096) fail(kBadSymbol, where + "." + key + ": text too long");
    return s;
  }

  std::string name(const json& obj, const char* key, const std::string& where, bool required) {
    std::string s = text(obj, key, where, "");
    if (s.empty() && !required) return s;
    if (!isPlainName(s, limits_.nameLength)) fail(kBadSymbol, where + "." + key + ": bad name \"" + s.substr(0, 64) + "\"");
    return s;
  }

  bool boolean(const json& obj, const char* key, const std::string& where, bool dflt) {
    const json* v = member(obj, key, where, json::value_t::boolean);
    return v ? v->get<bool>() : dflt;
  }

  std::uint32_t colour(const json& obj, const char* key, const std::string& where, std::uint32_t dflt) {
    return static_cast<std::uint32_t>(integer(obj, key, where, dflt, 0, 0xffffffffll));
  }

  platform::Rect box(const json& obj, const char* key, const std::string& where, platform::Rect dflt) {
    const json* v = member(obj, key, where, json::value_t::array);
    if (!v) return dflt;
    if (v->size() != 4) fail(kBadManifest, where + "." + key + ": expected [x, y, width, height]");
    double m = limits_.magnitude;
    std::string w = where + "." + key;
    return {checkedNumber((*v)[0], w, -m, m), checkedNumber((*v)[1], w, -m, m), checkedNumber((*v)[2], w, 0, m),
            checkedNumber((*v)[3], w, 0, m)};
  }

  Symbol symbol(const json& j, const std::string& where0, double frameRate) {
    if (!j.is_object()) fail(kBadManifest, where0 + ": expected an object");
    Symbol s;
    s.className = name(j, "class", where0, true);
    const std::string where = "symbol " + s.className;
    std::string kind = text(j, "kind", where, "clip");
    if (kind == "clip") s.kind = Symbol::Kind::Clip;
    else if (kind == "text") s.kind = Symbol::Kind::Text;
    else fail(kBadSymbol, where + ": unknown kind \"" + kind.substr(0, 32) + "\"");
    s.frameCount = static_cast<int>(integer(j, "frames", where, 1, 1, limits_.frames));
    s.frameRate = number(j, "frameRate", where, frameRate, 1e-3, 1000);
    s.autoPlay = boolean(j, "autoPlay", where, false);
    s.loops = boolean(j, "loops", where, false);

    if (const json* labels = member(j, "labels", where, json::value_t::array)) {
      if (labels->size() > limits_.labelsPerSymbol) fail(kTooBig, where + ": too many labels");
      for (size_t i = 0; i < labels->size(); ++i) {
        const json& l = (*labels)[i];
        std::string lw = where + ".labels[" + std::to_string(i) + "]";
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

    if (const json* places = member(j, "placements", where, json::value_t::array)) {
      if (places->size() > limits_.placementsPerSymbol) fail(kTooBig, where + ": too many placements");
      placementsSeen_ += places->size();
      if (placementsSeen_ > limits_.placements) fail(kTooBig, "manifest: too many placements in total");
      s.placements.reserve(places->size());
      for (size_t i = 0; i < places->size(); ++i) s.placements.push_back(placement((*places)[i], where, i, s.frameCount));
    }

    if (const json* look = member(j, "look", where, json::value_t::object)) {
      std::string lw = where + ".look";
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
      if (const json* caps = member(*look, "captions", lw, json::value_t::array)) {
        if (caps->size() > static_cast<size_t>(s.frameCount)) fail(kBadSymbol, lw + ": more captions than frames");
        for (const auto& c : *caps) {
          if (!c.is_string()) fail(kBadManifest, lw + ".captions: expected strings");
          s.look.frameCaptions.push_back(c.get<std::string>());
        }
      }
    }

    if (const json* t = member(j, "text", where, json::value_t::object)) {
      std::string tw = where + ".text";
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

  platform::Placement placement(const json& p, const std::string& where, size_t index, int frames) {
    std::string pw = where + ".placements[" + std::to_string(index) + "]";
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
    if (const json* t = member(p, "transform", pw, json::value_t::object)) {
      std::string tw = pw + ".transform";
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
    if (jsonNesting(text, limits.jsonDepth) > limits.jsonDepth)
      return LoadError{kBadManifest, "manifest.json is nested deeper than " + std::to_string(limits.jsonDepth)};
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return LoadError{kBadManifest, "manifest.json is not valid JSON"};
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
