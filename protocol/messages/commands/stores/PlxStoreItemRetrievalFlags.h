#pragma once

namespace pelluna {

/// Which offers PlxGetStoreItemsSvc asks for. SALES_OR_NEW is a bit of its own.
struct PlxStoreItemRetrievalFlags {
  static constexpr int NONE = 0;
  static constexpr int SALES_ONLY = 1;
  static constexpr int NEW_ONLY = 2;
  static constexpr int SALES_OR_NEW = 4;
  static constexpr int EXCLUDE_BUYBACK = 8;
  static constexpr int ONLY_BUYBACK = 16;
  static constexpr int FEATURED = 32;
};

}  // namespace pelluna
