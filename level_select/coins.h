#pragma once
// The award of a completed level, and the download panel's percentage.
#include <cmath>
#include <cstdint>
#include <optional>

namespace level_select {

// 100 x par / seconds, halves rounded up, at most 100. No time at all pays
// nothing: it cannot come from play, and a time below zero is no time either.
inline std::int64_t coinsForTime(std::int64_t seconds, std::int64_t par) {
  if (par <= 0) return 0;
  if (seconds <= 0) return 0;
  if (seconds <= par) return 100;
  if (seconds > 200 * par) return 0;  // under half a coin
  // round(100 * par / seconds) = floor((200 * par + seconds) / (2 * seconds))
  return (200 * par + seconds) / (2 * seconds);
}

// loaded / total in whole per cent, halves up, 0..100; nothing when the
// total is not known.
inline std::optional<int> percentOf(std::uint64_t loaded, std::optional<std::uint64_t> total) {
  if (!total || *total == 0) return std::nullopt;
  if (loaded >= *total) return 100;
  return static_cast<int>(std::floor(100.0 * static_cast<double>(loaded) / static_cast<double>(*total) + 0.5));
}

}  // namespace level_select
