#include <filesystem>
#include <fstream>

#include "tests/server/server_fixture.h"

namespace tests {
namespace {

constexpr int kPartialFile = 18;  // libcurl: the body ended short of its length

class FilesTest : public ServerTest {
 protected:
  void expectProgressTowards(const Result& r, std::uint64_t total) {
    ASSERT_FALSE(r.progress.empty());
    std::uint64_t last = 0;
    for (const auto& [loaded, t] : r.progress) {
      EXPECT_EQ(t, std::optional<std::uint64_t>(total)) << "Content-Length missing or wrong";
      EXPECT_GE(loaded, last);
      EXPECT_LE(loaded, total);
      last = loaded;
    }
  }
};

TEST_F(FilesTest, PackageArrivesWhole) {
  start();
  const Result r = download(url(packagePath(2)));
  ASSERT_TRUE(r.bytes) << r.message;
  EXPECT_EQ(*r.bytes, package2);
  expectProgressTowards(r, kPackageSize);
  EXPECT_EQ(maker.hits(packagePath(2)), 1);

  const Result last = download(url(packagePath(31)));
  ASSERT_TRUE(last.bytes) << last.message;
  EXPECT_EQ(*last.bytes, package31);
  // A link that stays inside the folder is served like the file it names.
  const Result linked = download(url(packagePath(30)));
  ASSERT_TRUE(linked.bytes) << linked.message;
  EXPECT_EQ(*linked.bytes, package31);
}

TEST_F(FilesTest, ThrottledPackageShowsSeveralProgressSteps) {
  start();
  maker.setThrottle({32 * 1024, 5ms});
  const Result r = download(url(packagePath(2)));
  ASSERT_TRUE(r.bytes) << r.message;
  EXPECT_EQ(*r.bytes, package2);
  expectProgressTowards(r, kPackageSize);
  EXPECT_GE(r.progress.size(), 4u);
}

// Small packages are answered from a copy in memory once left alone a
// while. Written over in place (same file, same size), the next answer has
// the new bytes, whether a copy was taken or not.
TEST_F(FilesTest, ASmallPackageWrittenOverInPlaceIsAnsweredAnew) {
  namespace fs = std::filesystem;
  start();
  const fs::path file = folder() / "velmora31.bfart";
  constexpr std::size_t kTwoRecords = 20'000;  // TLS sends it as two records and a head
  auto writeInPlace = [&](const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  struct Case {
    const char* what;
    bool settled;  // its time set well back, as a file nobody touched lately
  };
  const Case cases[] = {{"just written", false}, {"left alone a while", true}};
  unsigned seed = 40;
  for (const Case& k : cases) {
    const std::vector<std::uint8_t> before = patternBytes(kTwoRecords, ++seed);
    writeInPlace(before);
    if (k.settled) fs::last_write_time(file, fs::last_write_time(file) - 10s);
    for (int i = 0; i < 2; ++i) {  // the second from the copy, if one was taken
      const Result r = download(url(packagePath(31)));
      ASSERT_TRUE(r.bytes) << k.what << ": " << r.message;
      EXPECT_EQ(*r.bytes, before) << k.what;
    }
    const std::vector<std::uint8_t> after = patternBytes(kTwoRecords, ++seed);
    writeInPlace(after);
    const Result r = download(url(packagePath(31)));
    ASSERT_TRUE(r.bytes) << k.what << ": " << r.message;
    EXPECT_EQ(*r.bytes, after) << k.what << ": the old bytes were answered";
  }
}

// Only velmora<N>.bfart with N in 1..31, found in the folder itself.
TEST_F(FilesTest, EveryOtherNameIsNotFoundAndNothingOutsideIsRead) {
  start();
  const std::string dir(server::kPackagesPath);
  const std::vector<std::string> refused = {
      dir + "velmora0.bfart",
      dir + "velmora32.bfart",
      dir + "velmora02.bfart",
      dir + "velmora5.bfart",  // allowed name, no such file
      dir + "velmora2.bfart.bak",
      dir + "velmora2.BFART",
      dir + "velmora2.bfart/",
      dir + "velmora7.bfart",  // a folder
      dir + "velmora4.bfart",  // a link leading out of the folder
      dir,
      dir + "../velmora3.bfart",
      dir + "../x",
      dir + "%2e%2e/velmora3.bfart",
      dir + "%2E%2E%2Fvelmora3.bfart",
      dir + "..%2fx",
      dir + "velmora3.bfart%00",
      dir + "velmora2.bfart%00.bak",
      dir + "%76elmora3.bfart/../../velmora3.bfart",
      dir + "velmora2.bfart/../../velmora3.bfart",
      "/games/velmora3.bfart",
      "/velmora2.bfart",
      "/games/velmora//velmora2.bfart",
      "/Android/Ads/../../games/velmora3.bfart",
      "/Android/Ads/ingame1.jpg",
      "/Android/Ads/velmora2.bfart",
  };
  for (const std::string& path : refused) {
    const RawAnswer a = rawGet(path);
    EXPECT_EQ(a.status, 404) << path;
    EXPECT_EQ(a.body.find(kSecret), std::string::npos) << path << " leaked the file outside";
  }
  // Through the game's own client too: a plain error number, no bytes.
  for (const char* path : {"/games/velmora/velmora32.bfart", "/games/velmora/velmora4.bfart"}) {
    const Result r = download(url(path));
    EXPECT_FALSE(r.bytes) << path;
    EXPECT_EQ(r.error, std::optional<int>(404)) << path << ": " << r.message;
  }
}

TEST_F(FilesTest, WithoutAFolderNoPackageIsServed) {
  server::Config c = config();
  c.packageFolder.clear();
  start(c);
  EXPECT_EQ(rawGet(packagePath(2)).status, 404);
  EXPECT_EQ(rawGet(std::string(server::kPicturePath)).status, 404);
}

TEST_F(FilesTest, TruncatedPackageFailsAndOnlyOnce) {
  start();
  maker.truncateNextPackage();
  const Result cut = download(url(packagePath(2)));
  EXPECT_FALSE(cut.bytes) << "a short body must not count as the package";
  EXPECT_EQ(cut.error, std::optional<int>(kPartialFile)) << cut.message;
  for (const auto& [loaded, total] : cut.progress) EXPECT_LT(loaded, kPackageSize);

  const Result again = download(url(packagePath(2)));
  ASSERT_TRUE(again.bytes) << again.message;
  EXPECT_EQ(*again.bytes, package2);
}

TEST_F(FilesTest, TruncationWaitsForAPackageThatExists) {
  start();
  maker.truncateNextPackage();
  EXPECT_EQ(rawGet(packagePath(9)).status, 404);
  EXPECT_EQ(rawGet(std::string(server::kPicturePath)).status, 200);
  EXPECT_EQ(download(url(packagePath(31))).error, std::optional<int>(kPartialFile));
}

TEST_F(FilesTest, PictureComesFromTheFolderOrTheConfiguredFile) {
  start();
  const Result r = download(url(server::kPicturePath));
  ASSERT_TRUE(r.bytes) << r.message;
  EXPECT_EQ(*r.bytes, picture);
  EXPECT_EQ(maker.hits(std::string(server::kPicturePath)), 1);
  const RawAnswer a = rawGet(std::string(server::kPicturePath));
  EXPECT_EQ(a.headers.find("Content-Type")->second, "image/png");
  maker.stop();

  const auto other = patternBytes(777, 3);
  write(top() / "promo.png", other);
  server::Config c = config();
  c.pictureFile = (top() / "promo.png").string();
  start(c);
  dropClient();
  const Result configured = download(url(server::kPicturePath));
  ASSERT_TRUE(configured.bytes) << configured.message;
  EXPECT_EQ(*configured.bytes, other);
}

}  // namespace
}  // namespace tests
