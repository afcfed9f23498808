#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/model/homes/PlxPlayerMaze.h"

namespace pelluna {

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

  void OnAddObject(Ref<PlxAddObjectNotify::PlxRequest> push);
  void OnChangePlayer(Ref<PlxChangePlayerNotify::PlxRequest> push);
  void OnAddPlayer(Ref<PlxAddPlayerNotify::PlxRequest> push);
  void OnRemovePlayer(Ref<PlxRemovePlayerNotify::PlxRequest> push);
  void OnInterestList(Ref<PlxInterestListNotify::PlxRequest> push);
  Promise<> OnAwardProperty(AwardList awards);
};

}  // namespace pelluna
