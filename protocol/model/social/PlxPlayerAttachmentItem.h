#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

/// An item attached to a friend entry, with the items attached to it in turn.
class PlxPlayerAttachmentItem : public PlxTransportObject {
 public:
  Ref<PlxItem> item;
  int ordinal = 0;
  List<Ref<PlxPlayerAttachmentItem>> playerAttachmentItems;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
