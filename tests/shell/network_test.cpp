// The promotional picture comes over TLS only, and the download panel's
// controls: none while a connected download runs, all three offline or after a failure.
#include "tests/shell/shell_fixture.h"
#include "tests/support/loopback_server.h"

namespace shelltest {
namespace {

// A 1 x 1 picture.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00"
    "\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x00\x05\x00\x01\xff"
    "\x89\x99\x3d\x1d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    70);
constexpr const char* kPicture = "/Android/Ads/ingame1.png";

struct Servers {
  tests::LoopbackServer tls{tests::LoopbackServer::Scheme::kHttps};
  tests::LoopbackServer plain;
};

class Promo : public Servers, public ShellTest {
 protected:
  Promo() : ShellTest(trusting(tls.caFile())) {
    for (tests::LoopbackServer* s : {&tls, &plain})
      s->handle(kPicture, [](const tests::LoopbackRequest&) { return tests::LoopbackReply{200, kPng, "image/png"}; });
    // An https server that sends the picture request to plain HTTP.
    tls.redirect(std::string("/moved") + kPicture, plain.url(kPicture));
  }
  void homeWith(const std::string& base) {
    shell::ShellSettings s;
    s.serverBaseUrl = base;
    s.caFile = tls.caFile();
    start(s);
    toHome();
  }
};

TEST_F(Promo, PictureOnlyOverTls) {
  struct Case {
    const char* what;
    std::string base;
    bool shown;
  };
  const Case cases[] = {
      {"https", tls.url(""), true},
      {"plain http", plain.url(""), false},
      {"https redirected to http", tls.url("/moved"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    homeWith(c.base);
    platform::Part mcc = part("mcc");
    EXPECT_EQ(mcc.numChildren() > 0, c.shown);
    if (c.shown) {
      EXPECT_DOUBLE_EQ(mcc.x(), 140);
      EXPECT_DOUBLE_EQ(mcc.y(), -60);
    }
  }
  EXPECT_EQ(tls.hits(kPicture), 1);
  EXPECT_EQ(plain.hits(kPicture), 0) << "the picture came in the clear";
}

class LoadPanel : public ShellTest {
 protected:
  void SetUp() override {
    start();
    toHome();
    part("gift_Mc").setVisible(false);
    tap("mcGame1");
    part("game1").gotoAndStop(3);
  }
  bool control(const char* name) { return shown(std::string("mcLoadMC/") + name); }
};

// During a download (the network check) and after a failed one, with and
// without a connection.
TEST_F(LoadPanel, ControlsFollowTheLoadAndTheConnection) {
  struct Case {
    const char* what;
    bool connected;
    bool failed;
    bool stxt, home, retry;
  };
  const Case cases[] = {
      {"downloading", true, false, false, false, false},
      {"downloading offline", false, false, true, true, true},
      // A 404, a 500 or a deadline with the network up offers the same way out.
      {"failed", true, true, true, true, true},
      {"failed offline", false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    part("mcLoadMC").setVisible(true);
    p.manualReachability().setConnected(c.connected);
    if (c.failed) shell->mcloadfun();
    else shell->gettime2();
    EXPECT_EQ(control("Stxt"), c.stxt);
    EXPECT_EQ(control("Homebtn"), c.home);
    EXPECT_EQ(control("reset_btn"), c.retry);
    shell->Mcloadvis();
    for (const char* name : {"Stxt", "Homebtn", "reset_btn"}) EXPECT_FALSE(control(name)) << name;
  }
}

// Connected, the download runs without a way out; once it fails (its
// deadline included), Home gives it up.
TEST_F(LoadPanel, HomeAfterAFailedDownloadGivesItUp) {
  part("mcLoadMC").setVisible(true);
  shell->game1VisFalse();
  shell->gettime2();
  EXPECT_FALSE(control("Homebtn"));
  shell->mcloadfun();
  tap("mcLoadMC/Homebtn");
  EXPECT_EQ(host->removes, 1);
  EXPECT_EQ(host->loads, 0);
  EXPECT_FALSE(shown("mcLoadMC"));
  EXPECT_TRUE(shown("game1/L1"));
  // Back online, the next check takes the controls away again.
  part("mcLoadMC").setVisible(true);
  shell->mcloadfun();
  shell->gettime2();
  for (const char* name : {"Stxt", "Homebtn", "reset_btn"}) EXPECT_FALSE(control(name)) << name;
}

}  // namespace
}  // namespace shelltest
