/*
 * Checks byte ranges at three depths. planRanges turns header text alone into a plan: the whole
 * file, a refusal, or sorted parts. rangedBody turns parts into the pieces, headers and length of
 * an answer. RangeAnswers then asks a running server and compares status, headers and bytes with
 * the package the fixture wrote. The first two need no server, so a failure there points at the
 * arithmetic or the text rather than at the sending.
 */
#include "server/ranges.h"

#include <numeric>

#include "tests/server/server_fixture.h"

namespace tests {
namespace {

using server::ByteSpan;
using server::RangePlan;
using Kind = RangePlan::Kind;

constexpr std::uint64_t kSize = 20'000;  // a level package's size
// The most ranges one header may name, counted before merging: manyRanges(600) would merge into a
// single part and is refused all the same.
constexpr std::size_t kMax = 4;

// Builds n overlapping ranges, each starting 30 bytes after the one before: n = 2 gives
// "bytes=0-19999,30-20029". With n = 600 the last starts at 17970, still inside a file of 20000
// bytes, so a refusal can only come from the number of ranges.
std::string manyRanges(int n) {
  std::string h = "bytes=";
  for (int i = 0; i < n; ++i) h += std::string(i ? "," : "").append(std::to_string(i * 30)) + "-" + std::to_string(i * 30 + 19'999);
  return h;
}

TEST(RangePlans, OnlyWhatTheFileHoldsAndNeverMoreThanIt) {
  struct Case {
    std::string header;
    RangePlan want;
  };
  const RangePlan whole{};
  const RangePlan refused{Kind::Unsatisfiable, {}};
  // A wanted span is first byte and length, while the header names first and last byte, both
  // included: 0-99 is {0, 100}, and 19990- leaves 20000 - 19990 = 10 bytes.
  const Case cases[] = {
      {"", whole},
      {"bytes=0-99", {Kind::Parts, {{0, 100}}}},
      {"BYTES=0-0", {Kind::Parts, {{0, 1}}}},
      {" bytes=10-19 ", {Kind::Parts, {{10, 10}}}},
      {"bytes=19990-", {Kind::Parts, {{19'990, 10}}}},
      // The last byte is the end whatever the client says.
      {"bytes=19990-999999", {Kind::Parts, {{19'990, 10}}}},
      {"bytes=0-99999999999999999999999", {Kind::Parts, {{0, kSize}}}},
      // Suffixes: the last N bytes, at most the whole file.
      {"bytes=-5", {Kind::Parts, {{19'995, 5}}}},
      {"bytes=-20000", {Kind::Parts, {{0, kSize}}}},
      {"bytes=-999999", {Kind::Parts, {{0, kSize}}}},
      {"bytes=-0", refused},
      // Past the end: refused, never a wrapped length.
      {"bytes=999999-", refused},
      {"bytes=20000-", refused},
      {"bytes=20000-20010", refused},
      {"bytes=99999999999999999999999-", refused},
      // Parts past the end drop out when others remain.
      {"bytes=999999-,0-9", {Kind::Parts, {{0, 10}}}},
      // Overlapping, touching and out-of-order parts are merged and sorted.
      {"bytes=0-10,5-20", {Kind::Parts, {{0, 21}}}},
      {"bytes=0-9,10-19", {Kind::Parts, {{0, 20}}}},
      {"bytes=0-,0-,0-,0-", {Kind::Parts, {{0, kSize}}}},
      {"bytes=-100,0-", {Kind::Parts, {{0, kSize}}}},
      {"bytes=500-599,0-99", {Kind::Parts, {{0, 100}, {500, 100}}}},
      {"bytes=0-9, ,20-29", {Kind::Parts, {{0, 10}, {20, 10}}}},
      // Too many ranges are refused, however small the answer would be.
      {"bytes=0-0,2-2,4-4,6-6", {Kind::Parts, {{0, 1}, {2, 1}, {4, 1}, {6, 1}}}},
      {"bytes=0-0,2-2,4-4,6-6,8-8", refused},
      {manyRanges(600), refused},
      // Not a byte range, or broken: ignored, the file goes whole.
      {"items=0-5", whole},
      {"bytes 0-5", whole},
      {"bytes=", whole},
      {"bytes=,", whole},
      {"bytes=5", whole},
      {"bytes=9-5", whole},
      {"bytes=a-5", whole},
      {"bytes=0-5x", whole},
      {"bytes=--5", whole},
      {"bytes=0-5,oops", whole},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(server::planRanges(c.header, kSize, kMax), c.want) << c.header.substr(0, 60);
  }
  // An empty file holds no range at all.
  EXPECT_EQ(server::planRanges("bytes=0-", 0, kMax).kind, Kind::Unsatisfiable);
  EXPECT_EQ(server::planRanges("bytes=-5", 0, kMax).kind, Kind::Unsatisfiable);
}

TEST(RangePlans, SeveralPartsMakeAMultipartBodyOfExactLength) {
  const std::vector<ByteSpan> parts{{0, 10}, {100, 5}};
  const server::RangedBody body = server::rangedBody(parts, kSize, "application/octet-stream", "XYZ");
  EXPECT_EQ(body.contentType, "multipart/byteranges; boundary=XYZ");
  EXPECT_TRUE(body.contentRange.empty());
  std::string text;
  std::uint64_t length = 0;
  for (const server::BodyPiece& p : body.pieces) {
    // A piece is either a span of the file or literal text, told apart by a span length above
    // zero. No file is read here, so text gets a marker such as <0+10> and the length is summed
    // apart: that marker takes six characters for ten bytes.
    length += p.span.length > 0 ? p.span.length : p.text.size();
    text += p.span.length > 0 ? std::string("<").append(std::to_string(p.span.first)) + std::string("+").append(std::to_string(p.span.length)) + ">"
                              : p.text;
  }
  EXPECT_EQ(length, body.length);
  EXPECT_EQ(text,
            "--XYZ\r\nContent-Type: application/octet-stream\r\nContent-Range: bytes 0-9/20000\r\n\r\n<0+10>"
            "\r\n--XYZ\r\nContent-Type: application/octet-stream\r\nContent-Range: bytes 100-104/20000\r\n\r\n"
            "<100+5>\r\n--XYZ--\r\n");

  // A single part needs no multipart framing: it keeps the file's own type, and its range moves to
  // contentRange, with the last byte at 19990 + 10 - 1 = 19999.
  const server::RangedBody one = server::rangedBody({{19'990, 10}}, kSize, "image/png", "XYZ");
  EXPECT_EQ(one.contentType, "image/png");
  EXPECT_EQ(one.contentRange, "bytes 19990-19999/20000");
  EXPECT_EQ(one.length, 10u);
}

// Over the wire, through httplib: the answer is what the plan says.
class RangeAnswers : public ServerTest {
 protected:
  // Opens a new verified connection for each call and sends the range text as given. When no
  // answer comes the result keeps status 0, so the caller's status check fails.
  RawAnswer ranged(const std::string& path, const std::string& range, const std::string& ifRange = {}) {
    httplib::SSLClient cli("127.0.0.1", maker.port());
    cli.set_ca_cert_path(maker.caFile());
    cli.enable_server_certificate_verification(true);
    cli.set_read_timeout(5);
    httplib::Headers h{{"Range", range}};
    if (!ifRange.empty()) h.emplace("If-Range", ifRange);
    auto res = cli.Get(path.c_str(), h);
    if (!res) return {};
    return {res->status, res->body, res->headers};
  }
  static std::string header(const RawAnswer& a, const char* key) {
    auto it = a.headers.find(key);
    return it == a.headers.end() ? std::string("<none>") : it->second;
  }
  // Expected bytes come from package2, the content of level 2's file, so the request must be for
  // packagePath(2); first + length must not pass kPackageSize.
  std::string slice(std::size_t first, std::size_t length) const {
    return std::string(package2.begin() + static_cast<std::ptrdiff_t>(first),
                       package2.begin() + static_cast<std::ptrdiff_t>(first + length));
  }
};

TEST_F(RangeAnswers, PartsRefusalsAndTheWholeFile) {
  start();
  const std::string pkg = packagePath(2);
  const std::string size = std::to_string(kPackageSize);

  const RawAnswer one = ranged(pkg, "bytes=-5");
  EXPECT_EQ(one.status, 206);
  EXPECT_EQ(one.body, slice(kPackageSize - 5, 5));
  // Of 300007 bytes the last five are 300002 to 300006, as positions count from zero.
  EXPECT_EQ(header(one, "Content-Range"), "bytes " + std::to_string(kPackageSize - 5) + "-" +
                                               std::to_string(kPackageSize - 1) + "/" + size);
  EXPECT_EQ(header(one, "Content-Length"), "5");

  const RawAnswer merged = ranged(pkg, "bytes=0-10,5-20");
  EXPECT_EQ(merged.status, 206);
  EXPECT_EQ(merged.body, slice(0, 21));

  const RawAnswer two = ranged(pkg, "bytes=500-599,0-99");
  EXPECT_EQ(two.status, 206);
  const std::string type = header(two, "Content-Type");
  ASSERT_EQ(type.rfind("multipart/byteranges; boundary=", 0), 0u) << type;
  // The boundary is the server's choice, so it is read from the answer. The check above ensures
  // that the first '=' is the one after "boundary".
  const std::string boundary = type.substr(type.find('=') + 1);
  EXPECT_EQ(two.body, "--" + boundary + "\r\nContent-Type: application/octet-stream\r\nContent-Range: bytes 0-99/" +
                          size + "\r\n\r\n" + slice(0, 100) + "\r\n--" + boundary +
                          "\r\nContent-Type: application/octet-stream\r\nContent-Range: bytes 500-599/" + size +
                          "\r\n\r\n" + slice(500, 100) + "\r\n--" + boundary + "--\r\n");
  // Counts the part headers and boundaries too, not just the 200 bytes of the file.
  EXPECT_EQ(header(two, "Content-Length"), std::to_string(two.body.size()));

  for (const std::string& refused : {std::string("bytes=999999-"), manyRanges(600)}) {
    const RawAnswer a = ranged(pkg, refused);
    EXPECT_EQ(a.status, 416) << refused.substr(0, 40);
    EXPECT_EQ(header(a, "Content-Range"), "bytes */" + size);
    EXPECT_LT(a.body.size(), 100u);
  }

  // Another unit, or syntax this server cannot read: ignored, never 416.
  for (const char* ignored : {"items=0-5", "bytes=abc", "bytes=9-5", "bytes 0-5", "bytes=0-5,oops", "=0-5"}) {
    const RawAnswer a = ranged(pkg, ignored);
    EXPECT_EQ(a.status, 200) << ignored;
    EXPECT_EQ(a.body.size(), kPackageSize) << ignored;
    EXPECT_EQ(header(a, "Content-Range"), "<none>") << ignored;
  }

  // A version this server never named: the file goes whole.
  const RawAnswer stale = ranged(pkg, "bytes=0-9", "\"v1\"");
  EXPECT_EQ(stale.status, 200);
  EXPECT_EQ(stale.body.size(), kPackageSize);

  // Ranges belong to files: an error page and the clock are never sliced.
  const RawAnswer missing = ranged(packagePath(9), "bytes=999999-");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "not found");
  const RawAnswer clock = ranged(std::string(server::kClockPath), "bytes=0-1");
  // A range applied here would have given 206 and "17", the first two digits of kStartClock.
  EXPECT_EQ(clock.status, 200);
  EXPECT_EQ(clock.body, "1700000000");
}

}  // namespace
}  // namespace tests
