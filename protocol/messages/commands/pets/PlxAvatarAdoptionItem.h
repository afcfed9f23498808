#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxAvatarAdoptionItem : PlxZqObject {
  bool isDefault = false;
  PlxOID avatarId;
  PlxOID adoptionObjId;
  int adoptionObjType = 0;
  int objectTypeNumber = 0;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(isDefault, avatarId, adoptionObjId, adoptionObjType, objectTypeNumber);
  }
};

}  // namespace pelluna
