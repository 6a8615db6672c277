#include "engine/draw_list.hpp"

#include <algorithm>

namespace tb {

void DrawList::sort() {
  // Larger depth first (further back); equal depth in creation order, so a
  // later object draws over an earlier one.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
}

}  // namespace tb
