#pragma once

#include "client/account/guidance/IDestination.h"
#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Button;
class Image;
class TutorialScreen;

/// Walks one path of destinations, then destroys itself. Each step belongs to the first active IDestination that claims
/// it; in a tutorial the player is shown that component and has to tap it.
class DestinationController : public BaseController {
 public:
  using Path = List<Ref<Destination>>;

  /// The first step runs inside the call, and may end the path.
  static Weak<DestinationController> AddNewDestination(const Path& path, bool isTutorial);
  void Initialize(const Path& newPath, bool tutorial);
  const Path& GetPath() const { return path; }

  /// The callback gets the index of each finished step but the last.
  Weak<DestinationController> SetOnDestinationStep(CallbackDelegate<int> callback);
  Weak<DestinationController> SetOnDesinationFinish(CallbackDelegate<> callback);

  /// Whether a "go" button for it would lead anywhere.
  static Promise<bool> IsDestinationAvailable(Ref<Destination> destination);

  /// Switches off every subscribed "go" button, for the length of a scripted sequence.
  static bool DisableButton();
  static void SetDisableButton(bool value);
  static void AddSubscriber(const Weak<Button>& button);
  static void RemoveSubscriber(const Weak<Button>& button);

  /// A path belongs to its session: when the session's object goes, at a logout, the path ends and takes its overlay.
  void OnDestroy() override;

 private:
  static Weak<IDestination> FindClaimer(const Ref<Destination>& destination);
  static Weak<Image> TargetImageOf(const Destination& destination, const Weak<Component>& claimer);

  void Execute(int index);
  void HandOver(const Ref<Destination>& destination, const Weak<IDestination>& claimer);
  void LoadDestination(const Ref<Destination>& destination);
  Routine AwaitClaimer(Ref<Destination> destination);
  void LoadTutorialButton(const Ref<Destination>& next, const Weak<IDestination>& claimer);
  void DestinationObject_OnDestinationReached(Weak<IDestination> claimer, bool continueExecution);
  void Finish();

  Path path;
  int currentPath = 0;
  bool isTutorial = false;
  Weak<TutorialScreen> tutScreen;
  CallbackDelegate<int> onDestinationStep;
  CallbackDelegate<> onDestinationFinished;
};

}  // namespace pelluna
