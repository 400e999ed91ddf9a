// A script run that asked for a screenshot and could not write it has not
// done what it was asked: it exits non-zero, and a picture already under the
// name is kept as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/game_process.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HeadlessScreenshot, AScriptRunExitsNonZeroWhenThePictureIsNotWritten) {
  std::string tmpl = (fs::temp_directory_path() / "bf-shot-XXXXXX").string();
  const fs::path root = ::mkdtemp(tmpl.data());
  const fs::path script = root / "visit.script";
  std::ofstream(script) << "wait 5000\ntap Titlecontinue\nexpect label root Levels\n";
  const std::string old = "the picture of an earlier run";
  struct Case {
    const char* what;
    fs::path picture;
    rlim_t sizeLimit;  // RLIM_INFINITY: none
    int code;
  } cases[] = {
      {"written", root / "shot.png", RLIM_INFINITY, 0},
      {"into a folder that is not there", root / "none" / "shot.png", RLIM_INFINITY, 1},
      // Room for the saves of the run, not for the picture.
      {"past the file-size limit", root / "shot.png", 4096, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root / "data");
    std::error_code ec;
    fs::remove(root / "shot.png", ec);
    if (c.code != 0 && fs::exists(c.picture.parent_path())) std::ofstream(c.picture, std::ios::binary) << old;
    test_support::Ran run = test_support::runGame(
        {"--headless", "--script", script.string(), "--data-dir", (root / "data").string(), "--screenshot",
         c.picture.string()},
        std::chrono::seconds(60), [&] {
          const rlimit lim{c.sizeLimit, c.sizeLimit};
          if (c.sizeLimit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &lim);
        });
    EXPECT_EQ(run.code, c.code) << run.output;
    EXPECT_NE(run.output.find("script passed"), std::string::npos) << run.output;
    if (c.code == 0) {
      EXPECT_NE(run.output.find("screenshot written to"), std::string::npos) << run.output;
      const std::string png = bytesOf(c.picture);
      EXPECT_EQ(png.substr(0, 4), "\x89PNG");
      EXPECT_GT(png.size(), 4096u) << "the limit of the case below would not be reached";
    } else {
      EXPECT_NE(run.output.find("could not write " + c.picture.string()), std::string::npos) << run.output;
      if (fs::exists(c.picture.parent_path())) EXPECT_EQ(bytesOf(c.picture), old);
      else EXPECT_FALSE(fs::exists(c.picture));
    }
  }
  fs::remove_all(root);
}

}  // namespace
