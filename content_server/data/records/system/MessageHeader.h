#pragma once

#include <cstdint>

namespace pelluna::cms {

/// What every request to the content server carries.
struct MessageHeader {
  int64_t requestId = 0;
};

}  // namespace pelluna::cms
