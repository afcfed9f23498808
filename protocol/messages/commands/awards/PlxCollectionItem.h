/*
 * One item of a collection, linking a collection id to a referenced PlxItem.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxItem;

struct PlxCollectionItem : PlxZqObject {
  PlxOID collectionId;
  Ref<PlxItem> item;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
