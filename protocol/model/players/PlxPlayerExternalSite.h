#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// The link of a player to an outside site.
class PlxPlayerExternalSite : public PlxZqObject {
 public:
  static constexpr const char* FACEBOOK = "facebook";

  std::optional<DateTime> createDate;
  PlxOID playerId;
  String siteName;
  String sitePlayerId;
  String token;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
