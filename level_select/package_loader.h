#pragma once
// The screen's one loader of level packages: a file of the app's own folder,
// read a slice per frame so the download panel shows its progress, or a
// download from the maker's server. A load first drops what the loader held;
// after unload() no callback of the dropped load runs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http.h"
#include "platform/platform.h"
#include "platform/time/clock.h"

namespace level_select {

struct LoaderCallbacks {
  std::function<void(std::uint64_t loaded, std::optional<std::uint64_t> total)> onProgress;
  std::function<void(std::vector<std::uint8_t> bytes)> onDone;
  std::function<void(int errorNumber, std::string message)> onError;
};

class PackageLoader {
 public:
  explicit PackageLoader(platform::Platform& platform) : platform_(platform) {}
  ~PackageLoader() { unload(); }
  PackageLoader(const PackageLoader&) = delete;
  PackageLoader& operator=(const PackageLoader&) = delete;

  // sliceBytes: how much of the file one frame reads.
  void loadFile(const std::filesystem::path& file, std::uint64_t sliceBytes, std::uint64_t maxBytes, LoaderCallbacks cb);
  void loadUrl(const std::string& url, LoaderCallbacks cb);
  void unload();
  // A load is under way (its completion or failure is still to come).
  bool busy() const { return busy_; }
  // A download is under way (a file read runs on the clock instead).
  bool downloading() const { return busy_ && request_.valid(); }

 private:
  struct FileRead;
  void readSlice(std::shared_ptr<FileRead> read, std::uint64_t generation);

  platform::Platform& platform_;
  std::uint64_t generation_ = 0;
  bool busy_ = false;
  platform::RequestHandle request_;
  platform::TimerHandle timer_;
};

}  // namespace level_select
