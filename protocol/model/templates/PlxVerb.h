#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A named verb of the rules.
class PlxVerb : public PlxZqObject {
 public:
  String name;
  int value = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
