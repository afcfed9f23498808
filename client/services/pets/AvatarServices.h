#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "core/collections/Map.h"
#include "protocol/model/collections/IAvatarCollection.h"

namespace pelluna {

struct PlxAddObjectNotifyRequest;
struct PlxAddPlayerNotifyRequest;
struct PlxChangeObjectNotifyRequest;
struct PlxChangeObjectParentNotifyRequest;
struct PlxChangePlayerNotifyRequest;
struct PlxNotificationNotifyRequest;
struct PlxRemoveObjectNotifyRequest;

/// The pets of one player or, when bound with a property's id as the parent, that player's pets in that property. The
/// player or property record makes and keeps it.
class AvatarServices : public ServiceCollectionManager<PlxPlayerAvatar, IAvatarCollection> {
 public:
  /// Adopts a pet whose id has no server part, and fetches any other.
  Promise<bool> TryAddDataObject(Ref<PlxPlayerAvatar> pet, int64_t = 0) override;
  /// Sends the first of these in which the copy differs: its place, its details, its life stage, its daycare.
  Promise<Ref<PlxPlayerAvatar>> TryUpdateDataObject(Ref<PlxPlayerAvatar> pet, Weak<SceneObject> = nullptr) override;
  Promise<bool> TryRemoveDataObject(Ref<PlxPlayerAvatar> pet) override;
  /// For a baby it sends nothing and yields an empty record.
  Promise<Ref<PlxPlayerAvatar>> TrySetCurrentDataObject(Ref<PlxPlayerAvatar> pet) override;
  /// Breeds two pets and yields the baby.
  Promise<Ref<PlxPlayerAvatar>> TryCombineDataObjects(Ref<PlxPlayerAvatar> first, Ref<PlxPlayerAvatar> second,
                                                      Ref<PlxPlayerAvatar> claimedBaby,
                                                      CombineOptions options) override;
  /// Drops a pet that is meant for another collection.
  void AddDataObject(Ref<PlxPlayerAvatar> pet, bool notify = true, AddContext context = {}) override;
  void Cleanup() override;

  bool RemoveAvatar(Ref<PlxPlayerAvatar> pet) override { return RemoveDataObject(pet) != nullptr; }
  Promise<AwardList> AddEvent(String eventId, PlxOID eventObjectId, PlxOID targetEventId, PlxOID targetEventTemplateId,
                              int eventQuantity, bool returnRewards, List<String> dynamicAttributes,
                              bool broadcast) override;
  Promise<List<Ref<PlxOIDIntPair>>> ConsumeSkillItem(PlxOID playerAvatarId, Ref<PlxPlayerItem> skillCard,
                                                     PlxOID replaceSkill) override;
  Promise<bool> SetAvatarItems(List<Ref<PlxItem>> itemList) override;
  Promise<bool> SetAllowVisitor(bool allowed) override;
  Promise<bool> SetAllowTrading(bool allowed) override;

 private:
  /// None for a player's own collection.
  PlxOID PropertyId() const { return parentCollectionId; }
  /// The context with which this collection adds its own pets.
  PlxOID HolderId() const { return parentCollectionId ? parentCollectionId : collectionId; }

  void OnBound(const Records& stateZero) override;
  Promise<> Initialize() override;
  /// Yields none for a pet that the server does not know.
  Promise<Ref<PlxPlayerAvatar>> TryGetDataObjectImpl(PlxOID id) override;

  Promise<Records> FetchPets(List<PlxOID> filterIds);
  Promise<Ref<PlxPlayerAvatar>> FetchPet(PlxOID id);
  Promise<Records> FetchPublicPets();
  /// With `askAgain`, the fetch of a pet that exists on the server is asked again while the server refuses it, as for
  /// a pet that only a push announced.
  Promise<bool> AddPet(Ref<PlxPlayerAvatar> pet, bool askAgain);
  Promise<> AddServerPet(Ref<PlxPlayerAvatar> pet, bool askAgain);
  Promise<> Refresh(Ref<PlxPlayerAvatar> answered);
  Ref<PlxPlayerAvatar> RefreshParent(PlxOID id, const Ref<PlxPlayerAvatar>& answered);

  // In AvatarPushes.cpp.
  void ListenToPushes();
  Promise<> AddPlayerNotify(Ref<PlxAddPlayerNotifyRequest> push);
  Promise<> AddObjectNotify(Ref<PlxAddObjectNotifyRequest> push);
  void RemoveObjectNotify(Ref<PlxRemoveObjectNotifyRequest> push);
  void ChangeObjectNotify(Ref<PlxChangeObjectNotifyRequest> push);
  Promise<> ChangeObjectParentNotify(Ref<PlxChangeObjectParentNotifyRequest> push);
  Promise<> ChangeCurrentPlayerAvatarNotify(Ref<PlxChangePlayerNotifyRequest> push);
  Promise<> AwardNotificationHandler(Ref<PlxNotificationNotifyRequest> push);
  void UpdateObjectState(PlxOID petId, PlxOID parentId, PlxOID parentTemplateId, PlxOID previousParentId,
                         const Map<String, String>& state, bool keepsBuilding);

  bool isReleased = false;
};

}  // namespace pelluna
