#pragma once

#include "client/session/rules/RuledAsset.h"

namespace pelluna {

/// One set of awards, with the rule that earns it.
struct RuledAssetSet : Counted {
  String expression;
  int64_t quantity = 0;  ///< How many the rule asks for.
  List<Ref<RuledAsset>> ruledAssets = List<Ref<RuledAsset>>::Create();
  bool isSatisfied = false;
  int ordinal = 0;
};

}  // namespace pelluna
