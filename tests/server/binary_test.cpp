// brackenfold-server run as a process of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/server/raw_client.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/bf-server-binary-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Past a file-size limit the certificate's PEM cannot be written: the server
// says so and exits, neither killed by SIGXFSZ nor leaving part of a PEM.
TEST(ServerBinary, AFileSizeLimitFailsTheStartCleanly) {
  for (const rlim_t limit : {rlim_t{0}, rlim_t{100}}) {
    TempDir tmp;
    TempDir root;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::signal(SIGXFSZ, SIG_DFL);  // what a shell hands on
      const rlimit fsize{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &fsize);
      ::setenv("TMPDIR", tmp.path.c_str(), 1);
      const std::string rootArg = root.path.string();
      ::execl(BF_SERVER_BINARY, BF_SERVER_BINARY, "--root", rootArg.c_str(), "--port", "0",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_FALSE(WIFSIGNALED(status)) << "limit " << limit << ": killed by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "limit " << limit;
    EXPECT_TRUE(fs::is_empty(tmp.path)) << "limit " << limit << ": a PEM was left in " << tmp.path;
  }
}

std::string wholeFile(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The log is written out in batches: a clean stop still writes every line
// of every request answered before it.
TEST(ServerBinary, AStopWritesEveryLogLine) {
  using namespace std::chrono_literals;
  constexpr int kRequests = 60;
  TempDir root;
  TempDir out;
  const fs::path log = out.path / "log.txt";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!std::freopen(log.c_str(), "w", stdout)) ::_exit(127);
    const std::string rootArg = root.path.string();
    ::execl(BF_SERVER_BINARY, BF_SERVER_BINARY, "--root", rootArg.c_str(), "--port", "0", "--plain",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Its first line, flushed at once, names the port.
  int port = 0;
  const std::string serving = "serving http://127.0.0.1:";
  for (const auto deadline = std::chrono::steady_clock::now() + 30s; port == 0;) {
    const std::string text = wholeFile(log);
    if (const std::size_t at = text.find(serving); at != std::string::npos && text.find('\n', at) != std::string::npos) {
      port = std::atoi(text.c_str() + at + serving.size());
    } else if (std::chrono::steady_clock::now() > deadline || ::waitpid(pid, nullptr, WNOHANG) == pid) {
      break;
    } else {
      std::this_thread::sleep_for(10ms);
    }
  }
  ASSERT_GT(port, 0) << wholeFile(log);
  RawClient c;
  ASSERT_TRUE(c.connectTcp(port));
  std::string batch;
  for (int i = 0; i < kRequests; ++i) batch += "GET /games/GetDate1.php?id=" + std::to_string(i) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  ASSERT_TRUE(c.send(batch));
  EXPECT_EQ(RawClient::wholeAnswers(c.readAnswers(30s, kRequests).bytes), kRequests);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string text = wholeFile(log);
  int lines = 0;
  const std::string line = " GET /games/GetDate1.php 200\n";
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++lines;
  EXPECT_EQ(lines, kRequests) << text;
}

}  // namespace
}  // namespace tests
