#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/players/IPlayer.h"

namespace pelluna {

struct AddContext;
class IAvatarCollection;
class PlxItem;
struct PlxOIDIntPair;
class PlxPlayerAvatar;
class PlxPlayerInfoTO;
class PlxPlayerItem;
class PlxRaceMode;

/// The signed-in player, with their pets.
class PlxPlayer : public PlxZqObject, public IPlayer {
 public:
  std::optional<DateTime> createDate;
  Ref<PlxPlayerAvatar> activePlayerAvatar;  ///< The current pet.
  PlxOID homeThemeId;
  Ref<PlxRaceMode> currentRaceMode;
  String workshopOptions;
  bool isTutorialCompleted = false;
  PlxOID yardBuildingID;
  std::optional<DateTime> lastLogin;
  std::optional<int64_t> playTime;
  bool isQA = false;  ///< A tester's account.
  PlxOID homeVillagePlotID;
  PlxOID storeVillagePlotID;
  PlxOID playerStoreID;
  PlxOID playerMazeID;  ///< The home property.
  PlxOID villageID;

  PlxOID PlayerId() const override { return oid; }
  String WorldName() const override { return worldName; }
  void SetWorldName(String name) { worldName = std::move(name); }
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

  /// None before the first GetPlayerAvatars.
  List<Ref<PlxPlayerAvatar>> GetPlayerAvatarsImmediate() const;
  /// None for an unknown pet, also before the first GetPlayerAvatars.
  Ref<PlxPlayerAvatar> GetAvatar(PlxOID playerAvatarId) const;

  // These fail before the first GetPlayerAvatars, as do GetPlayerAvatar and SetActiveAvatar.
  /// Sends what the given copy has changed of the pet.
  Promise<Ref<PlxPlayerAvatar>> UpdateAvatar(Ref<PlxPlayerAvatar> playerAvatar);
  Promise<bool> AddAvatar(Ref<PlxPlayerAvatar> playerAvatar);
  /// Breeds two pets and yields the baby.
  Promise<Ref<PlxPlayerAvatar>> CombinePlayerAvatars(Ref<PlxPlayerAvatar> firstParent,
                                                     Ref<PlxPlayerAvatar> secondParent,
                                                     Ref<PlxPlayerAvatar> claimedBaby, bool keep, bool useTokens);
  Promise<List<Ref<PlxOIDIntPair>>> ConsumeSkillCard(PlxOID playerAvatarId, Ref<PlxPlayerItem> skillCard,
                                                     PlxOID replaceSkill);
  /// The background, image and border of the profile picture, in that order.
  void SetAvatarIcons(List<Ref<PlxItem>> itemList);
  Promise<bool> SetAllowVisitor(bool flag);
  Promise<> SetAllowTrading(Ref<PlxPlayerInfoTO> playerInfoTO, bool flag);
  void SendEvent(String eventType, PlxOID playerAvatarId, List<String> dynamicAttributes = {});

  void Cleanup();

  void Fields(Wire& wire) override;

 private:
  void OnUpdatedAvatar(Ref<PlxPlayerAvatar> oldAvatar, Ref<PlxPlayerAvatar> newAvatar);
  void OnAddAvatar(Ref<PlxPlayerAvatar> playerAvatar, AddContext context);

  Ref<IAvatarCollection> avatars;
  Ref<StatsService> playerStats;
  String worldName;
  bool acceptVisitors = false;
  bool tradingAllowed = false;
};

}  // namespace pelluna
