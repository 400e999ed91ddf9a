#include "platform/storage/object_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;

// --- writing ---------------------------------------------------------------

// Where in the object the encoder stands; turned into text only for a message.
struct Step {
  std::string_view key;
  std::size_t index = 0;
  bool inList = false;
};

std::string pathOf(const std::vector<Step>& trail) {
  std::string out;
  for (const Step& s : trail) {
    if (s.inList) {
      out += '[';
      out += std::to_string(s.index);
      out += ']';
    } else {
      if (!out.empty()) out += '.';
      out += s.key;
    }
  }
  return out;
}

struct Degraded {
  int count = 0;
  std::string first;  // where the first one was, for the log line
};

class Encoder {
 public:
  std::string problem;
  Degraded parts, nonFinite;

  // False when a bound is broken; `problem` says which.
  bool object(const Object& obj, int depth, Json& out) {
    if (!deepEnough(depth)) return false;
    out = Json::object();
    auto& fields = out.get_ref<Json::object_t&>();
    for (const auto& [key, val] : obj) {
      trail_.push_back({key, 0, false});
      bool ok = true;
      if (val.isPart())
        note(parts);
      else
        ok = value(val, depth + 1, fields.emplace_hint(fields.end(), key, Json())->second);
      trail_.pop_back();
      if (!ok) return false;
    }
    return true;
  }

 private:
  std::vector<Step> trail_;
  std::size_t values_ = 0;

  void note(Degraded& d) {
    if (d.count++ == 0) d.first = pathOf(trail_);
  }
  bool deepEnough(int depth) {
    if (depth <= kMaxSaveDepth) return true;
    problem = "nested deeper than " + std::to_string(kMaxSaveDepth) + " at " + pathOf(trail_);
    return false;
  }

  bool value(const Value& v, int depth, Json& out) {
    if (++values_ > kMaxSaveValues) {
      problem = "more than " + std::to_string(kMaxSaveValues) + " values";
      return false;
    }
    if (auto* o = std::get_if<Object>(&v.v)) return object(*o, depth, out);
    if (auto* l = std::get_if<List>(&v.v)) return list(*l, depth, out);
    if (auto* d = std::get_if<double>(&v.v)) {
      if (std::isfinite(*d)) {
        out = *d;
      } else {
        note(nonFinite);
        out = nullptr;
      }
    } else if (auto* i = std::get_if<std::int64_t>(&v.v)) {
      out = *i;
    } else if (auto* b = std::get_if<bool>(&v.v)) {
      out = *b;
    } else if (auto* s = std::get_if<std::string>(&v.v)) {
      out = *s;
    } else {
      out = nullptr;  // null; part references are caught by their container
    }
    return true;
  }

  bool list(const List& items, int depth, Json& out) {
    if (!deepEnough(depth)) return false;
    out = Json::array();
    auto& slots = out.get_ref<Json::array_t&>();
    slots.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      trail_.push_back({{}, i, true});
      Json& slot = slots.emplace_back();
      bool ok = true;
      if (items[i].isPart())
        note(parts);  // null keeps the positions
      else
        ok = value(items[i], depth + 1, slot);
      trail_.pop_back();
      if (!ok) return false;
    }
    return true;
  }
};

std::string describe(const Degraded& d, const char* plural) {
  if (d.count == 0) return {};
  return std::to_string(d.count) + " " + plural + " (first at " + d.first + ")";
}

void append(std::string& to, const std::string& part) {
  if (part.empty()) return;
  if (!to.empty()) to += "; ";
  to += part;
}

// --- reading ---------------------------------------------------------------

// Builds Values straight from the parser's events, so depth and count are
// checked before anything large is built and no JSON tree is held twice.
class Reader {
 public:
  std::optional<Value> root;
  std::string problem;

  // Set when the file held numbers JSON cannot spell: which of its nulls
  // they became, by their order among the nulls.
  const std::map<std::size_t, double>* nonFinite = nullptr;

