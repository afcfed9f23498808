#pragma once

#include <functional>
#include <vector>

namespace pelluna {

/// The indices 0 to count - 1 sorted by `before`, equal ones keeping their order. Unlike the standard sorts it gives a
/// permutation whatever `before` answers.
std::vector<int> StableOrder(int count, const std::function<bool(int, int)>& before);

}  // namespace pelluna
