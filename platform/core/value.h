#pragma once
// A dynamic value: what the game hangs on clips as properties and what the
// storage service writes whole. Integers and numbers stay distinct kinds.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class DisplayObject;
struct Value;
using List = std::vector<Value>;
using Object = std::map<std::string, Value>;
// A reference to a part of the display tree; never keeps it alive.
using PartRef = std::weak_ptr<DisplayObject>;

struct Value {
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Object, PartRef>;
  Storage v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(std::int64_t{i}) {}
  Value(std::int64_t i) : v(i) {}
  Value(double d) : v(d) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(List l) : v(std::move(l)) {}
  Value(Object o) : v(std::move(o)) {}
  Value(PartRef p) : v(std::move(p)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v); }
  bool isBool() const { return std::holds_alternative<bool>(v); }
  bool isInt() const { return std::holds_alternative<std::int64_t>(v); }
  bool isNumber() const { return std::holds_alternative<double>(v); }
  bool isText() const { return std::holds_alternative<std::string>(v); }
  bool isList() const { return std::holds_alternative<List>(v); }
  bool isObject() const { return std::holds_alternative<Object>(v); }
  bool isPart() const { return std::holds_alternative<PartRef>(v); }

  // Lenient readers: a value of another kind reads as the fallback, except
  // that integers and numbers convert to each other. A number with no 64-bit
  // integer (1e300, NaN) reads as the fallback too.
  bool asBool(bool fallback = false) const;
  std::int64_t asInt(std::int64_t fallback = 0) const;
  // The whole number of an integer or a number (toward zero); nothing for
  // other kinds and for a number outside the 64-bit range. Readers of saved
  // data use this to tell a bad number from a missing one.
  std::optional<std::int64_t> toInt() const;
  double asNumber(double fallback = 0) const;
  std::string asText(const std::string& fallback = {}) const;
  const List& asList() const;
  const Object& asObject() const;
  List* list() { return std::get_if<List>(&v); }
  Object* object() { return std::get_if<Object>(&v); }

  // Kind and content; part references compare by target.
  friend bool operator==(const Value& a, const Value& b);
};

// Debug form, used in logs and runner messages.
std::string toDebugString(const Value& v);

}  // namespace platform
