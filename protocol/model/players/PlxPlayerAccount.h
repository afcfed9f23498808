#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxTier;

/// The account of one player.
class PlxPlayerAccount : public PlxZqObject {
 public:
  PlxOID playerID;
  PlxOID tierID;
  int shardNum = 0;
  std::optional<DateTime> createTS;
  std::optional<DateTime> lastUpdated;
  PlxOID langLocaleID;
  String name;  ///< The login name.
  std::optional<DateTime> birthday;
  String kraUserId;  ///< The id at the account service. A transient account carries a password here.
  String worldname;
  bool chatAllowed = false;
  std::optional<DateTime> chatBlockExpiry;
  bool expired = false;
  std::optional<DateTime> expiryDate;
  bool u13 = false;  ///< The player is under thirteen.
  String contactEmail;
  std::optional<DateTime> loginAllowedDate;
  bool loginAllowed = false;
  bool verified = false;
  PlxOID dodirActionID;  ///< The last chat-moderation action.
  String dodirMessage;
  std::optional<DateTime> dodirExpiryDate;
  bool dodirConfirmed = false;
  std::optional<DateTime> lockedDate;
  std::optional<DateTime> verificationExpiry;
  bool chatBlockedParent = false;
  std::optional<DateTime> scsBlockExpiry;
  PlxOID eulaID;
  String facebookUserID;
  bool findable = false;
  std::optional<DateTime> findableDate;
  String gender;
  PlxOID locationID;
  PlxOID prevTierID;
  bool qa = false;
  bool hasHeirloomAccount = false;
  String referredbyurl;
  PlxOID referredByPlayerID;
  int worldNameSequence = 0;
  String nickname;
  int64_t activityInLast7Days = 0;
  PlxOID backgroundID;
  PlxOID imageID;
  PlxOID borderID;
  bool acceptVisitors = false;

  // Not on the wire.
  Ref<PlxTier> tier;  ///< The template of tierID. Copy leaves it alone.

  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
