#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The site that a player signed in through.
struct PlxSiteInfo : PlxTransportObject {
  PlxOID siteId;
  String nicknameFirst;
  String nicknameLast;
  PlxOID siteUserId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
