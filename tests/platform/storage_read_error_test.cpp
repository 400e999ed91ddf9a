// A read that fails for the system's own reasons (EIO, EMFILE, EACCES) never
// costs a save: the file stays as it is and is not written over this run.
// No descriptor left when the storage opens costs nothing either: the folder
// is kept at its next use.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/file_storage.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/memory_storage.h"
#include "platform/storage/object_codec.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// An error of the system while reading says nothing of what the file holds:
// it stays as it is, nothing is set aside, the name is refused writes for
// the run, and the game is told so it can say it on screen.
TEST(MemoryStorage, AReadErrorKeepsTheFileAndRefusesItsWrites) {
  const std::string good = *encodeObject({{"tcoin", Value(std::int64_t{4200})}});
  for (const char* error : {"cannot read: Input/output error", "cannot open: Too many open files",
                            "cannot open: Permission denied"}) {
    SCOPED_TRACE(error);
    MemoryStorage storage;
    std::vector<std::pair<std::string, StorageTrouble>> told;
    storage.onTrouble([&](const std::string& name, StorageTrouble t) { told.emplace_back(name, t); });
    storage.putRaw("Morrowbeck_0_0.conf", good);
    storage.setReadError("Morrowbeck_0_0.conf", error);
    // Twice, as two starts would be: neither costs the save.
    for (int start = 0; start < 2; ++start) {
      LogCapture log;
      EXPECT_FALSE(storage.read("Morrowbeck_0_0.conf"));
      EXPECT_EQ(log.count("kept as it is"), 1) << log.text();
      EXPECT_FALSE(storage.write("Morrowbeck_0_0.conf", {{"tcoin", Value(0)}}));
      EXPECT_FALSE(storage.remove("Morrowbeck_0_0.conf"));
      EXPECT_TRUE(storage.refuses("Morrowbeck_0_0.conf"));
      EXPECT_EQ(storage.raw("Morrowbeck_0_0.conf"), good);
      EXPECT_FALSE(storage.raw(unreadableCopyName("Morrowbeck_0_0.conf")));
    }
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), std::make_pair(std::string("Morrowbeck_0_0.conf"), StorageTrouble::ReadRefused));
    // Other names are stored as ever; once the error is gone, the save reads.
    EXPECT_TRUE(storage.write("g23velmora1.conf", {{"saved", Value("saved")}}));
    storage.setReadError("Morrowbeck_0_0.conf", "");
    EXPECT_EQ(storage.read("Morrowbeck_0_0.conf"), (Object{{"tcoin", Value(std::int64_t{4200})}}));
    EXPECT_FALSE(storage.refuses("Morrowbeck_0_0.conf"));
    EXPECT_TRUE(storage.write("Morrowbeck_0_0.conf", {{"tcoin", Value(1)}}));
  }
}

// The file back end tells an error of the system from bad content: with no
// descriptor left (EMFILE, in a child of its own), a good save is kept.
TEST(FileStorage, NoDescriptorLeftKeepsAGoodSave) {
  const std::string good = *encodeObject({{"tcoin", Value(std::int64_t{4200})}});
  std::string tmpl = (fs::temp_directory_path() / "bf-read-error-XXXXXX").string();
  const fs::path dir = ::mkdtemp(tmpl.data());
  const std::string kName = "Morrowbeck_0_0.conf";
  std::ofstream(dir / kName, std::ios::binary) << good;
  pid_t pid = ::fork();
  if (pid == 0) {
    FileStorage storage(dir);
    // UBSan checks a call's object type through a pipe the first time it
    // sees it; with no descriptor left that check itself fails, so it sees
    // storage's calls once while descriptors are still free.
    (void)static_cast<Storage&>(storage).refuses(kName);
    rlimit lim{};
    ::getrlimit(RLIMIT_NOFILE, &lim);
    lim.rlim_cur = 64;
    if (::setrlimit(RLIMIT_NOFILE, &lim) != 0) ::_exit(2);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);  // up to the limit
    const bool read = storage.read(kName).has_value();
    const bool refused = storage.refuses(kName);
    for (int fd : held) ::close(fd);
    const bool written = storage.write(kName, {{"tcoin", Value(0)}});
    ::_exit(!read && refused && !written ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "read nothing, kept the name, wrote nothing over it";
  std::ifstream in(dir / kName, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good);
  EXPECT_FALSE(fs::exists(dir / unreadableCopyName(kName)));
  fs::remove_all(dir);
}

// A game's storage opened with every descriptor in use (EMFILE) cannot keep
// the locked folder yet. Writes fail while none is free, and what is on file
// stays whole; once one is, the next use keeps the folder, reads the save,
// and a write stores the whole object.
TEST(FileStorage, OpenedWithNoDescriptorLeftKeepsTheFolderAtItsNextUse) {
  const Object old{{"tcoin", Value(std::int64_t{4200})}, {"isTwitterAvaiable", Value(false)}};
  const Object next{{"tcoin", Value(std::int64_t{4250})}, {"isTwitterAvaiable", Value(false)},
                    {"gCount1", Value(std::int64_t{3})}};
  std::string tmpl = (fs::temp_directory_path() / "bf-no-descriptor-XXXXXX").string();
  const fs::path dir = ::mkdtemp(tmpl.data());
  const std::string kName = "Morrowbeck_0_0.conf";
  std::ofstream(dir / kName, std::ios::binary) << *encodeObject(old);
  pid_t pid = ::fork();
  if (pid == 0) {
    auto taken = DataFolderLock::take(dir);
    if (!taken.lock) ::_exit(10);
    {
      // See above: UBSan's first look at storage's calls needs a descriptor.
      FileStorage warm(dir);
      (void)static_cast<Storage&>(warm).refuses(kName);
    }
    rlimit lim{};
    ::getrlimit(RLIMIT_NOFILE, &lim);
    const rlim_t was = lim.rlim_cur;
    lim.rlim_cur = 64;
    if (::setrlimit(RLIMIT_NOFILE, &lim) != 0) ::_exit(11);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);  // up to the limit
    LogCapture log;
    FileStorage storage(*taken.lock);
    if (log.count("Too many open files") != 1) ::_exit(12);
    if (storage.write(kName, next)) ::_exit(13);  // nothing free to write with
    for (int fd : held) ::close(fd);
    lim.rlim_cur = was;
    ::setrlimit(RLIMIT_NOFILE, &lim);
    if (storage.read(kName) != old) ::_exit(14);
    if (!storage.write(kName, next)) ::_exit(15);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // 12: the open did not say why; 13: a write went through with no
  // descriptor; 14: the save was not read back; 15: the write was lost.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(dir / kName, std::ios::binary);
  EXPECT_EQ(decodeObject(std::string(std::istreambuf_iterator<char>(in), {})), next);
  fs::remove_all(dir);
}

}  // namespace
