#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// Links an object sent as an attachment to its parent and child.
class PlxPlayerAttachmentObject : public PlxZqObject {
 public:
  PlxOID sentObjectID;
  PlxOID childObjectID;
  PlxOID parentObjectID;
  int ordinal = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
