#pragma once
// Byte ranges of a file answer. Only what a client asked for and the file
// holds is sent: a range past the end is refused, never wrapped into a huge
// length; many ranges are refused; overlapping ones are merged, so a ranged
// answer is never longer than the file plus its part headers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct ByteSpan {
  std::uint64_t first = 0;
  std::uint64_t length = 0;
  bool operator==(const ByteSpan&) const = default;
};

struct RangePlan {
  enum class Kind {
    Whole,          // no Range header, or one to ignore: 200 with the file
    Parts,          // 206 with `parts`
    Unsatisfiable,  // 416: nothing asked for lies in the file, or too many ranges
  };
  Kind kind = Kind::Whole;
  std::vector<ByteSpan> parts;  // ascending, neither overlapping nor touching
  bool operator==(const RangePlan&) const = default;
};

// The plan for the Range header `header` (empty = none) on a file of `size`
// bytes. A header in another unit or of broken syntax is ignored, as HTTP
// lets a server do; more than `maxRanges` ranges are refused.
RangePlan planRanges(std::string_view header, std::uint64_t size, std::size_t maxRanges);

// "bytes 0-99/1234".
std::string contentRange(const ByteSpan& span, std::uint64_t size);

// A ranged answer's body, piece by piece: text of its own, or a span of the
// file. One part is the bare span; several are multipart/byteranges.
struct BodyPiece {
  std::string text;  // used when span.length == 0
  ByteSpan span;
};
struct RangedBody {
  std::vector<BodyPiece> pieces;
  std::uint64_t length = 0;
  std::string contentType;
  std::string contentRange;  // only for a single part
};
RangedBody rangedBody(const std::vector<ByteSpan>& parts, std::uint64_t size, const std::string& fileType,
                      const std::string& boundary);

}  // namespace server
