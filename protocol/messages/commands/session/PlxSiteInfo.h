#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// The site that a player signed in through.
struct PlxSiteInfo : PlxTransportObject {
  PlxOID siteId;
  String nicknameFirst;
  String nicknameLast;
  PlxOID siteUserId;

  void Fields(Wire& wire) override { wire(siteId, nicknameFirst, nicknameLast, siteUserId); }
};

}  // namespace pelluna
