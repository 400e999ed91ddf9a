// What the TLS port agrees to, asked by an OpenSSL client that offers
// exactly one protocol and suite set at a time.
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <memory>
#include <string>

#include "tests/server/raw_client.h"
#include "tests/server/server_fixture.h"

namespace tests {
namespace {

struct CtxFree {
  void operator()(SSL_CTX* c) const { SSL_CTX_free(c); }
};
struct SslFree {
  void operator()(SSL* s) const { SSL_free(s); }
};
struct SessionFree {
  void operator()(SSL_SESSION* s) const { SSL_SESSION_free(s); }
};
using Ctx = std::unique_ptr<SSL_CTX, CtxFree>;
using Session = std::unique_ptr<SSL_SESSION, SessionFree>;

struct Offer {
  const char* name;
  int version;            // the one protocol offered
  const char* ciphers;    // TLS 1.2 and below
  const char* suites;     // TLS 1.3
};

Ctx contextFor(const Offer& o, const std::string& caFile) {
  Ctx ctx(SSL_CTX_new(TLS_client_method()));
  SSL_CTX_set_min_proto_version(ctx.get(), o.version);
  SSL_CTX_set_max_proto_version(ctx.get(), o.version);
  // Level 0, so that the client itself would still speak the old protocols.
  SSL_CTX_set_security_level(ctx.get(), 0);
  if (o.ciphers) SSL_CTX_set_cipher_list(ctx.get(), o.ciphers);
  if (o.suites) SSL_CTX_set_ciphersuites(ctx.get(), o.suites);
  SSL_CTX_load_verify_locations(ctx.get(), caFile.c_str(), nullptr);
  SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
  SSL_CTX_set_session_cache_mode(ctx.get(), SSL_SESS_CACHE_CLIENT);
  return ctx;
}

// One fetch of the clock on a connection of its own, resuming `resume` when
// given. What the handshake gave, and the session to resume next time.
struct Fetch {
  bool handshake = false;
  bool answered = false;
  bool reused = false;
  Session session;
};

Fetch fetchClock(SSL_CTX* ctx, int port, SSL_SESSION* resume) {
  Fetch f;
  RawClient tcp;
  if (!tcp.connectTcp(port)) return f;
  std::unique_ptr<SSL, SslFree> ssl(SSL_new(ctx));
  SSL_set_fd(ssl.get(), tcp.fd());
  SSL_set1_host(ssl.get(), "127.0.0.1");
  if (resume) SSL_set_session(ssl.get(), resume);
  f.handshake = SSL_connect(ssl.get()) == 1;
  ERR_clear_error();
  if (!f.handshake) return f;
  f.reused = SSL_session_reused(ssl.get()) == 1;
  const std::string request = "GET /games/GetDate1.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  SSL_write(ssl.get(), request.data(), static_cast<int>(request.size()));
  // The answer in whole, and so also a TLS 1.3 ticket, which comes after the
  // handshake; then a clean close, without which a client drops the session.
  std::string got;
  char buf[4096];
  for (int n; RawClient::wholeAnswers(got) < 1 && (n = SSL_read(ssl.get(), buf, sizeof buf)) > 0;) {
    got.append(buf, static_cast<std::size_t>(n));
  }
  f.answered = RawClient::status(got) == 200;
  f.session.reset(SSL_get1_session(ssl.get()));
  SSL_shutdown(ssl.get());
  ERR_clear_error();
  return f;
}

class TlsTest : public ServerTest {};

TEST_F(TlsTest, OnlyTls12And13WithAeadSuitesAreAgreedTo) {
  struct Case {
    Offer offer;
    bool agreed;
  };
  const Case cases[] = {
      {{"TLS 1.0", TLS1_VERSION, "ALL:@SECLEVEL=0", nullptr}, false},
      {{"TLS 1.1", TLS1_1_VERSION, "ALL:@SECLEVEL=0", nullptr}, false},
      {{"TLS 1.2 CBC-SHA", TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES256-SHA", nullptr}, false},
      {{"TLS 1.2 AES-GCM", TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", nullptr}, true},
      {{"TLS 1.2 ChaCha20", TLS1_2_VERSION, "ECDHE-ECDSA-CHACHA20-POLY1305", nullptr}, true},
      {{"TLS 1.3", TLS1_3_VERSION, nullptr, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384"}, true},
      {{"TLS 1.3 ChaCha20", TLS1_3_VERSION, nullptr, "TLS_CHACHA20_POLY1305_SHA256"}, true},
  };
  start();
  for (const Case& k : cases) {
    Ctx ctx = contextFor(k.offer, maker.caFile());
    const Fetch f = fetchClock(ctx.get(), maker.port(), nullptr);
    EXPECT_EQ(f.handshake, k.agreed) << k.offer.name;
    EXPECT_EQ(f.answered, k.agreed) << k.offer.name;
  }
}

TEST_F(TlsTest, ASessionResumesByItsTicket) {
  const Offer offers[] = {
      {"TLS 1.2", TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", nullptr},
      {"TLS 1.3", TLS1_3_VERSION, nullptr, "TLS_AES_128_GCM_SHA256"},
  };
  start();
  for (const Offer& o : offers) {
    Ctx ctx = contextFor(o, maker.caFile());
    Fetch first = fetchClock(ctx.get(), maker.port(), nullptr);
    ASSERT_TRUE(first.answered) << o.name;
    EXPECT_FALSE(first.reused) << o.name;
    ASSERT_TRUE(first.session) << o.name;
    EXPECT_TRUE(SSL_SESSION_has_ticket(first.session.get())) << o.name << ": no ticket given";
    const Fetch again = fetchClock(ctx.get(), maker.port(), first.session.get());
    EXPECT_TRUE(again.answered) << o.name;
    EXPECT_TRUE(again.reused) << o.name << ": a full handshake again";
  }
}

}  // namespace
}  // namespace tests
