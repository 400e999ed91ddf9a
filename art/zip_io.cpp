/*
 * Writes a list of entries into a zip archive held in memory and reads one back under limits,
 * reporting failure as an empty result when writing and as a LoadError when reading. Both go
 * through libzip sources, whose ownership moves to the archive only when a call succeeds; that is
 * why the failure paths free by hand what the success paths leave alone.
 */
#include "art/zip_io.h"

#include <zip.h>

#include <memory>

namespace art {

namespace {

// Discarding closes an archive without writing anything, which suits one opened read-only.
struct ArchiveCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct SourceCloser {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

std::string zipMessage(zip_error_t* e) {
  const char* s = zip_error_strerror(e);
  return s ? s : "unknown archive error";
}

}  // namespace

std::optional<platform::Bytes> writeZip(const std::vector<ZipEntry>& entries) {
  zip_error_t err;
  zip_error_init(&err);
  std::unique_ptr<zip_source_t, SourceCloser> buffer(zip_source_buffer_create(nullptr, 0, 0, &err));
  zip_error_fini(&err);
  if (!buffer) return std::nullopt;
  zip_source_keep(buffer.get());  // outlives the archive, which writes into it
  zip_error_init(&err);
  // On success the archive owns one of the two references, and zip_close or zip_discard drops it.
  // On failure both are still held here: one is freed by hand, the other by buffer.
  zip_t* za = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &err);
  zip_error_fini(&err);
  if (!za) {
    zip_source_free(buffer.get());  // drop the reference kept for the archive
    return std::nullopt;
  }
  for (const auto& e : entries) {
    // The 0 leaves the bytes with the caller, uncopied. They are read when zip_close packs them,
    // so entries must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    zip_int64_t idx = src ? zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_RAW) : -1;
    if (idx < 0) {
      if (src) zip_source_free(src);
      zip_discard(za);
      return std::nullopt;
    }
    zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    // A fixed time keeps builds of the same source byte-identical.
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), 1262304000, 0);
  }
  // The packing happens here. A failed zip_close leaves the archive open, so it still has to be
  // discarded.
  if (zip_close(za) != 0) {
    zip_discard(za);
    return std::nullopt;
  }
  zip_source_t* s = buffer.get();
  if (zip_source_open(s) < 0) return std::nullopt;
  // A failed seek or a short read leaves out empty, and empty is returned as null.
  platform::Bytes out;
  if (zip_source_seek(s, 0, SEEK_END) == 0) {
    zip_int64_t size = zip_source_tell(s);
    if (size > 0 && zip_source_seek(s, 0, SEEK_SET) == 0) {
      out.resize(static_cast<size_t>(size));
      if (zip_source_read(s, out.data(), static_cast<zip_uint64_t>(size)) != size) out.clear();
    }
  }
  zip_source_close(s);
  if (out.empty()) return std::nullopt;
  return out;
}

// Entries are appended to out as they are read, so after an error it may hold those that came
// before the bad one.
std::optional<LoadError> readZip(std::span<const std::uint8_t> archive, const Limits& limits,
                                 std::vector<ZipEntry>& out) {
  if (archive.size() > limits.archiveBytes)
    return LoadError{kTooBig, "package is " + std::to_string(archive.size()) + " bytes, limit " +
                                  std::to_string(limits.archiveBytes)};
  if (archive.size() < 22) return LoadError{kNotAPackage, "not a package: too short to be a zip archive"};
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &err);
  if (!src) {
    zip_error_fini(&err);
    return LoadError{kNotAPackage, "not a package"};
  }
  std::unique_ptr<zip_t, ArchiveCloser> za(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err));
  if (!za) {
    // The text may belong to err, so it is copied before zip_error_fini.
    std::string why = zipMessage(&err);
    zip_error_fini(&err);
    zip_source_free(src);
    return LoadError{kNotAPackage, "not a package: " + why};
  }
  zip_error_fini(&err);

  zip_int64_t n = zip_get_num_entries(za.get(), 0);
  if (n < 0) return LoadError{kNotAPackage, "not a package: unreadable directory"};
  if (static_cast<std::uint64_t>(n) > limits.entries)
    return LoadError{kTooBig, "package has " + std::to_string(n) + " entries, limit " + std::to_string(limits.entries)};

  std::uint64_t total = 0;
  std::vector<std::uint8_t> chunk(64 * 1024);
  for (zip_int64_t i = 0; i < n; ++i) {
    auto idx = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(za.get(), idx, ZIP_FL_ENC_RAW);
    if (!rawName) return LoadError{kNotAPackage, "not a package: entry " + std::to_string(i) + " has no name"};
    std::string name = rawName;
    if (!name.empty() && name.back() == '/') {
      out.push_back({std::move(name), {}, false});  // directory; the caller checks its name
      continue;
    }
    std::unique_ptr<zip_file_t, FileCloser> f(zip_fopen_index(za.get(), idx, 0));
    if (!f) return LoadError{kNotAPackage, "not a package: cannot open entry \"" + name.substr(0, 64) + "\""};
    // compress is set to true however the entry was stored. The name has moved into e, so the
    // messages below take it from there.
    ZipEntry e{std::move(name), {}, true};
    for (;;) {
      zip_int64_t got = zip_fread(f.get(), chunk.data(), chunk.size());
      if (got < 0) return LoadError{kNotAPackage, "not a package: entry \"" + e.name.substr(0, 64) + "\" is damaged"};
      if (got == 0) break;
      total += static_cast<std::uint64_t>(got);
      // Counts what was really unpacked, before keeping it: no more than one 64 KiB chunk is
      // unpacked beyond a limit before the read stops.
      if (e.data.size() + static_cast<size_t>(got) > limits.entryBytes)
        return LoadError{kTooBig, "entry \"" + e.name.substr(0, 64) + "\" unpacks past " +
                                      std::to_string(limits.entryBytes) + " bytes"};
      if (total > limits.totalBytes)
        return LoadError{kTooBig, "package unpacks past " + std::to_string(limits.totalBytes) + " bytes"};
      e.data.insert(e.data.end(), chunk.begin(), chunk.begin() + got);
    }
    out.push_back(std::move(e));
  }
  return std::nullopt;
}

}  // namespace art
