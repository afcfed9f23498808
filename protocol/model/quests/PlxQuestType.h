#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// The tag of a kind of quest.
class PlxQuestType : public PlxZqObject {
 public:
  String ptag;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