  bool null() {
    if (nonFinite) {
      auto it = nonFinite->find(nulls_++);
      if (it != nonFinite->end()) return put(Value(it->second));
    }
    return put(Value());
  }
  bool boolean(bool b) { return put(Value(b)); }
  bool number_integer(std::int64_t i) { return put(Value(i)); }
  bool number_unsigned(std::uint64_t u) {
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return put(Value(static_cast<std::int64_t>(u)));
    return put(Value(static_cast<double>(u)));  // foreign integer too big for ours
  }
  bool number_float(double d, const std::string&) { return put(Value(d)); }
  bool string(std::string& s) { return put(Value(std::move(s))); }
  bool binary(Json::binary_t&) {
    problem = "binary value";
    return false;
  }
  bool start_object(std::size_t) { return open(Value(Object{})); }
  bool key(std::string& k) {
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value(List{})); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    if (problem.empty()) problem = "not valid JSON at byte " + std::to_string(position) + " (" + ex.what() + ")";
    return false;
  }

 private:
  struct Frame {
    Value value;
    std::string key;
  };
  std::vector<Frame> stack_;
  std::size_t values_ = 0;
  std::size_t nulls_ = 0;

  bool count() {
    // Two more for the wrapper: the top object, "format" and "data" itself.
    if (++values_ > kMaxSaveValues + 3) {
      problem = "more than " + std::to_string(kMaxSaveValues) + " values";
      return false;
    }
    return true;
  }
  bool open(Value container) {
    if (!count()) return false;
    // The wrapper is one level above the saved object.
    if (stack_.size() >= static_cast<std::size_t>(kMaxSaveDepth) + 1) {
      problem = "nested deeper than " + std::to_string(kMaxSaveDepth);
      return false;
    }
    stack_.push_back({std::move(container), {}});
    return true;
  }
  bool close() {
    Value done = std::move(stack_.back().value);
    stack_.pop_back();
    return attach(std::move(done));
  }
  bool put(Value v) { return count() && attach(std::move(v)); }
  bool attach(Value v) {
    if (stack_.empty()) {
      root = std::move(v);
      return true;
    }
    Frame& top = stack_.back();
    if (List* l = top.value.list())
      l->push_back(std::move(v));
    else
      (*top.value.object())[std::move(top.key)] = std::move(v);  // a repeated key: the last wins
    return true;
  }
};

// Other writers (and hands) put NaN, Infinity or 1e999 into files, and the
// parser refuses a whole file for one of them. Each is swapped for `null`
// before parsing and remembered by its order among the file's nulls, so it
// reads as a non-finite number: a bad value of its key alone, which the
// key's reader refuses and logs. Underflows (1e-999) parse as they are.
// Outside strings a valid file holds only structure, literals and numbers,
// so telling strings apart is all the lexing needed.
std::optional<double> nonFiniteToken(std::string_view t) {
  if (t == "NaN" || t == "-NaN") return std::numeric_limits<double>::quiet_NaN();
  if (t == "Infinity") return std::numeric_limits<double>::infinity();
  if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
  const bool negative = !t.empty() && t.front() == '-';
  std::string_view digits = negative ? t.substr(1) : t;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  double d = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
  if (end != t.data() + t.size() || ec != std::errc::result_out_of_range) return std::nullopt;
  // Out of range either way: the sign of the decimal magnitude tells an
  // overflow from an underflow, and they lie hundreds of powers apart.
  std::size_t i = 0;
  std::int64_t magnitude = 0;
  bool nonZero = false;
  for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    if (digits[i] != '0') nonZero = true;
    if (nonZero) ++magnitude;
  }
  if (i < digits.size() && digits[i] == '.') {
    for (++i; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
      if (nonZero) continue;
      if (digits[i] != '0') nonZero = true;
      else --magnitude;
    }
  }
  if (i < digits.size() && (digits[i] == 'e' || digits[i] == 'E')) {
    ++i;
    const bool expNegative = i < digits.size() && digits[i] == '-';
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) ++i;
    std::int64_t e = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
      e = std::min<std::int64_t>(e * 10 + (digits[i] - '0'), 1'000'000'000);
    magnitude += expNegative ? -e : e;
  }
  if (magnitude <= 0) return std::nullopt;
  return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

