#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A kind of announcement.
class PlxAnnouncementType : public PlxAssetContainer {
 public:
  String typeName;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
