/*
 * Loads one package at a time, from a file in slices on the clock or through an HTTP download, and
 * reports through callbacks. Both ways begin with unload(), which raises generation_. Each load
 * remembers the number it began with, and its events compare it before acting, so late events of a
 * dropped load do nothing. busy_ is cleared before onDone or onError runs, so the handler already
 * sees the loader as idle.
 */
#include "level_select/package_loader.h"

#include <fstream>
#include <system_error>

#include "art/format.h"

namespace level_select {

// Shared by the timer events of one read, so the stream, buffer and callbacks live until the last
// of them lets go.
struct PackageLoader::FileRead {
  std::ifstream in;
  std::uint64_t total = 0;
  std::uint64_t slice = 0;
  std::vector<std::uint8_t> bytes;
  LoaderCallbacks cb;
};

void PackageLoader::unload() {
  ++generation_;
  busy_ = false;
  request_.cancel();
  request_ = {};
  timer_.cancel();
}

void PackageLoader::loadFile(const std::filesystem::path& file, std::uint64_t sliceBytes, std::uint64_t maxBytes,
                             LoaderCallbacks cb) {
  unload();
  busy_ = true;
  const std::uint64_t gen = generation_;
  auto read = std::make_shared<FileRead>();
  read->cb = std::move(cb);
  // A slice of 0 would never bring the buffer nearer to the total, and the timer would repeat
  // without end.
  read->slice = sliceBytes > 0 ? sliceBytes : 1;
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  std::optional<std::pair<int, std::string>> fault;
  // After an error file_size() gives no usable size, so ec is tested before size is compared.
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    fault = {{art::kFileNotReadable, "cannot read " + file.string()}};
  } else if (size > maxBytes) {
    fault = {{art::kTooBig, file.string() + " is larger than a package may be"}};
  } else {
    read->in.open(file, std::ios::binary);
    if (!read->in) fault = {{art::kFileNotReadable, "cannot open " + file.string()}};
    read->total = size;
    read->bytes.reserve(size);
  }
  // Results always arrive as events, never inside the call that asked.
  timer_ = platform_.clock().after(0, [this, read, gen, fault] {
    if (gen != generation_) return;
    if (fault) {
      busy_ = false;
      if (read->cb.onError) read->cb.onError(fault->first, fault->second);
      return;
    }
    readSlice(read, gen);
  });
}

void PackageLoader::readSlice(std::shared_ptr<FileRead> read, std::uint64_t gen) {
  // The last slice is what remains: 600 KiB in slices of 256 KiB is read as 256, 256 and 88. An
  // empty file wants 0 bytes, skips the read, reports 0 of 0 and still completes.
  const std::uint64_t want = std::min<std::uint64_t>(read->slice, read->total - read->bytes.size());
  const size_t at = read->bytes.size();
  read->bytes.resize(at + want);
  // The total was taken before reading began, so a file that has become shorter since then fails
  // here.
  if (want > 0 && !read->in.read(reinterpret_cast<char*>(read->bytes.data() + at), static_cast<std::streamsize>(want))) {
    busy_ = false;
    if (read->cb.onError) read->cb.onError(art::kFileNotReadable, "the package file could not be read to its end");
    return;
  }
  if (read->cb.onProgress) read->cb.onProgress(read->bytes.size(), read->total);
  // Going on would overwrite timer_, which may already belong to a load the handler started.
  if (gen != generation_) return;  // the progress handler gave the load up
  if (read->bytes.size() < read->total) {
    timer_ = platform_.clock().after(0, [this, read, gen] {
      if (gen == generation_) readSlice(read, gen);
    });
    return;
  }
  // The completion is its own event, after the last progress report.
  timer_ = platform_.clock().after(0, [this, read, gen] {
    if (gen != generation_) return;
    busy_ = false;
    if (read->cb.onDone) read->cb.onDone(std::move(read->bytes));
  });
}

void PackageLoader::loadUrl(const std::string& url, LoaderCallbacks cb) {
  unload();
  busy_ = true;
  const std::uint64_t gen = generation_;
  // The three download handlers share one set of callbacks through this pointer, which keeps it
  // alive as long as any of them exists.
  auto shared = std::make_shared<LoaderCallbacks>(std::move(cb));
  platform::DownloadCallbacks d;
  d.onProgress = [this, shared, gen](std::uint64_t loaded, std::optional<std::uint64_t> total) {
    if (gen == generation_ && shared->onProgress) shared->onProgress(loaded, total);
  };
  d.onDone = [this, shared, gen](std::vector<std::uint8_t> bytes) {
    if (gen != generation_) return;
    busy_ = false;
    if (shared->onDone) shared->onDone(std::move(bytes));
  };
  d.onError = [this, shared, gen](int number, std::string message) {
    if (gen != generation_) return;
    busy_ = false;
    if (shared->onError) shared->onError(number, std::move(message));
  };
  request_ = platform_.http().download(url, std::move(d));
}

}  // namespace level_select
