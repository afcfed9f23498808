#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

class PlxItem;

/// An item attached to a friend entry, with the items attached to it in turn.
class PlxPlayerAttachmentItem : public PlxTransportObject {
 public:
  Ref<PlxItem> item;
  int ordinal = 0;
  List<Ref<PlxPlayerAttachmentItem>> playerAttachmentItems;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
