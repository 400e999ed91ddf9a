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
    const std::size_t n = server::decodePath(s.data());
    EXPECT_EQ(std::string(s.c_str(), n), k.decoded) << k.sent;
  }
}

}  // namespace
