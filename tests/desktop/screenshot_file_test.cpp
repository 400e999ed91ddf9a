// A picture reaches its file whole or not at all: one cut short by a
// file-size limit is reported as failed and the picture that was there stays.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/screenshot.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Noise does not compress: its PNG is about as large as its pixels.
SurfacePtr noise(int side) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
  std::mt19937 random(7);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < side * s->pitch / 4; ++i) px[i] = random() | 0xff000000u;
  return s;
}

class ScreenshotFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "bf-shot-XXXXXX").string();
    dir = ::mkdtemp(tmpl.data());
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    return out;
  }
  fs::path dir;
};

TEST_F(ScreenshotFile, ASaveCutShortFailsAndKeepsThePictureThatWasThere) {
  const std::string path = (dir / "shot.png").string();
  SurfacePtr small = noise(8), large = noise(256);
  ASSERT_TRUE(savePng(small.get(), path));
  const std::string good = slurp(path);
  ASSERT_FALSE(good.empty());
  // Limits before the first byte, inside the header and in the middle of
  // the picture's data.
  for (rlim_t limit : {rlim_t{0}, rlim_t{60}, rlim_t{64 * 1024}}) {
    SCOPED_TRACE(limit);
    pid_t pid = ::fork();
    if (pid == 0) {
      // SIGXFSZ is left as it comes: the save itself must survive the limit.
      rlimit cap{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &cap);
      LogCapture log;
      if (savePng(large.get(), path)) ::_exit(1);
      ::_exit(log.count("screenshot: cannot write " + path) == 1 && log.count("File too large") == 1 ? 0 : 2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 1 ? "reported as written" : "not logged");
    EXPECT_TRUE(slurp(path) == good) << "the old picture was cut";
    EXPECT_EQ(files(), std::vector<std::string>{"shot.png"}) << "a temporary file was left";
  }
  // With room, the new picture takes the old one's place, as a file the umask shapes.
  ASSERT_TRUE(savePng(large.get(), path));
  SurfacePtr back(IMG_Load(path.c_str()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, 256);
  EXPECT_EQ(files(), std::vector<std::string>{"shot.png"});
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

}  // namespace
}  // namespace platform
