#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A named race mode.
class PlxRaceMode : public PlxZqObject {
 public:
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
