#pragma once

#include "protocol/model/collections/ICollectionManager.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

class IAvatarCollection;
class IOutfitCollection;
class PlxAvatarShowcase;
class PlxPlayer;
class PlxPlayerAccount;
class PlxPlayerMaze;
class PlxPlayerMazePiece;
class StatsService;

/// How records reach the client's services, which lie in the layer above. Records ask only when their logic is used,
/// never while they are read, written or copied, so a server needs no implementation.
class RecordServices {
 public:
  /// Throws InvalidOperationError in a program that has installed none.
  static RecordServices& Get();
  static void Install(RecordServices& services);

  virtual Ref<IAvatarCollection> NewAvatars() = 0;
  virtual Ref<ICollectionManager<PlxPlayerItem>> NewClothes() = 0;
  virtual Ref<IOutfitCollection> NewOutfits() = 0;
  virtual Ref<ICollectionManager<PlxPlayerItem>> NewOutfitItems() = 0;
  virtual Ref<ICollectionManager<PlxPlayerMaze>> NewProperties() = 0;
  virtual Ref<ICollectionManager<PlxPlayerMazePiece>> NewMazePieces() = 0;
  virtual Ref<ICollectionManager<PlxPlayerAccount>> NewPlayerAccounts() = 0;
  /// Statistics that belong to nobody yet.
  virtual Ref<StatsService> NewStats() = 0;
  /// Statistics that have begun to load those of a player.
  virtual Ref<StatsService> NewStatsOf(PlxOID playerId) = 0;

  /// None before login.
  virtual Ref<PlxPlayer> SignedInPlayer() = 0;
  virtual Promise<Ref<PlxAvatarShowcase>> GetShowcase(PlxOID playerAvatarId) = 0;
  /// Has the property's OnChangePlayerState called whenever the server announces a player's settings.
  virtual void WatchPlayerState(PlxPlayerMaze* property) = 0;
  virtual void UnwatchPlayerState(PlxPlayerMaze* property) = 0;

 protected:
  ~RecordServices() = default;
};

}  // namespace pelluna