bool tokenChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '+' || c == '.';
}

// The bytes with every non-finite number swapped for null, or nothing when
// there was none; `found` maps the index of each swapped null to its value.
std::optional<std::string> swapNonFinite(std::string_view bytes, std::map<std::size_t, double>& found) {
  std::optional<std::string> out;
  std::size_t copied = 0, nulls = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    char c = bytes[i];
    if (c == '"') {
      for (++i; i < bytes.size() && bytes[i] != '"'; ++i)
        if (bytes[i] == '\\') ++i;
      ++i;
      continue;
    }
    if (!tokenChar(c)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < bytes.size() && tokenChar(bytes[end])) ++end;
    std::string_view token = bytes.substr(i, end - i);
    if (token == "null") {
      ++nulls;
    } else if (std::optional<double> v = nonFiniteToken(token)) {
      if (!out) out.emplace();
      out->append(bytes.substr(copied, i - copied));
      out->append("null");
      copied = end;
      found[nulls++] = *v;
    }
    i = end;
  }
  if (out) out->append(bytes.substr(copied));
  return out;
}

}  // namespace

std::optional<std::string> encodeObject(const Object& data, std::string* problem) {
  Encoder enc;
  std::string result;
  std::string degraded;
  try {
    Json body;
    if (!enc.object(data, 1, body)) {
      if (problem) *problem = enc.problem;
      return std::nullopt;
    }
    append(degraded, describe(enc.parts, "part references left out"));
    append(degraded, describe(enc.nonFinite, "non-finite numbers written as null"));
    try {
      result = body.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const nlohmann::json::type_error&) {
      // Only invalid UTF-8 raises here; keep the save, lose the bad bytes.
      result = body.dump(-1, ' ', false, Json::error_handler_t::replace);
      append(degraded, "invalid UTF-8 in a text or key replaced");
    }
  } catch (const std::exception& e) {
    if (problem) *problem = std::string("cannot encode: ") + e.what();
    return std::nullopt;
  }
  // The wrapper by hand: "format" first, where a person looks.
  std::string inner = std::move(result);
  result = "{\"format\":";
  result += std::to_string(kSaveFormat);
  result += ",\"data\":";
  result += inner;
  result += '}';
  if (result.size() > kMaxSaveBytes) {
    if (problem) *problem = "encoded size " + std::to_string(result.size()) + " bytes is over the limit";
    return std::nullopt;
  }
  if (problem) *problem = std::move(degraded);
  return result;
}

std::optional<Object> decodeObject(std::string_view bytes, std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<Object> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("empty");
  if (bytes.size() > kMaxSaveBytes) return fail("too large (" + std::to_string(bytes.size()) + " bytes)");

  Reader reader;
  std::map<std::size_t, double> nonFinite;
  std::optional<std::string> swapped = swapNonFinite(bytes, nonFinite);
  if (swapped) {
    if (swapped->size() > kMaxSaveBytes) return fail("too large (" + std::to_string(swapped->size()) + " bytes)");
    bytes = *swapped;
    reader.nonFinite = &nonFinite;
  }
  try {
    if (!Json::sax_parse(bytes.begin(), bytes.end(), &reader, nlohmann::json::input_format_t::json, true, false))
      return fail(reader.problem.empty() ? "not valid JSON" : reader.problem);
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  } catch (const std::exception& e) {
    return fail(std::string("not valid JSON (") + e.what() + ")");
  }

  if (!reader.root || !reader.root->isObject()) return fail("not a save file (top level is not an object)");
  Object& top = *reader.root->object();
  auto format = top.find("format");
  if (format == top.end() || !format->second.isInt()) return fail("not a save file (no format number)");
  if (format->second.asInt() != kSaveFormat)
    return fail("save format " + std::to_string(format->second.asInt()) + " is not supported");
  auto data = top.find("data");
  if (data == top.end() || !data->second.isObject()) return fail("save file holds no data object");
  if (problem) problem->clear();
  return std::move(*data->second.object());
}

}  // namespace platform
