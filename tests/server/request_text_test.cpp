/*
 * Checks percent-decoding of request paths, and which header names and values count as bad, each
 * from a table of inputs and expected results.
 */
#include "server/request_text.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestText, PathsDecodeExceptForANulThatWouldEndThemEarly) {
  struct Case {
    std::string sent, decoded;
  };
  const Case cases[] = {
      {"/games/velmora/velmora2.bfart", "/games/velmora/velmora2.bfart"},
      {"/games/%76elmora/velmora2.bfart", "/games/velmora/velmora2.bfart"},
      {"/a%2F%2e%2E", "/a/.."},
      {"/velmora2.bfart%00.bak", "/velmora2.bfart%00.bak"},
      {"/50%", "/50%"},
      {"/%4", "/%4"},
      {"/%zz%4g", "/%zz%4g"},
      {"/%1b%0d%0a", "/\x1b\r\n"},
  };
  for (const Case& k : cases) {
    std::string s = k.sent;
    // Decodes in place and returns the new length, which can be shorter: %2F goes from three bytes
    // to one. Only those n bytes are compared, not what may follow them.
    const std::size_t n = server::decodePath(s.data());
    EXPECT_EQ(std::string(s.c_str(), n), k.decoded) << k.sent;
  }
}

TEST(RequestText, HeaderNamesWithWhitespaceOrControlBytesAreBad) {
  struct Case {
    std::string name;
    bool bad;
  };
  const Case cases[] = {
      {"Content-Length", false}, {"X-Pad", false},           {"!#$%&'*+-.^_`|~09az", false},
      {"Content-Length ", true}, {"Content-Length\t", true}, {"Content Length", true},
      {" Host", true},           {"X\x01Y", true},           {"X-\x7f", true},
      {"", true},
  };
  for (const Case& k : cases) EXPECT_EQ(server::badHeaderName(k.name), k.bad) << k.name;
}

TEST(RequestText, HeaderValuesWithControlBytesOtherThanTabAreBad) {
  struct Case {
    std::string value;
    bool bad;
  };
  // Bytes above 0x7f pass, as in UTF-8 text, while 0x7f itself is refused. The value with a NUL
  // gives its length of 3, as a plain literal would end at b.
  const Case cases[] = {
      {"", false},          {"b", false},       {"a\tb c", false},    {"\xc3\xa9t\xc3\xa9", false},
      {"b\rX-A: 1", true},  {"b\nX-A: 1", true}, {std::string("b\0c", 3), true}, {"\x01", true},
      {"\x1b[2J", true},    {"b\x7f", true},
  };
  for (const Case& k : cases) EXPECT_EQ(server::badHeaderValue(k.value), k.bad) << k.value;
}

}  // namespace
