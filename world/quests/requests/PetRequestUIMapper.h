#pragma once

#include "engine/scene/Routine.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PetRequest;
class PetRequestListController;
class PlxPlayerAvatar;

/// Decides when the next pet request is asked for and for which pet: it counts down the list's random wait, checks
/// that the pet may ask, has the list create the request, proposes another pet when this one cannot ask, and opens the
/// request's panel. One mapper serves the grown pets, another the babies.
class PetRequestUIMapper : public BaseController {
 public:
  static constexpr float kCheckSeconds = 1;
  /// How long a refresh waits for its request to appear.
  static constexpr float kAppearSeconds = 10;
  static constexpr const char* kBlockInactiveKey = "BlockInactivePetRequest";

  static void Describe(Type<PetRequestUIMapper>& type);

  /// The first live mapper of that kind, or none.
  static Weak<PetRequestUIMapper> GetPetRequestUIMapper(bool isAvatarABaby);
  static bool IsNonBabyEligibleForPetRequest(const Ref<PlxPlayerAvatar>& avatar, bool asCurrent);
  static bool IsBabyEligibleForAPetRequest(const Ref<PlxPlayerAvatar>& avatar);

  String cDetailsResource = "UI/Controls/PortraitPanel/PetRequestDetails";
  bool IsAvatarABaby = false;
  float refreshRate = 120;

  /// Moves both bounds of the wait and starts the timer anew.
  void ArmRefresh(float refreshTime);
  /// With no request in the list, leaves exactly `delay` seconds of wait.
  void RefreshImmediate(float delay);
  void InstantiatePetRequest();
  /// Hides the mapper while paused, which stops its timer; the next arming starts it again.
  void Pause(bool pause);
  /// Gives up the running request, without failing it. Other features call this when the pet goes away.
  void Abort();
  void SetCurrentAvatar(Ref<PlxPlayerAvatar> newAvatar);
  void RefreshAndResetCurrentAvatar();
  void SetDiscoveryFilter(const String& filter);
  void ResetDiscoveryFilter();
  Promise<Ref<PlxPlayerAvatar>> FindNextAvailablePet();

  const Weak<PetRequestListController>& CollectionController() const { return collectionController; }
  /// The request's view in the list, or none.
  Weak<PetRequest> Request() const;
  bool IsCounting() const { return static_cast<bool>(refresh); }

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine ContinueEventTimer(int generation, bool armedByTimer);
  void EndTimer(int generation);
  bool IsEligible(const Ref<PlxPlayerAvatar>& avatar, bool asCurrent) const;
  void OpenProposal();

  Weak<PetRequestListController> collectionController;
  RoutineHandle refresh;
  int generation = 0;
  /// Set while a timer runs its first step from within `ArmRefresh`.
  bool arming = false;
};

}  // namespace pelluna
