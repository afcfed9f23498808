/*
 * Connects the record model to the client's services through the RecordServices interface, so that
 * records can obtain services without naming their classes. One file-local object installs itself
 * during static initialization. Its factory methods make a new service on each call, while the
 * player and the showcases are reached through the running session.
 */
#include "client/services/homes/PropertyEditingServices.h"
#include "client/services/homes/PropertyServices.h"
#include "client/services/pets/AvatarServices.h"
#include "client/services/pets/OutfitServices.h"
#include "client/services/pets/PlayerAvatarClothes.h"
#include "client/services/pets/PlayerOutfitServices.h"
#include "client/services/pets/ShowcaseServices.h"
#include "client/services/pets/StatsService.h"
#include "client/services/players/PlayerAccountServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/model/collections/RecordServices.h"

namespace pelluna {
namespace {

/// Gives records the client's services, in every program that contains this module.
class ClientRecordServices final : public RecordServices {
 public:
  // The installed object has static lifetime, so the reference stays valid while the program runs.
  ClientRecordServices() { Install(*this); }

  Ref<IAvatarCollection> NewAvatars() override { return New<AvatarServices>(); }
  Ref<ICollectionManager<PlxPlayerItem>> NewClothes() override { return New<PlayerAvatarClothes>(); }
  Ref<IOutfitCollection> NewOutfits() override { return New<PlayerOutfitServices>(); }
  Ref<ICollectionManager<PlxPlayerItem>> NewOutfitItems() override { return New<OutfitServices>(); }
  Ref<ICollectionManager<PlxPlayerMaze>> NewProperties() override { return New<PropertyServices>(); }
  Ref<ICollectionManager<PlxPlayerMazePiece>> NewMazePieces() override { return New<PropertyEditingServices>(); }
  Ref<ICollectionManager<PlxPlayerAccount>> NewPlayerAccounts() override { return New<PlayerAccountServices>(); }
  Ref<StatsService> NewStats() override { return New<StatsService>(); }

  // Unlike NewStats, this binds the stats to a player before handing them out.
  Ref<StatsService> NewStatsOf(PlxOID playerId) override {
    const auto stats = NewStats();
    stats->Initialize(playerId, {});
    return stats;
  }

  Ref<PlxPlayer> SignedInPlayer() override {
    const auto& session = ServiceManager::GetSession();
    // Without a session manager the answer is null, so callers must allow for having no player.
    return session ? session->Player() : nullptr;
  }

  Promise<Ref<PlxAvatarShowcase>> GetShowcase(PlxOID playerAvatarId) override {
    return ServiceManager::GetSessionContext()->AddService<ShowcaseServices>()->GetPlayerAvatarShowcase(playerAvatarId);
  }

  void WatchPlayerState(PlxPlayerMaze* property) override {
    // The callback captures a bare pointer and does not keep the property alive. Call
    // UnwatchPlayerState before the property goes away. Pushes are not filtered here; the property
    // receives the pid with each one.
    const auto pass = [property](const Ref<PlxClientNotify>& push) {
      const auto body = push->BodyAs<PlxChangePlayerNotify::PlxRequest>();
      property->OnChangePlayerState(body->pid, body->acceptVisitors, body->tradingAllowed);
    };
    ServiceManager::Subscribe(PlxChangePlayerNotify::kChannel, {property, pass});
  }

  void UnwatchPlayerState(PlxPlayerMaze* property) override {
    // Removes by owner, since the lambda that was subscribed is not kept.
    NotificationServiceInternal::RemoveListeners(PlxChangePlayerNotify::kChannel, property);
  }
};

// Nothing refers to this object by name; constructing it is what performs the installation.
ClientRecordServices installed;

}  // namespace

}  // namespace pelluna
