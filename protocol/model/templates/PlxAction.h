#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A named action of the rules.
class PlxAction : public PlxZqObject {
 public:
  String name;
  int value = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
