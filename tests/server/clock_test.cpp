/*
 * Fetches the clock over HTTP and compares the body with exact decimals. The time is fakeNow,
 * which the tests move by hand, as shifted by setClock and advanceClock, so the expected values
 * are fixed numbers. Each test calls start() before it builds a URL or reads a port.
 */
#include "tests/server/server_fixture.h"

namespace tests {
namespace {

std::string clockPath(const std::string& query) { return std::string(server::kClockPath) + query; }

class ClockTest : public ServerTest {
 protected:
  // A failed fetch is reported here and gives a text no clock answer equals, so the caller's
  // comparison fails too instead of reading an empty body.
  std::string ask(const std::string& query = "?id=1699999999123") {
    Result r = getText(url(clockPath(query)));
    EXPECT_TRUE(r.body) << query << ": " << r.message;
    return r.body.value_or("<failed>");
  }
};

TEST_F(ClockTest, AnswersTheSourceAsABareDecimalAndFollowsItsControls) {
  start();
  EXPECT_EQ(ask(), "1700000000");
  fakeNow += 7;  // the source moves on: so does the answer
  EXPECT_EQ(ask(), "1700000007");

  maker.setClock(1'800'000'000);
  EXPECT_EQ(ask(), "1800000000");
  fakeNow += 5;
  EXPECT_EQ(ask(), "1800000005") << "a set clock keeps running with its source";

  maker.advanceClock(86'400);
  EXPECT_EQ(ask(), "1800086405");
  maker.advanceClock(-1);
  EXPECT_EQ(ask(), "1800086404");
  EXPECT_EQ(maker.clockNow(), 1'800'086'404);
  // Six ask() calls make six hits, whatever their query; clockNow() makes no request and adds
  // none.
  EXPECT_EQ(maker.hits(std::string(server::kClockPath)), 6);
}

TEST_F(ClockTest, TheIdIsOnlyACacheBreakerSoAnyOrNoneIsAnswered) {
  start();
  // The last id has 23 digits, more than 64 bits can hold, and still must not become an error.
  for (const char* query : {"", "?id=", "?id=abc", "?id=-5", "?other=1", "?id=1&id=2",
                            "?id=99999999999999999999999"}) {
    EXPECT_EQ(ask(query), "1700000000") << query;
  }
}

TEST_F(ClockTest, AnswerIsPlainTextThatNoCacheKeeps) {
  start();
  const RawAnswer a = rawGet(clockPath("?id=1"));
  ASSERT_EQ(a.status, 200);
  EXPECT_EQ(a.body, "1700000000");
  auto header = [&](const char* k) {
    auto it = a.headers.find(k);
    return it == a.headers.end() ? std::string() : it->second;
  };
  EXPECT_EQ(header("Content-Type"), "text/plain");
  EXPECT_NE(header("Cache-Control").find("no-store"), std::string::npos);
  EXPECT_NE(header("Cache-Control").find("no-cache"), std::string::npos);
  EXPECT_EQ(header("Pragma"), "no-cache");
}

TEST_F(ClockTest, ThePlainListenerSharesClockAndCounters) {
  server::Config c = config();
  c.plainPort = 0;
  start(c);
  ASSERT_NE(maker.plainPort(), 0);
  ASSERT_NE(maker.plainPort(), maker.port());
  EXPECT_EQ(maker.plainBaseUrl().rfind("http://127.0.0.1:", 0), 0u) << maker.plainBaseUrl();
  maker.setClock(42);
  Result r = getText(maker.plainBaseUrl() + std::string(server::kClockPath) + "?id=1");
  ASSERT_TRUE(r.body) << r.message;
  EXPECT_EQ(*r.body, "42");
  EXPECT_EQ(ask(), "42");
  // One request through each listener adds up in one count: 1 + 1 = 2.
  EXPECT_EQ(maker.hits(std::string(server::kClockPath)), 2);
}

}  // namespace
}  // namespace tests
