#pragma once

#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// Holds the player's current pet request, one at a time, under one of three fixed parents, and keeps the random wait
/// between two requests. One list serves the grown pets, another the babies.
class PetRequestListController : public PlayerQuestListController {
 public:
  static constexpr float maxTimeBetweenRequestsInitialValue = 480;
  static constexpr float minTimeBetweenRequestsInitialValue = 240;

  static constexpr PlxOID kBabyRequestsId{4, 81, 0, 9604080};
  static constexpr PlxOID kAdultRequestsId{4, 81, 0, 9320359};
  static constexpr PlxOID kYoungRequestsId{4, 81, 0, 9604086};

  float maxTimeBetweenRequests = maxTimeBetweenRequestsInitialValue;
  float minTimeBetweenRequests = minTimeBetweenRequestsInitialValue;
  Ref<PlxPlayerAvatar> currentBabyAvatar;
  float waitTime = 0;
  Ref<PlxPlayerAvatar> nextAvailableAvatar;
  bool isBabyRequest = false;

  String ResourcePath() const override { return "UI/Controls/PortraitPanel/PetRequest"; }
  String Hierarchy() const override { return {}; }
  /// Goes by the current pet's life stage at the moment of asking.
  PlxOID ParentId() const override;
  PlxOID ParentInstanceId() const override { return ParentId(); }
  int Capacity() const override { return 1; }
  bool SingletonBehavior() const override { return true; }
  bool SkipInitialization() const override { return true; }

  /// The baby of a baby list; the player's active pet otherwise.
  Ref<PlxPlayerAvatar> CurrentAvatar() const;
  /// Only a baby list takes one.
  void SetCurrentAvatar(const Ref<PlxPlayerAvatar>& avatar);
  const Ref<PlxPlayerAvatar>& NextAvailableAvatar() const { return nextAvailableAvatar; }
  void SetNextAvailableAvatar(const Ref<PlxPlayerAvatar>& avatar) { nextAvailableAvatar = avatar; }

  /// A baby list first tells the server how the baby is.
  Promise<bool> Refresh(bool clean, bool instancesOnly) override;
  /// Also builds the elements of instances that the refresh found, when asked for instances only.
  Promise<bool> RefreshObjects(bool clean, bool instancesOnly);
  void SetRequestType(bool isBaby, const Weak<SceneObject>& root);
  void Clear() { ClearObjectCollection(); }

  /// Draws a new wait when none is left.
  float GetWaitTime();
  float DecrementWaitTime(float decrement);
  /// Moves each bound by the amount unless that would bring it to zero or below.
  void AddWaitTime(float refreshTime);

  void OnCreate() override;

 private:
  /// Lets go of the requests that no element shows any more, so that a new one of the same kind starts anew.
  void ForgetEndedRequests();
};

}  // namespace pelluna
