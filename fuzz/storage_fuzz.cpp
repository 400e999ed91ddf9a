// Any bytes as a save file: decoding must never crash, and whatever decodes
// must encode and decode back to the same object and the same bytes. A file
// may be refused, but not for a number JSON cannot spell (NaN, Infinity,
// 1e999): that costs its key alone, so the same file with such numbers
// swapped for a neutral value must not read where the original is refused.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/object_codec.h"

namespace {

// What the encoder makes of a value: non-finite numbers become null.
platform::Value stored(const platform::Value& v) {
  if (v.isNumber() && !std::isfinite(v.asNumber())) return platform::Value();
  if (v.isList()) {
    platform::List out;
    for (const auto& item : v.asList()) out.push_back(stored(item));
    return out;
  }
  if (v.isObject()) {
    platform::Object out;
    for (const auto& [k, item] : v.asObject()) out[k] = stored(item);
    return out;
  }
  return v;
}

bool runChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '+' ||
         c == '.';
}

// The bytes with every NaN, Infinity and overflowing number swapped for
// "[]", a value of its own that no escape or number can swallow. Strings
// are not told apart: inside one, "[]" is as harmless as what it replaced.
std::string neutralised(std::string_view in) {
  std::string out;
  for (std::size_t i = 0; i < in.size();) {
    if (!runChar(in[i])) {
      out += in[i++];
      continue;
    }
    std::size_t end = i;
    while (end < in.size() && runChar(in[end])) ++end;
    std::string run(in.substr(i, end - i));
    bool swap = run == "NaN" || run == "-NaN" || run == "Infinity" || run == "-Infinity";
    const char* digits = run.c_str() + (run[0] == '-' ? 1 : 0);
    if (!swap && *digits >= '0' && *digits <= '9') {
      char* stop = nullptr;
      double d = std::strtod(run.c_str(), &stop);
      swap = stop == run.c_str() + run.size() && std::isinf(d);
    }
    out += swap ? "[]" : run;
    i = end;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = platform::decodeObject(bytes);
  if (!first) {
    if (size < platform::kMaxSaveBytes / 2) {
      std::string plain = neutralised(bytes);
      if (plain != bytes && platform::decodeObject(plain)) std::abort();
    }
    return 0;
  }
  // "1e5" grows to "100000.0"; only near the size cap may re-encoding be refused.
  auto text = platform::encodeObject(*first);
  if (!text) {
    if (size < platform::kMaxSaveBytes / 4) std::abort();
    return 0;
  }
  auto second = platform::decodeObject(*text);
  if (!second || !(platform::Value(*second) == stored(platform::Value(*first)))) std::abort();
  if (platform::encodeObject(*second) != text) std::abort();
  return 0;
}
