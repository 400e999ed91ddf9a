// The game against a maker's server run on its own (brackenfold-server,
// self-signed): trusted with --server-ca, a level downloads; without it the
// download fails on the certificate, as it must. Loopback only, bounded.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

class Process {
 public:
  explicit Process(const std::vector<std::string>& argv) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::close(out[0]);
      ::close(out[1]);
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execv(args[0], args.data());
      ::_exit(127);
    }
    ::close(out[1]);
    out_ = out[0];
  }
  ~Process() {
    if (pid_ > 0) {
      // A stop the server sees, so it takes its certificate file with it;
      // killed only if it does not go.
      ::kill(pid_, SIGTERM);
      const auto deadline = Clock::now() + std::chrono::seconds(10);
      int status = 0;
      while (::waitpid(pid_, &status, WNOHANG) == 0 && Clock::now() < deadline) ::usleep(10000);
      if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        wait();
      }
    }
    if (out_ >= 0) ::close(out_);
  }
  // Reads until `until` holds for what came so far, the output ends, or the
  // deadline passes.
  template <typename Pred>
  bool readUntil(Pred until, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = Clock::now() + limit;
    while (!until(output)) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buf[4096];
      ssize_t n = ::read(out_, buf, sizeof buf);
      if (n <= 0) return until(output);
      output.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }
  // The exit code once the output has ended; -1 when killed.
  int finish() {
    readUntil([](const std::string&) { return false; });
    ::kill(pid_, SIGKILL);  // only if it is still there at the deadline
    return wait();
  }
  std::string output;

 private:
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid_ = -1;
  int out_ = -1;
};

// The text after `key` up to the end of its line.
std::optional<std::string> after(const std::string& text, const std::string& key) {
  auto at = text.find(key);
  if (at == std::string::npos) return std::nullopt;
  auto end = text.find('\n', at);
  if (end == std::string::npos) return std::nullopt;
  std::string v = text.substr(at + key.size(), end - at - key.size());
  if (auto sp = v.find(' '); sp != std::string::npos) v.resize(sp);
  return v;
}

TEST(ServerCa, TheServersOwnCertificateIsTrustedWhenGiven) {
  const std::string build = BF_BUILD_DIR;
  Process server({build + "/server/brackenfold-server", "--root", build + "/packages"});
  ASSERT_TRUE(server.readUntil([](const std::string& o) {
    return after(o, "serving ") && after(o, "self-signed certificate: ");
  })) << server.output;
  const std::string url = *after(server.output, "serving ");
  const std::string pem = *after(server.output, "self-signed certificate: ");
  ASSERT_EQ(url.rfind("https://127.0.0.1:", 0), 0u) << url;

  std::string tmpl = (fs::temp_directory_path() / "bf-server-ca-XXXXXX").string();
  const fs::path dir = ::mkdtemp(tmpl.data());
  // Level 2 bought and downloaded from the server, as a player would.
  const std::string toLevelTwo =
      "wait 5000\ntap Titlecontinue\ntap gift_Mc/closebtn\ntap earnbtn\n"
      "tap mcEarnCoinsContainer/mcEarnCoins/mcTwitterShare/btnTwitterShare\n"
      "tap mcEarnCoinsContainer/mcEarnCoins/mcWatchVideo\nwait 2000\n"
      "tap mcEarnCoinsContainer/mcEarnCoins/mcWatchVideo\nwait 2000\n"
      "tap mcEarnCoinsContainer/mcEarnCoins/mcWatchVideo\nwait 2000\n"
      "tap mcEarnCoinsContainer/mcEarnCoins/btnClose\ntap mcGame1\ntap game1/icon_clip1/a2\n"
      "tap mcLevelSectionContainer/mcLevelSection/btnConfirm\nwait 3000\n";
  struct Case {
    const char* what;
    std::vector<std::string> trust;
    std::string expect;
  } cases[] = {
      {"trusted with --server-ca", {"--server-ca", pem}, "expect label level start\n"},
      {"without it, the certificate is refused", {}, "expect text mcLoadMC/txtInfo Error On Loading60\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path script = dir / "level2.script";
    std::ofstream(script) << toLevelTwo << c.expect;
    std::vector<std::string> args{build + "/app/brackenfold", "--headless", "--script", script.string(),
                                  "--server", url};
    args.insert(args.end(), c.trust.begin(), c.trust.end());
    Process game(args);
    EXPECT_EQ(game.finish(), 0) << game.output;
    EXPECT_NE(game.output.find("script passed"), std::string::npos) << game.output;
  }
  fs::remove_all(dir);
}

TEST(ServerCa, ACertificateGoesWithTheServerNamed) {
  Process game({std::string(BF_BUILD_DIR) + "/app/brackenfold", "--headless", "--server-ca", "/dev/null"});
  EXPECT_EQ(game.finish(), 2) << game.output;
  EXPECT_NE(game.output.find("--server-ca needs --server"), std::string::npos) << game.output;
}

}  // namespace
