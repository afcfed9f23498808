#pragma once

#include <algorithm>

namespace pelluna::cms {

/// The first item that passes the test, or null.
template <typename Items, typename Test>
auto* FindFirst(Items& items, Test test) {
  const auto found = std::find_if(items.begin(), items.end(), test);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace pelluna::cms
