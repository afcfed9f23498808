#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/homes/PlxPlayerMaze.h"

namespace pelluna {

struct PlxAddObjectNotifyRequest;
struct PlxAddPlayerNotifyRequest;
struct PlxChangePlayerNotifyRequest;
struct PlxInterestListNotifyRequest;
struct PlxRemovePlayerNotifyRequest;

/// The properties of one player, and which of them the owner's pet is in. The home's record makes and keeps it.
class PropertyServices : public ServiceCollectionManager<PlxPlayerMaze> {
 public:
  /// For a property that the player has gained already. Nothing is sent.
  Promise<bool> TryAddDataObject(Ref<PlxPlayerMaze> property, int64_t = 0) override;
  /// Sends a changed name.
  Promise<Ref<PlxPlayerMaze>> TryUpdateDataObject(Ref<PlxPlayerMaze> property, Weak<SceneObject> = nullptr) override;

 private:
  void OnBound(const Records& stateZero) override;
  Promise<Ref<PlxPlayerMaze>> TryGetDataObjectImpl(PlxOID id) override;
  void AddToHome(const Ref<PlxPlayerMaze>& property);
  /// With no ids, the pet is nowhere.
  void SetPetLocation(PlxOID propertyId = {}, PlxOID petId = {});

  void OnAddProperty(Ref<PlxAddObjectNotifyRequest> push);
  void ChangeCurrentPlayerAvatarNotify(Ref<PlxChangePlayerNotifyRequest> push);
  void AddPlayer(Ref<PlxAddPlayerNotifyRequest> push);
  void RemovePlayer(Ref<PlxRemovePlayerNotifyRequest> push);
  void OnInterestListNotify(Ref<PlxInterestListNotifyRequest> push);
  Promise<> OnAwardProperty(AwardList awards);
};

}  // namespace pelluna
