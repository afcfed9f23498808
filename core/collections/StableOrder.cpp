/*
 * Sorts indices with a bottom-up merge sort: runs of 1, 2, 4 and so on are merged in pairs from
 * one buffer into the other, and the two then swap roles.
 */
#include "core/collections/StableOrder.h"

#include <algorithm>
#include <numeric>

namespace pelluna {

std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& before) {
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> merged(order.size());
  for (size_t width = 1; width < order.size(); width *= 2) {
    for (size_t start = 0; start < order.size(); start += 2 * width) {
      const size_t middle = std::min(start + width, order.size());
      const size_t end = std::min(middle + width, order.size());
      for (size_t left = start, right = middle, out = start; out < end; ++out) {
        // The right run goes first only when strictly before the left, so ties keep their order.
        // The bounds never depend on `before`, so inconsistent answers cannot lose or repeat an
        // index.
        const bool takeRight = left == middle || (right < end && before(order[right], order[left]));
        merged[out] = order[takeRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace pelluna
