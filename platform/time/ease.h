/*
 * Maps a tween's elapsed fraction to its eased fraction, pinned to exactly 0 and 1 outside the
 * open range.
 */
#pragma once
#include <cmath>

namespace platform {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, ExpoOut, ExpoIn, BackOut };
// What a tween that names no ease takes.
constexpr Ease kDefaultEase = Ease::QuadOut;

inline double applyEase(Ease e, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::ExpoOut: return 1 - std::pow(2, -10 * t);
    case Ease::ExpoIn: return std::pow(2, 10 * (t - 1));
    case Ease::BackOut: {
      // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088, past the
      // end value.
      const double s = 1.70158;
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
  }
  return t;
}

}  // namespace platform
