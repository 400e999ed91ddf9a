// brackenfold-server run as a process of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace tests
