/*
 * Turns a Range header into the spans of a file to send, and those spans into the layout of the
 * answer's body. planRanges parses the items without regard to the file, then clips them to its
 * size, sorts and merges them. Broken syntax met on the way drops the whole header, while a
 * well-formed range outside the file only drops out itself. rangedBody lays the resulting spans
 * out in sending order and adds up the length as it goes. Nothing here reads the file or keeps
 * state between calls.
 */
#include "server/ranges.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace server {

namespace {

constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Digits only; a number past 64 bits saturates, which is past any file.
std::optional<std::uint64_t> number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so v * 10 + d cannot wrap; once at kHuge, v stays there for the
    // remaining digits.
    v = v > (kHuge - d) / 10 ? kHuge : v * 10 + d;
  }
  return v;
}

bool isBytesUnit(std::string_view unit) {
  constexpr std::string_view kBytes = "bytes";
  if (unit.size() != kBytes.size()) return false;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    // Setting bit 0x20 lowers ASCII capitals, so "Bytes" matches too.
    if ((unit[i] | 0x20) != kBytes[i]) return false;
  }
  return true;
}

struct Spec {
  std::optional<std::uint64_t> first;  // none = a suffix of `last` bytes
  std::optional<std::uint64_t> last;   // none = to the end
};

std::optional<Spec> parseSpec(std::string_view s) {
  const std::size_t dash = s.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view a = s.substr(0, dash);
  const std::string_view b = s.substr(dash + 1);
  Spec spec;
  // "-500" asks for the last 500 bytes; a lone "-" has no number on either side and is broken.
  if (a.empty()) {
    spec.last = number(b);
    if (!spec.last) return std::nullopt;
    return spec;
  }
  spec.first = number(a);
  if (!spec.first) return std::nullopt;
  if (!b.empty()) {
    spec.last = number(b);
    // A backward range such as "5-2" counts as broken syntax, not as a range outside the file.
    if (!spec.last || *spec.last < *spec.first) return std::nullopt;
  }
  return spec;
}

std::optional<ByteSpan> within(const Spec& spec, std::uint64_t size) {
  if (!spec.first) {
    // A suffix longer than the file means all of it: "-500" of 200 bytes gives first 0, length
    // 200. "-0" or an empty file gives nothing.
    const std::uint64_t n = std::min(*spec.last, size);
    if (n == 0) return std::nullopt;
    return ByteSpan{size - n, n};
  }
  // This also turns away an empty file, so size - 1 below cannot wrap.
  if (*spec.first >= size) return std::nullopt;
  const std::uint64_t last = spec.last ? std::min(*spec.last, size - 1) : size - 1;
  return ByteSpan{*spec.first, last - *spec.first + 1};
}

}  // namespace

RangePlan planRanges(std::string_view header, std::uint64_t size, std::size_t maxRanges) {
  header = trim(header);
  if (header.empty()) return {};
  const std::size_t eq = header.find('=');
  if (eq == std::string_view::npos || !isBytesUnit(header.substr(0, eq))) return {};

  std::vector<Spec> specs;
  std::string_view rest = header.substr(eq + 1);
  for (;;) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = trim(rest.substr(0, comma));
    // A list may hold empty elements; they ask for nothing.
    if (!item.empty()) {
      const auto spec = parseSpec(item);
      if (!spec) return {};
      // Counted before clipping and merging, so ranges outside the file or duplicates use up the
      // limit too. Items after this one are not parsed.
      if (specs.size() == maxRanges) return {RangePlan::Kind::Unsatisfiable, {}};
      specs.push_back(*spec);
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (specs.empty()) return {};

  std::vector<ByteSpan> spans;
  for (const Spec& s : specs) {
    if (auto span = within(s, size)) spans.push_back(*span);
  }
  if (spans.empty()) return {RangePlan::Kind::Unsatisfiable, {}};
  // The merge below compares each span only with the last merged one, which needs ascending
  // starts.
  std::sort(spans.begin(), spans.end(), [](const ByteSpan& x, const ByteSpan& y) { return x.first < y.first; });
  std::vector<ByteSpan> merged{spans.front()};
  for (std::size_t i = 1; i < spans.size(); ++i) {
    ByteSpan& last = merged.back();
    const std::uint64_t end = last.first + last.length;
    // `end` is one past the last byte, so touching spans join: 0-99 and 100-199 become first 0,
    // length 200.
    if (spans[i].first <= end) {
      // The max keeps a span that lies inside the previous one from shortening it.
      last.length = std::max(end, spans[i].first + spans[i].length) - last.first;
    } else {
      merged.push_back(spans[i]);
    }
  }
  return {RangePlan::Kind::Parts, std::move(merged)};
}

std::string contentRange(const ByteSpan& span, std::uint64_t size) {
  // The span must not be empty, or length - 1 would wrap.
  return "bytes " + std::to_string(span.first) + "-" + std::to_string(span.first + span.length - 1) + "/" +
         std::to_string(size);
}

RangedBody rangedBody(const std::vector<ByteSpan>& parts, std::uint64_t size, const std::string& fileType,
                      const std::string& boundary) {
  RangedBody body;
  auto text = [&body](std::string t) {
    // The size is added before the move empties t.
    body.length += t.size();
    body.pieces.push_back({std::move(t), {}});
  };
  auto span = [&body](const ByteSpan& s) {
    body.length += s.length;
    body.pieces.push_back({{}, s});
  };
  if (parts.size() == 1) {
    span(parts.front());
    body.contentType = fileType;
    body.contentRange = contentRange(parts.front(), size);
    return body;
  }
  body.contentType = "multipart/byteranges; boundary=" + boundary;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The line break before a later delimiter ends the previous part's bytes; the first part has
    // none before it.
    text(std::string(i == 0 ? "" : "\r\n") + "--" + boundary + "\r\nContent-Type: " + fileType +
         "\r\nContent-Range: " + contentRange(parts[i], size) + "\r\n\r\n");
    span(parts[i]);
  }
  text("\r\n--" + boundary + "--\r\n");
  return body;
}

}  // namespace server
