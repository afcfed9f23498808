#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/object/Event.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAvatarShowcase;
class PlxItem;
class PlxPlayerAvatar;
class PlxPlayerVillager;
class StatsService;

/// Whatever stands for a player in the world: the signed-in player, another's profile, a friend entry, or a property
/// shown as its owner.
class IPlayer {
 public:
  virtual ~IPlayer() = default;

  // The three items of the profile picture. The template cache fills the templates in.
  PlxOID backgroundID;
  PlxOID imageID;
  PlxOID borderID;
  Ref<PlxItem> backgroundItem;
  Ref<PlxItem> imageItem;
  Ref<PlxItem> borderItem;

  /// The old pet, which may be none, and the new one.
  Event<Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar>> OnCurrentAvatarChanged;
  /// The villager gives the pet's place when it came with a player who entered; otherwise it is none.
  Event<Ref<PlxPlayerAvatar>, Ref<PlxPlayerVillager>> OnPlayerAvatarAdded;
  Event<Ref<PlxPlayerAvatar>> OnPlayerAvatarRemoved;
  Event<bool> OnPlayerAcceptVisitorChanged;
  Event<bool> OnPlayerTradingAllowedChanged;

  virtual PlxOID PlayerId() const = 0;
  virtual String WorldName() const = 0;
  // The setters raise their event when the value changes.
  virtual bool AcceptVisitors() const = 0;
  virtual void SetAcceptVisitors(bool value) = 0;
  virtual bool TradingAllowed() const = 0;
  virtual void SetTradingAllowed(bool value) = 0;

  virtual Ref<PlxPlayerAvatar> GetCurrentPlayerAvatar() const = 0;
  virtual Ref<PlxPlayerAvatar> GetPlayerAvatar(PlxOID playerAvatarId) const = 0;
  /// Loads the pets on first use.
  virtual Promise<List<Ref<PlxPlayerAvatar>>> GetPlayerAvatars() = 0;
  virtual Promise<Ref<PlxAvatarShowcase>> GetPlayerAvatarShowcase(PlxOID playerAvatarId);
  /// Only the signed-in player's current pet can be changed, and never to a baby.
  virtual Promise<Ref<PlxPlayerAvatar>> SetActiveAvatar(Ref<PlxPlayerAvatar> playerAvatar) = 0;
  virtual Promise<bool> AddPlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) = 0;
  virtual bool RemovePlayerAvatar(Ref<PlxPlayerAvatar> playerAvatar) = 0;
  virtual Ref<StatsService> GetStatsService() = 0;

 protected:
  static void ChangeFlag(bool& flag, bool value, const Event<bool>& changed);
};

}  // namespace pelluna
