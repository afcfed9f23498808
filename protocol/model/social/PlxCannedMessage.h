/*
 * Adds a category reference to a template's assets; the forward declaration suffices for the Ref
 * member.
 */
#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxCannedMessageCategory;

/// A ready-made message.
class PlxCannedMessage : public PlxAssetContainer {
 public:
  Ref<PlxCannedMessageCategory> cannedMessageCategory;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
