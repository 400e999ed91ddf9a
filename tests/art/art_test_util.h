/*
 * Builds art packages in memory for tests: text becomes bytes, bytes become zip entries, and
 * packageOf puts a manifest in front of them and zips the whole. goodManifest gives a valid text
 * to start from, so a test can add one fault to it.
 */
#pragma once
// Packages made in code: a manifest text plus entries, zipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art/loader.h"
#include "art/placeholder_sound.h"
#include "art/zip_io.h"

namespace art_test {

inline platform::Bytes bytesOf(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }

inline platform::Bytes zipOf(std::vector<art::ZipEntry> entries) {
  auto z = art::writeZip(entries);
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
  EXPECT_TRUE(z.has_value());
  return z.value_or(platform::Bytes{});
}

inline platform::Bytes packageOf(const std::string& manifest, std::vector<art::ZipEntry> more = {}) {
  more.insert(more.begin(), art::ZipEntry{"manifest.json", bytesOf(manifest)});
  return zipOf(std::move(more));
}

// A small well-formed manifest: a root placing a button over two frames.
inline std::string goodManifest() {
  return R"({"format": 1, "name": "t", "frameRate": 30, "root": "top", "symbols": [
    {"class": "top", "frames": 3, "labels": [{"frame": 1, "name": "add"}, {"frame": 2, "name": "start"}],
     "placements": [{"name": "btn", "symbol": "button", "first": 2, "last": 3,
                     "transform": {"x": 10, "y": 20}}]},
    {"class": "button", "look": {"shape": "rect", "box": [0, 0, 80, 40], "label": "btn"}}]})";
}

// From tests/art/art_test_util.h the three steps up give tests/art, tests and then the root.
inline std::filesystem::path sourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace art_test
