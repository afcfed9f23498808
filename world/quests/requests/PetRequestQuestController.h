#pragma once

#include <optional>

#include "world/quests/framework/PassiveQuestController.h"

namespace pelluna {

class PetRequestListController;
class PlxAssetContainer;

/// A short-lived wish of one of the player's pets, or of a baby: an item, or anything of a collection. It works out
/// what is asked for and whether it is a growth moment of a young pet, and says when that is known.
class PetRequestQuestController : public PassiveQuestController {
 public:
  PELLUNA_ENUM(RequestType, GenericCollection, SpecificItem, RandomItem, BabyRequest);

  /// The object that marks a growth moment among a young pet's committed objects.
  static constexpr PlxOID kGrowthMomentId{4, 6, 0, 9616291};

  /// Seconds left to fulfil it; the view sets and counts it.
  float TimeLeft = 0;
  /// Whether its one extension of time has been used.
  bool timeAdded = false;
  RequestType requestType = RequestType::GenericCollection;
  bool isGrowthMoment = false;
  /// The requested item, for the item requests.
  Ref<PlxAssetContainer> item;
  /// Whether its list element was new when its view was bound; the scheduler reads and clears it.
  bool isNew = false;
  Weak<PetRequestListController> collectionController;

  /// Raised with the new value when the data become final, or cease to be.
  Event<std::optional<bool>> OnDataAvailable;

  bool IsDataAvailable() const { return isDataAvailable; }
  void SetIsDataAvailable(bool value);

  /// Resolves once `isGrowthMoment` is known.
  Promise<> GetGrowthMoment();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  Promise<> LoadSettings() override;

 private:
  Ref<PlxPlayerAvatar> ListAvatar() const;
  void OnCompleted(Ref<PlxPlayerQuest> finished);
  void OnStarted(List<Ref<PlxSpawnedItem>> spawned);
  Promise<> Classify();
  Promise<> TakeItem(PlxOID itemId);

  bool isDataAvailable = false;
};

}  // namespace pelluna
