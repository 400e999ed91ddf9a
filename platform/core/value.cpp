/*
 * Reads a dynamic value as a wanted kind, compares two values and prints one for debugging.
 * Readers look at the alternative held and fall back when it does not fit; integers and doubles
 * convert to each other, while text and booleans do not convert. Lists and objects are compared
 * and printed by recursing into their elements.
 */
#include "platform/core/value.h"

#include <sstream>

namespace platform {

bool Value::asBool(bool fallback) const {
  if (auto b = std::get_if<bool>(&v)) return *b;
  return fallback;
}

std::int64_t Value::asInt(std::int64_t fallback) const { return toInt().value_or(fallback); }

std::optional<std::int64_t> Value::toInt() const {
  if (auto i = std::get_if<std::int64_t>(&v)) return *i;
  if (auto d = std::get_if<double>(&v)) {
    // -2^63 is exact as a double and 2^63 is the first value past the top;
    // NaN fails both tests.
    constexpr double lowest = -9223372036854775808.0, pastTop = 9223372036854775808.0;
    // Casting a double that does not fit is undefined, so the range test comes first; 2.9 gives 2
    // and -2.9 gives -2.
    if (*d >= lowest && *d < pastTop) return static_cast<std::int64_t>(*d);
  }
  return std::nullopt;
}

double Value::asNumber(double fallback) const {
  if (auto d = std::get_if<double>(&v)) return *d;
  // Beyond 2^53 not every integer has an exact double, so the result may be rounded.
  if (auto i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  return fallback;
}

std::string Value::asText(const std::string& fallback) const {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  return fallback;
}

const List& Value::asList() const {
  // Static, so the returned reference stays valid after the call when the value is of another
  // kind.
  static const List empty;
  if (auto l = std::get_if<List>(&v)) return *l;
  return empty;
}

const Object& Value::asObject() const {
  static const Object empty;
  if (auto o = std::get_if<Object>(&v)) return *o;
  return empty;
}

bool operator==(const Value& a, const Value& b) {
  // Integer 1 and number 1.0 are different kinds and so unequal.
  if (a.v.index() != b.v.index()) return false;
  if (auto pa = std::get_if<PartRef>(&a.v)) {
    auto pb = std::get_if<PartRef>(&b.v);
    // weak_ptr has no equality operator; owner_before compares ownership and still works once the
    // part is gone.
    return !pa->owner_before(*pb) && !pb->owner_before(*pa);
  }
  return a.v == b.v;
}

std::string toDebugString(const Value& v) {
  std::ostringstream out;
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) out << "null";
        else if constexpr (std::is_same_v<T, bool>) out << (x ? "true" : "false");
        else if constexpr (std::is_same_v<T, std::int64_t>) out << x;
        else if constexpr (std::is_same_v<T, double>) out << x;
        else if constexpr (std::is_same_v<T, std::string>) out << '"' << x << '"';
        else if constexpr (std::is_same_v<T, List>) {
          out << '[';
          for (size_t i = 0; i < x.size(); ++i) out << (i ? "," : "") << toDebugString(x[i]);
          out << ']';
        } else if constexpr (std::is_same_v<T, Object>) {
          out << '{';
          bool first = true;
          for (const auto& [k, val] : x) {
            out << (first ? "" : ",") << k << ':' << toDebugString(val);
            first = false;
          }
          out << '}';
        } else {
          out << (x.expired() ? "<gone part>" : "<part>");
        }
      },
      v.v);
  return out.str();
}

}  // namespace platform
