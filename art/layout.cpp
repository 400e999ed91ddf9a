#include "art/layout.h"

#include <algorithm>
#include <tuple>

namespace art {

std::vector<std::string> layoutParts(std::vector<LayoutItem>& items, const platform::Rect& symbolBox, double margin,
                                     double gap) {
  struct Taken {
    platform::Rect r;
    int first, last;
  };
  std::vector<Taken> taken;
  for (const auto& it : items)
    if (it.fixed && !it.overlay) taken.push_back({placedBox(it), it.first, it.last});

  std::vector<std::string> noRoom;
  for (auto& it : items) {
    if (it.fixed) continue;
    const double w = std::max(it.extent.width, 1.0), h = std::max(it.extent.height, 1.0);
    const platform::Rect box = it.box ? *it.box : symbolBox;
    // A part as wide as the box itself may use the margin.
    // The margin kept at the box's left and top, at its right, at its bottom.
    auto tryAt = [&](double m, double mRight, double mBottom) {
      const double left = box.x + m, top = box.y + m;
      const double right = box.x + box.width - mRight, bottom = box.y + box.height - mBottom;
      // Candidate corners: the box's corner and the right and bottom edges of
      // what is already there (the classic bottom-left fill).
      std::vector<double> xs{left}, ys{top};
      for (const auto& t : taken) {
        xs.push_back(t.r.x + t.r.width + gap);
        ys.push_back(t.r.y + t.r.height + gap);
      }
      std::sort(xs.begin(), xs.end());
      std::sort(ys.begin(), ys.end());
      xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
      ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
      for (double y : ys) {
        if (y < top || y + h > bottom) continue;
        for (double x : xs) {
          if (x < left || x + w > right) continue;
          // Kept apart by the gap from everything shown on a shared frame.
          platform::Rect probe{x - gap / 2, y - gap / 2, w + gap, h + gap};
          bool clash = std::any_of(taken.begin(), taken.end(), [&](const Taken& t) {
            return t.first <= it.last && it.first <= t.last && probe.intersects(t.r);
          });
          if (clash) continue;
          it.at = {x - it.extent.x, y - it.extent.y};
          taken.push_back({{x, y, w, h}, it.first, it.last});
          return true;
        }
      }
      return false;
    };
    // Where the margin leaves no room, it goes at the bottom, then at the
    // right, where the flow ends, before it goes everywhere: a part that
    // only misses its room by the margin below is not put on the box's
    // left edge.
    if (tryAt(margin, margin, margin) ||
        (margin > 0 && (tryAt(margin, margin, 0) || tryAt(margin, 0, 0) || tryAt(0, 0, 0))))
      continue;
    it.at = {box.x + margin - it.extent.x, box.y + margin - it.extent.y};
    noRoom.push_back(it.name);
  }
  return noRoom;
}

namespace {

double common(const platform::Rect& a, const platform::Rect& b) {
  return std::max(0.0, std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x)) *
         std::max(0.0, std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y));
}

// The segment meets the box grown by pad (Liang-Barsky clipping).
bool crosses(const LayoutLine& l, const platform::Rect& box, double pad) {
  double t0 = 0, t1 = 1;
  const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.a.x - (box.x - pad), box.x + box.width + pad - l.a.x, l.a.y - (box.y - pad),
                      box.y + box.height + pad - l.a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

platform::Point clearestPlace(const LayoutItem& item, const std::vector<platform::Point>& places,
                              const std::vector<LayoutItem>& items, const std::vector<bool>& counts,
                              const std::optional<platform::Rect>& within, const std::vector<LayoutLine>& lines) {
  platform::Point best = item.at;
  // Things met, area covered, lines crossed.
  std::tuple<size_t, double, size_t> fewest{items.size() + 2, 0, 0};
  for (const platform::Point& at : places) {
    LayoutItem trial = item;
    trial.at = at;
    const platform::Rect box = placedBox(trial);
    std::tuple<size_t, double, size_t> met{0, 0, 0};
    for (size_t k = 0; k < items.size(); ++k)
      if (counts[k] && items[k].first <= item.last && item.first <= items[k].last && box.intersects(placedBox(items[k]))) {
        ++std::get<0>(met);
        std::get<1>(met) += common(box, placedBox(items[k]));
      }
    if (within && common(box, *within) < box.width * box.height) {
      ++std::get<0>(met);
      std::get<1>(met) += box.width * box.height - common(box, *within);
    }
    for (const LayoutLine& l : lines)
      if (l.first <= item.last && item.first <= l.last && crosses(l, box, l.width / 2)) ++std::get<2>(met);
    if (met < fewest) {
      fewest = met;
      best = at;
    }
    if (std::get<0>(met) == 0 && std::get<2>(met) == 0) break;
  }
  return best;
}

}  // namespace art
