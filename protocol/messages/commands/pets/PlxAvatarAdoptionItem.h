/*
 * An adoption record that adds a default flag, two ids and two type numbers to PlxZqObject.
 */
#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxAvatarAdoptionItem : PlxZqObject {
  bool isDefault = false;
  PlxOID avatarId;
  PlxOID adoptionObjId;
  int adoptionObjType = 0;
  int objectTypeNumber = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
