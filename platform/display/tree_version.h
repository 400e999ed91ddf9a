#pragma once
// A count that moves whenever any display tree changes shape: a part added,
// removed, moved among its siblings, or a frame's parts made or dropped. A
// walk of a tree may be kept while the count stands still.
#include <cstdint>

namespace platform {

std::uint64_t displayTreeVersion();

namespace detail {
void displayTreeChanged();
}

}  // namespace platform
