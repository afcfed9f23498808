/*
 * Holds a snapshot of another player's profile and exposes it through both bases: as a PlxZqObject
 * it is decoded, copied and versioned, as an IPlayer it answers like any other player. The three
 * picture ids that travel with it are IPlayer's members, not declared here.
 */
#pragma once

#include "protocol/model/PlxZqObject.h"
#include "protocol/model/players/IPlayer.h"

namespace pelluna {

class PlxPlayerAvatar;
class PlxPlayerExternalSite;
class PlxPlayerItem;

/// The public profile of another player.
class PlxOtherPlayerDetails : public PlxZqObject, public IPlayer {
 public:
  List<Ref<PlxPlayerAvatar>> playerAvatars;
  List<Ref<PlxPlayerItem>> clothing;  ///< Everything that any of the pets wears.
  // When none, GetCurrentPlayerAvatar picks the first pet without a parentID.
  PlxOID currentPlayerAvatarID;
  String worldName;
  int worldNameSequence = 0;
  PlxOID tierID;
  // Read from the wire on its own; RemovePlayerAvatar shortens playerAvatars but leaves this as it
  // was.
  int playerAvatarCount = 0;
  int playerFriendCount = 0;
  bool findable = false;
  int findableDuration = 0;
  List<Ref<PlxPlayerExternalSite>> externalSites;
  bool acceptVisitors = false;
  bool tradingAllowed = false;
  int64_t sessionVersion = 0;  ///< Rises when the profile changes.

  PlxOtherPlayerDetails() = default;
  explicit PlxOtherPlayerDetails(const Ref<PlxOtherPlayerDetails>& source) { PlxOtherPlayerDetails::Copy(source); }

  /// Gives each pet its clothes and its outfit.
  void Initialize();
  void Cleanup();
  // Only raises the event; currentPlayerAvatarID must be set separately if GetCurrentPlayerAvatar
  // is to follow.
  void OnChangeCurrentAvatar(Ref<PlxPlayerAvatar> oldAvatar, Ref<PlxPlayerAvatar> newAvatar) {
    OnCurrentAvatarChanged.Raise(oldAvatar, newAvatar);
  }

  PlxOID PlayerId() const override { return oid; }
  String WorldName() const override { return worldName; }
  bool AcceptVisitors() const override { return acceptVisitors; }
  void SetAcceptVisitors(bool value) override { ChangeFlag(acceptVisitors, value, OnPlayerAcceptVisitorChanged); }
  bool TradingAllowed() const override { return tradingAllowed; }
  void SetTradingAllowed(bool value) override { ChangeFlag(tradingAllowed, value, OnPlayerTradingAllowedChanged); }
  Ref<PlxPlayerAvatar> GetCurrentPlayerAvatar() const override;
  Ref<PlxPlayerAvatar> GetPlayerAvatar(PlxOID playerAvatarId) const override;
  Promise<List<Ref<PlxPlayerAvatar>>> GetPlayerAvatars() override;
  Promise<Ref<PlxPlayerAvatar>> SetActiveAvatar(Ref<PlxPlayerAvatar> playerAvatar) override;
  Promise<bool> AddPlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) override;
  bool RemovePlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) override;
  Ref<StatsService> GetStatsService() override;

  int64_t GetVersion() const override { return sessionVersion; }
  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;

 private:
  // Neither sent nor copied, so a copied profile makes its own on first use, for the oid it has
  // then.
  Ref<StatsService> stats;
};

}  // namespace pelluna
