/*
 * Stores a friend entry as plain fields and also presents it as an IPlayer. The name, the two
 * flags and the stats service are answered here, while the avatar questions and PlayerId all end
 * in Refuse. Code holding an IPlayer must therefore be ready for a NotImplementedError.
 */
#pragma once

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/social/PlxFriendStatus.h"
#include "protocol/model/social/PlxOnlineStatus.h"

namespace pelluna {

class PlxPlayerAttachmentItem;
class PlxPlayerItem;

/// One entry of the friend list. It knows nothing of the friend's pets and refuses those questions.
class PlxPlayerFriend : public PlxZqObject, public IPlayer {
 public:
  PlxOID playerId;       ///< Whose list the entry is in.
  int friendStatus = 0;  ///< The number of a PlxFriendStatus.
  String comment;
  PlxOID friendPlayerId;
  std::optional<DateTime> friendLastLoginDate;
  Ref<PlxPlayerItem> friendProfileItem;
  String friendName;
  std::optional<DateTime> createDate;
  PlxOID sendObjectID;
  int friendshipPoints = 0;
  Ref<PlxPlayerAttachmentItem> playerAttachmentItem;
  Ref<PlxPlayerItem> playerItem;
  List<Ref<PlxPlayerItem>> allPlayerItems;
  std::optional<DateTime> acceptedDate;
  int ordinal = 0;
  int friendOnlineStatusValue = 0;  ///< The number of a PlxOnlineStatus::PlxValue.
  bool acceptVisitors = false;
  bool tradingAllowed = false;

  // The cast does not check the number, so a value that matches no name comes through as it is.
  PlxFriendStatus Status() const { return static_cast<PlxFriendStatus>(friendStatus); }
  PlxOnlineStatus::PlxValue OnlineStatus() const {
    return static_cast<PlxOnlineStatus::PlxValue>(friendOnlineStatusValue);
  }

  String WorldName() const override { return friendName; }
  bool AcceptVisitors() const override { return acceptVisitors; }
  // ChangeFlag receives the field, the new value and the event together; writing acceptVisitors
  // directly skips that step.
  void SetAcceptVisitors(bool value) override { ChangeFlag(acceptVisitors, value, OnPlayerAcceptVisitorChanged); }
  bool TradingAllowed() const override { return tradingAllowed; }
  void SetTradingAllowed(bool value) override { ChangeFlag(tradingAllowed, value, OnPlayerTradingAllowedChanged); }
  /// A new, empty service on every call.
  Ref<StatsService> GetStatsService() override;

  // Refuses even though the entry has a playerId field. That field is the list's owner, while the
  // friend is friendPlayerId, so read whichever one is meant.
  PlxOID PlayerId() const override { Refuse(); }
  Ref<PlxPlayerAvatar> GetCurrentPlayerAvatar() const override { Refuse(); }
  Ref<PlxPlayerAvatar> GetPlayerAvatar(PlxOID) const override { Refuse(); }
  // The overrides that return a Promise throw during the call itself, so no promise comes back on
  // which to handle the failure.
  Promise<List<Ref<PlxPlayerAvatar>>> GetPlayerAvatars() override { Refuse(); }
  Promise<Ref<PlxAvatarShowcase>> GetPlayerAvatarShowcase(PlxOID) override { Refuse(); }
  Promise<Ref<PlxPlayerAvatar>> SetActiveAvatar(Ref<PlxPlayerAvatar>) override { Refuse(); }
  Promise<bool> AddPlayerAvatar(Ref<PlxPlayerAvatar>) override { Refuse(); }
  bool RemovePlayerAvatar(Ref<PlxPlayerAvatar>) override { Refuse(); }

  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;

 private:
  [[noreturn]] static void Refuse();
};

}  // namespace pelluna
