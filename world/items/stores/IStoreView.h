#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// What a store shows: its categories, or a sell panel.
class IStoreView {
 public:
  virtual ~IStoreView() = default;
  virtual void Initialize(PlxOID parentId, const String& defaultCategory, const String& defaultSubcategory,
                          const String& defaultItem) = 0;
};

}  // namespace pelluna
