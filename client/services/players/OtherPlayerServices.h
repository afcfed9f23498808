#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"

namespace pelluna {

class PlxPlayerItem;
struct PlxChangePlayerNotifyRequest;

/// A cache of other players' profiles. Whoever needs one makes their own; it follows the players' changes only once it
/// has been given a collection id.
class OtherPlayerServices : public ServiceCollectionManager<PlxOtherPlayerDetails> {
 public:
  using Profile = Ref<PlxOtherPlayerDetails>;

  /// Asks the server unless the profile is cached in that version; -1 takes any.
  Promise<Profile> GetOtherPlayerDetails(PlxOID playerId, int64_t version = -1) {
    return TryGetDataObject(playerId, version);
  }
  /// Another player's inventory, for trading. Never cached.
  Promise<List<Ref<PlxPlayerItem>>> GetContainerItems(PlxOID playerId);
  bool RemovePlayerAvatar(const Profile& profile) { return RemoveDataObject(profile) != nullptr; }

  /// Yields a fresh profile and leaves the cache as it is.
  Promise<Profile> TryUpdateDataObject(Profile profile, Weak<SceneObject> = nullptr) override {
    return Fetch(profile->oid);
  }
  Promise<bool> TryRemoveDataObject(Profile profile) override {
    return Promise<bool>::Resolved(RemovePlayerAvatar(profile));
  }
  void Cleanup() override;

 private:
  Promise<> Initialize() override;
  Promise<Profile> TryGetDataObjectImpl(PlxOID playerId) override;
  Promise<Profile> Fetch(PlxOID playerId);
  void ChangePlayerAvatarNotify(Ref<PlxChangePlayerNotifyRequest> push);
  Promise<> ChangeCurrentPet(Profile profile, PlxOID petId);
};

}  // namespace pelluna
