#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

struct PlxCollectionItem : PlxZqObject {
  PlxOID collectionId;
  Ref<PlxItem> item;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
