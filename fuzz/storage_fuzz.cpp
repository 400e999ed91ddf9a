// Any bytes as a save file: decoding must never crash, and whatever decodes
// must encode and decode back to the same object and the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/object_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = platform::decodeObject(bytes);
  if (!first) return 0;
  // "1e5" grows to "100000.0"; only near the size cap may re-encoding be refused.
  auto text = platform::encodeObject(*first);
  if (!text) {
    if (size < platform::kMaxSaveBytes / 4) std::abort();
    return 0;
  }
  auto second = platform::decodeObject(*text);
  if (!second || !(*second == *first)) std::abort();
  if (platform::encodeObject(*second) != text) std::abort();
  return 0;
}
