/*
 * Declares the account data that comes with the login as a plain transport object, whose members
 * have no logic of their own and are visited through Fields.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// Forward declarations are enough here because the members only hold Refs to these types; the
// source file includes both definitions.
class PlxDodirDataTO;
class PlxPlayerSetting;

/// What the login tells about the player's account. The recovery key must never be logged.
class PlxPlayerInfoTO : public PlxTransportObject {
 public:
  PlxOID tierID;
  String playerName;
  String worldName;
  int worldNameSequence = 0;
  Ref<PlxDodirDataTO> dodirDataTO;
  bool verified = false;
  // Empty when no date was given, which a default DateTime could not express.
  std::optional<DateTime> verificationExpiry;
  std::optional<DateTime> scsBlockExpiry;
  PlxOID eulaID;
  PlxOID currentEulaID;
  bool acceptVisitors = false;
  // Not just a login snapshot: PlxPlayer::SetAllowTrading overwrites it with the answer to each
  // change.
  bool tradingAllowed = false;
  bool chatBlockedParent = false;
  bool chatAllowed = false;
  std::optional<DateTime> chatBlockedExpiry;
  bool findable = false;
  std::optional<DateTime> findableDate;
  std::optional<DateTime> userSubscriptionExpiryDate;
  bool qa = false;
  bool hasHeirloomAccount = false;
  List<Ref<PlxPlayerSetting>> playerSettings;
  String nickname;
  String recoveryKey;
  std::optional<DateTime> birthDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
