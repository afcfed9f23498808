#pragma once

#include "core/object/CallbackDelegate.h"
#include "core/time/TimeSpan.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Label;
class PlxPlayerAvatar;

/// The price on the dialog that confirms a stay at daycare: the full cost once any pet has been there today.
class DaycareWindow : public BaseController {
 public:
  static void Describe(Type<DaycareWindow>& type);
  void Start() override;
  bool HasBeenUsed() const { return daycarehasBeenUsed; }

 private:
  Promise<> LookAtPets();

  Weak<Label> cost;
  bool daycarehasBeenUsed = false;
};

/// Stands in for the crib of a baby that is at daycare, and counts down to its return.
class DaycareSign : public Component {
 public:
  static void Describe(Type<DaycareSign>& type);

  void Initialize(const Ref<PlxPlayerAvatar>& pet, const CallbackDelegate<Weak<SceneObject>>& onClosed);
  void UpdateMessage();
  /// "07 : 59", or "Coming back from daycare" under 59 seconds.
  static String Text(TimeSpan left);

  void Start() override;
  void OnDestroy() override;

 private:
  Routine Refresh();

  Weak<Label> textMesh;
  Ref<PlxPlayerAvatar> playerAvatar;
  CallbackDelegate<Weak<SceneObject>> callback;
};

}  // namespace pelluna
