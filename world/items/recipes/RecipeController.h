#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

/// The screen of a combiner.
class RecipeController : public BaseController {
 public:
  /// The hierarchy of its recipes.
  String GetHierarchy() const;
};

}  // namespace pelluna
